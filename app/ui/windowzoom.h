#pragma once

#include "common/ui/zoom.h"

#include <QObject>
#include <QRect>
#include <QSize>

class QAction;
class QMainWindow;
class QScrollArea;
class QTimer;

namespace vorneta {

// The main window's zoom: Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl+wheel step its content and menus
// through the zoom steps, and the window grows and shrinks with them, up to the screen's free area
// (what does not fit scrolls). F11 toggles full screen, where the content takes the largest zoom
// at which it and the menu bar fit, centred; leaving it gives back the zoom and the window's place.
// The chosen step is remembered between runs.
class WindowZoom : public QObject
{
    Q_OBJECT

public:
    // `scroll` is the window's central widget, over the content (zoomContent); `clientAt100` is
    // the window's client area at 100 % without its menu bar.
    WindowZoom(QMainWindow *window, QScrollArea *scroll, QSize clientAt100);
    ~WindowZoom() override;

    // The zoom as a factor and in whole percent; the full-screen zoom while in full screen.
    qreal zoom() const { return zoom_; }
    int percent() const { return qRound(zoom_ * 100); }
    bool isFullScreen() const { return fullScreen_; }

    // Shows the content at a zoom step and fits the window to it (not in full screen).
    void setPercent(int percent);
    void toggleFullScreen();

    // The zoom remembered from the last run (100 when there is none), or the one chosen since,
    // which is written a moment after the last step or when the window goes; restoreRemembered
    // applies it before the window is first shown.
    static int rememberedPercent();
    void restoreRemembered();

    QAction *zoomInAction() const { return zoomIn_; }
    QAction *zoomOutAction() const { return zoomOut_; }
    QAction *resetAction() const { return reset_; }
    QAction *fullScreenAction() const { return fullScreenAction_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int direction) { setPercent(zoomStepAfter(percent(), direction)); }
    void apply(qreal zoom);
    void fitWindow();
    // The frame's share of the window's size, as the window manager draws it (none before).
    QSize decoration() const;

    QMainWindow *window_;
    QScrollArea *scroll_;
    QSize clientAt100_;
    qreal zoom_ = 1.0;
    int normalPercent_ = 100;
    QRect normalGeometry_;          // the window's client area before full screen
    QSize fittedDecoration_{0, 0};  // the frame the window was last fitted with
    bool fullScreen_ = false;
    int wheelDelta_ = 0;
    QAction *zoomIn_;
    QAction *zoomOut_;
    QAction *reset_;
    QAction *fullScreenAction_;
    QTimer *saveTimer_;
};

}  // namespace vorneta

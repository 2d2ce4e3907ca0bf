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

// The main window's zoom for a projector or a large screen: Ctrl+plus, Ctrl+minus, Ctrl+0 and
// Ctrl+wheel step its content and its menus through the zoom steps. F11 toggles full screen, in
// which the content takes the largest zoom at which it fits the screen below the menu bar (any
// factor, not only a step), centred; leaving full screen gives back the zoom and the window's
// place from before. The window grows and shrinks with its content, up to the screen's free
// area, frame included; content larger than that scrolls. The chosen zoom is remembered between
// runs.
class WindowZoom : public QObject
{
    Q_OBJECT

public:
    // window: the main window, whose central widget is `scroll`, a scroll area over the
    // content, whose controls carry their 100-% geometry (zoomContent); `clientAt100` is the
    // window's client area at 100 % without its menu bar.
    WindowZoom(QMainWindow *window, QScrollArea *scroll, QSize clientAt100);
    ~WindowZoom() override;

    // The zoom as a factor, and in whole percent; the full-screen zoom while in full screen.
    qreal zoom() const { return zoom_; }
    int percent() const { return qRound(zoom_ * 100); }
    bool isFullScreen() const { return fullScreen_; }

    // Shows the content at a zoom step and fits the window to it (not in full screen).
    void setPercent(int percent);
    void zoomIn() { setPercent(zoomStepAfter(percent(), +1)); }
    void zoomOut() { setPercent(zoomStepAfter(percent(), -1)); }
    void resetZoom() { setPercent(100); }
    void toggleFullScreen();

    // The zoom remembered from the last run (100 when there is none), or the one chosen since;
    // applied before the window is first shown. A chosen zoom is written a moment after the
    // last step, or when the window goes.
    static int rememberedPercent();
    void restoreRemembered();

    QAction *zoomInAction() const { return zoomIn_; }
    QAction *zoomOutAction() const { return zoomOut_; }
    QAction *resetAction() const { return reset_; }
    QAction *fullScreenAction() const { return fullScreenAction_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(qreal zoom);
    void fitWindow();
    // The frame's share of the window's size, as the window manager draws it (none before).
    QSize decoration() const;
    // The largest zoom at which the content and the menu bar fit into `room`.
    qreal zoomFilling(QSize room);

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

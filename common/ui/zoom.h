#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <array>
#include <vector>

class QWidget;

namespace vorneta {

// Zoom: the main window's content drawn larger for a projector or a large screen, in steps.
// Every control keeps its place relative to the others: its position and size are its 100-%
// ones times the zoom, its text is drawn at the zoomed character height, pictures and plots are
// drawn again at the zoomed size. At 100 % nothing differs from the unzoomed window.

// The zoom steps, in percent.
inline constexpr std::array<int, 6> kZoomSteps = {100, 125, 150, 200, 250, 300};

// The step after `percent` in `direction` (+1 larger, -1 smaller); the ends stay where they are,
// and a value between steps goes to the neighbouring step in that direction.
int zoomStepAfter(int percent, int direction);

// The nearest step to `percent` (a value read from the settings); 100 for anything unusable.
int nearestZoomStep(int percent);

// The zoom at which `content` (at 100 %) fills `room` in full screen: the largest, any factor up
// to the largest step (to a thousandth), at which it fits. Never less than 1, where it does not
// fit at all (it scrolls); and 1 where the largest is less than kCrispZoomMargin more, so that a
// screen barely larger than the window keeps the layout's crisp bitmap font at 100 % rather than
// a few pixels more in the scalable one.
inline constexpr qreal kCrispZoomMargin = 0.05;
qreal fullScreenZoom(QSize content, QSize room);

// A length, a point or a rectangle at a zoom factor. A rectangle's edges are zoomed, so that
// controls that touch at 100 % still touch.
int zoomed(int length, qreal zoom);
QRect zoomed(const QRect &rect, qreal zoom);

// The zoom the main window's content is shown at, as a factor, program-wide: the error box, the
// save dialogs, every menu as it opens and the tooltips follow it.
qreal programZoom();
void setProgramZoom(qreal zoom);

// A control that keeps no 100-% geometry of its own (a menu bar, a menu) drawn at `zoom`: its
// font zoomed from the one it had at 100 % (noted the first time), and the style's measures
// scaled for it. At 1 it has its own font again.
void zoomControl(QWidget *widget, qreal zoom);

// Marks a window or a control (and what lies on it) as drawn at `zoom`: the program's style
// scales its frame widths, handles, margins and spacings by it. Returns the widget's mark,
// 1 when neither it nor a parent has one.
void setStyleZoom(QWidget *widget, qreal zoom);
qreal styleZoomOf(const QWidget *widget);

// Fonts and marks of a window that follows the program's zoom (the error box, the save
// dialog): its font and its style scale, and those of the windows it opens in turn. Once for a
// window.
void followProgramZoom(QWidget *window);

// A control that does more than move, resize and change its font at a zoom: a picture drawn
// again, a plot drawn larger, a table whose columns and rows grow.
class Zoomable
{
public:
    virtual ~Zoomable() = default;
    virtual void setZoom(qreal zoom) = 0;
};

// Zooms the controls that were placed by hand on a set of containers (the content of a window
// and the pages of its tabs). Made once the controls are in place: it notes their 100-%
// geometry, font and frame width; setZoom() then places, sizes and styles them for a zoom.
// Captions sized to their text keep their top-left corner and are sized to it again.
class ContentZoom
{
public:
    ContentZoom(QWidget *root, const std::vector<QWidget *> &containers);

    void setZoom(qreal zoom);
    qreal zoom() const { return zoom_; }
    QSize sizeAt100() const { return rootSize_; }

private:
    struct Placed
    {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        int lineWidth;
    };

    QPointer<QWidget> root_;
    QSize rootSize_;
    std::vector<Placed> placed_;
    qreal zoom_ = 1.0;
};

}  // namespace vorneta

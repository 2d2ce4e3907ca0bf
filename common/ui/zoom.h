#pragma once

#include <QRect>
#include <QSize>

#include <array>

class QEvent;
class QWidget;

namespace vorneta {

// Zoom: the main window's content drawn larger for a projector or a large screen, in steps.
// Every control keeps its place relative to the others: its position and size are its 100-%
// ones times the zoom, its text is drawn at the zoomed character height, pictures and plots are
// drawn again at the zoomed size. At 100 % nothing differs from the unzoomed window.
//
// The zoom is data on the widgets: a control made by the common builders carries its geometry
// at 100 % (placeAt100), and a zoomed widget carries its zoom as a mark (setZoomMark), which
// every widget on it shares (zoomOf walks up to the window). zoomContent places whatever carries
// a 100-% geometry; nothing keeps a list of controls or containers.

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

// A length or a rectangle at a zoom factor. A rectangle's edges are zoomed, so that controls
// that touch at 100 % still touch.
int zoomed(int length, qreal zoom);
QRect zoomed(const QRect &rect, qreal zoom);

// Places a control made by hand at its geometry at 100 %, and keeps that geometry on it for the
// zoom. A caption sized to its text (fitsText) keeps only its top-left corner from it.
void placeAt100(QWidget *control, const QRect &geometry);

// The zoom a widget is drawn at: its own mark, else the nearest one on its way up to its
// window, else 1. The program's style scales its measures by it; pictures and plots draw at it.
qreal zoomOf(const QWidget *widget);

// Marks a widget (and what lies on it) as drawn at `zoom`; 1 takes the mark away. The widget is
// told by a QEvent::DynamicPropertyChange that isZoomChange recognises.
void setZoomMark(QWidget *widget, qreal zoom);
bool isZoomChange(const QEvent *event);

// Shows `root` and every control on it that has a 100-% geometry at `zoom`: places and sizes
// them, zooms their fonts from those they had at 100 % (noted the first time) and their drawn
// frame lines, marks them, and keeps each caption's rest after its first part (keepAfter).
void zoomContent(QWidget *root, qreal zoom);
// The root's size at 100 %.
QSize sizeAt100(const QWidget *root);

// The zoom the main window's content is shown at, as a factor, program-wide: the error box, the
// save dialogs, every menu as it opens and the tooltips follow it.
qreal programZoom();
void setProgramZoom(qreal zoom);

// A control that keeps no 100-% geometry of its own (a menu bar, a menu) drawn at `zoom`: its
// font zoomed from the one it had at 100 %, and the style's measures scaled for it. At 1 it has
// its own font again.
void zoomControl(QWidget *widget, qreal zoom);

// A window that follows the program's zoom (the error box, the save dialog), and the windows it
// opens in turn. Once for a window.
void followProgramZoom(QWidget *window);

}  // namespace vorneta

#pragma once

#include <QRect>
#include <QSize>

#include <array>

class QEvent;
class QWidget;

namespace vorneta {

// Zoom: the main window's content drawn larger for a projector or a large screen. The zoom is data
// on the widgets: a control made by the common builders keeps its geometry at 100 % (placeAt100),
// and a zoomed widget carries its zoom as a mark (setZoomMark), which every widget on it shares
// (zoomOf walks up to its window). Nothing keeps a list of controls or containers.

// The zoom steps, in percent.
inline constexpr std::array<int, 6> kZoomSteps = {100, 125, 150, 200, 250, 300};

// The step after `percent` in `direction` (+1 larger, -1 smaller); the ends stay where they are.
int zoomStepAfter(int percent, int direction);
// The nearest step to `percent` (a value read from the settings); 100 for anything unusable.
int nearestZoomStep(int percent);

// The largest zoom, to a thousandth and up to the largest step, at which `content` fits `room` in
// full screen; 1 where none does, or none kCrispZoomMargin larger, so that a screen barely larger
// than the window keeps the crisp bitmap font.
inline constexpr qreal kCrispZoomMargin = 0.05;
qreal fullScreenZoom(QSize content, QSize room);

// A length or a rectangle at a zoom; a rectangle's edges are zoomed, so touching controls still touch.
int zoomed(int length, qreal zoom);
QRect zoomed(const QRect &rect, qreal zoom);

// Places a control at its geometry at 100 % and keeps that geometry on it for the zoom. A caption
// sized to its text (fitsText) keeps only its top-left corner from it.
void placeAt100(QWidget *control, const QRect &geometry);

// The zoom a widget is drawn at: the nearest mark on its way up to its window, else 1.
qreal zoomOf(const QWidget *widget);
// Marks a widget (and what lies on it) as drawn at `zoom`; 1 takes the mark away. The widget is
// told by a QEvent::DynamicPropertyChange that isZoomChange recognises.
void setZoomMark(QWidget *widget, qreal zoom);
bool isZoomChange(const QEvent *event);

// Shows `root` and every control on it that has a 100-% geometry at `zoom`: places them, zooms
// their fonts from those at 100 % (noted the first time) and their drawn frame lines, marks them,
// and keeps each caption's rest after its first part (keepAfter).
void zoomContent(QWidget *root, qreal zoom);
// The root's size at 100 %.
QSize sizeAt100(const QWidget *root);

// The zoom of the main window's content, program-wide. Every menu as it opens, the tooltips and
// the windows that a following window or a zoomed control opens follow it.
qreal programZoom();
void setProgramZoom(qreal zoom);

// A widget without a 100-% geometry of its own (a menu bar, a menu, a dialog) drawn at `zoom`:
// its font zoomed from the one at 100 %, and the style's measures scaled; at 1 its own font again.
void zoomControl(QWidget *widget, qreal zoom);
// A dialog that follows the program's zoom (the error box, the file dialogs).
inline void followProgramZoom(QWidget *window)
{
    zoomControl(window, programZoom());
}

}  // namespace vorneta

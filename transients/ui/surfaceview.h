#pragma once

#include "common/ui/zoom.h"

#include <QTransform>
#include <QWidget>

namespace vorneta {

class Surface;

// A plot area on screen: shows its drawing surface unscaled from the top-left corner, and
// nothing at all while there is no surface yet. Zoomed, every surface pixel becomes a block of
// screen pixels (nearest neighbour, never blended), so only the surface's own colours appear.
class SurfaceView : public QWidget, public Zoomable
{
public:
    SurfaceView(QWidget *parent, const char *name, const QRect &geometry);

    // The surface to show; it must outlive the view or be replaced first.
    void setSurface(const Surface *surface);
    const Surface *surface() const { return surface_; }

    // Shows the surface's pixels as they are now (after a press has drawn on it).
    void refresh() { update(); }

    void setZoom(qreal zoom) override;

    // The one mapping from the surface's coordinates (pixel (x, y) covers the square from
    // (x, y) to (x + 1, y + 1)) to the view's own: whatever is drawn over the plot or read off
    // it at a point goes through this. The surface is shown from the top-left corner, each of
    // its pixels a square of the zoom's side.
    QTransform surfaceToWidget() const { return QTransform::fromScale(zoom_, zoom_); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateOpaque();

    const Surface *surface_ = nullptr;
    qreal zoom_ = 1.0;
};

}  // namespace vorneta

#pragma once

#include "common/drawing.h"
#include "common/ui/zoom.h"

#include <QTransform>
#include <QWidget>

#include <functional>
#include <optional>

namespace vorneta {

class Surface;

// A plot area on screen: shows its drawing surface unscaled from the top-left corner, and
// nothing at all while there is no surface yet, at its zoom (zoomOf). Drawn one device pixel per
// surface pixel (100 % on an ordinary screen) it shows the surface's pixels themselves. Drawn larger (a zoom, a
// screen's device pixel ratio) it shows the surface as vectors, drawn at the device's resolution
// from the list its owner gives (shownPlot, from the surface, the frame and the press's trace),
// aliased in the surface's own colours; without such a list every surface pixel becomes a block
// of device pixels (nearest neighbour, never blended).
class SurfaceView : public QWidget
{
public:
    SurfaceView(QWidget *parent, const char *name, const QRect &geometry);

    // The surface to show; it must outlive the view or be replaced first.
    void setSurface(const Surface *surface);
    const Surface *surface() const { return surface_; }

    // The surface as vectors, made when first drawn larger after each refresh.
    void setVectors(std::function<drawing::Picture()> vectors) { vectors_ = std::move(vectors); }

    // Shows the surface as it is now (after a press has drawn on it).
    void refresh()
    {
        shown_.reset();
        update();
    }

    // While set, the surface is shown in blocks at every scale: a picture of the plot's pixels
    // is taken.
    void setPixelsOnly(bool pixelsOnly) { pixelsOnly_ = pixelsOnly; }

    // The one mapping from the surface's coordinates (pixel (x, y) covers the square from
    // (x, y) to (x + 1, y + 1)) to the view's own: whatever is drawn over the plot or read off
    // it at a point goes through this. The surface is shown from the top-left corner, each of
    // its pixels a square of the zoom's side.
    QTransform surfaceToWidget() const { return QTransform::fromScale(zoomOf(this), zoomOf(this)); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateOpaque();

    const Surface *surface_ = nullptr;
    std::function<drawing::Picture()> vectors_;
    std::optional<drawing::Picture> shown_;
    bool pixelsOnly_ = false;
};

}  // namespace vorneta

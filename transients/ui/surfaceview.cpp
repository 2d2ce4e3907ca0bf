#include "transients/ui/surfaceview.h"

#include "common/ui/picturepainter.h"
#include "transients/surface.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace vorneta {

SurfaceView::SurfaceView(QWidget *parent, const char *name, const QRect &geometry) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    placeAt100(this, geometry);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SurfaceView::setSurface(const Surface *surface)
{
    surface_ = surface;
    updateOpaque();
    refresh();
}

bool SurfaceView::event(QEvent *event)
{
    if (isZoomChange(event))
        updateOpaque();
    return QWidget::event(event);
}

void SurfaceView::updateOpaque()
{
    // Opaque only where the zoomed surface covers the whole view: at a zoom that leaves a part
    // of a pixel at its edge (351 rows at 150 % are 526.5), what lies beneath shows there, not
    // whatever the window's buffer held.
    const qreal zoom = zoomOf(this);
    setAttribute(Qt::WA_OpaquePaintEvent,
                 surface_ != nullptr && surface_->width() * zoom >= width() && surface_->height() * zoom >= height());
}

void SurfaceView::paintEvent(QPaintEvent *event)
{
    if (!surface_)
        return;
    // The surface's pixels are 0xFFRRGGBB rows: the layout of a 32-bit RGB image, shown
    // without a copy.
    const QImage image(reinterpret_cast<const uchar *>(surface_->bits()), surface_->width(), surface_->height(),
                       static_cast<qsizetype>(surface_->width()) * 4, QImage::Format_RGB32);
    QPainter painter(this);
    const qreal zoom = zoomOf(this);
    const qreal deviceScale = zoom * painter.device()->devicePixelRatio();
    if (deviceScale != 1.0 && vectors_ && !pixelsOnly_) {
        if (!shown_)
            shown_ = vectors_();
        painter.scale(zoom, zoom);
        paintPicture(painter, *shown_, deviceScale);
        return;
    }
    if (zoom == 1.0) {
        painter.drawImage(event->rect(), image, event->rect());
        return;
    }
    // Only the surface pixels under the part to be painted, each a block of the zoom's side.
    const QRect pixels =
        surfaceToWidget().inverted().mapRect(QRectF(event->rect())).toAlignedRect().intersected(image.rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.scale(zoom, zoom);
    painter.drawImage(pixels.topLeft(), image, pixels);
}

}  // namespace vorneta

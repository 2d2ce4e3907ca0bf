#pragma once

#include "common/drawing.h"

#include <QImage>

class QPainter;

namespace vorneta {

// The desktop's one painter of the core's pictures (common/drawing.h).

// Draws the picture, its background first, with a painter that maps picture pixels to where they
// go; deviceScale is how many device pixels a picture pixel becomes there (the zoom times the
// screen's ratio). At 1 the thinnest lines are a device pixel wide and text is aliased in the
// program's font; at any other they are a picture pixel wide and text is smooth, in the scalable
// family for the bitmap one.
void paintPicture(QPainter &painter, const drawing::Picture &picture, qreal deviceScale);

// The picture drawn into an image `scale` device pixels per picture pixel, its size rounded up.
QImage pictureImage(const drawing::Picture &picture, qreal scale);

}  // namespace vorneta

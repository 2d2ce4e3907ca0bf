#pragma once

#include "common/drawing.h"

#include <QImage>

class QPainter;

namespace vorneta {

// The desktop's face of the core's pictures (common/drawing.h): one painter for every display
// list.

// Draws the picture, its background first, with a painter that maps picture pixels to where
// they go; deviceScale is how many device pixels a picture pixel becomes there (the zoom times
// the screen's ratio). At a device scale of 1 the thinnest lines are one pixel wide and text is
// aliased in the program's font; at any other the thinnest lines are a picture pixel wide and
// text is smooth, in the scalable family where the program's font is the bitmap one. Painter
// state is changed only where an item needs another pen, brush, font or hint.
void paintPicture(QPainter &painter, const drawing::Picture &picture, qreal deviceScale);

// The picture drawn into an image `scale` device pixels per picture pixel, as large as that
// makes it (rounded up).
QImage pictureImage(const drawing::Picture &picture, qreal scale);

}  // namespace vorneta

#pragma once

// Whether a picture was drawn at its size or enlarged from a smaller one.

#include <QImage>

namespace vorneta::test {

// How many of the image's 2 x 2 blocks, from even rows and columns, hold more than one colour:
// none in a picture drawn at 100 % and scaled up pixel by pixel.
inline int mixedBlocks(const QImage &image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            mixed +=
                image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first || image.pixel(x + 1, y + 1) != first
                ? 1
                : 0;
        }
    return mixed;
}

}  // namespace vorneta::test

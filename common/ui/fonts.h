#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

namespace vorneta {

// The program's sans serif: Wine's free bitmap "MS Sans Serif" where it can be loaded, whose
// strikes (11, 13 and 16 pixels of character height: 8, 10 and 12 pt) draw text one device pixel
// per pixel. Text drawn larger (a zoom, a screen's device pixel ratio) is in a scalable sans serif
// of the same letter widths and heights: Wine's Tahoma, else Liberation Sans. Sizes are in pixels.

// Where Debian's fonts-wine puts the bitmap font.
QString wineSansSerifPath();
// Loads the bitmap font file, one registration per strike, and returns its family; empty when the
// file is missing or no bitmap font we can read.
QString loadBitmapSansSerif(const QString &path = wineSansSerifPath());

// The bitmap family once loaded, else empty; whether a family is it.
QString bitmapFontFamily();
bool isBitmapFamily(const QString &family);
// The scalable family (Tahoma is loaded the first time it is asked for).
QString scalableFontFamily();
// The family the windows use: the bitmap one where it is loaded and no screen has a device pixel
// ratio other than 1, else the scalable one.
QString programFontFamily();
QFont programFont(int pixelSize = 11);

// The layout's design font at `font`'s pixel size: the bitmap family where it is loaded. Text
// stands on its baseline at every scale.
QFont designFont(QFont font);
// A font drawn `scale` device pixels per pixel: the scalable family for the bitmap one unless 1.
QFont fontForScale(const QFont &font, qreal scale);
// A font drawn at `zoom` times its size (fontForScale), its character height scaled and rounded,
// but its line no wider than the original's zoomed, so that text laid out at 100 % still fits.
QFont zoomedFont(const QFont &font, qreal zoom);

// The bitmap font file once for each strike, rewritten so that strike comes first and every strike
// is known by its character height (its ascent) instead of its cell height: Qt registers a bitmap
// font file at its first strike only, and a pixel size is a character height to the program.
// Empty when the data is not a font with such strikes.
QList<QByteArray> strikeVariants(const QByteArray &fontData);

}  // namespace vorneta

#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

namespace vorneta {

// The program's sans-serif font: the free bitmap "MS Sans Serif" of Wine's fonts when it can
// be loaded, otherwise the scalable family below. Sizes are given as character heights in pixels
// (8 pt = 11 px, 10 pt = 13 px, 12 pt = 16 px) through QFont::setPixelSize.
//
// The bitmap font has strikes of those three heights only, for text drawn one device pixel per
// pixel. Text drawn larger (a zoomed window, a screen with a device pixel ratio other than 1)
// uses a scalable sans serif of the same design: Wine's Tahoma, whose letters have the widths
// and heights of the bitmap strikes at the same pixel size, else Liberation Sans.

// Where Debian's fonts-wine puts the bitmap font.
QString wineSansSerifPath();

// Loads the font file at path as an application font, one registration per strike, and
// returns its family name; empty when the file is missing or not a bitmap font we can read.
QString loadBitmapSansSerif(const QString &path = wineSansSerifPath());

// The family every window uses: the bitmap font once loadBitmapSansSerif() succeeded and
// text is drawn one device pixel per pixel (setDeviceScaled(false)), else the scalable family.
QString programFontFamily();

// The bitmap font's family once loadBitmapSansSerif() succeeded, else empty: the font the
// windows' layout was designed in, whatever font the text is drawn in.
QString bitmapFontFamily();

// The layout's design font at `font`'s size: in the bitmap family where that is loaded and the
// size is in pixels, else `font` itself. Text stands on its baseline at every scale.
QFont designFont(QFont font);

// The scalable family: Tahoma (loaded the first time it is asked for), else Liberation Sans.
QString scalableFontFamily();

// Whether a family is the bitmap font's, which has only its strikes' sizes.
bool isBitmapFamily(const QString &family);

// Whether the screens draw a pixel with more than one device pixel (or with a fraction of
// one). Start-up sets it from the screens; the program's font is then the scalable family.
void setDeviceScaled(bool scaled);
bool anyScreenScaled();

// The program's font at a character height in pixels.
QFont programFont(int pixelSize = 11);

// A font for text drawn `scale` device pixels per pixel (a picture drawn for a zoom or a screen
// ratio): the same font, with the scalable family in place of the bitmap family when the
// scale is not 1.
QFont fontForScale(const QFont &font, qreal scale);

// A font as it is drawn at `zoom` times its size: the character height scaled and rounded;
// a font of the bitmap family becomes the scalable family when the zoom is not 1.
QFont zoomedFont(const QFont &font, qreal zoom);

// The bitmap font file rewritten so that its strike number `strike` comes first and every
// strike is known by its character height (the ascent of its line metrics) instead of its
// cell height. Qt registers a bitmap font file at its first strike only, and a pixel size
// means the character height to the rest of the program; the glyphs themselves stay as they
// are. Empty when the data is not a font with such strikes.
QList<QByteArray> strikeVariants(const QByteArray &fontData);

}  // namespace vorneta

/*
 * Renders the four circuit pictures off-screen through one QPainter that a Diagram opens when
 * built and closes in image(). Every drawing call takes unscaled picture pixels, and the painter's
 * scale turns them into device pixels. Sources, meter boxes and resistors fill their area white
 * before drawing. Each must therefore come after the wires it sits on, which it then appears to
 * cut, and node dots follow the parts around them. Captions are placed by the top row of their
 * capitals, using a cap height measured once in the constructor.
 */
#include "circuits/ui/diagram.h"

#include "circuits/ui/sliderlook.h"
#include "common/ui/fonts.h"

#include <QFontMetrics>
#include <QPolygon>
#include <QtMath>

#include <algorithm>

namespace vorneta {

namespace {

const QColor kGreen(0, 128, 0);

}  // namespace

// The image size rounds up: at scale 1.5 the default 593 x 393 picture becomes 890 x 590 device
// pixels. The painter opened below stays active until image() ends it.
Diagram::Diagram(qreal scale, int width, int height)
    : scale_(scale), image_(qCeil(width * scale), qCeil(height * scale), QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.scale(scale, scale);
    // Shapes are never antialiased; letters are smoothed only when the scale is not 1.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, scale != 1);
    painter_.setPen(pen(Qt::black));
    painter_.setBrush(Qt::NoBrush);
    painter_.setFont(fontForScale(tabFont(kSmallFont), scale));
    const QFontMetrics metrics(painter_.font());
    // Captions stand on the baseline of the layout's design font, whatever font draws them, so
    // that they stay level with the readouts beside them at every scale.
    QFont design = tabFont(kSmallFont);
    if (!bitmapFontFamily().isEmpty())
        design.setFamily(bitmapFontFamily());
    capHeight_ = QFontMetrics(design).capHeight();
    // Line spacing, unlike the cap height, comes from the font that really draws, so stacked
    // captions step by that font's height.
    lineHeight_ = metrics.height();
}

// One picture pixel wide: the thinnest line at 100 %, and as thick as a picture pixel when
// the picture is drawn larger.
QPen Diagram::pen(QColor colour) const
{
    // Width 0 is Qt's cosmetic pen, one device pixel under any transform; width 1 is scaled with
    // the painter, so at scale 2 it covers two device pixels.
    return QPen(colour, scale_ == 1 ? 0 : 1);
}

void Diagram::wire(std::initializer_list<QPoint> points)
{
    painter_.setPen(pen(Qt::black));
    const QPolygon line(points);
    painter_.drawPolyline(line);
}

void Diagram::rectangle(int left, int top, int right, int bottom)
{
    wire({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
}

void Diagram::dot(int x, int y)
{
    painter_.setPen(pen(Qt::black));
    // Filled black; the brush is cleared afterwards so later circles and frames stay hollow.
    painter_.setBrush(Qt::black);
    painter_.drawEllipse(QPoint(x, y), 2, 2);
    painter_.setBrush(Qt::NoBrush);
}

void Diagram::meterBox(int left, int top, int right, int bottom, const QString &unit)
{
    // The unit's ink ends six pixels left of the outer edge, two inside the inner frame at right -
    // 4 and clear of the black edge.
    longMeterBox(left, top, right, bottom, {{unit, right - 6}});
}

void Diagram::longMeterBox(int left, int top, int right, int bottom,
                           std::initializer_list<std::pair<QString, int>> units)
{
    // White first, so a wire drawn earlier through the box is erased before the frames go on.
    painter_.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), Qt::white);
    rectangle(left, top, right, bottom);
    // A QRect built from two corners includes both, so right - 2 to right is the three-pixel black
    // edge.
    painter_.fillRect(QRect(QPoint(right - 2, top), QPoint(right, bottom)), Qt::black);
    rectangle(left + 4, top + 2, right - 4, bottom - 2);
    const QFontMetrics metrics(painter_.font());
    // Centres the capitals vertically: for top 136, bottom 158 and a cap height of 8, (136 + 158 +
    // 1) / 2 = 147 and the capitals start on row 143.
    const int inkTop = (top + bottom + 1) / 2 - capHeight_ / 2;
    for (const auto &[text, inkRight] : units) {
        const QRect ink = metrics.tightBoundingRect(text);
        // Moving left by the ink's left bearing and width puts the last inked column exactly on
        // inkRight, whatever blank margin the glyphs carry.
        caption(inkRight + 1 - ink.width() - ink.left(), inkTop, text, Qt::black);
    }
}

void Diagram::resistorAcross(int x1, int x2, int y)
{
    // Blanks the band y - 5 to y + 5 so the straight wire under the zigzag disappears.
    painter_.fillRect(QRect(QPoint(x1, y - 5), QPoint(x2, y + 5)), Qt::white);
    // Five swings per resistor: from 342 to 356 the step is 14 / 5 = 2, corners fall at x 343,
    // 345, 347, 349 and 351, and the last segment to 356 takes up the division's remainder.
    const int step = (x2 - x1) / 5;
    wire({{x1, y},
          {x1 + step / 2, y - 4},
          {x1 + step / 2 + step, y + 4},
          {x1 + step / 2 + 2 * step, y - 4},
          {x1 + step / 2 + 3 * step, y + 4},
          {x1 + step / 2 + 4 * step, y - 4},
          {x2, y}});
}

void Diagram::resistorDown(int x, int y1, int y2)
{
    painter_.fillRect(QRect(QPoint(x - 5, y1), QPoint(x + 5, y2)), Qt::white);
    // The same zigzag turned upright, swinging four pixels either side of x.
    const int step = (y2 - y1) / 5;
    wire({{x, y1},
          {x - 4, y1 + step / 2},
          {x + 4, y1 + step / 2 + step},
          {x - 4, y1 + step / 2 + 2 * step},
          {x + 4, y1 + step / 2 + 3 * step},
          {x - 4, y1 + step / 2 + 4 * step},
          {x, y2}});
}

void Diagram::arrow(int x, int y, Arrow direction, QColor colour)
{
    painter_.setPen(pen(colour));
    painter_.setBrush(colour);
    // The shaft runs 6 pixels each way from (x, y); the tip is a filled triangle 4 pixels deep and
    // 6 wide with its point on the head.
    const int length = 6;
    QPoint tail, head;
    QPolygon tip;
    switch (direction) {
    case Arrow::Left:
        tail = {x + length, y};
        head = {x - length, y};
        tip << head << QPoint(head.x() + 4, y - 3) << QPoint(head.x() + 4, y + 3);
        break;
    case Arrow::Up:
        tail = {x, y + length};
        head = {x, y - length};
        tip << head << QPoint(x - 3, head.y() + 4) << QPoint(x + 3, head.y() + 4);
        break;
    case Arrow::Down:
        tail = {x, y - length};
        head = {x, y + length};
        tip << head << QPoint(x - 3, head.y() - 4) << QPoint(x + 3, head.y() - 4);
        break;
    }
    painter_.drawLine(tail, head);
    painter_.drawPolygon(tip);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(pen(Qt::black));
}

void Diagram::currentSource(int x, int y, Arrow direction)
{
    painter_.setPen(pen(Qt::black));
    painter_.setBrush(Qt::white);
    // The white-filled outer circle hides the wire through the source; the inner ring is then
    // drawn hollow on top.
    painter_.drawEllipse(QPoint(x, y), 12, 12);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(QPoint(x, y), 10, 10);
    arrow(x, y, direction, Qt::red);
}

void Diagram::voltageSource(int x, int y, Arrow direction)
{
    painter_.setPen(pen(Qt::black));
    painter_.setBrush(Qt::white);
    // One white-filled circle hides the wire through the source before the arrow goes on.
    painter_.drawEllipse(QPoint(x, y), 10, 10);
    painter_.setBrush(Qt::NoBrush);
    arrow(x, y, direction, kGreen);
}

void Diagram::caption(int left, int inkTop, const QString &text, QColor colour)
{
    painter_.setPen(pen(colour));
    // The baseline is inkTop plus the cap height, so capitals start on row inkTop.
    painter_.drawText(QPoint(left, inkTop + capHeight_), text);
    painter_.setPen(pen(Qt::black));
}

void Diagram::captionEndingAt(int inkRight, int inkTop, const QString &text)
{
    const QRect ink = QFontMetrics(painter_.font()).tightBoundingRect(text);
    // Aligns on the rightmost inked column rather than on the text's advance.
    caption(inkRight - ink.right(), inkTop, text);
}

void Diagram::captionLines(int left, int inkTop, std::initializer_list<QString> lines)
{
    for (const QString &line : lines) {
        caption(left, inkTop, line);
        inkTop += lineHeight_;
    }
}

void Diagram::captionLinesEndingAt(int inkRight, int inkTop, std::initializer_list<QString> lines)
{
    const QFontMetrics metrics(painter_.font());
    int widest = 0;
    // Lines share one left edge, so only the widest right extent decides it; an empty list draws
    // nothing.
    for (const QString &line : lines)
        widest = std::max(widest, metrics.tightBoundingRect(line).right());
    captionLines(inkRight - widest, inkTop, lines);
}

int Diagram::symbol(int left, int inkTop, const QString &text, QColor colour)
{
    // Swaps in the scalable family at the current pixel size for this text alone; the bitmap font
    // and black pen are restored afterwards for later captions.
    const QFont font = painter_.font();
    QFont scalable(scalableFontFamily());
    scalable.setStyleHint(QFont::SansSerif);
    scalable.setPixelSize(font.pixelSize());
    painter_.setFont(scalable);
    painter_.setPen(pen(colour));
    painter_.drawText(QPoint(left, inkTop + capHeight_), text);
    painter_.setPen(pen(Qt::black));
    painter_.setFont(font);
    // Returns by advance, not ink, so text drawn from that x follows with normal spacing.
    return left + QFontMetrics(scalable).horizontalAdvance(text);
}

QImage Diagram::image()
{
    // Ends painting on the first call so the image holds every stroke; later calls return the same
    // picture.
    if (painter_.isActive())
        painter_.end();
    return image_;
}

// Current source, ammeter, resistor and the voltmeter across it.
QImage ohmDiagram(qreal scale)
{
    Diagram d(scale);
    d.rectangle(151, 147, 414, 273);
    d.currentSource(270, 273, Diagram::Arrow::Left);
    d.captionLines(260, 292, {QStringLiteral("źródło"), QStringLiteral("prądowe")});
    d.meterBox(166, 136, 232, 158, QStringLiteral("A"));
    d.resistorAcross(342, 356, 147);
    d.captionEndingAt(346, 158, QStringLiteral("R ="));
    d.wire({{298, 147}, {298, 93}, {318, 93}});
    d.wire({{400, 147}, {400, 93}, {384, 93}});
    d.meterBox(318, 83, 384, 104, QStringLiteral("V"));
    d.dot(298, 147);
    d.dot(400, 147);
    return d.image();
}

// Two current sources into one node, three parallel branches with their ammeters.
QImage kirchhoffCurrentDiagram(qreal scale)
{
    Diagram d(scale);
    // Outer loop and two inner runs; the horizontal wires at y 105, 159 and 219 carry R1, R2 and
    // R3.
    d.wire({{61, 303}, {61, 105}, {493, 105}, {493, 303}, {61, 303}});
    d.wire({{135, 303}, {135, 159}, {493, 159}});
    d.wire({{259, 105}, {259, 219}, {493, 219}});

    d.currentSource(61, 202, Diagram::Arrow::Up);
    d.captionLines(77, 184, {QStringLiteral("źródło"), QStringLiteral("prądowe"), QStringLiteral("J1")});
    d.currentSource(135, 202, Diagram::Arrow::Up);
    d.captionLines(150, 184, {QStringLiteral("źródło"), QStringLiteral("prądowe"), QStringLiteral("J2")});

    d.meterBox(162, 95, 228, 116, QStringLiteral("A"));
    d.meterBox(162, 149, 228, 170, QStringLiteral("A"));
    d.meterBox(293, 95, 359, 116, QStringLiteral("A"));
    d.meterBox(293, 149, 359, 170, QStringLiteral("A"));
    d.meterBox(295, 209, 361, 230, QStringLiteral("A"));

    d.resistorAcross(424, 438, 105);
    d.resistorAcross(427, 441, 159);
    d.resistorAcross(430, 444, 219);
    d.caption(421, 89, QStringLiteral("R1 ="));
    d.caption(424, 142, QStringLiteral("R2 ="));
    d.caption(427, 202, QStringLiteral("R3 ="));
    d.caption(466, 89, QStringLiteral("Ω"));
    d.caption(469, 142, QStringLiteral("Ω"));
    d.caption(472, 202, QStringLiteral("Ω"));

    d.dot(259, 105);
    d.dot(259, 159);
    d.dot(135, 303);
    d.dot(493, 159);
    d.dot(493, 219);
    return d.image();
}

// One loop: two voltage sources, three resistors, a voltmeter across each element.
QImage kirchhoffVoltageDiagram(qreal scale)
{
    Diagram d(scale);
    // The loop is drawn whole; each source, resistor and voltmeter then whites out its own stretch
    // of it.
    d.rectangle(102, 73, 390, 325);

    // The sources' captions end three pixels left of their circles.
    d.voltageSource(102, 185, Diagram::Arrow::Up);
    d.captionLinesEndingAt(88, 178, {QStringLiteral("źródło"), QStringLiteral("napięcia U1")});
    d.wire({{102, 139}, {180, 139}, {180, 175}});
    d.wire({{102, 229}, {180, 229}, {180, 197}});
    d.meterBox(148, 175, 213, 197, QStringLiteral("V"));
    d.dot(102, 139);
    d.dot(102, 229);

    d.resistorAcross(233, 247, 73);
    d.captionEndingAt(244, 58, QStringLiteral("R1 ="));
    d.caption(268, 58, QStringLiteral("Ω"));
    d.wire({{186, 73}, {186, 121}, {207, 121}});
    d.wire({{300, 73}, {300, 121}, {273, 121}});
    d.meterBox(207, 111, 273, 132, QStringLiteral("V"));
    d.dot(186, 73);
    d.dot(300, 73);

    d.voltageSource(390, 151, Diagram::Arrow::Down);
    d.captionLinesEndingAt(376, 137, {QStringLiteral("źródło"), QStringLiteral("napięcia U2")});
    d.wire({{390, 109}, {468, 109}, {468, 142}});
    d.wire({{390, 187}, {468, 187}, {468, 163}});
    d.meterBox(436, 142, 501, 163, QStringLiteral("V"));
    d.dot(390, 109);
    d.dot(390, 187);

    d.resistorDown(390, 242, 256);
    d.captionEndingAt(352, 246, QStringLiteral("R2 ="));
    d.caption(376, 246, QStringLiteral("Ω"));
    d.wire({{390, 217}, {468, 217}, {468, 241}});
    d.wire({{390, 283}, {468, 283}, {468, 262}});
    d.meterBox(436, 241, 501, 262, QStringLiteral("V"));
    d.dot(390, 217);
    d.dot(390, 283);

    d.resistorAcross(233, 247, 325);
    d.captionEndingAt(243, 311, QStringLiteral("R3 ="));
    d.caption(266, 311, QStringLiteral("Ω"));
    d.wire({{192, 325}, {192, 265}, {214, 265}});
    d.wire({{300, 325}, {300, 265}, {280, 265}});
    d.meterBox(214, 255, 280, 276, QStringLiteral("V"));
    d.dot(192, 325);
    d.dot(300, 325);
    return d.image();
}

// A source of electromotive force, the phase meter, the combined power meter, the ammeter,
// the load and the voltmeter across the source.
QImage powerDiagram(qreal scale)
{
    Diagram d(scale);
    d.rectangle(73, 131, 457, 275);
    d.voltageSource(73, 200, Diagram::Arrow::Up);
    d.caption(88, 196, QStringLiteral("S.E.M."));

    d.wire({{158, 131}, {158, 93}, {256, 93}, {256, 121}});
    d.wire({{256, 145}, {256, 275}});
    d.wire({{158, 131}, {158, 275}});

    d.longMeterBox(80, 121, 146, 142, {{QStringLiteral("°"), 139}});
    // symbol draws the alpha in the scalable font and returns where " =" continues, in the same
    // black.
    d.caption(d.symbol(86, 128, QStringLiteral("α"), Qt::black), 128, QStringLiteral(" ="), Qt::black);
    // The power meter reaches a little further right than its thirds would need, and the
    // ammeter stands a little further right too: the active power of a few milliwatts at
    // an angle above 90 degrees ("-0,000174") is the widest reading and must stay inside.
    // Each unit ends just before the next field's reading.
    d.longMeterBox(174, 121, 351, 145,
                   {{QStringLiteral("VA"), 239}, {QStringLiteral("VAr"), 294}, {QStringLiteral("W"), 346}});
    d.meterBox(359, 121, 425, 142, QStringLiteral("A"));
    d.meterBox(126, 192, 191, 214, QStringLiteral("V"));

    d.resistorDown(457, 193, 207);
    d.captionEndingAt(479, 195, QStringLiteral("Z="));
    d.caption(503, 195, QStringLiteral("Ω"));

    d.dot(158, 131);
    d.dot(158, 275);
    d.dot(256, 275);
    return d.image();
}

}  // namespace vorneta

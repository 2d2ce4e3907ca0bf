#include "circuits/diagrams.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace vorneta {

namespace {

using namespace drawing;

constexpr Pen kWire{kBlack};
constexpr Font kCaption{Face::Program, 11};
// The alpha of the bitmap font carries an accent: the symbol is drawn in the scalable font.
constexpr Font kSymbol{Face::Scalable, 11};

enum class Arrow { Left, Up, Down };

Point at(int x, int y)
{
    return {double(x), double(y)};
}

// A wire through the given points.
void wire(Picture &d, std::initializer_list<Point> points)
{
    d.items.push_back(Polyline{points, kWire});
}

void rectangle(Picture &d, int left, int top, int right, int bottom)
{
    wire(d, {at(left, top), at(right, top), at(right, bottom), at(left, bottom), at(left, top)});
}

// The pixels (left, top) to (right, bottom), both included, in one colour.
void fill(Picture &d, int left, int top, int right, int bottom, Colour colour)
{
    d.items.push_back(Rectangle{at(left, top), double(right - left + 1), double(bottom - top + 1), {{}, colour}});
}

// A node dot of radius 2.
void dot(Picture &d, int x, int y)
{
    d.items.push_back(Ellipse{at(x, y), 2, 2, {kWire, kBlack}});
}

// Text whose capital letters start on row inkTop, blue unless told otherwise.
void caption(Picture &d, int left, int inkTop, const std::string &text, Colour colour = kBlue)
{
    d.items.push_back(textLines(at(left, inkTop), Across::Left, Down::InkTop, kCaption, colour, {text}));
}

// Text whose ink ends on column inkRight (a caption that a reading follows).
void captionEndingAt(Picture &d, int inkRight, int inkTop, const std::string &text)
{
    d.items.push_back(textLines(at(inkRight, inkTop), Across::InkRight, Down::InkTop, kCaption, kBlue, {text}));
}

// Lines of text under each other.
void captionLines(Picture &d, int left, int inkTop, const std::vector<std::string> &lines)
{
    d.items.push_back(textLines(at(left, inkTop), Across::Left, Down::InkTop, kCaption, kBlue, lines));
}

// Lines of text under each other, left-aligned, the widest ending on column inkRight (a caption
// left of a symbol, kept clear of it whatever the font).
void captionLinesEndingAt(Picture &d, int inkRight, int inkTop, const std::vector<std::string> &lines)
{
    d.items.push_back(textLines(at(inkRight, inkTop), Across::InkRight, Down::InkTop, kCaption, kBlue, lines));
}

// The combined power meter: a box (left, top)-(right, bottom) whose outer frame has a 3-pixel
// right edge like a shadow, an inner frame, and fields that end in their black unit texts, each
// unit's right edge given.
void longMeterBox(Picture &d, int left, int top, int right, int bottom,
                  std::initializer_list<std::pair<std::string, int>> units)
{
    fill(d, left, top, right, bottom, kWhite);
    rectangle(d, left, top, right, bottom);
    fill(d, right - 2, top, right, bottom, kBlack);
    rectangle(d, left + 4, top + 2, right - 4, bottom - 2);
    for (const auto &[unit, inkRight] : units)
        d.items.push_back(textLines(at(inkRight, (top + bottom + 1) / 2), Across::InkRight, Down::InkMiddle, kCaption,
                                    kBlack, {unit}));
}

// A meter box with one unit text at its right end.
void meterBox(Picture &d, int left, int top, int right, int bottom, const std::string &unit)
{
    longMeterBox(d, left, top, right, bottom, {{unit, right - 6}});
}

// A meter across two nodes: a lead from each node (its first point, where a node dot sits) into
// the box (left, top)-(right, bottom), the box with its unit, and the dots.
void meterAcross(Picture &d, std::initializer_list<Point> leadA, std::initializer_list<Point> leadB, int left, int top,
                 int right, int bottom, const std::string &unit)
{
    wire(d, leadA);
    wire(d, leadB);
    meterBox(d, left, top, right, bottom, unit);
    dot(d, int(leadA.begin()->x), int(leadA.begin()->y));
    dot(d, int(leadB.begin()->x), int(leadB.begin()->y));
}

// A resistor zigzag on a horizontal wire from x1 to x2, or on a vertical one from y1 to y2.
void resistorAcross(Picture &d, int x1, int x2, int y)
{
    fill(d, x1, y - 5, x2, y + 5, kWhite);
    const int step = (x2 - x1) / 5;
    wire(d,
         {at(x1, y), at(x1 + step / 2, y - 4), at(x1 + step / 2 + step, y + 4), at(x1 + step / 2 + 2 * step, y - 4),
          at(x1 + step / 2 + 3 * step, y + 4), at(x1 + step / 2 + 4 * step, y - 4), at(x2, y)});
}

void resistorDown(Picture &d, int x, int y1, int y2)
{
    fill(d, x - 5, y1, x + 5, y2, kWhite);
    const int step = (y2 - y1) / 5;
    wire(d,
         {at(x, y1), at(x - 4, y1 + step / 2), at(x + 4, y1 + step / 2 + step), at(x - 4, y1 + step / 2 + 2 * step),
          at(x + 4, y1 + step / 2 + 3 * step), at(x - 4, y1 + step / 2 + 4 * step), at(x, y2)});
}

// An arrow 12 pixels long centred on (x, y), its tip a filled triangle.
void arrow(Picture &d, int x, int y, Arrow direction, Colour colour)
{
    const int length = 6;
    Point tail, head;
    std::vector<Point> tip;
    switch (direction) {
    case Arrow::Left:
        tail = at(x + length, y);
        head = at(x - length, y);
        tip = {head, at(x - length + 4, y - 3), at(x - length + 4, y + 3)};
        break;
    case Arrow::Up:
        tail = at(x, y + length);
        head = at(x, y - length);
        tip = {head, at(x - 3, y - length + 4), at(x + 3, y - length + 4)};
        break;
    case Arrow::Down:
        tail = at(x, y - length);
        head = at(x, y + length);
        tip = {head, at(x - 3, y + length - 4), at(x + 3, y + length - 4)};
        break;
    }
    const Pen pen{colour};
    d.items.push_back(Line{tail, head, pen});
    d.items.push_back(Polygon{std::move(tip), {pen, colour}});
}

// A current source: two concentric circles (radius 12 and 10) with a red arrow.
void currentSource(Picture &d, int x, int y, Arrow direction)
{
    d.items.push_back(Ellipse{at(x, y), 12, 12, {kWire, kWhite}});
    d.items.push_back(Ellipse{at(x, y), 10, 10, {kWire}});
    arrow(d, x, y, direction, kRed);
}

// A voltage source: a circle of radius 10 with a green arrow.
void voltageSource(Picture &d, int x, int y, Arrow direction)
{
    d.items.push_back(Ellipse{at(x, y), 10, 10, {kWire, kWhite}});
    arrow(d, x, y, direction, kGreen);
}

Picture diagram()
{
    return Picture{593, 393, kWhite, {}};
}

}  // namespace

// Current source, ammeter, resistor and the voltmeter across it.
Picture ohmDiagram()
{
    Picture d = diagram();
    rectangle(d, 151, 147, 414, 273);
    currentSource(d, 270, 273, Arrow::Left);
    captionLines(d, 260, 292, {"źródło", "prądowe"});
    meterBox(d, 166, 136, 232, 158, "A");
    resistorAcross(d, 342, 356, 147);
    captionEndingAt(d, 346, 158, "R =");
    meterAcross(d, {at(298, 147), at(298, 93), at(318, 93)}, {at(400, 147), at(400, 93), at(384, 93)}, 318, 83, 384,
                104, "V");
    return d;
}

// Two current sources into one node, three parallel branches with their ammeters.
Picture kirchhoffCurrentDiagram()
{
    Picture d = diagram();
    wire(d, {at(61, 303), at(61, 105), at(493, 105), at(493, 303), at(61, 303)});
    wire(d, {at(135, 303), at(135, 159), at(493, 159)});
    wire(d, {at(259, 105), at(259, 219), at(493, 219)});

    currentSource(d, 61, 202, Arrow::Up);
    captionLines(d, 77, 184, {"źródło", "prądowe", "J1"});
    currentSource(d, 135, 202, Arrow::Up);
    captionLines(d, 150, 184, {"źródło", "prądowe", "J2"});

    meterBox(d, 162, 95, 228, 116, "A");
    meterBox(d, 162, 149, 228, 170, "A");
    meterBox(d, 293, 95, 359, 116, "A");
    meterBox(d, 293, 149, 359, 170, "A");
    meterBox(d, 295, 209, 361, 230, "A");

    resistorAcross(d, 424, 438, 105);
    resistorAcross(d, 427, 441, 159);
    resistorAcross(d, 430, 444, 219);
    caption(d, 421, 89, "R1 =");
    caption(d, 424, 142, "R2 =");
    caption(d, 427, 202, "R3 =");
    caption(d, 466, 89, "Ω");
    caption(d, 469, 142, "Ω");
    caption(d, 472, 202, "Ω");

    dot(d, 259, 105);
    dot(d, 259, 159);
    dot(d, 135, 303);
    dot(d, 493, 159);
    dot(d, 493, 219);
    return d;
}

// One loop: two voltage sources, three resistors, a voltmeter across each element.
Picture kirchhoffVoltageDiagram()
{
    Picture d = diagram();
    rectangle(d, 102, 73, 390, 325);

    // The sources' captions end three pixels left of their circles.
    voltageSource(d, 102, 185, Arrow::Up);
    captionLinesEndingAt(d, 88, 178, {"źródło", "napięcia U1"});
    meterAcross(d, {at(102, 139), at(180, 139), at(180, 175)}, {at(102, 229), at(180, 229), at(180, 197)}, 148, 175,
                213, 197, "V");

    resistorAcross(d, 233, 247, 73);
    captionEndingAt(d, 244, 58, "R1 =");
    caption(d, 268, 58, "Ω");
    meterAcross(d, {at(186, 73), at(186, 121), at(207, 121)}, {at(300, 73), at(300, 121), at(273, 121)}, 207, 111, 273,
                132, "V");

    voltageSource(d, 390, 151, Arrow::Down);
    captionLinesEndingAt(d, 376, 137, {"źródło", "napięcia U2"});
    meterAcross(d, {at(390, 109), at(468, 109), at(468, 142)}, {at(390, 187), at(468, 187), at(468, 163)}, 436, 142,
                501, 163, "V");

    resistorDown(d, 390, 242, 256);
    captionEndingAt(d, 352, 246, "R2 =");
    caption(d, 376, 246, "Ω");
    meterAcross(d, {at(390, 217), at(468, 217), at(468, 241)}, {at(390, 283), at(468, 283), at(468, 262)}, 436, 241,
                501, 262, "V");

    resistorAcross(d, 233, 247, 325);
    captionEndingAt(d, 243, 311, "R3 =");
    caption(d, 266, 311, "Ω");
    meterAcross(d, {at(192, 325), at(192, 265), at(214, 265)}, {at(300, 325), at(300, 265), at(280, 265)}, 214, 255,
                280, 276, "V");
    return d;
}

// A source of electromotive force, the phase meter, the combined power meter, the ammeter,
// the load and the voltmeter across the source.
Picture powerDiagram()
{
    Picture d = diagram();
    rectangle(d, 73, 131, 457, 275);
    voltageSource(d, 73, 200, Arrow::Up);
    caption(d, 88, 196, "S.E.M.");

    wire(d, {at(158, 131), at(158, 93), at(256, 93), at(256, 121)});
    wire(d, {at(256, 145), at(256, 275)});
    wire(d, {at(158, 131), at(158, 275)});

    longMeterBox(d, 80, 121, 146, 142, {{"°", 139}});
    // "α =": the alpha in the scalable font, the rest after it in the captions' font.
    d.items.push_back(
        Text{at(86, 128), Across::Left, Down::InkTop, kCaption, {{{"α", kSymbol, kBlack}, {" =", kCaption, kBlack}}}});
    // The power meter reaches a little further right than its thirds would need, and the
    // ammeter stands a little further right too: the active power of a few milliwatts at
    // an angle above 90 degrees ("-0,000174") is the widest reading and must stay inside.
    // Each unit ends just before the next field's reading.
    longMeterBox(d, 174, 121, 351, 145, {{"VA", 239}, {"VAr", 294}, {"W", 346}});
    meterBox(d, 359, 121, 425, 142, "A");
    meterBox(d, 126, 192, 191, 214, "V");

    resistorDown(d, 457, 193, 207);
    captionEndingAt(d, 479, 195, "Z=");
    caption(d, 503, 195, "Ω");

    dot(d, 158, 131);
    dot(d, 158, 275);
    dot(d, 256, 275);
    return d;
}

}  // namespace vorneta

#include "transients/circuitpictures.h"

namespace vorneta {

namespace {

using namespace drawing;

// The loop both pictures share: its corners, and where the parts sit on its branches.
struct Loop
{
    int left, right, top, bottom;
    int middle() const { return (left + right) / 2; }
    int centre() const { return (top + bottom) / 2; }
};

constexpr Pen kOutline{kBlack, 1};
constexpr Font kMark{Face::Program, 13};

Point at(int x, int y)
{
    return {double(x), double(y)};
}

void line(Picture &p, int x0, int y0, int x1, int y1, int width = 1)
{
    p.items.push_back(Line{at(x0, y0), at(x1, y1), Pen{kBlack, double(width), Cap::Flat}});
}

// A letter whose line's top-left corner is (left, top).
void mark(Picture &p, int left, int top, const char *text)
{
    p.items.push_back(textLines(at(left, top), Across::Left, Down::LineTop, kMark, kBlack, {text}));
}

// A node dot of radius 2.
void dot(Picture &p, int x, int y)
{
    p.items.push_back(Ellipse{at(x, y), 2, 2, {Pen{kBlack, 1, Cap::Flat}, kBlack}});
}

// The resistor, the capacitor and the open switch on the top, right and bottom branches,
// with the wires that join them to the left branch's ends.
void addCommonParts(Picture &p, const Loop &l)
{
    const int middle = l.middle();
    const int centre = l.centre();

    // top: a resistor box marked R
    line(p, l.left, l.top, middle - 20, l.top);
    p.items.push_back(Rectangle{at(middle - 20, l.top - 6), 40, 12, {kOutline}});
    line(p, middle + 20, l.top, l.right, l.top);
    mark(p, middle - 4, l.top - 22, "R");

    // right: a capacitor's two plates marked C
    line(p, l.right, l.top, l.right, centre - 4);
    line(p, l.right - 13, centre - 4, l.right + 13, centre - 4, 2);
    line(p, l.right - 13, centre + 4, l.right + 13, centre + 4, 2);
    line(p, l.right, centre + 5, l.right, l.bottom);
    mark(p, l.right - 30, centre - 8, "C");

    // bottom: an open switch
    const int pivot = middle - 14;
    const int contact = middle + 14;
    line(p, l.left, l.bottom, pivot, l.bottom);
    line(p, pivot, l.bottom, contact - 2, l.bottom - 14);
    line(p, contact, l.bottom, l.right, l.bottom);
    dot(p, pivot, l.bottom);
    dot(p, contact, l.bottom);
}

}  // namespace

Picture capacitorCircuitPicture()
{
    Picture p{165, 124, kWhite, {}};
    const Loop l{24, 136, 24, 104};
    const int centre = l.centre();
    // left: a battery, the long plate its plus pole, marked U
    line(p, l.left, l.top, l.left, centre - 4);
    line(p, l.left - 12, centre - 4, l.left + 12, centre - 4);
    line(p, l.left - 6, centre + 3, l.left + 6, centre + 3, 3);
    line(p, l.left, centre + 5, l.left, l.bottom);
    mark(p, l.left + 14, centre - 8, "U");
    addCommonParts(p, l);
    return p;
}

Picture rcCircuitPicture()
{
    Picture p{209, 124, kWhite, {}};
    const Loop l{32, 176, 24, 104};
    const int centre = l.centre();
    // left: a voltage source, a smooth circle with a green arrow pointing up, marked U
    constexpr int radius = 12;
    line(p, l.left, l.top, l.left, centre - radius);
    line(p, l.left, centre + radius, l.left, l.bottom);
    p.items.push_back(Ellipse{at(l.left, centre), radius, radius, {kOutline, {}, true}});
    const Pen green{kGreen, 1};
    p.items.push_back(Line{at(l.left, centre + 8), at(l.left, centre - 8), green});
    p.items.push_back(Line{at(l.left, centre - 8), at(l.left - 4, centre - 3), green});
    p.items.push_back(Line{at(l.left, centre - 8), at(l.left + 4, centre - 3), green});
    mark(p, l.left + 18, centre - 8, "U");
    addCommonParts(p, l);
    return p;
}

}  // namespace vorneta

/*
 * Builds the two plots' surfaces and tables at their fixed sizes, and draws their frames in black
 * from the constant line arrays. A press first clears its plot area to white and then draws the
 * marks again. The capacitor press leaves its two axis lines out here and draws them itself after
 * its curves. The heading writers fill row 0 of each table.
 */
#include "transients/plotframes.h"

namespace vorneta {

namespace {

void line(Surface &s, Pixel x0, Pixel y0, Pixel x1, Pixel y1)
{
    s.moveTo(x0, y0);
    s.lineTo(x1, y1);
}

template <std::size_t N>
void lines(Surface &s, const std::array<FrameLine, N> &frame)
{
    for (const FrameLine &l : frame)
        line(s, l.x0, l.y0, l.x1, l.y1);
}

// White lines from left to right, top to bottom, filled row by row.
void clearRectangle(Surface &s, Pixel left, Pixel right, Pixel top, Pixel bottom)
{
    s.setPenColour(kWhite);
    s.fillRows(left, right, top, bottom);
}

}  // namespace

Surface makeCapacitorSurface()
{
    return Surface(kCapacitorPlotWidth, kCapacitorPlotHeight);
}
Surface makeRcSurface()
{
    return Surface(kRcPlotWidth, kRcPlotHeight);
}
TextTable makeCapacitorTable()
{
    return TextTable(kCapacitorTableColumns, kTableRows);
}
TextTable makeRcTable()
{
    return TextTable(kRcTableColumns, kTableRows);
}

void drawCapacitorFrame(Surface &s)
{
    s.setPenColour(kBlack);
    lines(s, kCapacitorAxisLines);
    lines(s, kCapacitorMarkLines);
}

void prepareCapacitorPlot(Surface &s)
{
    // Per the header this clears x 120..539 and y 10..360, so the tick at x 540 survives and is
    // drawn again anyway.
    clearRectangle(s, 120, 540, 10, 360);
    s.setPenColour(kBlack);
    lines(s, kCapacitorMarkLines);
}

void drawRcFrame(Surface &s)
{
    s.setPenColour(kBlack);
    lines(s, kRcFrameLines);
}

void prepareRcPlot(Surface &s)
{
    clearRectangle(s, 40, 460, 10, 360);
    drawRcFrame(s);
}

void writeCapacitorHeadings(TextTable &t)
{
    t.setCell(0, 0, "t [s]");
    t.setCell(1, 0, "U [V]");
    t.setCell(2, 0, "I [A]");
}

void writeRcHeadings(TextTable &t)
{
    t.setCell(0, 0, "t [s]");
    t.setCell(1, 0, "Uz [V]");
    t.setCell(2, 0, "Uc [V]");
    t.setCell(3, 0, "Ur [V]");
}

}  // namespace vorneta

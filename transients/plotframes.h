#pragma once

#include "common/checked.h"
#include "transients/surface.h"
#include "transients/texttable.h"

#include <array>

namespace vorneta {

// The two plot areas, their axis frames and the result tables beside them.

// Image5, the capacitor plot: origin (time 0, value 0) at (120, 360).
inline constexpr int kCapacitorPlotWidth = 600;
inline constexpr int kCapacitorPlotHeight = 400;
// Image7, the RC plot: origin at (40, 195), the time axis across the middle.
inline constexpr int kRcPlotWidth = 553;
inline constexpr int kRcPlotHeight = 377;

// Both tables have 420 rows: row 0 the headings, rows 1 to 419 the samples.
inline constexpr int kTableRows = 420;
inline constexpr int kCapacitorTableColumns = 3;  // StringGrid1
inline constexpr int kRcTableColumns = 4;         // StringGrid2

// One straight line of a frame, drawn from (x0, y0) to (x1, y1) by the surface's line rule.
struct FrameLine
{
    Pixel x0, y0, x1, y1;
};

// The capacitor frame: its two axis lines, and its ticks and arrowheads.
inline constexpr std::array<FrameLine, 2> kCapacitorAxisLines = {{{120, 10, 120, 364}, {590, 360, 116, 360}}};
inline constexpr std::array<FrameLine, 11> kCapacitorMarkLines = {{
    {225, 357, 225, 363},
    {330, 357, 330, 363},
    {435, 357, 435, 363},
    {540, 357, 540, 363},
    {118, 30, 123, 30},
    {118, 140, 123, 140},
    {118, 250, 123, 250},
    {590, 360, 580, 355},
    {590, 360, 580, 366},
    {120, 10, 115, 20},
    {120, 10, 125, 20},
}};
// The whole RC frame: axes, ticks and arrowheads.
inline constexpr std::array<FrameLine, 12> kRcFrameLines = {{
    {40, 10, 40, 364},
    {510, 195, 36, 195},
    {145, 197, 145, 192},
    {250, 197, 250, 192},
    {355, 197, 355, 192},
    {460, 197, 460, 192},
    {38, 30, 43, 30},
    {38, 360, 43, 360},
    {510, 195, 500, 190},
    {510, 195, 500, 201},
    {40, 10, 35, 20},
    {40, 10, 45, 20},
}};

Surface makeCapacitorSurface();
Surface makeRcSurface();
TextTable makeCapacitorTable();
TextTable makeRcTable();

// The whole capacitor frame in black, as the main window's activation draws it: the value
// axis, the time axis, the time ticks, the value ticks and the two arrowheads.
void drawCapacitorFrame(Surface &image5);
// The first drawing step of a capacitor press: clears x 120..539, y 10..360 and draws the
// ticks and arrowheads again; the press draws the two axis lines itself, over its curves.
void prepareCapacitorPlot(Surface &image5);

// The whole RC frame in black, as the activation draws it.
void drawRcFrame(Surface &image7);
// The first step of an RC press: clears x 40..459, y 10..360 and draws the whole frame.
void prepareRcPlot(Surface &image7);

// The row of a plotted value: originY - round(scaled), rounding halves to even. A value
// whose row does not fit a 64-bit pixel coordinate is an invalid operation.
inline Pixel plotRow(Pixel originY, Real scaled)
{
    Pixel row = 0;
    if (__builtin_sub_overflow(originY, roundToPixel(scaled), &row)) [[unlikely]]
        pixelBeyondRange();
    return row;
}
// The same row into `row` by the unit's conversion alone, for a curve that has found
// unitRoundsToNearest(): false where plotRow would fail (a value beyond the rows, an infinity
// or NaN), and for a value that rounds to -2^63, which plotRow settles.
inline bool plotRowByUnit(Pixel originY, Quantity scaled, Pixel &row)
{
    Pixel pixel = 0;
    return pixelByUnit(scaled, pixel) && !__builtin_sub_overflow(originY, pixel, &row);
}

// The heading rows: "t [s]", "U [V]", "I [A]" and "t [s]", "Uz [V]", "Uc [V]", "Ur [V]".
void writeCapacitorHeadings(TextTable &grid1);
void writeRcHeadings(TextTable &grid2);

}  // namespace vorneta

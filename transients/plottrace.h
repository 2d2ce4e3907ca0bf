#pragma once

#include "common/quantity.h"
#include "transients/surface.h"

#include <array>
#include <string>

namespace vorneta {

// What a press drew on its plot, kept beside the surface so that the plot can be drawn again
// as vectors and read off with a cursor. A press that is given one fills it as it draws, in
// storage made once with the trace: nothing is allocated per point.
struct PlotTrace
{
    static constexpr int kMaxCurves = 3;
    static constexpr int kMaxPoints = 422;  // a capacitor curve: its start and 421 samples
    static constexpr int kMaxColumns = 4;

    struct Point
    {
        Pixel x = 0;
        Pixel y = 0;
    };

    // One curve: its pen colour and the points its lines were drawn through, in order (the
    // first one is where the pen was moved to). Its value at sample k is the text in column
    // `column` of the table's row k, or, for a curve the table does not list (column -1),
    // values[k].
    struct Curve
    {
        Colour colour = kBlack;
        int column = -1;
        int count = 0;
        std::array<Point, kMaxPoints> points{};
        std::array<Quantity, kMaxPoints> values{};
    };

    int curveCount = 0;
    std::array<Curve, kMaxCurves> curves{};

    // The samples a cursor can stand on, set when a press has drawn everything: sample k (1 to
    // sampleCount) lies on column firstSampleX + k - 1 of the surface. Its texts are the table's
    // row k, or, for a sample beyond the table's last row, held (column by column, as in the
    // table). 0 before a press, while one is under way and after one that failed.
    int sampleCount = 0;
    Pixel firstSampleX = 0;
    std::array<std::string, kMaxColumns> held;
    // The decimal separator the press wrote its texts with, for values written beside them.
    char separator = '.';

    // A press starts its trace afresh.
    void begin(char decimalSeparator)
    {
        curveCount = 0;
        sampleCount = 0;
        separator = decimalSeparator;
    }
    // A new curve, with the pen moved to (x, y).
    void startCurve(Colour colour, int tableColumn, Pixel x, Pixel y)
    {
        Curve &c = curves[static_cast<std::size_t>(curveCount++)];
        c.colour = colour;
        c.column = tableColumn;
        c.count = 0;
        addPoint(x, y);
    }
    // The current curve drawn on to (x, y).
    void addPoint(Pixel x, Pixel y)
    {
        Curve &c = curves[static_cast<std::size_t>(curveCount - 1)];
        c.points[static_cast<std::size_t>(c.count++)] = {x, y};
    }
    // The current curve drawn on through `count` points on neighbouring columns, from column
    // x on: rows[i] on column x + i.
    void addPoints(Pixel x, const Pixel *rows, int count)
    {
        Curve &c = curves[static_cast<std::size_t>(curveCount - 1)];
        Point *out = c.points.data() + c.count;
        for (int i = 0; i < count; ++i)
            out[i] = {x + i, rows[i]};
        c.count += count;
    }
};

}  // namespace vorneta

// The plots as vectors: what a surface shows, drawn again by the surface's own line rule from
// its vector picture, is that surface, after whatever presses left on it; a press's own lines
// are vectors, and only what earlier presses left is drawn pixel by pixel.
#include "common/errors.h"
#include "transients/capacitorpress.h"
#include "transients/plotframes.h"
#include "transients/plotpicture.h"
#include "transients/rcpress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace vorneta;
using namespace vorneta::drawing;

namespace {

Pixel pixelOf(double middle)
{
    return Pixel(std::floor(middle));
}

// The picture drawn one surface pixel per pixel: squares filled, lines through the middles of
// their points' pixels drawn by the line rule.
Surface drawnAgain(const Picture &picture)
{
    Surface s(picture.width, picture.height);
    for (const Item &item : picture.items) {
        if (const auto *square = std::get_if<Rectangle>(&item)) {
            s.setPenColour(*square->paint.fill);
            s.fillRows(pixelOf(square->topLeft.x), pixelOf(square->topLeft.x + square->width),
                       pixelOf(square->topLeft.y), pixelOf(square->topLeft.y + square->height) - 1);
        } else if (const auto *line = std::get_if<Line>(&item)) {
            s.setPenColour(line->pen.colour);
            s.moveTo(pixelOf(line->from.x), pixelOf(line->from.y));
            s.lineTo(pixelOf(line->to.x), pixelOf(line->to.y));
        } else if (const auto *curve = std::get_if<Polyline>(&item)) {
            s.setPenColour(curve->pen.colour);
            s.moveTo(pixelOf(curve->points[0].x), pixelOf(curve->points[0].y));
            for (const Point &p : curve->points)
                s.lineTo(pixelOf(p.x), pixelOf(p.y));
        } else {
            ADD_FAILURE() << "a plot holds squares, lines and curves only";
        }
    }
    return s;
}

std::string firstDifference(const Surface &a, const Surface &b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

struct Counts
{
    int squares = 0, lines = 0, curves = 0;
};

Counts countsOf(const Picture &picture)
{
    Counts n;
    for (const Item &item : picture.items) {
        n.squares += std::holds_alternative<Rectangle>(item);
        n.lines += std::holds_alternative<Line>(item);
        n.curves += std::holds_alternative<Polyline>(item);
    }
    return n;
}

// One step on a plot: what it does, then how many of the frame's lines and the curves are
// vectors, and whether any pixel is left to squares.
struct Step
{
    const char *what;
    std::function<void(Surface &, TextTable &, PlotTrace &)> run;
    int lines, curves;
    bool squares;
};

void walk(Surface surface, TextTable table, std::span<const FrameLine> under, std::span<const FrameLine> over,
          std::initializer_list<Step> steps)
{
    PlotTrace trace;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        try {
            step.run(surface, table, trace);
        } catch (const Failure &) {
        }
        const Picture shown = shownPlot(surface, under, trace, over);
        EXPECT_EQ(shown.width, surface.width());
        EXPECT_EQ(firstDifference(drawnAgain(shown), surface), "");
        const Counts n = countsOf(shown);
        EXPECT_EQ(n.lines, step.lines);
        EXPECT_EQ(n.curves, step.curves);
        EXPECT_EQ(n.squares > 0, step.squares) << n.squares << " squares";
    }
}

std::function<void(Surface &, TextTable &, PlotTrace &)> capacitor(CapacitorInputs in)
{
    return [in](Surface &s, TextTable &t, PlotTrace &trace) {
        CapacitorReadouts readouts;
        capacitorPress(in, ',', s, t, readouts, &trace);
    };
}

std::function<void(Surface &, TextTable &, PlotTrace &)> rc(RcInputs in)
{
    return [in](Surface &s, TextTable &t, PlotTrace &trace) {
        RcReadouts readouts;
        rcPress(in, ',', s, t, readouts, &trace);
    };
}

}  // namespace

TEST(ShownPlot, TheCapacitorPlotAfterEachPressIsTheSurface)
{
    const CapacitorInputs ordinary{"1", "10", "1000", "0,0001"};
    walk(makeCapacitorSurface(), makeCapacitorTable(), kCapacitorMarkLines, kCapacitorAxisLines,
         {
             {"the activation's frame", [](Surface &s, TextTable &, PlotTrace &) { drawCapacitorFrame(s); }, 13, 0,
              false},
             {"a press", capacitor(ordinary), 13, 3, false},
             // R*C < 0: the curves run far off the surface, below the time axis too, where no
             // press clears
             {"curves far off", capacitor({"37", "1", "-1", "1"}), 13, 3, false},
             {"a press after them", capacitor(ordinary), 13, 3, true},
             // the voltage curve ends at sample 250: the axis lines are not drawn over it
             {"a fault within the first curve", capacitor({"2E-8", "1", "1E-2470", "1E-2470"}), 11, 1, true},
             // nothing drawn: the trace is empty, the last press's curve is still there, over
             // three of the ticks and arrowheads, which it leaves to squares with itself
             {"a text that is no number", capacitor({"1", "x", "1000", "0,0001"}), 8, 0, true},
             {"a press at last", capacitor(ordinary), 13, 3, true},
         });
}

TEST(ShownPlot, TheRcPlotAfterEachPressIsTheSurface)
{
    const RcInputs ordinary{"0,2", "100", "0,001", "-2", "3", "5", "10", "30"};
    walk(makeRcSurface(), makeRcTable(), kRcFrameLines, {},
         {
             {"the activation's frame", [](Surface &s, TextTable &, PlotTrace &) { drawRcFrame(s); }, 12, 0, false},
             {"a press", rc(ordinary), 12, 3, false},
             // overflows at sample 420 of the table's texts, before any curve
             {"a fault at the last sample", rc({"11361", "-1", "1", "1", "0", "0", "1", "0"}), 12, 0, false},
             {"a press again", rc(ordinary), 12, 3, false},
             {"a text that is no number", rc({"x", "100", "0,001", "-2", "3", "5", "10", "30"}), 12, 0, false},
             {"a press at last", rc(ordinary), 12, 3, false},
         });
}

TEST(PlotVectors, TheFrameAndTheCurvesThroughTheMiddlesOfTheirPixels)
{
    PlotTrace trace;
    trace.begin(',');
    trace.startCurve(kRed, 1, 40, 195);
    trace.addPoint(41, Pixel(1) << 40);  // far off: brought within 2^20 pixels
    const std::array<FrameLine, 1> under = {{{40, 10, 40, 364}}};
    const Picture picture = plotVectors(553, 377, under, trace, {});
    EXPECT_EQ(picture.width, 553);
    EXPECT_EQ(picture.height, 377);
    ASSERT_EQ(picture.items.size(), 2u);
    const auto &axis = std::get<Line>(picture.items[0]);
    EXPECT_EQ(axis.from, (Point{40.5, 10.5}));
    EXPECT_EQ(axis.to, (Point{40.5, 364.5}));
    EXPECT_EQ(axis.pen, (Pen{kBlack, 1, Cap::Flat, Join::Round}));
    EXPECT_FALSE(axis.smooth);
    const auto &curve = std::get<Polyline>(picture.items[1]);
    EXPECT_EQ(curve.points, (std::vector<Point>{{40.5, 195.5}, {41.5, 1048576.5}}));
    EXPECT_EQ(curve.pen.colour, kRed);
}

// The plot traces the presses record: the points drawn again by the line rule give the press's
// very pixels, the cursor's samples and the texts beyond the table, and nothing of the press
// changes for being traced.
#include "tests/common/hostfloat.h"
#include "common/errors.h"
#include "common/numbertext.h"
#include "transients/capacitorpress.h"
#include "transients/plotframes.h"
#include "transients/plottrace.h"
#include "transients/rcpress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vorneta;

namespace {

template <std::size_t N>
void drawLines(Surface &s, const std::array<FrameLine, N> &lines)
{
    s.setPenColour(kBlack);
    for (const FrameLine &l : lines) {
        s.moveTo(l.x0, l.y0);
        s.lineTo(l.x1, l.y1);
    }
}

void drawCurves(Surface &s, const PlotTrace &trace)
{
    for (int c = 0; c < trace.curveCount; ++c) {
        const PlotTrace::Curve &curve = trace.curves[c];
        s.setPenColour(curve.colour);
        s.moveTo(curve.points[0].x, curve.points[0].y);
        for (int i = 1; i < curve.count; ++i)
            s.lineTo(curve.points[i].x, curve.points[i].y);
    }
}

bool samePixels(const Surface &a, const Surface &b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
                return false;
            }
    return true;
}

struct Traced
{
    Surface surface;
    TextTable table;
    std::unique_ptr<PlotTrace> trace = std::make_unique<PlotTrace>();
};

Traced capacitorTraced(const CapacitorInputs &in, bool traced = true)
{
    Traced r{makeCapacitorSurface(), makeCapacitorTable()};
    drawCapacitorFrame(r.surface);
    writeCapacitorHeadings(r.table);
    CapacitorReadouts readouts;
    capacitorPress(in, ',', r.surface, r.table, readouts, traced ? r.trace.get() : nullptr);
    return r;
}

Traced rcTraced(const RcInputs &in, bool traced = true)
{
    Traced r{makeRcSurface(), makeRcTable()};
    drawRcFrame(r.surface);
    writeRcHeadings(r.table);
    RcReadouts readouts;
    rcPress(in, ',', r.surface, r.table, readouts, traced ? r.trace.get() : nullptr);
    return r;
}

}  // namespace

TEST(PlotTrace, CapacitorCurvesDrawnAgainGiveThePressPixels)
{
    // An ordinary press, and one whose curves run far off the surface (R*C < 0).
    for (const CapacitorInputs &in :
         {CapacitorInputs{"1", "10", "1000", "0,0001"}, CapacitorInputs{"37", "1", "-1", "1"}}) {
        SCOPED_TRACE(in.czas);
        const Traced pressed = capacitorTraced(in);
        const PlotTrace &trace = *pressed.trace;
        ASSERT_EQ(trace.curveCount, 3);
        const Colour colours[] = {kBlue, kRed, kGreen};
        const int columns[] = {1, 2, -1};
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(trace.curves[c].colour, colours[c]);
            EXPECT_EQ(trace.curves[c].column, columns[c]);
            EXPECT_EQ(trace.curves[c].count, 422);
            EXPECT_EQ(trace.curves[c].points[0].x, 120);
            EXPECT_EQ(trace.curves[c].points[421].x, 540);
        }
        EXPECT_EQ(trace.sampleCount, 419);
        EXPECT_EQ(trace.firstSampleX, 120);

        Surface again = makeCapacitorSurface();
        drawCapacitorFrame(again);
        prepareCapacitorPlot(again);
        drawCurves(again, trace);
        drawLines(again, kCapacitorAxisLines);
        EXPECT_TRUE(samePixels(again, pressed.surface));

        const Traced plain = capacitorTraced(in, false);
        EXPECT_TRUE(samePixels(plain.surface, pressed.surface));
        EXPECT_EQ(plain.table, pressed.table);
    }
}

TEST(PlotTrace, CapacitorFaultWithinACurveEndsItAtItsSample)
{
    // Each overflows at one sample of one curve: the curves before it are whole, its own ends
    // at the sample before (or, for the current's text, at the sample itself, whose point is
    // drawn first), and the table's rows are replaced only once the current column is complete.
    struct Case
    {
        const char *name;
        CapacitorInputs in;
        int curves;  // the failing curve, the last one traced
        int points;  // its start and samples drawn
        bool rowsReplaced;
    };
    const Case cases[] = {
        // R*C = 1E-4940: -t/(R*C) leaves the extended range at sample 250, where e^(-t/(R*C))
        // would be 0 and the voltage U
        {"exponent", {"2E-8", "1", "1E-2470", "1E-2470"}, 1, 250, false},
        // R*C = -1, R = 1E4920: the current's (U - u) * 330 / Imax leaves it at sample 309
        {"current scale", {"30", "1", "1E4920", "-1E-4920"}, 2, 309, false},
        // R = 1E-4940: the current (U - u) / R of sample 201, for the table, after its point
        {"current text", {"1E-9", "1E-10", "1E-4940", "-1E4930"}, 2, 202, false},
        // C = 1E4920, R*C = -100: the charge u * C of sample 390
        {"charge", {"3000", "1", "-1E-4918", "1E4920"}, 3, 390, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Surface surface = makeCapacitorSurface();
        TextTable table = makeCapacitorTable();
        drawCapacitorFrame(surface);
        writeCapacitorHeadings(table);
        CapacitorReadouts readouts;
        PlotTrace trace;
        capacitorPress({"1", "10", "1000", "0,0001"}, ',', surface, table, readouts, &trace);
        const TextTable before = table;
        EXPECT_THROW(capacitorPress(c.in, ',', surface, table, readouts, &trace), FloatOverflow);
        ASSERT_EQ(trace.curveCount, c.curves);
        for (int curve = 0; curve < c.curves - 1; ++curve)
            EXPECT_EQ(trace.curves[curve].count, 422);
        EXPECT_EQ(trace.curves[c.curves - 1].count, c.points);
        EXPECT_EQ(table != before, c.rowsReplaced);

        Surface again = makeCapacitorSurface();
        drawCapacitorFrame(again);
        prepareCapacitorPlot(again);
        drawCurves(again, trace);
        EXPECT_TRUE(samePixels(again, surface));
    }
}

TEST(PlotTrace, CapacitorChargeFollowsTheVoltageTimesC)
{
    // U = 10 V, C = 100 uF, tau = 0.1 s: Q = 1 mC (1 - e^(-t / tau)) at t = k / 420 s.
    const Traced pressed = capacitorTraced({"1", "10", "1000", "0,0001"});
    for (int k : {1, 42, 419, 421}) {
        const long double q = 1e-3L * (1 - std::exp(-(k / 420.0L) / 0.1L));
        EXPECT_NEAR(toHost(pressed.trace->curves[2].values[k]), q, 1e-15L) << k;
    }
}

TEST(PlotTrace, RcCurvesDrawnAgainGiveThePressPixelsAndHoldTheLastSample)
{
    const Traced pressed = rcTraced({"0,2", "100", "0,001", "-2", "3", "5", "10", "30"});
    const PlotTrace &trace = *pressed.trace;
    ASSERT_EQ(trace.curveCount, 3);
    const Colour colours[] = {kBlue, kRed, kGreen};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(trace.curves[c].colour, colours[c]);
        EXPECT_EQ(trace.curves[c].column, c + 1);
        EXPECT_EQ(trace.curves[c].count, 420);
        EXPECT_EQ(trace.curves[c].points[0].x, 40);
        EXPECT_EQ(trace.curves[c].points[419].x, 459);
        // the points stand where the table's texts put them: sample 1 at the table's first row
        const Quantity first = parseQuantity(pressed.table.cell(c + 1, 1), ',');
        EXPECT_EQ(trace.curves[c].points[0].y == 195, first == 0) << c;
    }
    EXPECT_EQ(trace.sampleCount, 420);
    EXPECT_EQ(trace.firstSampleX, 40);
    EXPECT_EQ(trace.held[0], "0,200000");
    for (int column = 1; column < 4; ++column)
        EXPECT_NO_THROW(parseQuantity(trace.held[column], ',')) << trace.held[column];

    Surface again = makeRcSurface();
    drawRcFrame(again);
    prepareRcPlot(again);
    drawCurves(again, trace);
    EXPECT_TRUE(samePixels(again, pressed.surface));

    const Traced plain = rcTraced({"0,2", "100", "0,001", "-2", "3", "5", "10", "30"}, false);
    EXPECT_TRUE(samePixels(plain.surface, pressed.surface));
    EXPECT_EQ(plain.table, pressed.table);
}

TEST(PlotTrace, FailingPressLeavesNoSamplesForTheCursor)
{
    Surface image5 = makeCapacitorSurface();
    TextTable grid1 = makeCapacitorTable();
    CapacitorReadouts r5;
    PlotTrace trace;
    capacitorPress({"1", "10", "1000", "0,0001"}, ',', image5, grid1, r5, &trace);
    ASSERT_EQ(trace.sampleCount, 419);
    EXPECT_THROW(capacitorPress({"2", "0", "1000", "1E-3"}, ',', image5, grid1, r5, &trace), FloatFault);
    EXPECT_EQ(trace.sampleCount, 0);
    EXPECT_EQ(trace.curveCount, 0);

    // An RC press that overflows at sample 420, after the table's last row.
    Surface image7 = makeRcSurface();
    TextTable grid2 = makeRcTable();
    RcReadouts r7;
    rcPress({"0,2", "100", "0,001", "-2", "3", "5", "10", "30"}, ',', image7, grid2, r7, &trace);
    ASSERT_EQ(trace.sampleCount, 420);
    EXPECT_THROW(rcPress({"11361", "-1", "1", "1", "0", "0", "1", "0"}, ',', image7, grid2, r7, &trace), FloatOverflow);
    EXPECT_EQ(trace.sampleCount, 0);
    EXPECT_EQ(trace.curveCount, 0);
}

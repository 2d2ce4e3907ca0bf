/*
 * Checks the surface's drawing against the reference pixel rule from the test helpers. lineTo
 * paints from the pen up to but not including the end and leaves the pen at the end. Checks run
 * for ends on the surface and for ends anywhere in the Pixel range, with fixed and random cases.
 * fillRows must paint what one horizontal line per row would, and filling white after any drawing
 * must leave what white lines would. curveThrough must equal lineTo to each of its points in turn.
 */
#include "transients/surface.h"

#include "tests/core/transients_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace vorneta;
using namespace vorneta::testing_pixels;

namespace {

// The extremes of Pixel, for lines whose ends lie as far off as the type allows.
constexpr Pixel kMax = std::numeric_limits<Pixel>::max();
constexpr Pixel kMin = std::numeric_limits<Pixel>::min();

}  // namespace

TEST(SurfaceLine, PaintsItsStartAndNotItsEnd)
{
    struct Case
    {
        const char *name;
        Pixel x0, y0, x1, y1;
        PixelSet expected;
    };
    // On a 12 by 10 surface; e.g. "right" from x = 2 to 6 paints 2, 3, 4 and 5, not 6.
    const Case cases[] = {
        {"right", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"left", 6, 3, 2, 3, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        {"down", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
        {"up", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
        {"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}}},
        {"anti-diagonal", 4, 1, 1, 4, {{4, 1}, {3, 2}, {2, 3}}},
        {"single pixel", 5, 5, 6, 5, {{5, 5}}},
        {"single diagonal step", 5, 5, 4, 6, {{5, 5}}},
        {"no length", 5, 5, 5, 5, {}},
        // halves of the exact line round toward the end, so the two directions differ
        {"shallow", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"shallow back", 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
        {"curve step", 10, 2, 11, 8, {{10, 2}, {10, 3}, {10, 4}, {11, 5}, {11, 6}, {11, 7}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawn(12, 10, c.x0, c.y0, c.x1, c.y1), c.expected);
        // The reference rule is held to the same hand-written sets, so it cannot drift with the
        // surface.
        EXPECT_EQ(expectedLine(12, 10, c.x0, c.y0, c.x1, c.y1), c.expected);
    }
}

TEST(SurfaceLine, PenKeepsItsColourAndMovesToTheEnd)
{
    Surface s(8, 8);
    EXPECT_EQ(s.pixel(3, 3), kWhite);
    s.setPenColour(kGreen);
    s.moveTo(1, 1);
    s.lineTo(4, 1);
    s.lineTo(4, 4);  // continues from (4, 1), painting it
    EXPECT_EQ(s.penX(), 4);
    EXPECT_EQ(s.penY(), 4);
    EXPECT_EQ(painted(s, kGreen), (PixelSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
    // bits() is row after row, 8 wide here, so pixel (1, 1) sits at index 9.
    EXPECT_EQ(s.bits()[1 * 8 + 1], 0xFF008000u);
}

TEST(SurfaceLine, FarOffEndsPaintExactlyTheLinesVisiblePixels)
{
    struct Case
    {
        const char *name;
        Pixel x0, y0, x1, y1;
    };
    const Case cases[] = {
        {"down to 2^62", 20, 10, 21, Pixel(1) << 62},
        {"up to the 64-bit minimum", 20, 10, 21, kMin},
        {"from the 64-bit maximum back on", 19, kMax, 20, 5},
        {"shallow far right", 3, 7, kMax, kMax / 3},
        {"steep far off", 5, 2, 1000000007, kMax},
        {"across from corner to corner of the range", kMin, kMin, kMax, kMax},
        {"across the other way", kMax, kMin, kMin, kMax},
        {"passing by outside", -1000, 50, 1000, -50},
        {"starting off the surface", -5, -5, 60, 40},
        {"horizontal far off both ways", kMin, 12, kMax, 12},
        {"vertical outside", 40, kMin, 40, kMax},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The reference gives the pixels of each far-off line that fall on the 40 by 30 surface.
        const PixelSet expected = expectedLine(40, 30, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(drawn(40, 30, c.x0, c.y0, c.x1, c.y1), expected);
    }
    // The rule's own far-off cases: a vertical line down from (20, 10) paints 10..29, and a
    // line to x + 1 far below leaves the column only when the exact line passes half-way.
    EXPECT_EQ(drawn(40, 30, 20, 10, 21, Pixel(1) << 62).size(), 20u);
    EXPECT_EQ(drawn(40, 30, 20, 10, 20, kMax).size(), 20u);
}

TEST(SurfaceLine, RandomLinesMatchTheRule)
{
    std::mt19937_64 random(20261211);
    // One of four kinds at random: near the surface, within ±1000, any magnitude from a shift of
    // up to 63 bits with either sign, or within one of scale.
    const auto coordinate = [&](int scale) -> Pixel {
        switch (random() % 4) {
        case 0: return Pixel(random() % 60) - 10;
        case 1: return Pixel(random() % 2000) - 1000;
        case 2: return Pixel(random() >> (random() % 64)) * (random() % 2 ? 1 : -1);
        default: return scale + Pixel(random() % 3) - 1;
        }
    };
    for (int round = 0; round < 3000; ++round) {
        const Pixel x0 = coordinate(40), y0 = coordinate(30), x1 = coordinate(0), y1 = coordinate(0);
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        ASSERT_EQ(drawn(40, 30, x0, y0, x1, y1), expectedLine(40, 30, x0, y0, x1, y1));
    }
}

TEST(SurfaceLine, LinesWithBothEndsOnTheSurfaceMatchTheRule)
{
    // The walk taken when no clipping is needed: short curve steps and lines across.
    std::mt19937_64 random(420);
    for (int round = 0; round < 5000; ++round) {
        const Pixel x0 = Pixel(random() % 40), y0 = Pixel(random() % 30);
        // Odd rounds take short steps of up to 4, even ones up to 40; clamping keeps both ends on
        // the surface.
        const int reach = round % 2 ? 4 : 40;
        const Pixel x1 = std::clamp<Pixel>(x0 + Pixel(random() % (2 * reach + 1)) - reach, 0, 39);
        const Pixel y1 = std::clamp<Pixel>(y0 + Pixel(random() % (2 * reach + 1)) - reach, 0, 29);
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " -> " << x1 << "," << y1);
        ASSERT_EQ(drawn(40, 30, x0, y0, x1, y1), expectedLine(40, 30, x0, y0, x1, y1));
    }
}

TEST(SurfaceLine, StepsToTheNextColumnMatchTheRuleAndAreCleared)
{
    // A curve's line to the next column, any number of rows up or down, also across the edge
    // of a block of the clearing's marks (columns 15 and 16).
    for (const Pixel x0 : {0, 15, 38}) {
        for (const Pixel y0 : {0, 14, 29}) {
            for (Pixel y1 = 0; y1 < 30; ++y1) {
                SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " -> " << x0 + 1 << "," << y1);
                Surface s(40, 30);
                s.moveTo(x0, y0);
                s.lineTo(x0 + 1, y1);
                ASSERT_EQ(painted(s), expectedLine(40, 30, x0, y0, x0 + 1, y1));
                s.setPenColour(kWhite);
                // Filling white over the whole surface must clear every pixel the step painted
                // black.
                s.fillRows(0, 40, 0, 29);
                ASSERT_EQ(painted(s, kBlack), PixelSet());
            }
        }
    }
}

TEST(SurfaceLine, CurveThroughColumnsDrawsItsLinesInTurn)
{
    // Points on neighbouring columns, some of them off the surface or far off, from a pen
    // anywhere: the same pixels and pen as lineTo to each in turn, and cleared as those are.
    std::mt19937_64 random(119);
    for (int round = 0; round < 300; ++round) {
        const Pixel firstX = Pixel(random() % 60) - 10;
        std::vector<Pixel> ys(random() % 50);
        for (Pixel &y : ys)
            y = random() % 8 == 0 ? Pixel(random() >> 2) - (Pixel(1) << 61) : Pixel(random() % 50) - 10;
        const Pixel startX = Pixel(random() % 40);
        Surface curve(40, 30), lines(40, 30);
        for (Surface *s : {&curve, &lines}) {
            s->setPenColour(kRed);
            s->moveTo(startX, 15);
        }
        // Point i lies on column firstX + i, as in the lineTo loop below.
        curve.curveThrough(firstX, ys.data(), static_cast<int>(ys.size()));
        for (std::size_t i = 0; i < ys.size(); ++i)
            lines.lineTo(firstX + Pixel(i), ys[i]);
        ASSERT_TRUE(std::equal(curve.bits(), curve.bits() + 40 * 30, lines.bits())) << round;
        ASSERT_EQ(curve.penX(), lines.penX());
        ASSERT_EQ(curve.penY(), lines.penY());
        curve.setPenColour(kWhite);
        curve.fillRows(0, 40, 0, 29);
        ASSERT_EQ(painted(curve, kRed), PixelSet()) << round;
    }
}

TEST(SurfaceFill, RowsAreFilledAsTheirLinesPaint)
{
    struct Case
    {
        const char *name;
        Pixel left, right, top, bottom;
    };
    const Case cases[] = {
        {"inside", 5, 30, 3, 20},
        {"leftwards", 30, 5, 3, 20},
        {"one row", 0, 40, 7, 7},
        {"whole surface and beyond", -9, 99, -9, 99},
        {"off the left edge", -20, 3, 0, 29},
        {"off the right edge", 38, 1000, 10, 12},
        {"no width", 12, 12, 0, 29},
        {"upside down", 5, 30, 20, 3},
        {"above the surface", 5, 30, -10, -1},
        {"far off", kMin, kMax, kMin + 1, kMax - 1},
    };
    for (const Case &c : cases) {
        for (const Colour colour : {kWhite, kRed, kBlack}) {
            SCOPED_TRACE(testing::Message() << c.name << ", colour " << colour);
            Surface filled(40, 30);
            filled.setPenColour(kGreen);
            // Green diagonals first, so each fill is checked over pixels already painted, white
            // included.
            for (Pixel d = -30; d < 40; d += 3) {
                filled.moveTo(d, 0);
                filled.lineTo(d + 30, 30);
            }
            filled.moveTo(1, 2);
            Surface lined = filled;
            filled.setPenColour(colour);
            filled.fillRows(c.left, c.right, c.top, c.bottom);
            lined.setPenColour(colour);
            // the lines one by one, for rows that are few enough to draw
            const Pixel top = std::max<Pixel>(c.top, -40), bottom = std::min<Pixel>(c.bottom, 70);
            for (Pixel y = top; y <= bottom; ++y) {
                lined.moveTo(c.left, y);
                lined.lineTo(c.right, y);
            }
            // A fill with rows leaves the pen at (right, bottom); an upside-down fill draws no row
            // and leaves it at (1, 2).
            if (c.top <= c.bottom)
                lined.moveTo(c.right, c.bottom);
            ASSERT_TRUE(std::equal(filled.bits(), filled.bits() + 40 * 30, lined.bits()));
            EXPECT_EQ(filled.penX(), lined.penX());
            EXPECT_EQ(filled.penY(), lined.penY());
        }
    }
}

TEST(SurfaceFill, ClearingAfterAnyDrawingLeavesWhatLinesWould)
{
    // Filling white touches only the blocks painted since; a second surface is cleared by
    // drawing the white lines themselves. Wide surfaces have wider blocks.
    for (const int width : {40, 553, 1500}) {
        SCOPED_TRACE(width);
        const int height = 30;
        Surface filled(width, height), lined(width, height);
        std::mt19937_64 random(width);
        const auto coordinate = [&](int limit) { return Pixel(random() % (limit + 20)) - 10; };
        for (int op = 0; op < 400; ++op) {
            // White is one of four colours, so clearing is mixed in with drawing in any order.
            const Colour colour = std::array<Colour, 4>{kWhite, kRed, kBlack, kBlue}[random() % 4];
            filled.setPenColour(colour);
            lined.setPenColour(colour);
            const Pixel x0 = coordinate(width), y0 = coordinate(height), x1 = coordinate(width),
                        y1 = coordinate(height);
            // One operation in three is a fill, matched by its rows drawn as lines on the other
            // surface.
            if (random() % 3 == 0) {
                filled.fillRows(x0, x1, std::min(y0, y1), std::max(y0, y1));
                for (Pixel y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
                    lined.moveTo(x0, y);
                    lined.lineTo(x1, y);
                }
            } else {
                for (Surface *s : {&filled, &lined}) {
                    s->moveTo(x0, y0);
                    s->lineTo(x1, y1);
                }
            }
            ASSERT_TRUE(std::equal(filled.bits(), filled.bits() + width * height, lined.bits())) << op;
        }
    }
}

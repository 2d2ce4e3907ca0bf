/*
 * Tests the checked floating-point type Real over Quantity. Division by zero, invalid operations
 * and overflow throw typed Failures with fixed messages, while underflow, denormals and inexact
 * results pass unchanged. Sine and cosine are zeroed at magnitudes of 2^63 and beyond, and sinCos
 * must match them bit for bit. roundToPixel rounds halves to even into a 64-bit Pixel and throws
 * when the result leaves that range. It must agree with the host's nearbyint under every rounding
 * mode, using toHost and fromHost to cross between Quantity and long double.
 */
#include "tests/common/hostfloat.h"
#include "common/checked.h"
#include "common/errors.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

using namespace vorneta;

TEST(Checked, FaultsCarryTheirMessages)
{
    // big is the largest finite Quantity, so doubling it or adding it to itself overflows.
    const Real zero(0), one(1), big(std::numeric_limits<Quantity>::max());
    const Real inf(std::numeric_limits<Quantity>::infinity());
    EXPECT_THROW(one / zero, FloatDivideByZero);
    EXPECT_THROW(-one / zero, FloatDivideByZero);
    // 0/0, inf - inf, 0 * inf and sqrt(-1) would give NaN; here each throws FloatInvalidOperation
    // instead.
    EXPECT_THROW(zero / zero, FloatInvalidOperation);
    EXPECT_THROW(inf - inf, FloatInvalidOperation);
    EXPECT_THROW(zero * inf, FloatInvalidOperation);
    EXPECT_THROW(sqrt(-one), FloatInvalidOperation);
    EXPECT_THROW(big * Real(2), FloatOverflow);
    EXPECT_THROW(big + big, FloatOverflow);
    EXPECT_THROW(exp(Real(12000)), FloatOverflow);
    // Catching through the Failure base shows that the division fault can be handled as a Failure
    // and still carries its own message.
    try {
        (void)(one / zero);
    } catch (const Failure &f) {
        EXPECT_EQ(f.message(), "Floating point division by zero");
    }
    EXPECT_EQ(FloatInvalidOperation().message(), "Invalid floating point operation");
    EXPECT_EQ(FloatOverflow().message(), "Floating point overflow");
}

TEST(Checked, UnderflowDenormalsAndInexactPassSilently)
{
    // tiny is the smallest normal value. Dividing it by 1e10 gives a denormal, and squaring it
    // underflows to zero, all without a throw.
    const Real tiny(std::numeric_limits<Quantity>::min());
    EXPECT_NO_THROW(tiny / Real(1e10_x));          // denormal result
    EXPECT_EQ((tiny * tiny).value(), 0.0_x);       // underflow to zero
    EXPECT_EQ(exp(Real(-100000)).value(), 0.0_x);  // exponential underflow
    EXPECT_NO_THROW(Real(1) / Real(3));            // inexact
    // The checked quotient equals the plain Quantity quotient, so the checks never change an
    // inexact value.
    EXPECT_EQ((Real(1) / Real(3)).value(), 1.0_x / 3.0_x);
}

TEST(Checked, SineAndCosineVanishBeyondTwoTo63)
{
    // From 2^63 upward in magnitude, sin and cos both give 0. The value just below 2^63 still has
    // a nonzero sine.
    const Quantity twoTo63 = 9223372036854775808.0_x;
    EXPECT_EQ(sin(Real(twoTo63)).value(), 0.0_x);
    EXPECT_EQ(cos(Real(-twoTo63 * 4)).value(), 0.0_x);
    EXPECT_NE(sin(Real(nextToward(twoTo63, 0))).value(), 0.0_x);
    EXPECT_EQ(cos(Real(0)).value(), 1.0_x);
    // both at once, by the same rule and to the same bits
    const Quantity nan = std::numeric_limits<Quantity>::quiet_NaN();
    // The arguments straddle the 2^63 cut-off on both signs and include a very small value,
    // 1e-4000. For each one, sinCos must give exactly what sin and cos give separately.
    for (const Quantity x : {twoTo63, -twoTo63 * 4, nextToward(twoTo63, 0), -nextToward(twoTo63, 0), 0.0_x, 1e-4000_x,
                             0.5_x, -3.0_x, 1e10_x, 1e18_x, 7e18_x}) {
        const SinCos both = sinCos(Real(x));
        EXPECT_EQ(both.sin, sin(Real(x))) << x;
        EXPECT_EQ(both.cos, cos(Real(x))) << x;
    }
    // A NaN argument gives NaN for both results rather than throwing.
    EXPECT_TRUE(sinCos(Real(nan)).sin.value().isNan() && sinCos(Real(nan)).cos.value().isNan());
}

TEST(Checked, PixelRoundingIsHalfToEvenInto64Bits)
{
    struct Case
    {
        Quantity in;
        Pixel out;
    };
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -0.5 to 0. Near the top of the range,
    // ...805.5 rounds up to the even ...806. -(2^63 - 0.5) rounds to the even -2^63, which is the
    // Pixel minimum.
    for (const Case c : {Case{2.5_x, 2},
                         {3.5_x, 4},
                         {-2.5_x, -2},
                         {-3.5_x, -4},
                         {0.5_x, 0},
                         {-0.5_x, 0},
                         {2.4999_x, 2},
                         {2.5001_x, 3},
                         {-7.0_x, -7},
                         {-9223372036854775808.0_x, std::numeric_limits<Pixel>::min()},
                         {-9223372036854775807.5_x, std::numeric_limits<Pixel>::min()},
                         {9223372036854775806.5_x, 9223372036854775806LL},
                         {9223372036854775805.5_x, 9223372036854775806LL},
                         {9223372036854775807.0_x, std::numeric_limits<Pixel>::max()}}) {
        EXPECT_EQ(roundToPixel(Real(c.in)), c.out) << c.in;
    }
    // 2^63 does not fit in 64 bits. 2^63 - 0.5 rounds to even, which is 2^63, so it throws too.
    // -9223372036854775810 lies below the minimum. Infinity and NaN are invalid as well.
    EXPECT_THROW(roundToPixel(Real(9223372036854775808.0_x)), FloatInvalidOperation);
    EXPECT_THROW(roundToPixel(Real(9223372036854775807.5_x)), FloatInvalidOperation);  // to even: 2^63
    EXPECT_THROW(roundToPixel(Real(-9223372036854775810.0_x)), FloatInvalidOperation);
    EXPECT_THROW(roundToPixel(Real(std::numeric_limits<Quantity>::infinity())), FloatInvalidOperation);
    EXPECT_THROW(roundToPixel(Real(std::numeric_limits<Quantity>::quiet_NaN())), FloatInvalidOperation);
    // truncToInt64 drops the fraction toward zero, so -2.9 becomes -2 rather than -3.
    EXPECT_EQ(truncToInt64(Real(-2.9_x)), -2);
}

TEST(Checked, PixelRoundingAgreesWithTheUnitsOwnRoundingOverTheRange)
{
    // The x87 unit's rounding to nearest, halves to even, on values of every magnitude up to
    // 2^64, halves and their neighbours among them; the same whatever rounding mode the unit
    // is left in.
    std::mt19937_64 random(63);
    // Each expected integer is taken with nearbyint here, under the default to-nearest mode,
    // before any mode change.
    std::vector<std::pair<long double, long double>> values;  // a value and its nearest integer
    for (int i = 0; i < 200000; ++i) {
        // A mantissa in [0, 1) scaled by 2^-4 up to 2^65 gives magnitudes below 2^65, so values
        // outside the Pixel range are included.
        const int exponent = static_cast<int>(random() % 70) - 4;
        long double v = std::ldexp(static_cast<long double>(random()) / 0x1p64L, exponent);
        // Every fourth value becomes an exact half. Values with i % 8 == 1, which never meet the
        // halves, move one step off a half, up or down.
        if (i % 4 == 0)
            v = std::floor(v) + 0.5L;
        if (i % 8 == 1)
            v = toHost(nextToward(fromHost(std::floor(v) + 0.5L), (random() % 2) ? 10 : -10));
        if (random() % 2)
            v = -v;
        values.push_back({v, std::nearbyint(v)});
    }
    struct Mode
    {
        const char *name;
        int mode;
    };
    for (const Mode mode : {Mode{"to nearest", FE_TONEAREST},
                            {"upward", FE_UPWARD},
                            {"downward", FE_DOWNWARD},
                            {"toward zero", FE_TOWARDZERO}}) {
        SCOPED_TRACE(mode.name);
        // The destructor puts the rounding mode back to nearest even when an ASSERT returns early,
        // so later tests run in the default mode.
        struct Restore
        {
            ~Restore() { std::fesetround(FE_TONEAREST); }
        } restore;
        const int set = std::fesetround(mode.mode);
#if defined(__EMSCRIPTEN__)
        // Under Emscripten a failed change to another mode skips that mode instead of failing the
        // test.
        if (set != 0 && mode.mode != FE_TONEAREST)
            continue;  // WebAssembly has no other rounding mode
#endif
        ASSERT_EQ(set, 0);
        for (const auto &[v, nearest] : values) {
            // Only expected results in [-2^63, 2^63) fit a Pixel; every other value must throw.
            if (nearest >= -0x1p63L && nearest < 0x1p63L) {
                ASSERT_EQ(roundToPixel(Real(fromHost(v))), static_cast<Pixel>(nearest)) << fromHost(v);
            } else {
                ASSERT_THROW(roundToPixel(Real(fromHost(v))), FloatInvalidOperation) << fromHost(v);
            }
        }
        // The smallest denormal and negative zero round to 0 in every mode, and -(2^63 - 0.5) to
        // the minimum.
        EXPECT_EQ(roundToPixel(Real(std::numeric_limits<Quantity>::denorm_min())), 0);
        EXPECT_EQ(roundToPixel(Real(-0.0_x)), 0);
        EXPECT_EQ(roundToPixel(Real(-9223372036854775807.5_x)), std::numeric_limits<Pixel>::min());
    }
}

TEST(Errors, FileErrorsAndTheErrorBoxFullStop)
{
    // Codes 2 to 5 have their own messages, and any other code falls back to "I/O error" with its
    // number.
    EXPECT_EQ(FileError(2).message(), "File not found");
    EXPECT_EQ(FileError(3).message(), "Invalid filename");
    EXPECT_EQ(FileError(4).message(), "Too many open files");
    EXPECT_EQ(FileError(5).message(), "File access denied");
    EXPECT_EQ(FileError(28).message(), "I/O error 28");
    // A full stop is added to these two messages. Text ending in a comma or a full stop, and the
    // empty text, is left as it is.
    EXPECT_EQ(errorBoxText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(errorBoxText("I/O error 28"), "I/O error 28.");
    EXPECT_EQ(errorBoxText("ends with a comma,"), "ends with a comma,");
    EXPECT_EQ(errorBoxText("."), ".");
    EXPECT_EQ(errorBoxText(""), "");
}

// Our own extended arithmetic: against the x87 unit bit for bit where the host has one (the
// unit then does the program's arithmetic, and this is what allows it), and against a table
// of the unit's answers on the edges everywhere, so that every target is held to the same bits.
#include "common/extended.h"
#include "common/wide.h"
#include "tests/common/hostfloat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace vorneta;
using extended::kExponentBias;
using extended::kIntegerBit;
using extended::kMaxField;
using extended::kQuietBit;

namespace {

Extended bits(bool negative, int field, std::uint64_t significand)
{
    return Extended::fromBits(negative, field, significand);
}

bool same(Extended a, Extended b)
{
    return a.negative() == b.negative() && a.field() == b.field() && a.significand() == b.significand();
}

std::string show(Extended x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", x.negative() ? '-' : '+', x.field(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

// Values at the edges of every rule: signed zeros, subnormals and the normal range's ends,
// neighbours of 1 and of powers of two, halves, infinities, quiet and signalling NaNs with
// payloads of both signs.
std::vector<Extended> edgeValues()
{
    std::vector<Extended> values;
    for (const bool negative : {false, true}) {
        for (const auto &[field, significand] : std::vector<std::pair<int, std::uint64_t>>{
                 {0, 0},
                 {0, 1},
                 {0, 2},
                 {0, 3},
                 {0, 0x4000000000000000ULL},
                 {0, 0x7FFFFFFFFFFFFFFFULL},
                 {1, kIntegerBit},
                 {1, kIntegerBit | 1},
                 {2, kIntegerBit},
                 {64, kIntegerBit | 3},
                 {kExponentBias - 1, ~0ULL},
                 {kExponentBias - 1, kIntegerBit},
                 {kExponentBias, kIntegerBit},
                 {kExponentBias, kIntegerBit | 1},
                 {kExponentBias, 0xC000000000000000ULL},
                 {kExponentBias + 1, 0xC000000000000000ULL},
                 {kExponentBias + 1, kIntegerBit | 1},
                 {kExponentBias + 63, kIntegerBit},
                 {kExponentBias + 64, ~0ULL},
                 {kMaxField - 1, kIntegerBit},
                 {kMaxField, kIntegerBit},
                 {kMaxField, ~0ULL - 1},
                 {kMaxField, ~0ULL},
                 {0x7FFF, kIntegerBit},                          // infinity
                 {0x7FFF, kIntegerBit | kQuietBit},              // quiet NaN (negative: the default)
                 {0x7FFF, kIntegerBit | kQuietBit | 0x1234},     // quiet NaN with a payload
                 {0x7FFF, kIntegerBit | 1},                      // signalling NaN
                 {0x7FFF, kIntegerBit | 0x3FFFFFFFFFFFFFFFULL},  // signalling NaN, largest payload
             })
            values.push_back(bits(negative, field, significand));
    }
    return values;
}

// Random operands: most of the range, short significands (exact results and ties), subnormals,
// and now and then an edge value; a second operand often placed near the first (cancellation
// in sums) or so that a product or quotient lands at either end of the range.
class Operands
{
public:
    explicit Operands(std::uint64_t seed) : random_(seed), edges_(edgeValues()) {}

    Extended any()
    {
        const std::uint64_t kind = random_() % 16;
        if (kind == 0)
            return edges_[random_() % edges_.size()];
        if (kind == 1)
            return bits(random_() & 1, 0, random_() >> (1 + random_() % 63));
        return normal(static_cast<int>(1 + random_() % kMaxField), kind < 5);
    }

    // A second operand for an operation: + - (0), * (1), / (2).
    Extended second(const Extended &a, int operation)
    {
        if (random_() % 2 || a.field() == 0x7FFF)
            return any();
        const int spread = static_cast<int>(random_() % 141) - 70;
        int field = 0;
        if (operation == 0) {
            field = a.field() + spread;
        } else {
            // the result's field near the bottom, the top or 1
            const int targets[] = {0, kMaxField, kExponentBias};
            const int target = targets[random_() % 3] + spread;
            field = operation == 1 ? target - a.field() + kExponentBias : a.field() - target + kExponentBias;
        }
        if (field <= 0)
            return bits(random_() & 1, 0, random_() >> (1 + random_() % 63));
        if (field > kMaxField)
            field = kMaxField - static_cast<int>(random_() % 4);
        return normal(field, random_() % 4 == 0);
    }

private:
    Extended normal(int field, bool shortSignificand)
    {
        std::uint64_t significand = random_() | kIntegerBit;
        if (shortSignificand)
            significand &= ~0ULL << (random_() % 64);
        return bits(random_() & 1, field, significand);
    }

    std::mt19937_64 random_;
    std::vector<Extended> edges_;
};

}  // namespace

#if VORNETA_EXTENDED_BY_UNIT

namespace {

enum class Operation { Add, Subtract, Multiply, Divide, SquareRoot, Compare };

struct Compared
{
    Extended ours, unit;
};

Compared evaluate(Operation operation, Extended a, Extended b)
{
    const auto ordering = [](std::partial_ordering o) {
        return Extended(o == std::partial_ordering::less          ? 1
                            : o == std::partial_ordering::greater ? 2
                            : o == 0                              ? 3
                                                                  : 4);
    };
    switch (operation) {
    case Operation::Add: return {extended::soft::add(a, b), a + b};
    case Operation::Subtract: return {extended::soft::subtract(a, b), a - b};
    case Operation::Multiply: return {extended::soft::multiply(a, b), a * b};
    case Operation::Divide: return {extended::soft::divide(a, b), a / b};
    case Operation::SquareRoot: return {extended::soft::sqrt(a), extended::sqrt(a)};
    case Operation::Compare: {
        // the ordering, and == as the unit answers it beside <=>
        const bool equal = a == b;
        return {ordering(extended::soft::compare(a, b)), equal == (a <=> b == 0) ? ordering(a <=> b) : Extended(0)};
    }
    }
    return {};
}

class UnitIsOurArithmetic : public testing::TestWithParam<Operation>
{};

// Ten million pairs; under the sanitizers, which look for faults of memory and undefined
// behaviour rather than of numbers, and run our code unoptimised, a fiftieth of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kPairs = 200'000;
#else
constexpr int kPairs = 10'000'000;
#endif

}  // namespace

// Ten million random operand pairs an operation, then every pair of the edge values: our
// result and the unit's have the same bits, NaNs' signs and payloads included.
TEST_P(UnitIsOurArithmetic, OnTenMillionPairsAndTheEdges)
{
    const Operation operation = GetParam();
    const int kind = operation == Operation::Multiply ? 1 : operation == Operation::Divide ? 2 : 0;
    Operands operands(0xE87 + static_cast<std::uint64_t>(operation));
    int mismatches = 0;
    const auto check = [&](Extended a, Extended b) {
        const Compared c = evaluate(operation, a, b);
        if (!same(c.ours, c.unit) && ++mismatches <= 10)
            ADD_FAILURE() << show(a) << ", " << show(b) << ": ours " << show(c.ours) << ", the unit's " << show(c.unit);
    };
    for (int i = 0; i < kPairs; ++i) {
        const Extended a = operands.any();
        check(a, operands.second(a, kind));
    }
    const std::vector<Extended> edges = edgeValues();
    for (const Extended a : edges)
        for (const Extended b : edges)
            check(a, b);
    EXPECT_EQ(mismatches, 0);
}

namespace {
std::string operationName(const testing::TestParamInfo<Operation> &info)
{
    const char *names[] = {"Add", "Subtract", "Multiply", "Divide", "SquareRoot", "Compare"};
    return names[static_cast<int>(info.param)];
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Extended, UnitIsOurArithmetic,
                         testing::Values(Operation::Add, Operation::Subtract, Operation::Multiply, Operation::Divide,
                                         Operation::SquareRoot, Operation::Compare),
                         operationName);

// Integers and doubles come in exactly, and the rounding to an integer (halves to even) and
// the truncation agree with the unit's conversions wherever those find an integer.
TEST(Extended, ConversionsAsTheUnitMakesThem)
{
    std::mt19937_64 random(64);
    Operands operands(65);
    for (int i = 0; i < 1'000'000; ++i) {
        const auto n = static_cast<std::int64_t>(random() >> (random() % 64));
        const std::int64_t signedN = random() % 2 ? n : -n;
        ASSERT_TRUE(same(Extended(signedN), Extended::unit(static_cast<long double>(signedN)))) << signedN;
        const auto d = __builtin_bit_cast(double, random());
        if (d == d) {  // (a double NaN never comes in)
            ASSERT_TRUE(same(Extended(d), Extended::unit(static_cast<long double>(d)))) << d;
        }
        const Extended x = operands.any();
        const long double v = x.unitValue();
        std::int64_t rounded = 0;
        const bool fits = extended::roundToInt64(x, rounded);
        if (v == v && __builtin_fabsl(__builtin_nearbyintl(v)) < 0x1p63L) {
            ASSERT_TRUE(fits) << show(x);
            ASSERT_EQ(rounded, __builtin_llrintl(v)) << show(x);
        }
        std::int64_t truncated = 0;
        const bool truncates = extended::truncateToInt64(x, truncated);
        if (v == v && __builtin_fabsl(v) < 0x1p63L) {
            ASSERT_TRUE(truncates) << show(x);
            ASSERT_EQ(truncated, static_cast<std::int64_t>(v)) << show(x);
        } else if (!(v == -0x1p63L)) {
            ASSERT_FALSE(truncates) << show(x);
        }
    }
}

#endif

// The unit's answers on the edges, written down: every target gives these bits. Each line is
// a, b, and a + b, a - b, a * b, a / b, sqrt(a).
TEST(Extended, EdgeResultsAreTheUnitsOnEveryTarget)
{
    struct Line
    {
        Extended a, b, sum, difference, product, quotient, root;
    };
#include "tests/core/extended_edges.inc"
    for (const Line &l : kLines) {
        SCOPED_TRACE(show(l.a) + ", " + show(l.b));
        EXPECT_EQ(show(l.a + l.b), show(l.sum));
        EXPECT_EQ(show(l.a - l.b), show(l.difference));
        EXPECT_EQ(show(l.a * l.b), show(l.product));
        EXPECT_EQ(show(l.a / l.b), show(l.quotient));
        EXPECT_EQ(show(extended::sqrt(l.a)), show(l.root));
    }
}

// A few results worked by hand, checked at compile time on our own code.
namespace {
constexpr bool sameBits(Extended a, Extended b)
{
    return a.negative() == b.negative() && a.field() == b.field() && a.significand() == b.significand();
}
constexpr Extended kDenormMin = Extended::fromBits(false, 0, 1);
}  // namespace
static_assert(sameBits(Extended(1) / Extended(3), Extended::fromBits(false, kExponentBias - 2, 0xAAAAAAAAAAAAAAABULL)));
static_assert(sameBits(extended::sqrt(Extended(2)), Extended::fromBits(false, kExponentBias, 0xB504F333F9DE6484ULL)));
static_assert(sameBits(kDenormMin / Extended(2), Extended(0)));                   // a tie, to even: 0
static_assert(sameBits(kDenormMin * Extended(3) / Extended(2), kDenormMin * 2));  // 1.5: to even, 2
static_assert(sameBits(Extended(0.1) - Extended(0.1), Extended(0)));              // +0, not -0
static_assert(sameBits(-Extended(0) + -Extended(0), -Extended(0)));
static_assert(sameBits(extended::kLargest * Extended(2), extended::kInfinity));
static_assert(Extended(-0.0) == Extended(0) && !(extended::kDefaultNan == extended::kDefaultNan));
static_assert(Extended(-1) < Extended(0.5) && Extended(2) > Extended(1.9999999999999998));

// The portable 128-bit integer against the compiler's own.
#if defined(__SIZEOF_INT128__)
TEST(Extended, PortableWideIntegerAsTheNativeOne)
{
    __extension__ typedef unsigned __int128 Native;
    using extended::UInt128;
    const auto same128 = [](UInt128 p, Native n) {
        return p.high() == static_cast<std::uint64_t>(n >> 64) && p.low() == static_cast<std::uint64_t>(n);
    };
    std::mt19937_64 random(128);
    const auto any = [&] {
        const std::uint64_t high = random() >> (random() % 65 == 64 ? 0 : random() % 64);
        const std::uint64_t low = random();
        return std::pair{UInt128::fromHalves(random() % 3 ? high : 0, low),
                         (Native(random() % 3 ? high : 0) << 64) | low};
    };
    for (int i = 0; i < 200'000; ++i) {
        auto [pa, na] = any();
        auto [pb, nb] = any();
        if (!same128(pa, na)) {  // the halves were drawn twice; take the native's
            pa = UInt128::fromHalves(static_cast<std::uint64_t>(na >> 64), static_cast<std::uint64_t>(na));
        }
        pb = UInt128::fromHalves(static_cast<std::uint64_t>(nb >> 64), static_cast<std::uint64_t>(nb));
        const int shift = static_cast<int>(random() % 128);
        ASSERT_TRUE(same128(pa + pb, na + nb));
        ASSERT_TRUE(same128(pa - pb, na - nb));
        ASSERT_TRUE(same128(pa * pb, na * nb));
        ASSERT_TRUE(same128(pa << shift, na << shift));
        ASSERT_TRUE(same128(pa >> shift, na >> shift));
        ASSERT_EQ(pa < pb, na < nb);
        ASSERT_EQ(pa == pb, na == nb);
        if (nb != 0) {
            ASSERT_TRUE(same128(pa / pb, na / nb));
            ASSERT_TRUE(same128(pa % pb, na % nb));
        }
    }
}
#endif

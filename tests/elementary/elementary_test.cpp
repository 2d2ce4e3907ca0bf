// exp, sin, cos and atan against MPFR, correctly rounded at 64 bits with the x87 range: random
// arguments over the whole range, the special values, and the hard cases.

#include "common/elementary.h"
#include "common/elementarytables.h"
#include "tests/elementary/mpfrreference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <gmp.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace vorneta;
using test::Function;
using test::Mpfr;

constexpr int kBias = extended::kExponentBias;
constexpr std::uint64_t kTop = 1ULL << 63;

#if defined(__SANITIZE_ADDRESS__)
constexpr long kRandomCases = 200'000;  // the sanitizer build runs the same tables, fewer draws
#else
constexpr long kRandomCases = 1'000'000;
#endif

const char *name(Function f)
{
    switch (f) {
    case Function::Exp: return "exp";
    case Function::Sin: return "sin";
    case Function::Cos: return "cos";
    case Function::Atan: return "atan";
    }
    return "?";
}

Extended ours(Function f, Extended x)
{
    switch (f) {
    case Function::Exp: return elementary::exp(x);
    case Function::Sin: return elementary::sin(x);
    case Function::Cos: return elementary::cos(x);
    case Function::Atan: return elementary::atan(x);
    }
    return x;
}

bool isNaN(Extended x)
{
    return x.field() == 0x7FFF && x.significand() != kTop;
}
bool sameBits(Extended a, Extended b)
{
    return a.negative() == b.negative() && a.field() == b.field() && a.significand() == b.significand();
}

std::string show(Extended x)
{
    char bits[64];
    std::snprintf(bits, sizeof bits, "%c%04X:%016llX", x.negative() ? '-' : '+', x.field(),
                  static_cast<unsigned long long>(x.significand()));
    Mpfr v;
    test::toMpfr(x, v.get());
    char *text = nullptr;
    mpfr_asprintf(&text, " (%.21Rg)", v.get());
    std::string out = std::string(bits) + text;
    mpfr_free_str(text);
    return out;
}

// Counts the misrounded results of a set of arguments, naming the first few.
class Checker
{
public:
    void check(Function f, Extended x)
    {
        ++count_;
        const Extended got = ours(f, x);
        const Extended want = test::reference(f, x);
        const bool right = isNaN(want) ? isNaN(got) : sameBits(got, want);
        if (right)
            return;
        if (++misses_ <= 10)
            ADD_FAILURE() << name(f) << "(" << show(x) << ") = " << show(got) << ", correctly rounded " << show(want);
    }
    long misses() const { return misses_; }
    long count() const { return count_; }

private:
    long misses_ = 0;
    long count_ = 0;
};

Extended make(bool negative, int exponent, std::uint64_t significand)  // significand with its top bit
{
    return Extended::fromBits(negative, exponent + kBias, significand | kTop);
}
// The neighbour `steps` ulps up (or down) from a positive normal x, within one binade or across.
Extended neighbour(Extended x, int steps)
{
    int field = x.field();
    std::uint64_t m = x.significand();
    for (; steps > 0; --steps) {
        if (++m == 0) {
            m = kTop;
            ++field;
        } else if (field == 0 && m == kTop) {  // out of the subnormals
            field = 1;
        }
    }
    for (; steps < 0; ++steps) {
        if (m == kTop && field > 1) {
            m = ~0ULL;
            --field;
        } else if (m == kTop && field == 1) {  // into the subnormals
            m = kTop - 1;
            field = 0;
        } else {
            --m;
        }
    }
    return Extended::fromBits(x.negative(), field, m);
}
// An MPFR value rounded to the nearest extended number.
Extended nearest(mpfr_srcptr v)
{
    Mpfr r;
    mpfr_set_emin(test::kEmin);
    mpfr_set_emax(test::kEmax);
    const int inexact = mpfr_set(r.get(), v, MPFR_RNDN);
    mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
    return test::fromMpfr(r.get());
}

// ---------------------------------------------------------------------------------------

// Every word of the constant tables, recomputed by MPFR: the long ones truncated, the 128-bit
// ones rounded to nearest; and the long ones as the exact path computes them beyond the tables,
// to twice the tables' length.
TEST(ElementaryTables, AreTheConstantsTheyName)
{
    namespace t = elementary::tables;
    using elementary::testing::computedConstant;
    using elementary::testing::LongConstant;
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    constexpr int kComputedWords = 2 * t::kTwoOverPiWords;
    const mpfr_prec_t precision = 64 * (kComputedWords + 4);
    auto words = [&](const std::function<void(mpfr_ptr)> &value, int fractionWords, int count, mpfr_rnd_t rounding) {
        Mpfr v(precision);
        value(v.get());
        mpfr_mul_2ui(v.get(), v.get(), 64 * fractionWords, MPFR_RNDN);
        mpz_t z;
        mpz_init(z);
        mpfr_get_z(z, v.get(), rounding);
        std::vector<std::uint64_t> out(count);
        for (int i = count - 1; i >= 0; --i) {
            out[i] = mpz_getlimbn(z, 0);  // 64-bit limbs on the test machines
            mpz_fdiv_q_2exp(z, z, 64);
        }
        mpz_clear(z);
        return out;
    };
    auto expectLong = [&](const char *label, const std::uint64_t *table, LongConstant which, int j,
                          const std::function<void(mpfr_ptr)> &value) {
        const auto want = words(value, kComputedWords - 1, kComputedWords, MPFR_RNDD);
        for (int i = 0; i < t::kLongWords; ++i)
            EXPECT_EQ(table[i], want[i]) << label << " word " << i;
        const auto computed = computedConstant(which, j, kComputedWords);
        for (int i = 0; i < kComputedWords; ++i)
            EXPECT_EQ(computed[i], want[i]) << label << " computed word " << i;
    };
    expectLong("ln 2", t::kLn2, LongConstant::Ln2, 0, [](mpfr_ptr v) { mpfr_const_log2(v, MPFR_RNDN); });
    expectLong("pi/2", t::kPiOverTwo, LongConstant::HalfPi, 0, [](mpfr_ptr v) {
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    });
    for (int j = 0; j <= 16; ++j)
        expectLong(("atan " + std::to_string(j) + "/16").c_str(), t::kAtanSixteenths[j], LongConstant::AtanSixteenth, j,
                   [j](mpfr_ptr v) {
                       mpfr_set_ui(v, j, MPFR_RNDN);
                       mpfr_div_ui(v, v, 16, MPFR_RNDN);
                       mpfr_atan(v, v, MPFR_RNDN);
                   });
    const auto twoOverPi = words(
        [](mpfr_ptr v) {
            mpfr_const_pi(v, MPFR_RNDN);
            mpfr_ui_div(v, 2, v, MPFR_RNDN);
        },
        kComputedWords, kComputedWords, MPFR_RNDD);
    const auto computedTwoOverPi = computedConstant(LongConstant::TwoOverPi, 0, kComputedWords);
    for (int i = 0; i < kComputedWords; ++i) {
        if (i < t::kTwoOverPiWords) {
            EXPECT_EQ(t::kTwoOverPi[i], twoOverPi[i]) << "2/pi word " << i;
        }
        EXPECT_EQ(computedTwoOverPi[i], twoOverPi[i]) << "2/pi computed word " << i;
    }

    auto expect128 = [&](const char *label, int j, t::Word128 entry, const std::function<void(mpfr_ptr)> &value) {
        // value * 2^127 rounded once, from a value far more precise than the table.
        Mpfr v(precision);
        value(v.get());
        mpfr_mul_2ui(v.get(), v.get(), 127, MPFR_RNDN);
        mpz_t z;
        mpz_init(z);
        mpfr_get_z(z, v.get(), MPFR_RNDN);
        const std::uint64_t low = mpz_getlimbn(z, 0), high = mpz_getlimbn(z, 1);
        mpz_clear(z);
        EXPECT_EQ(entry.high, high) << label << " " << j;
        EXPECT_EQ(entry.low, low) << label << " " << j;
    };
    for (int j = 0; j < 256; ++j)
        expect128("2^(j/256)", j, t::kExp2Table[j], [j](mpfr_ptr v) {
            mpfr_set_ui(v, j, MPFR_RNDN);
            mpfr_div_2ui(v, v, 8, MPFR_RNDN);
            mpfr_exp2(v, v, MPFR_RNDN);
        });
    for (int k = 0; k <= 12; ++k)
        expect128("1/k!", k, t::kInverseFactorials[k], [k](mpfr_ptr v) {
            mpfr_fac_ui(v, k, MPFR_RNDN);
            mpfr_ui_div(v, 1, v, MPFR_RNDN);
        });
    for (int i = 0; i < 8; ++i)
        expect128("1/(2i+1)", i, t::kOddReciprocals[i], [i](mpfr_ptr v) {
            mpfr_set_ui(v, 1, MPFR_RNDN);
            mpfr_div_ui(v, v, 2 * i + 1, MPFR_RNDN);
        });
    for (int j = 0; j <= 64; ++j)
        expect128("atan(j/64)", j, t::kAtanTable[j], [j](mpfr_ptr v) {
            mpfr_set_ui(v, j, MPFR_RNDN);
            mpfr_div_2ui(v, v, 6, MPFR_RNDN);
            mpfr_atan(v, v, MPFR_RNDN);
        });
    for (int j = 0; j < t::kSinCosSteps; ++j) {
        auto angle = [j](mpfr_ptr v) {
            mpfr_set_ui(v, j, MPFR_RNDN);
            mpfr_div_2ui(v, v, 6, MPFR_RNDN);
        };
        expect128("sin(j/64)", j, t::kSinTable[j], [&](mpfr_ptr v) {
            angle(v);
            mpfr_sin(v, v, MPFR_RNDN);
        });
        expect128("cos(j/64)", j, t::kCosTable[j], [&](mpfr_ptr v) {
            angle(v);
            mpfr_cos(v, v, MPFR_RNDN);
        });
    }
}

// Random arguments: for each function, binades drawn uniformly over the range the program
// reaches and beyond (exp through overflow and into the subnormals and zero), a random
// significand and sign; half the draws over the range the presses use most.
struct Range
{
    Function f;
    int lowest, highest;  // binades 2^e .. 2^(e+1)
};
Extended draw(std::mt19937_64 &random, const Range &r)
{
    const int e = r.lowest + static_cast<int>(random() % static_cast<unsigned>(r.highest - r.lowest + 1));
    return make(random() & 1, e, random());
}
void expectRandomCorrect(Range wide, Range common)
{
    std::mt19937_64 random(20 + static_cast<int>(wide.f));
    Checker checker;
    for (long i = 0; i < kRandomCases; ++i)
        checker.check(wide.f, draw(random, i & 1 ? common : wide));
    EXPECT_EQ(checker.misses(), 0) << name(wide.f) << ": misrounded of " << checker.count();
}

TEST(ElementaryRandom, Exp)
{
    expectRandomCorrect({Function::Exp, -70, 13}, {Function::Exp, 8, 13});
}
TEST(ElementaryRandom, Sin)
{
    expectRandomCorrect({Function::Sin, -40, 62}, {Function::Sin, -4, 12});
}
TEST(ElementaryRandom, Cos)
{
    expectRandomCorrect({Function::Cos, -40, 62}, {Function::Cos, -4, 12});
}
TEST(ElementaryRandom, Atan)
{
    expectRandomCorrect({Function::Atan, -40, 100}, {Function::Atan, -8, 8});
}
// sinCos gives exactly what sin and cos give.
TEST(ElementaryRandom, SinCosIsSinAndCos)
{
    std::mt19937_64 random(21);
    for (long i = 0; i < kRandomCases / 10; ++i) {
        const Extended x = draw(random, {Function::Sin, -40, 62});
        const elementary::SinCos both = elementary::sinCos(x);
        ASSERT_TRUE(sameBits(both.sin, elementary::sin(x)) && sameBits(both.cos, elementary::cos(x)))
            << "sinCos(" << show(x) << ")";
    }
}

// NaN, infinities, zeros, the encodings the x87 unit calls invalid, and sin and cos beyond 2^63.
TEST(Elementary, SpecialArguments)
{
    const Extended nan = Extended::fromBits(true, 0x7FFF, 0xC000000000000000ULL);
    const Extended quiet = Extended::fromBits(false, 0x7FFF, 0xC000000000001234ULL);
    const Extended signalling = Extended::fromBits(false, 0x7FFF, 0x8000000000001234ULL);
    const Extended inf = Extended::fromBits(false, 0x7FFF, kTop), minusInf = Extended::fromBits(true, 0x7FFF, kTop);
    const Extended zero = Extended::fromBits(false, 0, 0), minusZero = Extended::fromBits(true, 0, 0);
    const Extended oneValue = make(false, 0, kTop);
    const Extended halfPi = make(false, 0, 0xC90FDAA22168C235ULL);
    const Extended unnormal = Extended::fromBits(false, 0x4000, 0x4000000000000000ULL);
    const Extended pseudoInfinity = Extended::fromBits(false, 0x7FFF, 0);
    const Extended big = make(false, 63, kTop), minusBig = make(true, 70, 0x9000000000000000ULL);
    const Extended quietened = Extended::fromBits(false, 0x7FFF, 0xC000000000001234ULL);
    struct Case
    {
        Function f;
        Extended x, want;
    };
    const Case cases[] = {
        {Function::Exp, quiet, quiet},
        {Function::Exp, signalling, quietened},
        {Function::Exp, inf, inf},
        {Function::Exp, minusInf, zero},
        {Function::Exp, zero, oneValue},
        {Function::Exp, minusZero, oneValue},
        {Function::Exp, unnormal, nan},
        {Function::Exp, pseudoInfinity, nan},
        {Function::Sin, zero, zero},
        {Function::Sin, minusZero, minusZero},
        {Function::Sin, signalling, quietened},
        {Function::Sin, inf, nan},
        {Function::Sin, minusInf, nan},
        {Function::Sin, big, nan},
        {Function::Sin, minusBig, nan},
        {Function::Cos, zero, oneValue},
        {Function::Cos, minusZero, oneValue},
        {Function::Cos, quiet, quiet},
        {Function::Cos, inf, nan},
        {Function::Cos, big, nan},
        {Function::Atan, zero, zero},
        {Function::Atan, minusZero, minusZero},
        {Function::Atan, signalling, quietened},
        {Function::Atan, inf, halfPi},
        {Function::Atan, minusInf, Extended::fromBits(true, halfPi.field(), halfPi.significand())},
        {Function::Atan, unnormal, nan},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(sameBits(ours(c.f, c.x), c.want))
            << name(c.f) << "(" << show(c.x) << ") = " << show(ours(c.f, c.x)) << ", want " << show(c.want);
    const elementary::SinCos both = elementary::sinCos(minusZero);
    EXPECT_TRUE(sameBits(both.sin, minusZero) && sameBits(both.cos, oneValue));
    // A pseudo-denormal (field 0 with the integer bit) is the value m 2^-16445, as the unit reads it.
    Checker checker;
    for (Function f : {Function::Exp, Function::Sin, Function::Cos, Function::Atan})
        checker.check(f, Extended::fromBits(false, 0, 0x8000000000000001ULL));
}

// Arguments and their neighbours where the functions change regime: the ends of exp's range
// (overflow, the subnormals, zero), the thresholds of the shortcuts for tiny arguments, the
// subnormal arguments, the ends of the exact paths' reductions.
TEST(Elementary, BoundariesOfTheRanges)
{
    Checker checker;
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    auto around = [&](Function f, Extended center, int reach) {
        for (int s = -reach; s <= reach; ++s) {
            const Extended x = neighbour(center, s);
            checker.check(f, x);
            checker.check(f, Extended::fromBits(!x.negative(), x.field(), x.significand()));
        }
    };
    // exp: e^x reaches the overflow threshold (2^64 - 1/2) 2^16320, the subnormal boundary
    // 2^-16382, half the smallest subnormal 2^-16446, and the middle of the subnormal grid.
    Mpfr v(400);
    auto logOf = [&](const std::function<void(mpfr_ptr)> &value, bool negate) {
        value(v.get());
        mpfr_log(v.get(), v.get(), MPFR_RNDN);
        if (negate)
            mpfr_neg(v.get(), v.get(), MPFR_RNDN);
        Extended x = nearest(v.get());
        mpfr_set_emin(mpfr_get_emin_min());
        mpfr_set_emax(mpfr_get_emax_max());
        return x;
    };
    const Extended overflow = logOf(
        [](mpfr_ptr p) {
            mpfr_set_ui_2exp(p, 1, 64, MPFR_RNDN);
            mpfr_sub_d(p, p, 0.5, MPFR_RNDN);
            mpfr_mul_2ui(p, p, 16320, MPFR_RNDN);
        },
        false);
    for (int e : {16382, 16446, 16445, 16400})
        around(Function::Exp, logOf([e](mpfr_ptr p) { mpfr_set_ui_2exp(p, 1, -e, MPFR_RNDN); }, false), 300);
    around(Function::Exp, overflow, 300);
    for (int k : {1, 2, 3, 1000})  // (k + 1/2) 2^-16445: the subnormal grid's midpoints
        around(Function::Exp, logOf([k](mpfr_ptr p) { mpfr_set_ui_2exp(p, 2 * k + 1, -16446, MPFR_RNDN); }, false),
               100);
    // The shortcuts: exp below 2^-65, sin, cos and atan below 2^-33; the subnormals.
    for (Function f : {Function::Exp, Function::Sin, Function::Cos, Function::Atan})
        for (int e : {-64, -65, -66, -32, -33, -34, -16382, -100})
            around(f, make(false, e, kTop), 40);
    for (Function f : {Function::Exp, Function::Sin, Function::Cos, Function::Atan}) {
        checker.check(f, Extended::fromBits(false, 0, 1));
        checker.check(f, Extended::fromBits(true, 0, 0x7FFFFFFFFFFFFFFFULL));
    }
    // atan's regimes meet at 1/128, 1/32, at each j/16 and j/64, at 1, 32 and 128; sin and
    // cos's at pi/4 and at each j/64 of the fast path's table.
    for (int e : {-8, -7, -6, -5, 0, 1, 5, 6, 7, 8, 16383})
        around(Function::Atan, make(false, e, kTop), 40);
    for (Function f : {Function::Exp, Function::Sin, Function::Cos, Function::Atan})
        for (int e = -80; e < (f == Function::Sin || f == Function::Cos ? 62 : 80); ++e)
            around(f, make(false, e, kTop), 1);  // the powers of two: a significand at its least
    for (int j = 1; j <= 64; ++j) {              // (j + 1/2)/64 and its inverse
        Mpfr a(64);
        mpfr_set_ui(a.get(), 2 * j + 1, MPFR_RNDN);
        mpfr_div_2ui(a.get(), a.get(), 7, MPFR_RNDN);
        around(Function::Atan, nearest(a.get()), 2);
        mpfr_ui_div(a.get(), 1, a.get(), MPFR_RNDN);
        around(Function::Atan, nearest(a.get()), 2);
    }
    for (int j = 1; j <= 16; ++j)
        around(Function::Atan, make(false, -4, static_cast<std::uint64_t>(j) << 59 | kTop), 3);
    const Extended quarterPi = make(false, -1, 0xC90FDAA22168C234ULL);
    for (Function f : {Function::Sin, Function::Cos}) {
        around(f, quarterPi, 40);
        for (int j = 1; j < 52; ++j) {  // j/64 + 1/128
            Mpfr a(64);
            mpfr_set_ui(a.get(), 2 * j + 1, MPFR_RNDN);
            mpfr_div_2ui(a.get(), a.get(), 7, MPFR_RNDN);
            around(f, nearest(a.get()), 2);
        }
    }
    EXPECT_EQ(checker.misses(), 0) << "misrounded of " << checker.count();
}

// The extended numbers nearest the multiples of pi/2 below 2^63, where the reduction cancels
// most bits: for each binade the number found nearest by a search of the continued fraction of
// 2^(k+1)/pi (tools/nearhalfpi.py; 2^-68.9 quadrants is the least distance any argument below
// 2^63 has), and the numbers nearest n pi/2 for small n and for n near powers of two.
TEST(Elementary, ArgumentsNearMultiplesOfHalfPi)
{
    struct Near
    {
        int k;
        std::uint64_t m;  // x = m 2^k
    };
    static const Near searched[] = {
        {-63, 0xC90FDAA22168C235ULL}, {-62, 0xC90FDAA22168C235ULL}, {-61, 0xFB53D14AA9C2F2C2ULL},
        {-60, 0xFB53D14AA9C2F2C2ULL}, {-59, 0xFB53D14AA9C2F2C2ULL}, {-58, 0xE87A54CB76A1208DULL},
        {-57, 0xB3121EB865C14CF7ULL}, {-56, 0xB3121EB865C14CF7ULL}, {-55, 0xB3121EB865C14CF7ULL},
        {-54, 0x8CFA9DCCAE6CF42CULL}, {-53, 0x8CFA9DCCAE6CF42CULL}, {-52, 0x8CFA9DCCAE6CF42CULL},
        {-51, 0x8CFA9DCCAE6CF42CULL}, {-50, 0x8CFA9DCCAE6CF42CULL}, {-49, 0x8CFA9DCCAE6CF42CULL},
        {-48, 0xF689068EA8831991ULL}, {-47, 0xF689068EA8831991ULL}, {-46, 0xB0171B0E337B83EAULL},
        {-45, 0xB0171B0E337B83EAULL}, {-44, 0xB0171B0E337B83EAULL}, {-43, 0xB0171B0E337B83EAULL},
        {-42, 0xC84D32B0CE81B9F1ULL}, {-41, 0xC84D32B0CE81B9F1ULL}, {-40, 0xAC3CC9666150BBF2ULL},
        {-39, 0xAC3CC9666150BBF2ULL}, {-38, 0xE5543065303D69EEULL}, {-37, 0xE5543065303D69EEULL},
        {-36, 0xF39A0A24E3F8956DULL}, {-35, 0xF39A0A24E3F8956DULL}, {-34, 0x9A09018F04F2C2D4ULL},
        {-33, 0x9A09018F04F2C2D4ULL}, {-32, 0x9A09018F04F2C2D4ULL}, {-31, 0x9A09018F04F2C2D4ULL},
        {-30, 0x9A09018F04F2C2D4ULL}, {-29, 0xDA2E3B2AEA86F020ULL}, {-28, 0xDA2E3B2AEA86F020ULL},
        {-27, 0xA3A2AC602FE53418ULL}, {-26, 0x885CE4FAD2945614ULL}, {-25, 0x885CE4FAD2945614ULL},
        {-24, 0x818B73217B401E93ULL}, {-23, 0xD5924CE4197E8637ULL}, {-22, 0xD5924CE4197E8637ULL},
        {-21, 0xD5924CE4197E8637ULL}, {-20, 0xF11EC4BBC798DDEEULL}, {-19, 0x941BDA3591E6C6AEULL},
        {-18, 0x941BDA3591E6C6AEULL}, {-17, 0xAB5C94D71F534C7EULL}, {-16, 0xAB5C94D71F534C7EULL},
        {-15, 0xFB3AB09A4BA1D149ULL}, {-14, 0xFB3AB09A4BA1D149ULL}, {-13, 0xFB3AB09A4BA1D149ULL},
        {-12, 0xFB3AB09A4BA1D149ULL}, {-11, 0xFB3AB09A4BA1D149ULL}, {-10, 0xFB3AB09A4BA1D149ULL},
        {-9, 0xFB3AB09A4BA1D149ULL},  {-8, 0xA4D2E387F0DB7B15ULL},  {-7, 0xA4D2E387F0DB7B15ULL},
        {-6, 0xA4D2E387F0DB7B15ULL},  {-5, 0x8CF410D20C7F2A29ULL},  {-4, 0x98E37A2CFEAD529FULL},
        {-3, 0x92EBC57F85963E64ULL},  {-2, 0x92EBC57F85963E64ULL},  {-1, 0x92EBC57F85963E64ULL},
    };
    Checker checker;
    auto both = [&](Extended x) {
        for (int s = -2; s <= 2; ++s)
            for (bool negative : {false, true}) {
                const Extended y = neighbour(x, s);
                const Extended signed_ = Extended::fromBits(negative, y.field(), y.significand());
                checker.check(Function::Sin, signed_);
                checker.check(Function::Cos, signed_);
            }
    };
    for (const Near &n : searched)
        both(Extended::fromBits(false, n.k + 63 + kBias, n.m));
    Mpfr v(300);
    auto multiple = [&](unsigned long n) {
        mpfr_const_pi(v.get(), MPFR_RNDN);
        mpfr_mul_ui(v.get(), v.get(), n, MPFR_RNDN);
        mpfr_div_2ui(v.get(), v.get(), 1, MPFR_RNDN);
        both(nearest(v.get()));
    };
    for (unsigned long n = 1; n <= 400; ++n)
        multiple(n);
    for (int e = 9; e < 62; ++e)
        for (unsigned long d : {0UL, 1UL, 3UL})
            multiple((1UL << e) - d);
    EXPECT_EQ(checker.misses(), 0) << "misrounded of " << checker.count();
}

// Arguments whose results lie nearest a midpoint of the result grid, made where the function
// is flat: take a midpoint t of the grid, its inverse g(t) by MPFR at 300 bits, and the
// extended numbers nearest g(t). Where the argument's ulp is tiny as well (exp near 0, cos
// near 0) f(x) lies within 2^-47 .. 2^-64 of an ulp of t, closer than the fast path can
// decide: nearly all of these reach the exact path, and all come out right; so do atan's
// toward pi/2, whose arguments beyond 2^44 leave it within 2^-44 of an ulp. Sine near pi/2
// (within 2^-32 of an ulp, its argument's ulp being 2^-63) is tested the same way.
TEST(Elementary, ResultsNearMidpointsReachTheExactPath)
{
    struct Family
    {
        Function f;
        const char *where;
        // The midpoint (k + 1/2) ulp below or above the value at the flat point, then g.
        std::function<void(mpfr_ptr, unsigned long)> argument;
        bool counted;  // whether the fast path must leave them to the exact path
    };
    auto midpointBelowOne = [](mpfr_ptr p, unsigned long k) {  // 1 - (2k + 1) 2^-65
        mpfr_set_ui_2exp(p, 2 * k + 1, -65, MPFR_RNDN);
        mpfr_ui_sub(p, 1, p, MPFR_RNDN);
    };
    const Family families[] = {
        {Function::Exp, "above 0",
         [](mpfr_ptr p, unsigned long k) {  // ln(1 + (2k+1) 2^-64)
             mpfr_set_ui_2exp(p, 2 * k + 1, -64, MPFR_RNDN);
             mpfr_log1p(p, p, MPFR_RNDN);
         },
         true},
        {Function::Exp, "below 0",
         [&](mpfr_ptr p, unsigned long k) {
             midpointBelowOne(p, k);
             mpfr_log(p, p, MPFR_RNDN);
         },
         true},
        {Function::Cos, "near 0",
         [&](mpfr_ptr p, unsigned long k) {
             midpointBelowOne(p, k);
             mpfr_acos(p, p, MPFR_RNDN);
         },
         true},
        {Function::Sin, "near pi/2",
         [&](mpfr_ptr p, unsigned long k) {
             midpointBelowOne(p, k);
             mpfr_asin(p, p, MPFR_RNDN);
         },
         false},
        {Function::Sin, "near 5 pi/2 + 2^20 pi",
         [&](mpfr_ptr p, unsigned long k) {
             midpointBelowOne(p, k);
             mpfr_asin(p, p, MPFR_RNDN);
             Mpfr turn(300);
             mpfr_const_pi(turn.get(), MPFR_RNDN);
             mpfr_mul_ui(turn.get(), turn.get(), 2 + (1UL << 20), MPFR_RNDN);
             mpfr_add(p, p, turn.get(), MPFR_RNDN);
         },
         false},
        {Function::Atan, "toward pi/2",
         [](mpfr_ptr p, unsigned long k) {  // tan of the midpoints around pi/2 (its ulp is 2^-63)
             mpfr_const_pi(p, MPFR_RNDN);
             mpfr_div_2ui(p, p, 1, MPFR_RNDN);
             Mpfr grid(300), offset(300);
             test::toMpfr(nearest(p), grid.get());
             mpfr_set_emin(mpfr_get_emin_min());
             mpfr_set_emax(mpfr_get_emax_max());
             mpfr_set_ui_2exp(offset.get(), 2 * k + 1, -64, MPFR_RNDN);
             mpfr_sub(p, grid.get(), offset.get(), MPFR_RNDN);
             mpfr_tan(p, p, MPFR_RNDN);
         },
         true},
    };
    for (const Family &family : families) {
        Checker checker;
        const std::uint64_t before = elementary::exactPathRuns();
        long cases = 0;
        for (unsigned long k = 0; k < 300; ++k) {
            Mpfr v(300);
            mpfr_set_emin(mpfr_get_emin_min());
            mpfr_set_emax(mpfr_get_emax_max());
            family.argument(v.get(), k * k * 7919 % 100000);
            const Extended x = nearest(v.get());
            for (int s : {-1, 0, 1}) {
                checker.check(family.f, neighbour(x, s));
                ++cases;
            }
        }
        EXPECT_EQ(checker.misses(), 0) << name(family.f) << " " << family.where;
        if (family.counted) {  // all but the few that a shortcut answers
            EXPECT_GE(elementary::exactPathRuns() - before, static_cast<std::uint64_t>(cases) * 9 / 10)
                << name(family.f) << " " << family.where;
        }
    }
}

// The exact path alone, started at each of its precisions, on random arguments of the same
// ranges and on those nearest multiples of pi/2: the levels the fast path rarely leaves to it
// must give the same correctly rounded results; 48 words reads its constants past the tables.
TEST(Elementary, ExactPathAtEveryPrecision)
{
    const Range ranges[] = {
        {Function::Exp, -70, 13},
        {Function::Sin, -40, 62},
        {Function::Cos, -40, 62},
        {Function::Atan, -40, 100},
    };
    std::mt19937_64 random(24);
    for (const int level : {3, 6, 12, 24, 48}) {
        elementary::testing::forceExactPath(level);
        Checker checker;
        const long draws = (level == 48 ? 100 : level == 24 ? 500 : 2000) * kRandomCases / 1'000'000;
        for (const Range &r : ranges)
            for (long i = 0; i < draws; ++i)
                checker.check(r.f, draw(random, r));
        for (int k = -63; k <= -1; ++k) {  // near multiples of pi/2 in every binade
            const Extended x = make(false, k + 63, random());
            checker.check(Function::Sin, x);
            checker.check(Function::Cos, x);
        }
        elementary::testing::forceExactPath(0);
        EXPECT_EQ(checker.misses(), 0) << "at " << level << " words: misrounded of " << checker.count();
    }
}

}  // namespace

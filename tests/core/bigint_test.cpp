// The number text's big integer: its products and divisions against 128-bit arithmetic
// and against each other at full size, and its bounds.
#include "common/bigint.h"
#include "common/errors.h"
#include "tests/common/failures.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace vorneta;
using extended::u128;
using vorneta::test::failureOf;

namespace {

BigUInt big(u128 x)
{
    const std::uint32_t limbs[4] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(x >> 32),
                                    static_cast<std::uint32_t>(x >> 64), static_cast<std::uint32_t>(x >> 96)};
    BigUInt b;
    b.assign(limbs, 4);
    return b;
}

std::vector<std::uint32_t> limbsOf(const BigUInt &b)
{
    return {b.limbs(), b.limbs() + b.size()};
}

// A value of up to 128 bits with random length, so that every limb count turns up.
u128 anyValue(std::mt19937_64 &random)
{
    const u128 x = (u128(random()) << 64) | random();
    const int bits = static_cast<int>(random() % 129);
    return bits == 128 ? x : x & ((u128(1) << bits) - 1);
}

std::string hex(u128 x)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(x >> 64),
                  static_cast<unsigned long long>(x));
    return buf;
}

int halfOf(u128 remainder, u128 divisor)
{
    // the sign of 2r - d without overflowing 128 bits
    if (remainder > divisor - remainder)
        return 1;
    return remainder == divisor - remainder ? 0 : -1;
}

void expectDivision(u128 u, u128 v)
{
    const Division d = divide(big(u), big(v));
    ASSERT_EQ(hex(d.quotient), hex(u / v)) << hex(u) << " / " << hex(v);
    EXPECT_EQ(d.exact, u % v == 0) << hex(u) << " / " << hex(v);
    EXPECT_EQ(d.half, halfOf(u % v, v)) << hex(u) << " / " << hex(v);
}

}  // namespace

TEST(BigInteger, DivisionAgreesWithOneHundredTwentyEightBits)
{
    // Divisors of one to four limbs, dividends shorter and longer than them; among the fixed
    // cases one where the estimated quotient limb is one too large and must be added back.
    const u128 two32 = u128(1) << 32;
    const u128 fixed[][2] = {
        {(u128(0x7fffffff80000000ULL) << 64), (u128(0x80000000u) << 64) | 1},  // add back
        {~u128(0), 1},
        {~u128(0), ~u128(0)},
        {~u128(0) - 1, ~u128(0)},
        {0, 7},
        {3, 6},
        {7, 14},
        {two32 * two32 * 5, two32 * 10},
        {(two32 - 1) * (two32 - 1), two32 - 1},
    };
    for (const auto &c : fixed)
        expectDivision(c[0], c[1]);
    std::mt19937_64 random(1);
    for (int i = 0; i < 100000; ++i) {
        const u128 u = anyValue(random);
        u128 v = anyValue(random);
        if (v == 0)
            v = 1;
        expectDivision(u, v);
    }
}

TEST(BigInteger, DivisionOfLongNumbersAndWhereTheRemainderStands)
{
    // u = w * (2q + 1) + r over v = 2w: the quotient is q and the remainder w + r, which is
    // half of v for r = 0, above for r = 1, below for u = 2qw + 1.
    std::mt19937_64 random(2);
    for (int i = 0; i < 300; ++i) {
        BigUInt w(random() | 1);
        w.mulPow5(random() % 4000);
        w.shiftLeft(random() % 3000);
        const u128 q = anyValue(random) >> 32;  // below 2^96
        const u128 odd = 2 * q + 1;
        BigUInt v = w;
        v.shiftLeft(1);

        BigUInt u = w;
        const BigUInt factor = big(odd);
        u.mulLimbs(factor.limbs(), factor.size());
        Division d = divide(u, v);
        ASSERT_EQ(hex(d.quotient), hex(q));
        EXPECT_EQ(d.half, 0);
        EXPECT_FALSE(d.exact);

        u.mulAdd(1, 1);
        d = divide(u, v);
        ASSERT_EQ(hex(d.quotient), hex(q));
        EXPECT_EQ(d.half, 1);

        BigUInt below = v;
        const BigUInt qq = big(q);
        below.mulLimbs(qq.limbs(), qq.size());
        const Division exact = divide(below, v);
        EXPECT_EQ(hex(exact.quotient), hex(q));
        EXPECT_EQ(exact.exact, true);
        below.mulAdd(1, 1);
        d = divide(below, v);
        EXPECT_EQ(hex(d.quotient), hex(q));
        EXPECT_EQ(d.half, -1);
        EXPECT_FALSE(d.exact);
    }
}

TEST(BigInteger, PowersOfFiveFromTheTableEqualRepeatedProducts)
{
    BigUInt step(3);
    for (int n = 0; n <= 6000; ++n) {
        if (n % 97 == 0 || n <= 60 || (n % 26) <= 1 || n > 4980) {
            BigUInt table(3);
            table.mulPow5(n);
            ASSERT_EQ(limbsOf(table), limbsOf(step)) << n;
        }
        step.mulAdd(5, 0);
    }
    // beyond the table: products of its largest power
    BigUInt whole(1), halves(1);
    whole.mulPow5(16600);
    halves.mulPow5(8300);
    halves.mulPow5(8300);
    EXPECT_EQ(limbsOf(whole), limbsOf(halves));
    EXPECT_EQ(whole.bitLength(), 38545);
}

TEST(BigInteger, ShiftsAndSizes)
{
    std::mt19937_64 random(3);
    for (int i = 0; i < 2000; ++i) {
        const u128 x = anyValue(random) >> 64;
        const int k = static_cast<int>(random() % 64);
        BigUInt b = big(x);
        b.shiftLeft(k);
        ASSERT_EQ(limbsOf(b), limbsOf(big(x << k))) << hex(x) << " << " << k;
        ASSERT_EQ(b.bitLength(), extended::bitLength(x << k));
    }
    BigUInt once(0x9b), twice(0x9b);
    once.shiftLeft(12345);
    twice.shiftLeft(6000);
    twice.shiftLeft(6345);
    EXPECT_EQ(limbsOf(once), limbsOf(twice));
    EXPECT_EQ(once.bitLength(), 12345 + 8);
    BigUInt zero;
    zero.shiftLeft(100);
    zero.mulPow5(100);
    EXPECT_EQ(zero.bitLength(), 0);
}

TEST(BigInteger, DivisionByAPowerOfTwo)
{
    std::mt19937_64 random(4);
    for (int i = 0; i < 20000; ++i) {
        const u128 u = anyValue(random);
        const int k = 1 + static_cast<int>(random() % 127);
        const Division d = divideByPowerOfTwo(big(u), k);
        const u128 divisor = u128(1) << k;
        ASSERT_EQ(hex(d.quotient), hex(u >> k)) << hex(u) << " >> " << k;
        ASSERT_EQ(d.exact, (u & (divisor - 1)) == 0) << hex(u) << " >> " << k;
        ASSERT_EQ(d.half, halfOf(u & (divisor - 1), divisor)) << hex(u) << " >> " << k;
    }
    // a long number: (q * 2 + 1) * 2^(k-1), exactly half way
    BigUInt u(0x12345);
    u.shiftLeft(5000);
    const Division d = divideByPowerOfTwo(u, 5000 + 1);
    EXPECT_EQ(hex(d.quotient), hex(0x12345 >> 1));
    EXPECT_EQ(d.half, 0);
}

TEST(BigInteger, GrowingPastItsBoundsIsAnInternalError)
{
    const std::string capacity = "Internal error: a number beyond the big integer's capacity";
    const std::string quotient = "Internal error: a quotient beyond 128 bits in the big integer";
    EXPECT_EQ(failureOf([] { BigUInt(1).shiftLeft(32 * BigUInt::kCapacity); }), capacity);
    EXPECT_EQ(failureOf([] { BigUInt(1).shiftLeft(std::int64_t(1) << 40); }), capacity);
    EXPECT_EQ(failureOf([] { BigUInt(1).mulPow5(60000); }), capacity);
    EXPECT_EQ(failureOf([] {
                  BigUInt b(~0ULL);
                  for (int i = 0; i < BigUInt::kCapacity; ++i)
                      b.mulAdd(~0u, 0);
              }),
              capacity);
    EXPECT_EQ(failureOf([] {
                  BigUInt u(1);
                  u.shiftLeft(160);
                  divide(u, BigUInt(1));
              }),
              quotient);
    EXPECT_EQ(failureOf([] {
                  BigUInt u(1);
                  u.shiftLeft(300);
                  divideByPowerOfTwo(u, 100);
              }),
              quotient);
    EXPECT_EQ(failureOf([] { divide(BigUInt(1), BigUInt(0)); }),
              "Internal error: a division by zero in the big integer");
    // within the bounds: a quotient of four limbs
    BigUInt u(1);
    u.shiftLeft(127);
    EXPECT_EQ(hex(divide(u, BigUInt(1)).quotient), hex(u128(1) << 127));
}

#pragma once

// The program's number: an extended real of the x87 unit's 80-bit format (a 64-bit
// significand with an explicit integer bit, a 15-bit biased exponent field and a sign),
// computed as that unit computes at 64-bit precision with every exception masked: round to
// nearest with ties to even, gradual underflow (results rounded on the subnormal grid),
// infinities and NaN.
//
// The arithmetic is our own, on integers (namespace extended::soft), so that every machine
// gives the same bits. On an x86 host whose long double is this very format the value is
// held as a long double and the unit does + - * / and sqrt: test Extended.UnitIsOurArithmetic
// proves the unit's results bit for bit ours on ten million operand pairs an operation and on
// the edges. Compile-time evaluation always takes our own code; VORNETA_SOFT_EXTENDED makes a
// build take it everywhere.

#include "common/wide.h"

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <limits>
#include <type_traits>

#if !defined(VORNETA_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)                 \
    && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384 && __LDBL_MIN_EXP__ == -16381
#define VORNETA_EXTENDED_BY_UNIT 1
#else
#define VORNETA_EXTENDED_BY_UNIT 0
#endif

namespace vorneta::extended {

// value = significand * 2^(field - kExponentBias - 63) for normal numbers (field 1 ..
// kMaxField, integer bit set), significand * 2^kSmallestExponent for subnormals (field 0).
inline constexpr int kExponentBias = 16383;
inline constexpr int kSmallestExponent = 1 - kExponentBias - 63;  // -16445
inline constexpr int kMaxField = 0x7FFE;
inline constexpr std::uint64_t kIntegerBit = 1ULL << 63;
inline constexpr std::uint64_t kQuietBit = 1ULL << 62;

// 5^0 .. 5^27, the powers of five that fit 64 bits, so that a product with one of them
// fits 128.
inline constexpr int kFastPow5 = 27;
inline constexpr auto kPow5 = [] {
    std::array<std::uint64_t, kFastPow5 + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= kFastPow5; ++i)
        p[i] = p[i - 1] * 5;
    return p;
}();
static_assert(kPow5[13] == 1220703125ULL && kPow5[27] == 7450580596923828125ULL);
static_assert(kPow5[27] < (1ULL << 63) && kPow5[27] > kPow5[26]);

// The layout of a long double of this format in memory, for the unit's side.
struct UnitBits
{
    std::uint64_t significand;
    std::uint16_t signField;
    std::uint16_t padding[3];
};
struct UnitBitsRead
{
    std::uint64_t significand;
    std::uint16_t signField;
};

}  // namespace vorneta::extended

namespace vorneta {

class Extended;

namespace extended::soft {
constexpr Extended add(Extended a, Extended b);
constexpr Extended subtract(Extended a, Extended b);
constexpr Extended multiply(Extended a, Extended b);
constexpr Extended divide(Extended a, Extended b);
constexpr Extended sqrt(Extended a);
constexpr std::partial_ordering compare(Extended a, Extended b);
}  // namespace extended::soft

class Extended
{
public:
    constexpr Extended() = default;  // +0
    // Integers and doubles convert exactly (a double's 53 bits and range fit).
    template <typename T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)constexpr Extended(
        T v)  // NOLINT: implicit on purpose, so that 2 * x reads as written
        : Extended(fromInteger(isNegative(v),
                               isNegative(v) ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v)))
    {}
    constexpr Extended(double v) : Extended(fromDouble(v)) {}  // NOLINT: as above, 0.5 * x
    // A host's long double is not converted implicitly: its format differs by machine.
    Extended(long double) = delete;

    static constexpr Extended fromBits(bool negative, int field, std::uint64_t significand)
    {
        const auto signField = static_cast<std::uint16_t>((field & 0x7FFF) | (negative ? 0x8000 : 0));
#if VORNETA_EXTENDED_BY_UNIT
        Extended x;
        x.v_ = __builtin_bit_cast(long double, (extended::UnitBits{significand, signField, {0, 0, 0}}));
        return x;
#else
        Extended x;
        x.significand_ = significand;
        x.signField_ = signField;
        return x;
#endif
    }

    constexpr bool negative() const
    {
        return (signField() & 0x8000) != 0;
    }
    constexpr int field() const
    {
        return signField() & 0x7FFF;
    }
    constexpr std::uint64_t significand() const
    {
#if VORNETA_EXTENDED_BY_UNIT
        return __builtin_bit_cast(extended::UnitBitsRead, v_).significand;
#else
        return significand_;
#endif
    }

    constexpr bool isNan() const
    {
        return field() == 0x7FFF && (significand() << 1) != 0;
    }
    constexpr bool isInf() const
    {
        return field() == 0x7FFF && (significand() << 1) == 0;
    }
    constexpr bool isFinite() const
    {
#if VORNETA_EXTENDED_BY_UNIT
        if (!std::is_constant_evaluated())
            return v_ - v_ == 0;  // a NaN or infinity gives NaN
#endif
        return field() != 0x7FFF;
    }
    constexpr bool isZero() const
    {
        return field() == 0 && significand() == 0;
    }

    friend constexpr Extended operator+(Extended a, Extended b)
    {
#if VORNETA_EXTENDED_BY_UNIT
        if (!std::is_constant_evaluated())
            return unit(a.v_ + b.v_);
#endif
        return extended::soft::add(a, b);
    }
    friend constexpr Extended operator-(Extended a, Extended b)
    {
#if VORNETA_EXTENDED_BY_UNIT
        if (!std::is_constant_evaluated())
            return unit(a.v_ - b.v_);
#endif
        return extended::soft::subtract(a, b);
    }
    friend constexpr Extended operator*(Extended a, Extended b)
    {
#if VORNETA_EXTENDED_BY_UNIT
        if (!std::is_constant_evaluated())
            return unit(a.v_ * b.v_);
#endif
        return extended::soft::multiply(a, b);
    }
    friend constexpr Extended operator/(Extended a, Extended b)
    {
#if VORNETA_EXTENDED_BY_UNIT
        if (!std::is_constant_evaluated())
            return unit(a.v_ / b.v_);
#endif
        return extended::soft::divide(a, b);
    }
    // The sign changed, NaN included (as the unit's fchs).
    friend constexpr Extended operator-(Extended a)
    {
#if VORNETA_EXTENDED_BY_UNIT
        if (!std::is_constant_evaluated())
            return unit(-a.v_);
#endif
        return fromBits(!a.negative(), a.field(), a.significand());
    }
    friend constexpr Extended operator+(Extended a)
    {
        return a;
    }
    constexpr Extended &operator+=(Extended b)
    {
        return *this = *this + b;
    }
    constexpr Extended &operator-=(Extended b)
    {
        return *this = *this - b;
    }
    constexpr Extended &operator*=(Extended b)
    {
        return *this = *this * b;
    }
    constexpr Extended &operator/=(Extended b)
    {
        return *this = *this / b;
    }

    // IEEE comparisons: NaN is unordered, -0 equals +0.
    friend constexpr bool operator==(Extended a, Extended b)
    {
#if VORNETA_EXTENDED_BY_UNIT
        if (!std::is_constant_evaluated())
            return a.v_ == b.v_;
#endif
        return (a <=> b) == 0;
    }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b)
    {
#if VORNETA_EXTENDED_BY_UNIT
        if (!std::is_constant_evaluated())
            return a.v_ <=> b.v_;
#endif
        return extended::soft::compare(a, b);
    }

#if VORNETA_EXTENDED_BY_UNIT
    // The unit's value, for the code that hands an operation to it (the pixel conversion) and
    // for the test that compares it with ours.
    constexpr long double unitValue() const
    {
        return v_;
    }
    static constexpr Extended unit(long double v)
    {
        Extended x;
        x.v_ = v;
        return x;
    }
#endif

private:
    constexpr std::uint16_t signField() const
    {
#if VORNETA_EXTENDED_BY_UNIT
        return __builtin_bit_cast(extended::UnitBitsRead, v_).signField;
#else
        return signField_;
#endif
    }

    template <typename T>
    static constexpr bool isNegative(T v)
    {
        if constexpr (std::is_signed_v<T>)
            return v < 0;
        else
            return false;
    }
    static constexpr Extended fromInteger(bool negative, std::uint64_t magnitude)
    {
        if (magnitude == 0)
            return fromBits(false, 0, 0);
        const int lead = std::countl_zero(magnitude);
        return fromBits(negative, extended::kExponentBias + 63 - lead, magnitude << lead);
    }
    static constexpr Extended fromDouble(double v)
    {
        const auto bits = __builtin_bit_cast(std::uint64_t, v);
        const bool negative = (bits >> 63) != 0;
        const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
        if (exponent == 0x7FF)
            return fromBits(negative, 0x7FFF,
                            extended::kIntegerBit | (fraction << 11) | (fraction ? extended::kQuietBit : 0));
        if (exponent == 0) {
            if (fraction == 0)
                return fromBits(negative, 0, 0);
            const int lead = std::countl_zero(fraction);
            return fromBits(negative, 1 - 1023 + extended::kExponentBias - (lead - 11), fraction << lead);
        }
        return fromBits(negative, exponent - 1023 + extended::kExponentBias, extended::kIntegerBit | (fraction << 11));
    }

#if VORNETA_EXTENDED_BY_UNIT
    long double v_ = 0;
#else
    std::uint64_t significand_ = 0;
    std::uint16_t signField_ = 0;
#endif
};

// |x|, NaN included.
constexpr Extended abs(Extended x)
{
    return Extended::fromBits(false, x.field(), x.significand());
}

namespace extended {

// The quiet NaN an invalid operation gives (the unit's "real indefinite").
inline constexpr Extended kDefaultNan = Extended::fromBits(true, 0x7FFF, kIntegerBit | kQuietBit);
inline constexpr Extended kInfinity = Extended::fromBits(false, 0x7FFF, kIntegerBit);
inline constexpr Extended kLargest = Extended::fromBits(false, kMaxField, ~0ULL);
inline constexpr Extended kSmallestNormal = Extended::fromBits(false, 1, kIntegerBit);
inline constexpr Extended kSmallestSubnormal = Extended::fromBits(false, 0, 1);
inline constexpr Extended kTwoTo63 = Extended::fromBits(false, kExponentBias + 63, kIntegerBit);

// The square root, correctly rounded; NaN (the default one) for a negative argument, -0 for -0.
constexpr Extended sqrt(Extended x)
{
#if VORNETA_EXTENDED_BY_UNIT
    if (!std::is_constant_evaluated())
        return Extended::unit(__builtin_sqrtl(x.unitValue()));
#endif
    return soft::sqrt(x);
}

// ---------------------------------------------------------------------------------------
// Our own arithmetic.

namespace soft {

// A finite value taken apart: value = significand * 2^exponent.
struct Finite
{
    bool negative;
    int exponent;
    std::uint64_t significand;
};

constexpr Finite unpack(Extended x)
{
    const int field = x.field();
    return {x.negative(), (field ? field : 1) - kExponentBias - 63, x.significand()};
}

// An encoding the unit does not take as a number: an unnormal (integer bit clear above field
// 0), a pseudo-infinity or pseudo-NaN. The unit answers an operation on one with the default
// NaN; nothing in the program makes one.
constexpr bool unsupported(Extended x)
{
    return x.field() != 0 && (x.significand() & kIntegerBit) == 0;
}

constexpr Extended quiet(Extended nan)
{
    return Extended::fromBits(nan.negative(), 0x7FFF, nan.significand() | kQuietBit);
}

// The NaN a two-operand operation gives when one operand at least is a NaN, as the unit
// chooses it: a quiet operand over a signalling one, else the larger significand (on a tie the
// positive one, else the first), made quiet.
constexpr Extended propagateNan(Extended a, Extended b)
{
    if (!a.isNan())
        return quiet(b);
    if (!b.isNan())
        return quiet(a);
    const bool quietA = (a.significand() & kQuietBit) != 0;
    const bool quietB = (b.significand() & kQuietBit) != 0;
    if (quietA != quietB)
        return quietA ? a : b;
    const std::uint64_t payloadA = a.significand() & ~kQuietBit, payloadB = b.significand() & ~kQuietBit;
    if (payloadA == payloadB)
        return quiet(a.negative() && !b.negative() ? b : a);
    return quiet(payloadB > payloadA ? b : a);
}

// significand * 2^exponent (significand not zero; its lowest bit standing in for anything
// below it that is not zero) rounded to the nearest extended value, ties to even: on the
// subnormal grid below the normal range, to infinity above it.
constexpr Extended roundToExtended(bool negative, int exponent, u128 significand)
{
    const int length = bitLength(significand);
    int unit = exponent + length - 64;  // the exponent of the result's last bit
    if (unit < kSmallestExponent)
        unit = kSmallestExponent;
    const int drop = unit - exponent;
    std::uint64_t kept = 0;
    if (drop <= 0) {
        kept = low64(significand << -drop);
    } else if (drop > 128) {
        kept = 0;  // below half the smallest subnormal
    } else {
        const u128 whole = drop == 128 ? u128(0) : significand >> drop;
        const u128 rest = drop == 128 ? significand : significand & ((u128(1) << drop) - 1);
        const u128 half = u128(1) << (drop - 1);
        u128 rounded = whole;
        if (rest > half || (rest == half && (low64(whole) & 1)))
            ++rounded;
        if (high64(rounded)) {  // carried to 2^64
            rounded >>= 1;
            ++unit;
        }
        kept = low64(rounded);
    }
    if (kept == 0)
        return Extended::fromBits(negative, 0, 0);
    const int field = (kept & kIntegerBit) ? unit - kSmallestExponent + 1 : 0;
    if (field > kMaxField)
        return Extended::fromBits(negative, 0x7FFF, kIntegerBit);
    return Extended::fromBits(negative, field, kept);
}

// a + b, or a - b with `flip`.
constexpr Extended addSigned(Extended a, Extended b, bool flip)
{
    if (unsupported(a) || unsupported(b))
        return kDefaultNan;
    if (a.isNan() || b.isNan())
        return propagateNan(a, b);
    const bool negativeB = b.negative() != flip;
    if (a.isInf()) {
        if (b.isInf() && a.negative() != negativeB)
            return kDefaultNan;
        return a;
    }
    if (b.isInf())
        return Extended::fromBits(negativeB, 0x7FFF, kIntegerBit);
    Finite x = unpack(a);
    Finite y = unpack(b);
    y.negative = negativeB;
    if (x.significand == 0 && y.significand == 0)
        return Extended::fromBits(x.negative && y.negative, 0, 0);
    if (y.significand == 0)
        return roundToExtended(x.negative, x.exponent, x.significand);
    if (x.significand == 0)
        return roundToExtended(y.negative, y.exponent, y.significand);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
        const Finite t = x;
        x = y;
        y = t;
    }
    // |x| >= |y|: both with 63 bits below their last, y's shifted to x's exponent with what
    // falls off kept in its lowest bit.
    const int apart = x.exponent - y.exponent;
    const u128 big = u128(x.significand) << 63;
    u128 small = u128(y.significand) << 63;
    if (apart >= 127) {
        small = 1;
    } else if (apart > 0) {
        const bool lost = (small & ((u128(1) << apart) - 1)) != 0;
        small = (small >> apart) | u128(lost ? 1 : 0);
    }
    const u128 sum = x.negative == y.negative ? big + small : big - small;
    if (sum == 0)
        return Extended::fromBits(false, 0, 0);
    return roundToExtended(x.negative, x.exponent - 63, sum);
}

constexpr Extended add(Extended a, Extended b)
{
    return addSigned(a, b, false);
}
constexpr Extended subtract(Extended a, Extended b)
{
    return addSigned(a, b, true);
}

constexpr Extended multiply(Extended a, Extended b)
{
    if (unsupported(a) || unsupported(b))
        return kDefaultNan;
    if (a.isNan() || b.isNan())
        return propagateNan(a, b);
    const bool negative = a.negative() != b.negative();
    if (a.isInf() || b.isInf()) {
        if (a.isZero() || b.isZero())
            return kDefaultNan;
        return Extended::fromBits(negative, 0x7FFF, kIntegerBit);
    }
    const Finite x = unpack(a), y = unpack(b);
    if (x.significand == 0 || y.significand == 0)
        return Extended::fromBits(negative, 0, 0);
    return roundToExtended(negative, x.exponent + y.exponent, u128(x.significand) * y.significand);
}

// The significand shifted up to its integer bit, the exponent down as far.
constexpr Finite normalised(Finite x)
{
    const int lead = std::countl_zero(x.significand);
    return {x.negative, x.exponent - lead, x.significand << lead};
}

constexpr Extended divide(Extended a, Extended b)
{
    if (unsupported(a) || unsupported(b))
        return kDefaultNan;
    if (a.isNan() || b.isNan())
        return propagateNan(a, b);
    const bool negative = a.negative() != b.negative();
    if (a.isInf()) {
        if (b.isInf())
            return kDefaultNan;
        return Extended::fromBits(negative, 0x7FFF, kIntegerBit);
    }
    if (b.isInf())
        return Extended::fromBits(negative, 0, 0);
    if (b.isZero()) {
        if (a.isZero())
            return kDefaultNan;
        return Extended::fromBits(negative, 0x7FFF, kIntegerBit);
    }
    if (a.isZero())
        return Extended::fromBits(negative, 0, 0);
    const Finite x = normalised(unpack(a)), y = normalised(unpack(b));
    // (x << 64) / y lies in (2^63, 2^65); two more bits from the remainder, then a bit that
    // tells whether anything is left.
    const u128 numerator = u128(x.significand) << 64;
    u128 quotient = numerator / y.significand;
    u128 remainder = numerator % y.significand;
    remainder <<= 2;
    quotient = (quotient << 2) | (remainder / y.significand);
    remainder = remainder % y.significand;
    quotient = (quotient << 1) | u128(remainder != 0 ? 1 : 0);
    return roundToExtended(negative, x.exponent - y.exponent - 64 - 3, quotient);
}

// IEEE comparison: NaN unordered, -0 equal to +0; else by sign, field and significand.
constexpr std::partial_ordering compare(Extended a, Extended b)
{
    if (a.isNan() || b.isNan())
        return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero())
        return std::partial_ordering::equivalent;
    // sign and magnitude: field, then significand
    const auto magnitude = [](Extended x) {
        return (u128(static_cast<std::uint64_t>(x.field())) << 64) | x.significand();
    };
    if (a.negative() != b.negative())
        return a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    const u128 ma = magnitude(a), mb = magnitude(b);
    if (ma == mb)
        return std::partial_ordering::equivalent;
    return (ma < mb) != a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
}

// floor(sqrt(n)) for 2^126 <= n < 2^128, by Newton's steps from above.
constexpr std::uint64_t integerSquareRoot(u128 n)
{
    u128 x = ~0ULL;  // >= sqrt(n)
    for (;;) {
        const u128 y = (x + n / x) >> 1;
        if (y >= x)
            return low64(x);
        x = y;
    }
}

constexpr Extended sqrt(Extended a)
{
    if (unsupported(a))
        return kDefaultNan;
    if (a.isNan())
        return quiet(a);
    if (a.isZero())
        return a;
    if (a.negative())
        return kDefaultNan;
    if (a.isInf())
        return a;
    const Finite x = normalised(unpack(a));
    // n = significand * 2^shift with an even exponent left: n in [2^126, 2^128), and its
    // root s in [2^63, 2^64). The exact root lies above s + 1/2 when n - s^2 > s (never on it).
    const int shift = ((x.exponent - 64) & 1) ? 63 : 64;
    const u128 n = u128(x.significand) << shift;
    std::uint64_t root = integerSquareRoot(n);
    const u128 rest = n - u128(root) * root;
    int exponent = (x.exponent - shift) / 2;
    if (rest > root) {
        if (++root == 0) {
            root = kIntegerBit;
            ++exponent;
        }
    }
    return Extended::fromBits(false, exponent - kSmallestExponent + 1, root);
}

}  // namespace soft

// The nearest 64-bit integer, halves to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2): false
// outside the 64-bit range, for infinities and NaN. On the value's bits, so no rounding mode
// of any unit matters.
constexpr bool roundToInt64(Extended x, std::int64_t &out)
{
    const int field = x.field();
    const std::uint64_t significand = x.significand();
    const int e = field - kExponentBias;  // |x| = significand * 2^(e - 63)
    if (field == 0 || e < -1) {
        out = 0;  // below a half
        return true;
    }
    if (e >= 63) {
        // 2^63 or more, infinities and NaN: only -2^63 itself has an integer.
        out = std::numeric_limits<std::int64_t>::min();
        return x.negative() && e == 63 && significand == kIntegerBit;
    }
    // The whole part of |x| and its fraction scaled so that one half is 2^63.
    const int shift = 63 - e;  // 1 .. 64
    std::uint64_t whole = shift == 64 ? 0 : significand >> shift;
    const std::uint64_t fraction = shift == 64 ? significand : significand << (64 - shift);
    if (fraction > kIntegerBit || (fraction == kIntegerBit && (whole & 1)))
        ++whole;  // at most 2^63
    out = static_cast<std::int64_t>(x.negative() ? 0 - whole : whole);
    return x.negative() || whole != kIntegerBit;
}

// The integer part, toward zero: false outside the 64-bit range, for infinities and NaN.
constexpr bool truncateToInt64(Extended x, std::int64_t &out)
{
    const int field = x.field();
    const int e = field - kExponentBias;
    out = 0;
    if (field == 0 || e < 0)
        return true;
    if (e >= 63) {
        out = std::numeric_limits<std::int64_t>::min();
        return x.negative() && e == 63 && x.significand() == kIntegerBit;
    }
    const std::uint64_t whole = x.significand() >> (63 - e);
    out = static_cast<std::int64_t>(x.negative() ? 0 - whole : whole);
    return true;
}

}  // namespace extended

}  // namespace vorneta

template <>
struct std::numeric_limits<vorneta::Extended>
{
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;
    static constexpr vorneta::Extended min() { return vorneta::extended::kSmallestNormal; }
    static constexpr vorneta::Extended max() { return vorneta::extended::kLargest; }
    static constexpr vorneta::Extended lowest() { return -vorneta::extended::kLargest; }
    static constexpr vorneta::Extended denorm_min() { return vorneta::extended::kSmallestSubnormal; }
    static constexpr vorneta::Extended epsilon()
    {
        return vorneta::Extended::fromBits(false, vorneta::extended::kExponentBias - 63,
                                           vorneta::extended::kIntegerBit);
    }
    static constexpr vorneta::Extended infinity() { return vorneta::extended::kInfinity; }
    static constexpr vorneta::Extended quiet_NaN()
    {
        return vorneta::Extended::fromBits(false, 0x7FFF,
                                           vorneta::extended::kIntegerBit | vorneta::extended::kQuietBit);
    }
};

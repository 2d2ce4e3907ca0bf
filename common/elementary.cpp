// STAND-IN for the correctly rounded functions (see elementary.h).
#include "common/elementary.h"

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#if __LDBL_MANT_DIG__ == 64 && !defined(VORNETA_ELEMENTARY_SERIES)
#define VORNETA_ELEMENTARY_BY_HOST 1
#endif
#endif

#if defined(VORNETA_ELEMENTARY_BY_HOST)

#include <bit>
#include <cmath>

namespace vorneta::elementary {

namespace {

long double toHost(Extended x)
{
#if VORNETA_EXTENDED_BY_UNIT
    return x.unitValue();
#else
    return __builtin_bit_cast(long double,
                              (extended::UnitBits{x.significand(),
                                                  static_cast<std::uint16_t>(x.field() | (x.negative() ? 0x8000 : 0)),
                                                  {0, 0, 0}}));
#endif
}

Extended fromHost(long double v)
{
#if VORNETA_EXTENDED_BY_UNIT
    return Extended::unit(v);
#else
    const auto bits = __builtin_bit_cast(extended::UnitBitsRead, v);
    return Extended::fromBits((bits.signField & 0x8000) != 0, bits.signField & 0x7FFF, bits.significand);
#endif
}

}  // namespace

Extended exp(Extended x)
{
    return fromHost(std::exp(toHost(x)));
}
Extended sin(Extended x)
{
    return fromHost(std::sin(toHost(x)));
}
Extended cos(Extended x)
{
    return fromHost(std::cos(toHost(x)));
}
SinCos sinCos(Extended x)
{
    long double s = 0;
    long double c = 0;
    ::sincosl(toHost(x), &s, &c);
    return {fromHost(s), fromHost(c)};
}
Extended atan(Extended x)
{
    return fromHost(std::atan(toHost(x)));
}

}  // namespace vorneta::elementary

#else

namespace vorneta::elementary {

namespace {

using extended::kIntegerBit;

constexpr Extended kLn2 = Extended::fromBits(false, 16382, 0xB17217F7D1CF79ACULL);
constexpr Extended kHalfPi = Extended::fromBits(false, 16383, 0xC90FDAA22168C235ULL);
constexpr Extended kTwoOverPi = Extended::fromBits(false, 16382, 0xA2F9836E4E44152AULL);

Extended power(int k)  // 2^k within the normal range
{
    return Extended::fromBits(false, extended::kExponentBias + k, kIntegerBit);
}

// pi/2 in three parts of 64 bits (its first 192 bits).
const Extended kHalfPiParts[3] = {Extended::fromBits(false, 16383, 0xC90FDAA22168C234ULL),
                                  Extended::fromBits(false, 16383 - 64, 0xC4C6628B80DC1CD1ULL),
                                  Extended(0x29024E088A67CC74ULL) * power(-191)};

// a * b as a sum hi + lo, exactly (Dekker's product on halves of 32 bits).
struct Sum
{
    Extended hi, lo;
};
Sum exactProduct(Extended a, Extended b)
{
    const Extended splitter = Extended(4294967297ULL);  // 2^32 + 1
    const auto split = [&](Extended x) {
        const Extended c = x * splitter;
        const Extended high = c - (c - x);
        return Sum{high, x - high};
    };
    const Sum x = split(a), y = split(b);
    const Extended p = a * b;
    return {p, (((x.hi * y.hi - p) + x.hi * y.lo) + x.lo * y.hi) + x.lo * y.lo};
}

// The Taylor series of e^r for |r| <= 0.35.
Extended expSmall(Extended r)
{
    Extended term = 1, sum = 1;
    for (int n = 1; n < 27; ++n) {
        term = term * r / Extended(n);
        sum = sum + term;
    }
    return sum;
}

struct Reduced
{
    std::int64_t quadrant;
    Extended r;
};

// x - n pi/2 for the nearest n, with pi/2 to 192 bits and exact products: a few units of the
// last place even for x near 2^63.
Reduced reduce(Extended x)
{
    std::int64_t n = 0;
    extended::roundToInt64(x * kTwoOverPi, n);
    const Extended k(n);
    Extended r = x;
    for (const Extended part : kHalfPiParts) {
        const Sum p = exactProduct(k, part);
        r = (r - p.hi) - p.lo;
    }
    return {n, r};
}

Extended sinSmall(Extended r)
{
    Extended term = r, sum = r;
    const Extended r2 = r * r;
    for (int n = 1; n < 14; ++n) {
        term = -term * r2 / Extended((2 * n) * (2 * n + 1));
        sum = sum + term;
    }
    return sum;
}

Extended cosSmall(Extended r)
{
    Extended term = 1, sum = 1;
    const Extended r2 = r * r;
    for (int n = 1; n < 14; ++n) {
        term = -term * r2 / Extended((2 * n - 1) * (2 * n));
        sum = sum + term;
    }
    return sum;
}

}  // namespace

Extended exp(Extended x)
{
    if (x.isNan())
        return x + x;
    if (x.isInf())
        return x.negative() ? Extended(0) : x;
    if (x > Extended(11357))
        return extended::kInfinity;
    if (x < Extended(-11400))
        return Extended(0);
    std::int64_t k = 0;
    extended::roundToInt64(x / kLn2, k);
    const Extended r = x - Extended(k) * kLn2;
    const Extended e = expSmall(r);
    const int half = static_cast<int>(k / 2);
    return e * power(half) * power(static_cast<int>(k) - half);
}

Extended sin(Extended x)
{
    if (!x.isFinite())
        return x - x;
    const Reduced d = reduce(x);
    switch (d.quadrant & 3) {
    case 0: return sinSmall(d.r);
    case 1: return cosSmall(d.r);
    case 2: return -sinSmall(d.r);
    default: return -cosSmall(d.r);
    }
}

Extended cos(Extended x)
{
    if (!x.isFinite())
        return x - x;
    const Reduced d = reduce(x);
    switch (d.quadrant & 3) {
    case 0: return cosSmall(d.r);
    case 1: return -sinSmall(d.r);
    case 2: return -cosSmall(d.r);
    default: return sinSmall(d.r);
    }
}

SinCos sinCos(Extended x)
{
    return {sin(x), cos(x)};
}

Extended atan(Extended x)
{
    if (x.isNan())
        return x + x;
    if (x.isInf())
        return x.negative() ? -kHalfPi : kHalfPi;
    if (abs(x) > Extended(1)) {
        const Extended inner = atan(Extended(1) / x);
        return (x.negative() ? -kHalfPi : kHalfPi) - inner;
    }
    // atan(x) = 2 atan(x / (1 + sqrt(1 + x^2))), twice: |y| <= tan(pi/16)
    Extended y = x;
    for (int i = 0; i < 2; ++i)
        y = y / (Extended(1) + extended::sqrt(Extended(1) + y * y));
    Extended term = y, sum = y;
    const Extended y2 = y * y;
    for (int n = 1; n < 24; ++n) {
        term = -term * y2;
        sum = sum + term / Extended(2 * n + 1);
    }
    return sum * Extended(4);
}

}  // namespace vorneta::elementary

#endif

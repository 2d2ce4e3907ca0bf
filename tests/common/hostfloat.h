#pragma once

// The tests' bridge between the program's Extended and the host's long double, which the
// tests use to write values and to compute references: the x87 format on x86, IEEE binary128
// on aarch64 and in WebAssembly. Both hold every extended value exactly, so a value goes to
// the host and back unchanged; a binary128 value comes back rounded to nearest, ties to even.
//
// 0.1_x is the literal as the host's long double reads it, brought over: exact on x86, and
// elsewhere a text's nearest binary128 value rounded again, which differs from the text's
// nearest extended value only for texts that lie within 2^-113 of a tie (none of the tests').

#include "common/extended.h"
#include "common/numbertext.h"

#include <cstdint>
#include <limits>
#include <ostream>

namespace vorneta {

inline long double toHost(Extended x)
{
    static_assert(std::numeric_limits<long double>::digits == 64 || std::numeric_limits<long double>::digits == 113);
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        return __builtin_bit_cast(
            long double,
            (extended::UnitBits{
                x.significand(), static_cast<std::uint16_t>(x.field() | (x.negative() ? 0x8000 : 0)), {0, 0, 0}}));
    } else {
        struct Quad
        {
            std::uint64_t low, high;
        };
        const std::uint64_t sign = x.negative() ? 1ULL << 63 : 0;
        std::uint64_t significand = x.significand();
        if (x.field() == 0x7FFF) {
            const std::uint64_t fraction = significand << 1;  // 63 bits below the integer bit
            return __builtin_bit_cast(long double, (Quad{fraction << 49, sign | (0x7FFFULL << 48) | (fraction >> 15)}));
        }
        if (significand == 0)
            return __builtin_bit_cast(long double, (Quad{0, sign}));
        int top = (x.field() ? x.field() : 1) - extended::kExponentBias;  // exponent of bit 63
        if (x.field() == 0 && top - (std::countl_zero(significand)) < -16382) {
            // a binary128 subnormal: value = fraction * 2^-16494, significand * 2^-16445
            const extended::u128 fraction = extended::u128(significand) << 49;
            return __builtin_bit_cast(long double,
                                      (Quad{extended::low64(fraction), sign | extended::high64(fraction)}));
        }
        const int lead = std::countl_zero(significand);
        significand <<= lead;
        top -= lead;
        const extended::u128 fraction = extended::u128(significand << 1) << 48;  // 112 bits
        return __builtin_bit_cast(
            long double,
            (Quad{extended::low64(fraction), sign | (std::uint64_t(top + 16383) << 48) | extended::high64(fraction)}));
    }
}

inline Extended fromHost(long double v)
{
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        const auto bits = __builtin_bit_cast(extended::UnitBitsRead, v);
        return Extended::fromBits((bits.signField & 0x8000) != 0, bits.signField & 0x7FFF, bits.significand);
    } else {
        struct Quad
        {
            std::uint64_t low, high;
        };
        const Quad q = __builtin_bit_cast(Quad, v);
        const bool negative = (q.high >> 63) != 0;
        const int field = static_cast<int>((q.high >> 48) & 0x7FFF);
        const extended::u128 fraction = (extended::u128(q.high & ((1ULL << 48) - 1)) << 64) | extended::u128(q.low);
        if (field == 0x7FFF) {
            const std::uint64_t top = extended::low64(fraction >> 49);
            if (fraction == 0)
                return Extended::fromBits(negative, 0x7FFF, extended::kIntegerBit);
            return Extended::fromBits(negative, 0x7FFF, extended::kIntegerBit | extended::kQuietBit | top);
        }
        if (field == 0 && fraction == 0)
            return Extended::fromBits(negative, 0, 0);
        const extended::u128 significand = field ? fraction | (extended::u128(1) << 112) : fraction;
        return extended::soft::roundToExtended(negative, (field ? field : 1) - 16383 - 112, significand);
    }
}

inline Extended operator""_x(long double v)
{
    return fromHost(v);
}
inline Extended operator""_x(unsigned long long v)
{
    return Extended(v);
}

// How GoogleTest shows an Extended: its 18 digits.
inline void PrintTo(Extended x, std::ostream *out)
{
    *out << formatGeneral(x, 18, 0, '.');
}

}  // namespace vorneta

namespace vorneta {

inline std::ostream &operator<<(std::ostream &out, Extended x)
{
    PrintTo(x, &out);
    return out;
}

// The extended neighbour of a finite x toward `toward` (its format's own next value, which
// the host's nextafter would not give where the host's format is wider).
inline Extended nextToward(Extended x, Extended toward)
{
    if (x.isNan() || toward.isNan() || x == toward)
        return x;
    if (x.isZero())
        return Extended::fromBits(toward < x, 0, 1);
    const bool larger = (toward > x) != x.negative();  // the magnitude grows
    int field = x.field();
    std::uint64_t significand = x.significand();
    if (larger) {
        if (++significand == 0) {
            significand = extended::kIntegerBit;
            ++field;
        } else if (field == 0 && significand == extended::kIntegerBit) {
            field = 1;  // from the largest subnormal to the smallest normal
        }
    } else {
        if (field > 0 && significand == extended::kIntegerBit) {
            --field;
            significand = field ? ~0ULL : extended::kIntegerBit - 1;
        } else {
            --significand;
        }
    }
    return Extended::fromBits(x.negative(), field, significand);
}

}  // namespace vorneta

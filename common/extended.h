#pragma once

// The 80-bit extended format taken apart into integers and put together again, with the
// small powers of five: what the number text, the parser and the pixel rounding share.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vorneta::extended {

__extension__ typedef unsigned __int128 u128;

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384
                  && std::numeric_limits<long double>::min_exponent == -16381,
              "the number text is written for the x87 80-bit extended format");

// A 64-bit mantissa with an explicit integer bit and a 15-bit biased exponent field:
// value = mantissa * 2^(field - kExponentBias - 63) for normal numbers,
// mantissa * 2^kSmallestExponent for denormals (field 0).
inline constexpr int kExponentBias = 16383;
inline constexpr int kSmallestExponent = 1 - kExponentBias - 63;  // -16445
inline constexpr int kMaxField = 0x7FFE;

struct Parts
{
    std::uint64_t mantissa;
    int field;
    bool negative;
};

inline Parts decompose(long double v)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof v);
    Parts x;
    std::memcpy(&x.mantissa, bytes, 8);
    std::uint16_t signField;
    std::memcpy(&signField, bytes + 8, 2);
    x.field = signField & 0x7FFF;
    x.negative = (signField & 0x8000) != 0;
    return x;
}

inline long double compose(bool negative, std::uint64_t mantissa, int field)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantissa, 8);
    const auto signField = static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0));
    std::memcpy(bytes + 8, &signField, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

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

constexpr int bitLength(u128 x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}
static_assert(bitLength(0) == 0 && bitLength(1) == 1 && bitLength(~0ULL) == 64);
static_assert(bitLength(u128(1) << 64) == 65 && bitLength(~u128(0)) == 128);

}  // namespace vorneta::extended

namespace vorneta {

// An extended real as the program holds it: the x87 unit's 80-bit format, kept as integers so
// that no host's long double decides what it is. Its fields are those of extended::Parts: a
// 64-bit significand with an explicit integer bit, a 15-bit biased exponent field and a sign.
class Extended
{
public:
    constexpr Extended() = default;  // +0

    static constexpr Extended fromBits(bool negative, int field, std::uint64_t significand)
    {
        Extended x;
        x.significand_ = significand;
        x.signField_ = static_cast<std::uint16_t>((field & 0x7FFF) | (negative ? 0x8000 : 0));
        return x;
    }

    constexpr bool negative() const { return (signField_ & 0x8000) != 0; }
    constexpr int field() const { return signField_ & 0x7FFF; }
    constexpr std::uint64_t significand() const { return significand_; }

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signField_ = 0;
};

}  // namespace vorneta

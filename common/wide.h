#pragma once

// An unsigned 128-bit integer, u128: the compiler's own where it has one, else UInt128, a pair
// of 64-bit halves with the operations the extended arithmetic and the number text use.
// Defining VORNETA_PORTABLE_INT128 chooses the pair on any compiler, so that the whole core can
// be tested on it; its test compares it with the native type wherever that exists.

#include <bit>
#include <concepts>
#include <cstdint>

namespace vorneta::extended {

class UInt128
{
public:
    constexpr UInt128() = default;
    // From any built-in integer, implicitly and sign-extended, as the native type converts.
    template <std::unsigned_integral T>
    constexpr UInt128(T low) : lo_(low)  // NOLINT
    {}
    template <std::signed_integral T>
    constexpr UInt128(T low) : lo_(static_cast<std::uint64_t>(low)), hi_(low < 0 ? ~0ULL : 0)  // NOLINT
    {}
    static constexpr UInt128 fromHalves(std::uint64_t high, std::uint64_t low)
    {
        UInt128 x;
        x.hi_ = high;
        x.lo_ = low;
        return x;
    }

    constexpr std::uint64_t high() const { return hi_; }
    constexpr std::uint64_t low() const { return lo_; }
    template <std::integral T>
    explicit constexpr operator T() const
    {
        return static_cast<T>(lo_);
    }
    explicit constexpr operator bool() const { return (lo_ | hi_) != 0; }

    friend constexpr UInt128 operator+(UInt128 a, UInt128 b)
    {
        const std::uint64_t lo = a.lo_ + b.lo_;
        return fromHalves(a.hi_ + b.hi_ + (lo < a.lo_ ? 1 : 0), lo);
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b)
    {
        return fromHalves(a.hi_ - b.hi_ - (a.lo_ < b.lo_ ? 1 : 0), a.lo_ - b.lo_);
    }
    friend constexpr UInt128 operator*(UInt128 a, UInt128 b)
    {
        const UInt128 low = product(a.lo_, b.lo_);
        return fromHalves(low.hi_ + a.hi_ * b.lo_ + a.lo_ * b.hi_, low.lo_);
    }
    friend constexpr UInt128 operator/(UInt128 a, UInt128 b) { return divide(a, b); }
    friend constexpr UInt128 operator%(UInt128 a, UInt128 b)
    {
        divide(a, b, &a);
        return a;
    }
    friend constexpr UInt128 operator&(UInt128 a, UInt128 b) { return fromHalves(a.hi_ & b.hi_, a.lo_ & b.lo_); }
    friend constexpr UInt128 operator|(UInt128 a, UInt128 b) { return fromHalves(a.hi_ | b.hi_, a.lo_ | b.lo_); }
    friend constexpr UInt128 operator^(UInt128 a, UInt128 b) { return fromHalves(a.hi_ ^ b.hi_, a.lo_ ^ b.lo_); }
    friend constexpr UInt128 operator~(UInt128 a) { return fromHalves(~a.hi_, ~a.lo_); }
    friend constexpr UInt128 operator<<(UInt128 a, int n)
    {
        if (n == 0)
            return a;
        if (n >= 64)
            return fromHalves(a.lo_ << (n - 64), 0);
        return fromHalves((a.hi_ << n) | (a.lo_ >> (64 - n)), a.lo_ << n);
    }
    friend constexpr UInt128 operator>>(UInt128 a, int n)
    {
        if (n == 0)
            return a;
        if (n >= 64)
            return fromHalves(0, a.hi_ >> (n - 64));
        return fromHalves(a.hi_ >> n, (a.lo_ >> n) | (a.hi_ << (64 - n)));
    }
    constexpr UInt128 &operator+=(UInt128 b) { return *this = *this + b; }
    constexpr UInt128 &operator-=(UInt128 b) { return *this = *this - b; }
    constexpr UInt128 &operator*=(UInt128 b) { return *this = *this * b; }
    constexpr UInt128 &operator/=(UInt128 b) { return *this = *this / b; }
    constexpr UInt128 &operator%=(UInt128 b) { return *this = *this % b; }
    constexpr UInt128 &operator&=(UInt128 b) { return *this = *this & b; }
    constexpr UInt128 &operator|=(UInt128 b) { return *this = *this | b; }
    constexpr UInt128 &operator<<=(int n) { return *this = *this << n; }
    constexpr UInt128 &operator>>=(int n) { return *this = *this >> n; }
    constexpr UInt128 &operator++() { return *this = *this + 1; }
    constexpr UInt128 &operator--() { return *this = *this - 1; }
    friend constexpr bool operator==(UInt128 a, UInt128 b) = default;
    friend constexpr bool operator<(UInt128 a, UInt128 b) { return a.hi_ != b.hi_ ? a.hi_ < b.hi_ : a.lo_ < b.lo_; }
    friend constexpr bool operator>(UInt128 a, UInt128 b) { return b < a; }
    friend constexpr bool operator<=(UInt128 a, UInt128 b) { return !(b < a); }
    friend constexpr bool operator>=(UInt128 a, UInt128 b) { return !(a < b); }

private:
    // The full product of two 64-bit halves, from four of 32 bits.
    static constexpr UInt128 product(std::uint64_t a, std::uint64_t b)
    {
        const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        return fromHalves(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu));
    }

    // Bit by bit from the quotient's highest possible bit: the quotients the callers form
    // are short, and the loop starts at the difference of the operands' lengths.
    static constexpr UInt128 divide(UInt128 a, UInt128 b, UInt128 *remainder = nullptr)
    {
        if (remainder)
            *remainder = 0;
        if (!bool(b))
            return 0;  // the callers never divide by zero; the native type would trap
        if (a < b) {
            if (remainder)
                *remainder = a;
            return 0;
        }
        const int shift = length(a) - length(b);
        UInt128 quotient = 0;
        UInt128 d = b << shift;
        for (int i = shift; i >= 0; --i) {
            quotient = quotient << 1;
            if (a >= d) {
                a = a - d;
                quotient.lo_ |= 1;
            }
            d = d >> 1;
        }
        if (remainder)
            *remainder = a;
        return quotient;
    }
    static constexpr int length(UInt128 x)
    {
        return x.hi_ ? 128 - std::countl_zero(x.hi_) : 64 - std::countl_zero(x.lo_);
    }

    std::uint64_t lo_ = 0;
    std::uint64_t hi_ = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(VORNETA_PORTABLE_INT128)

__extension__ typedef unsigned __int128 u128;

constexpr std::uint64_t high64(u128 x)
{
    return static_cast<std::uint64_t>(x >> 64);
}
constexpr std::uint64_t low64(u128 x)
{
    return static_cast<std::uint64_t>(x);
}

#else

using u128 = UInt128;

constexpr std::uint64_t high64(u128 x)
{
    return x.high();
}
constexpr std::uint64_t low64(u128 x)
{
    return x.low();
}

#endif

constexpr int bitLength(u128 x)
{
    const std::uint64_t high = high64(x);
    if (high)
        return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(low64(x));
}
static_assert(bitLength(0) == 0 && bitLength(1) == 1 && bitLength(~0ULL) == 64);
static_assert(bitLength(u128(1) << 64) == 65 && bitLength(~u128(0)) == 128);

}  // namespace vorneta::extended

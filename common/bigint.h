#pragma once

// The unsigned big integer behind the number text's far magnitudes and long texts.
//
// Our own rather than a library's: it lives on the stack, sized once for the whole extended
// range, and multiplies by powers of five from a table, which is what keeps a value at
// either end of the range at a few microseconds.

#include "common/extended.h"

#include <bit>
#include <cstdint>

namespace vorneta {

// An unsigned integer of 32-bit limbs, least significant first, in a fixed capacity that
// holds the largest numbers the two conversions build: 5^16600 (a text of 11600
// significant digits scaled down to the denormal range) is about 38,600 bits. Growing
// past the capacity throws InternalError: the conversions bound every number they build,
// so that would be a fault in those bounds, never a matter of input.
class BigUInt
{
public:
    static constexpr int kCapacity = 1320;

    BigUInt() = default;
    explicit BigUInt(std::uint64_t v) { set(v); }

    void set(std::uint64_t v)
    {
        size_ = 0;
        while (v) {
            limb_[size_++] = static_cast<std::uint32_t>(v);
            v >>= 32;
        }
    }
    // The limbs limbs[0..count-1], least significant first.
    void assign(const std::uint32_t *limbs, int count);

    int size() const { return size_; }
    std::uint32_t limb(int i) const { return limb_[i]; }
    const std::uint32_t *limbs() const { return limb_; }
    int bitLength() const
    {
        if (size_ == 0)
            return 0;
        return 32 * size_ - std::countl_zero(limb_[size_ - 1]);
    }

    // *this = *this * factor + addend
    void mulAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t t = std::uint64_t(limb_[i]) * factor + carry;
            limb_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry) {
            ensure(size_ + 1);
            limb_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }
    // *this = *this * 5^n, from a table of powers: one product per table power instead of
    // a pass over the whole number for every thirteen fives.
    void mulPow5(std::int64_t n);
    // *this = *this * (b[0..nb-1]), schoolbook.
    void mulLimbs(const std::uint32_t *b, int nb);
    // *this = *this * 2^bits
    void shiftLeft(std::int64_t bits)
    {
        if (size_ == 0 || bits == 0)
            return;
        ensure(size_ + bits / 32 + 1);
        const int whole = static_cast<int>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        const int newSize = size_ + whole + 1;
        limb_[newSize - 1] = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            const std::uint64_t t = std::uint64_t(limb_[i]) << part;
            limb_[i + whole + 1] |= static_cast<std::uint32_t>(t >> 32);
            limb_[i + whole] = static_cast<std::uint32_t>(t);
        }
        for (int i = 0; i < whole; ++i)
            limb_[i] = 0;
        size_ = newSize;
        trim();
    }

private:
    void ensure(std::int64_t n) const
    {
        if (n > kCapacity) [[unlikely]]
            beyondCapacity();
    }
    [[noreturn]] static void beyondCapacity();
    void trim()
    {
        while (size_ > 0 && limb_[size_ - 1] == 0)
            --size_;
    }

    std::uint32_t limb_[kCapacity];
    int size_ = 0;
};

// A quotient that fits 128 bits, and where the remainder stands against half the divisor.
struct Division
{
    extended::u128 quotient;
    int half;    // sign of (2 * remainder - divisor)
    bool exact;  // remainder is zero
};

// u / v for a non-zero v (Knuth's algorithm D). The callers keep the quotient below 2^96;
// one of more than four limbs throws InternalError.
Division divide(const BigUInt &u, const BigUInt &v);

// u / 2^k for k >= 1, in the same terms; a quotient beyond 128 bits throws InternalError.
Division divideByPowerOfTwo(const BigUInt &u, int k);

}  // namespace vorneta

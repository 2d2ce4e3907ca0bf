#pragma once

#include "common/extended.h"
#include "common/quantity.h"

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace vorneta {

// Checked extended-precision arithmetic.
//
// The program's formulas are written with Real, a thin value type around Quantity whose
// operators and functions check every result the way the x87 unit would with division by
// zero, invalid operation and overflow unmasked, and throw the matching fault
// (FloatDivideByZero, FloatInvalidOperation, FloatOverflow from common/errors.h).
// Underflow, denormals and inexact results pass silently.
//
// A value type rather than a set of checked functions: the formulas then read as written
// in physics, "U * (1 - exp(-t / tau))", and a forgotten check cannot slip in through
// a plain long double operator, since nothing converts a Real back to a Quantity
// except an explicit value(). No hardware traps are involved: each check is explicit.
class Real
{
public:
    constexpr Real() = default;
    constexpr Real(Quantity v) : v_(v) {}  // NOLINT: implicit on purpose, so 10 or 0.5L mix in

    constexpr Quantity value() const { return v_; }

    friend Real operator+(Real a, Real b) { return checked(a.v_, b.v_, a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return checked(a.v_, b.v_, a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return checked(a.v_, b.v_, a.v_ * b.v_); }
    friend Real operator/(Real a, Real b)
    {
        if (b.v_ == 0) [[unlikely]]
            return divisionByZero(a.v_, b.v_);
        return checked(a.v_, b.v_, a.v_ / b.v_);
    }
    friend constexpr Real operator-(Real a) { return Real(-a.v_); }
    friend constexpr Real operator+(Real a) { return a; }

    Real &operator+=(Real b) { return *this = *this + b; }
    Real &operator-=(Real b) { return *this = *this - b; }
    Real &operator*=(Real b) { return *this = *this * b; }
    Real &operator/=(Real b) { return *this = *this / b; }

    friend constexpr bool operator==(Real a, Real b) { return a.v_ == b.v_; }
    friend constexpr std::partial_ordering operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

private:
    // The checks of the four operations, inline for the common case of a finite result; a
    // result that is not finite is a fault unless an operand already was NaN or infinite.
    static Real checked(Quantity a, Quantity b, Quantity r)
    {
        if (r - r == 0) [[likely]]  // finite: a NaN or infinity gives NaN
            return Real(r);
        return notFinite(a, b, r);
    }
    // Out of line: the fault of a result that is not finite, or the result when it passes;
    // a division by zero (a fault for a finite dividend, else the quotient).
    static Real notFinite(Quantity a, Quantity b, Quantity r);
    static Real divisionByZero(Quantity a, Quantity b);

    Quantity v_ = 0;
};

// e to the power x; overflow when a finite x gives a result beyond the extended range.
[[noreturn]] void expOverflow();  // throws FloatOverflow
inline Real exp(Real x)
{
    const Quantity r = std::exp(x.value());
    if (r - r != 0 && __builtin_isinf(r) && __builtin_isfinite(x.value())) [[unlikely]]
        expOverflow();
    return Real(r);
}
// Square root; invalid operation for a negative argument.
Real sqrt(Real x);

// Sine and cosine in extended precision; 0 for an argument of magnitude 2^63 or more (NaN
// stays NaN). The presses take them for every sample, so they are inline.
inline bool withinTrigRange(Real x)
{
    return std::fabs(x.value()) < 0x1p63L;
}
inline Real beyondTrigRange(Real x)
{
    return std::isnan(x.value()) ? x : Real(0);
}
inline Real sin(Real x)
{
    return withinTrigRange(x) ? Real(std::sin(x.value())) : beyondTrigRange(x);
}
inline Real cos(Real x)
{
    return withinTrigRange(x) ? Real(std::cos(x.value())) : beyondTrigRange(x);
}
// Both at once, each exactly as sin() and cos() give it.
struct SinCos
{
    Real sin, cos;
};
inline SinCos sinCos(Real x)
{
    if (!withinTrigRange(x))
        return {beyondTrigRange(x), beyondTrigRange(x)};
    Quantity s = 0;
    Quantity c = 0;
    ::sincosl(x.value(), &s, &c);
    return {Real(s), Real(c)};
}
// The constant pi in extended precision.
inline constexpr Quantity kPi = 3.14159265358979323846264338327950288L;

// A real converted to a signed 64-bit integer, rounded to nearest with halves to even
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2); invalid operation outside the 64-bit range,
// for infinities and for NaN. Pixel coordinates are made this way, for every point drawn,
// inline. pixelOf puts the integer into `pixel` and answers false where there is none;
// roundToPixel raises the invalid operation there.
[[noreturn]] void pixelBeyondRange();  // throws FloatInvalidOperation
// The rounding on the value's bits, whatever the unit's rounding mode.
inline bool pixelFromBits(Quantity x, Pixel &pixel)
{
    const extended::Parts bits = extended::decompose(x);
    const int e = bits.field - extended::kExponentBias;  // |x| = mantissa * 2^(e - 63)
    if (bits.field == 0 || e < -1) {
        pixel = 0;  // below a half
        return true;
    }
    if (e >= 63) [[unlikely]] {
        // 2^63 or more, infinities and NaN: only -2^63 itself has a pixel.
        pixel = std::numeric_limits<Pixel>::min();
        return bits.negative && e == 63 && bits.mantissa == 1ULL << 63;
    }
    // The whole part of |x| and its fraction scaled so that one half is 2^63.
    const int shift = 63 - e;  // 1 .. 64
    std::uint64_t whole = shift == 64 ? 0 : bits.mantissa >> shift;
    const std::uint64_t fraction = shift == 64 ? bits.mantissa : bits.mantissa << (64 - shift);
    constexpr std::uint64_t kHalf = 1ULL << 63;
    if (fraction > kHalf || (fraction == kHalf && (whole & 1)))
        ++whole;  // at most 2^63
    pixel = static_cast<Pixel>(bits.negative ? 0 - whole : whole);
    return bits.negative || whole != kHalf;
}
// The x87 unit's own conversion (fistp) rounds the same while its control word is as the
// program keeps it, rounding to nearest with every exception masked, and it is several times
// quicker: the bits are read back from memory right after an 80-bit store, which processors do
// not forward to such reads. Where the conversion finds no integer (beyond the range,
// infinities, NaN, and -2^63 itself) or the control word is another, the bits decide.
inline bool unitRoundsToNearest()
{
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    return (control & 0x0C3F) == 0x003F;
}
// The unit's conversion alone, where unitRoundsToNearest(): false where it finds no integer.
inline bool pixelByUnit(Quantity x, Pixel &pixel)
{
    long long converted = 0;
    asm volatile("fistpll %0" : "=m"(converted) : "t"(x) : "st");
    pixel = converted;
    return converted != std::numeric_limits<long long>::min();
}
inline bool pixelOf(Quantity x, Pixel &pixel)
{
    if (unitRoundsToNearest() && pixelByUnit(x, pixel)) [[likely]]
        return true;
    return pixelFromBits(x, pixel);
}
inline Pixel roundToPixel(Real x)
{
    Pixel pixel = 0;
    if (!pixelOf(x.value(), pixel)) [[unlikely]]
        pixelBeyondRange();
    return pixel;
}
// The same conversion truncating toward zero.
std::int64_t truncToInt64(Real x);

}  // namespace vorneta

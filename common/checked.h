#pragma once

#include "common/elementary.h"
#include "common/extended.h"
#include "common/quantity.h"

#include <cfenv>
#include <compare>
#include <cstdint>
#include <limits>
#include <type_traits>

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
// a plain Quantity operator, since nothing converts a Real back to a Quantity
// except an explicit value(). No hardware traps are involved: each check is explicit.

class Real
{
public:
    constexpr Real() = default;
    constexpr Real(Quantity v) : v_(v) {}  // NOLINT: implicit on purpose, so 10 or 0.5 mix in
    template <typename T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, long double>)&&(!std::is_same_v<T, bool>)constexpr Real(T v)
        : v_(v)  // NOLINT: as above; exact (see Extended)
    {}
    Real(long double) = delete;

    constexpr Quantity value() const { return v_; }

    friend Real operator+(Real a, Real b) { return checked(a.v_, b.v_, a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return checked(a.v_, b.v_, a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return checked(a.v_, b.v_, a.v_ * b.v_); }
    friend Real operator/(Real a, Real b)
    {
        if (b.v_ == Quantity(0)) [[unlikely]]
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
        if (r.isFinite()) [[likely]]
            return Real(r);
        return notFinite(a, b, r);
    }
    // Out of line: the fault of a result that is not finite, or the result when it passes;
    // a division by zero (a fault for a finite dividend, else the quotient).
    static Real notFinite(Quantity a, Quantity b, Quantity r);
    static Real divisionByZero(Quantity a, Quantity b);

    Quantity v_;
};

// e to the power x; overflow when a finite x gives a result beyond the extended range.
[[noreturn]] void expOverflow();  // throws FloatOverflow
inline Real exp(Real x)
{
    const Quantity r = elementary::exp(x.value());
    if (!r.isFinite() && r.isInf() && x.value().isFinite()) [[unlikely]]
        expOverflow();
    return Real(r);
}
// Square root; invalid operation for a negative argument.
Real sqrt(Real x);

// Sine and cosine in extended precision; 0 for an argument of magnitude 2^63 or more (NaN
// stays NaN). The presses take them for every sample, so they are inline.
inline bool withinTrigRange(Real x)
{
    return abs(x.value()) < extended::kTwoTo63;
}
inline Real beyondTrigRange(Real x)
{
    return x.value().isNan() ? x : Real(0);
}
inline Real sin(Real x)
{
    return withinTrigRange(x) ? Real(elementary::sin(x.value())) : beyondTrigRange(x);
}
inline Real cos(Real x)
{
    return withinTrigRange(x) ? Real(elementary::cos(x.value())) : beyondTrigRange(x);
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
    const elementary::SinCos both = elementary::sinCos(x.value());
    return {Real(both.sin), Real(both.cos)};
}
// The constant pi in extended precision: 0xC90FDAA22168C235 * 2^-62, pi rounded to 64 bits.
inline constexpr Quantity kPi = Quantity::fromBits(false, 0x4000, 0xC90FDAA22168C235ULL);

// A real converted to a signed 64-bit integer, rounded to nearest with halves to even
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2); invalid operation outside the 64-bit range,
// for infinities and for NaN. Pixel coordinates are made this way, for every point drawn,
// inline. pixelOf puts the integer into `pixel` and answers false where there is none;
// roundToPixel raises the invalid operation there.
[[noreturn]] void pixelBeyondRange();  // throws FloatInvalidOperation
// The rounding on the value's bits, whatever any unit's rounding mode.
inline bool pixelFromBits(Quantity x, Pixel &pixel)
{
    return extended::roundToInt64(x, pixel);
}
// Where the x87 unit holds the value, its own conversion (fistp, which the compiler inlines
// for llrint) rounds the same while the unit rounds to nearest with every exception masked,
// as the program keeps it, and it is several times quicker than reading the bits back from an
// 80-bit store. unitRoundsToNearest() says whether the unit is so, where a curve starts; our
// own arithmetic always is.
inline bool unitRoundsToNearest()
{
#if VORNETA_EXTENDED_BY_UNIT
#if defined(__GLIBC__)
    return std::fegetround() == FE_TONEAREST && fegetexcept() == 0;
#else
    return std::fegetround() == FE_TONEAREST;
#endif
#else
    return true;
#endif
}
// The unit's conversion alone, where unitRoundsToNearest(): false beyond 2^63 - 1 either way,
// for infinities and NaN (the bits then settle -2^63, the one integer among them).
inline bool pixelByUnit(Quantity x, Pixel &pixel)
{
#if VORNETA_EXTENDED_BY_UNIT
    // Within 2^63 - 1 (0x1.ff..fcp62) only: a conversion beyond the range is undefined to the compiler, which
    // may fold it to anything where it sees the value.
    const long double v = x.unitValue();
    if (!(__builtin_fabsl(v) <= 0x1.fffffffffffffffcp62L)) [[unlikely]]
        return false;
    pixel = __builtin_llrintl(v);
    return true;
#else
    return pixelFromBits(x, pixel) && pixel != std::numeric_limits<Pixel>::min();
#endif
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

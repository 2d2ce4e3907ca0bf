#include "common/checked.h"

#include "common/errors.h"
#include "common/extended.h"

#include <cmath>
#include <limits>

namespace vorneta {

namespace {

constexpr Quantity kTwoTo63 = 9223372036854775808.0L;

std::int64_t toInt64Checked(Quantity whole)
{
    // whole is integral here; the signed range is [-2^63, 2^63).
    if (!(whole >= -kTwoTo63 && whole < kTwoTo63))
        throw FloatInvalidOperation();
    return static_cast<std::int64_t>(whole);
}

}  // namespace

Real Real::notFinite(Quantity a, Quantity b, Quantity r)
{
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        throw FloatInvalidOperation();
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        throw FloatOverflow();
    return Real(r);
}

Real Real::divisionByZero(Quantity a, Quantity b)
{
    if (std::isfinite(a)) {
        if (a == 0)
            throw FloatInvalidOperation();
        throw FloatDivideByZero();
    }
    return notFinite(a, b, a / b);
}

Real exp(Real x)
{
    const Quantity r = std::exp(x.value());
    if (std::isinf(r) && std::isfinite(x.value()))
        throw FloatOverflow();
    return Real(r);
}

Real sqrt(Real x)
{
    if (x.value() < 0)
        throw FloatInvalidOperation();
    return Real(std::sqrt(x.value()));
}

namespace {

// The range of sine and cosine: an argument of magnitude 2^63 or more gives 0 (and NaN
// stays NaN) instead of the function's value.
bool withinTrigRange(Real x) { return std::fabs(x.value()) < kTwoTo63; }
Real beyondTrigRange(Real x) { return std::isnan(x.value()) ? x : Real(0); }

}  // namespace

Real sin(Real x)
{
    if (!withinTrigRange(x))
        return beyondTrigRange(x);
    return Real(std::sin(x.value()));
}

Real cos(Real x)
{
    if (!withinTrigRange(x))
        return beyondTrigRange(x);
    return Real(std::cos(x.value()));
}

SinCos sinCos(Real x)
{
    if (!withinTrigRange(x))
        return {beyondTrigRange(x), beyondTrigRange(x)};
    Quantity s = 0;
    Quantity c = 0;
    ::sincosl(x.value(), &s, &c);
    return {Real(s), Real(c)};
}

Pixel roundToPixel(Real x)
{
    // On the value's bits: floor and conversion on the x87 unit would each switch its
    // rounding mode, and pixel rows are made for every point drawn.
    const Quantity v = x.value();
    if (!std::isfinite(v))
        throw FloatInvalidOperation();
    const extended::Extended bits = extended::decompose(v);
    const int e = bits.field - extended::kExponentBias;  // |v| = mantissa * 2^(e - 63)
    if (bits.field == 0 || e < -1)
        return 0;  // below a half
    if (e >= 63) {
        // 2^63 or more: only -2^63 itself has a pixel.
        if (bits.negative && e == 63 && bits.mantissa == 1ULL << 63)
            return std::numeric_limits<Pixel>::min();
        throw FloatInvalidOperation();
    }
    // The whole part of |v| and its fraction scaled so that one half is 2^63.
    const int shift = 63 - e;  // 1 .. 64
    std::uint64_t whole = shift == 64 ? 0 : bits.mantissa >> shift;
    const std::uint64_t fraction = shift == 64 ? bits.mantissa : bits.mantissa << (64 - shift);
    constexpr std::uint64_t kHalf = 1ULL << 63;
    if (fraction > kHalf || (fraction == kHalf && (whole & 1)))
        ++whole;  // at most 2^63
    if (bits.negative)
        return static_cast<Pixel>(0 - whole);
    if (whole == kHalf)
        throw FloatInvalidOperation();
    return static_cast<Pixel>(whole);
}

std::int64_t truncToInt64(Real x)
{
    const Quantity v = x.value();
    if (!std::isfinite(v))
        throw FloatInvalidOperation();
    return toInt64Checked(std::trunc(v));
}

}  // namespace vorneta

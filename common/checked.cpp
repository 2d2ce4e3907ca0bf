#include "common/checked.h"

#include "common/errors.h"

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

void expOverflow()
{
    throw FloatOverflow();
}

Real sqrt(Real x)
{
    if (x.value() < 0)
        throw FloatInvalidOperation();
    return Real(std::sqrt(x.value()));
}

void pixelBeyondRange()
{
    throw FloatInvalidOperation();
}

std::int64_t truncToInt64(Real x)
{
    const Quantity v = x.value();
    if (!std::isfinite(v))
        throw FloatInvalidOperation();
    return toInt64Checked(std::trunc(v));
}

}  // namespace vorneta

/*
 * Out-of-line fault paths for the checked arithmetic in checked.h: each turns a result or argument
 * that the inline checks pass on into the matching exception. This keeps only the common, finite
 * case inline.
 */
#include "common/checked.h"

#include "common/errors.h"

namespace vorneta {

Real Real::notFinite(Quantity a, Quantity b, Quantity r)
{
    // A NaN made from two non-NaN operands, as infinity minus infinity, is an invalid operation. A
    // NaN already in an operand just carries through.
    if (r.isNan() && !a.isNan() && !b.isNan())
        throw FloatInvalidOperation();
    if (r.isInf() && a.isFinite() && b.isFinite())
        throw FloatOverflow();
    return Real(r);
}

Real Real::divisionByZero(Quantity a, Quantity b)
{
    if (a.isFinite()) {
        // Zero divided by zero is an invalid operation, not a division by zero.
        if (a == Quantity(0))
            throw FloatInvalidOperation();
        throw FloatDivideByZero();
    }
    // The dividend is infinite or NaN, so the quotient goes through the same not-finite check.
    return notFinite(a, b, a / b);
}

void expOverflow()
{
    throw FloatOverflow();
}

Real sqrt(Real x)
{
    if (x.value() < Quantity(0))
        throw FloatInvalidOperation();
    return Real(extended::sqrt(x.value()));
}

void pixelBeyondRange()
{
    throw FloatInvalidOperation();
}

std::int64_t truncToInt64(Real x)
{
    std::int64_t whole = 0;
    if (!extended::truncateToInt64(x.value(), whole))
        throw FloatInvalidOperation();
    return whole;
}

}  // namespace vorneta

/*
 * Converts between Extended values and MPFR numbers exactly, through the sign, the exponent field
 * and the 64-bit significand, and computes reference results with an MPFR function. The
 * conversions widen MPFR's global exponent range while they work, because an intermediate value
 * may lie outside the x87 range. reference narrows the range to kEmin/kEmax only around the
 * function itself.
 */
#include "tests/elementary/mpfrreference.h"

#include <stdexcept>

namespace vorneta::test {

namespace {

constexpr int kBias = extended::kExponentBias;

// Builds the value from two 32-bit halves because mpfr_set_ui_2exp takes an unsigned long, which
// may hold only 32 bits. Both parts and their sum stay exact when out holds 64 bits.
void setSignificand(mpfr_ptr out, std::uint64_t m, long exponent)
{
    // m * 2^exponent, exactly, from two 32-bit halves.
    mpfr_set_ui_2exp(out, static_cast<unsigned long>(m >> 32), exponent + 32, MPFR_RNDN);
    Mpfr low;
    mpfr_set_ui_2exp(low.get(), static_cast<unsigned long>(m & 0xFFFFFFFFULL), exponent, MPFR_RNDN);
    mpfr_add(out, out, low.get(), MPFR_RNDN);
}

}  // namespace

void toMpfr(Extended x, mpfr_ptr out)
{
    const int sign = x.negative() ? -1 : 1;
    const std::uint64_t m = x.significand();
    if (x.field() == 0x7FFF) {
        if (m == 1ULL << 63)
            mpfr_set_inf(out, sign);
        else
            mpfr_set_nan(out);
        return;
    }
    const mpfr_exp_t savedMin = mpfr_get_emin(), savedMax = mpfr_get_emax();
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    // A zero significand gives a signed zero. Otherwise exponent field 0 is scaled by
    // kSmallestExponent, and a normal field by field − kBias − 63, so field kBias with m = 2^63
    // gives exactly 1.
    if (m == 0)
        mpfr_set_zero(out, sign);
    else
        setSignificand(out, m, x.field() == 0 ? extended::kSmallestExponent : x.field() - kBias - 63);
    if (x.negative())
        mpfr_neg(out, out, MPFR_RNDN);
    mpfr_set_emin(savedMin);
    mpfr_set_emax(savedMax);
}

Extended fromMpfr(mpfr_srcptr value)
{
    const bool negative = mpfr_signbit(value) != 0;
    if (mpfr_nan_p(value))
        return Extended::fromBits(negative, 0x7FFF, 0xC000000000000000ULL);
    if (mpfr_inf_p(value))
        return Extended::fromBits(negative, 0x7FFF, 1ULL << 63);
    if (mpfr_zero_p(value))
        return Extended::fromBits(negative, 0, 0);
    // value = 0.1b... * 2^e: leading bit of weight 2^(e-1).
    const long lead = mpfr_get_exp(value) - 1;
    // last is the weight of the lowest significand bit. It is 63 below the leading bit but never
    // below kSmallestExponent, so a denormal keeps its top bit clear.
    const long last = lead - 63 < extended::kSmallestExponent ? extended::kSmallestExponent : lead - 63;
    Mpfr scaled(128);
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_abs(scaled.get(), value, MPFR_RNDN);
    mpfr_mul_2si(scaled.get(), scaled.get(), -last, MPFR_RNDN);  // an integer below 2^64
    if (!mpfr_integer_p(scaled.get()))
        throw std::logic_error("fromMpfr: not an extended number");
    Mpfr high(128);
    // For value 1 the MPFR exponent is 1, so lead is 0, last is −63, scaled is 2^63, upper is
    // 2^31, m is 2^63 and the field is kBias.
    mpfr_div_2ui(high.get(), scaled.get(), 32, MPFR_RNDZ);
    mpfr_trunc(high.get(), high.get());
    const std::uint64_t upper = mpfr_get_ui(high.get(), MPFR_RNDN);
    mpfr_mul_2ui(high.get(), high.get(), 32, MPFR_RNDN);
    mpfr_sub(scaled.get(), scaled.get(), high.get(), MPFR_RNDN);
    const std::uint64_t m = (upper << 32) | mpfr_get_ui(scaled.get(), MPFR_RNDN);
    mpfr_set_emin(kEmin);
    mpfr_set_emax(kEmax);
    const int field = (m >> 63) ? static_cast<int>(last + 63 + kBias) : 0;
    return Extended::fromBits(negative, field, m);
}

Extended reference(Function f, Extended x)
{
    Mpfr in, out;
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    toMpfr(x, in.get());
    mpfr_set_emin(kEmin);
    mpfr_set_emax(kEmax);
    int inexact = 0;
    switch (f) {
    case Function::Exp: inexact = mpfr_exp(out.get(), in.get(), MPFR_RNDN); break;
    case Function::Sin: inexact = mpfr_sin(out.get(), in.get(), MPFR_RNDN); break;
    case Function::Cos: inexact = mpfr_cos(out.get(), in.get(), MPFR_RNDN); break;
    case Function::Atan: inexact = mpfr_atan(out.get(), in.get(), MPFR_RNDN); break;
    }
    // check_range applies the narrowed range to overflow and underflow first. subnormalize then
    // rounds a tiny result to the fewer bits a denormal holds, using the first rounding's
    // direction.
    inexact = mpfr_check_range(out.get(), inexact, MPFR_RNDN);
    mpfr_subnormalize(out.get(), inexact, MPFR_RNDN);
    return fromMpfr(out.get());
}

}  // namespace vorneta::test

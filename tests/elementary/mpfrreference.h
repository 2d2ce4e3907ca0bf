#pragma once

// The reference the elementary functions are tested against: MPFR at a 64-bit precision with
// the x87 unit's exponent range and subnormals, and the conversions between its numbers and
// Extended through their bits.

#include "common/extended.h"

#include <cstdint>
#include <mpfr.h>

namespace vorneta::test {

// An mpfr_t of 64 bits (or more) that frees itself.
class Mpfr
{
public:
    explicit Mpfr(mpfr_prec_t precision = 64) { mpfr_init2(v_, precision); }
    ~Mpfr() { mpfr_clear(v_); }
    Mpfr(const Mpfr &) = delete;
    Mpfr &operator=(const Mpfr &) = delete;
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

// MPFR's exponents for the x87 range: the largest finite number lies below 2^16384 = 0.1b *
// 2^16385 ... so emax = 16384, and the smallest subnormal 2^-16445 = 0.1b * 2^-16444.
inline constexpr mpfr_exp_t kEmin = -16444;
inline constexpr mpfr_exp_t kEmax = 16384;

// The exact value of x (NaN, infinities and zeros included) in `out`, whose precision must
// hold 64 bits.
void toMpfr(Extended x, mpfr_ptr out);
// `value` (any precision, finite or not) as an Extended; it must already be representable.
Extended fromMpfr(mpfr_srcptr value);

enum class Function {
    Exp,
    Sin,
    Cos,
    Atan,
};
// The function of x correctly rounded to the extended format, by MPFR.
Extended reference(Function f, Extended x);

}  // namespace vorneta::test

#pragma once

#include "common/extended.h"

#include <cstdint>
#include <vector>

// Correctly rounded exponential, sine, cosine and arc tangent of the program's own 80-bit
// numbers: every result is the exact value rounded to nearest with ties to even on the 64-bit
// significand (subnormal results on their own grid), the same bits on every machine. Written
// on integers only: no host long double, no C library function decides a result. Our own
// because no library offers correct rounding at this precision on all the program's targets.
namespace vorneta::elementary {

// e^x; +inf past the top of the range, +0 below the smallest subnormal, exp(+inf) = +inf,
// exp(-inf) = +0, a NaN stays a NaN (quiet).
Extended exp(Extended x);

// Sine and cosine for every |x| < 2^63; sin(-0) = -0. Larger arguments are the caller's
// matter (the program gives 0 there): they, and infinities, give the default NaN; a NaN stays
// a NaN.
Extended sin(Extended x);
Extended cos(Extended x);
struct SinCos
{
    Extended sin, cos;
};
// Both at once, each exactly as sin() and cos() give it.
SinCos sinCos(Extended x);

// Arc tangent over the whole range; atan(+-inf) = +-pi/2 rounded, atan(-0) = -0.
Extended atan(Extended x);

// How many calls of this thread the fast path left undecided, so that the exact path made
// their result. For the tests, which check that hard cases reach it, and the benchmarks,
// which count how often it runs.
std::uint64_t exactPathRuns();

namespace testing {
// For the tests: in this thread, skip the fast paths and start the exact path at
// `fractionWords` words (3, 6, 12, 24, ...; it doubles them from there), so that every level of
// it is tried, those beyond the constant tables too; 0 restores the usual way.
void forceExactPath(int fractionWords);

// For the tests: the exact path's long constants as it computes them beyond its tables,
// `words` words, most significant first, truncated: ln 2, pi/2 and atan(j/16) from their
// integer word, 2/pi from its first fraction word.
enum class LongConstant {
    Ln2,
    HalfPi,
    TwoOverPi,
    AtanSixteenth,  // of j
};
std::vector<std::uint64_t> computedConstant(LongConstant which, int j, int words);
}  // namespace testing

}  // namespace vorneta::elementary

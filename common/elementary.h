#pragma once

// The elementary functions the core calls, on the program's extended reals.
//
// STAND-IN: exp, sin, cos and atan of the host's long double where that is the x87 format
// (the very results the program has always shown there), and elsewhere series in our own
// extended arithmetic, the same on every such machine. The correctly rounded functions take
// their place with this interface.

#include "common/extended.h"

namespace vorneta::elementary {

Extended exp(Extended x);  // +inf past the top of the range, NaN stays NaN, exp(-inf) = +0
Extended sin(Extended x);  // for |x| < 2^63 (callers keep the 2^63 rule)
Extended cos(Extended x);
struct SinCos
{
    Extended sin, cos;
};
SinCos sinCos(Extended x);  // both, each exactly as sin() and cos() give it
Extended atan(Extended x);

}  // namespace vorneta::elementary

/*
 * Forms the RC press's derived values in checked arithmetic, each from those before it, and gives
 * an extended-precision arc tangent for psi.
 */
#include "transients/closedforms.h"

#include "common/elementary.h"

namespace vorneta {

RcDerived deriveRc(Real T, Real R, Real C, Real Uc0, Real U0, Real Um, Real Tp, Real alpha)
{
    RcDerived d;
    d.omega = Real(2 * kPi) / Tp;
    d.phi = alpha * Real(kPi / 180);
    d.tau = R * C;
    // A zero w*tau faults here on the division by zero, before arctan sees it.
    d.psi = Real(kPi / 2) - arctan(Real(1) / (d.omega * d.tau));
    d.Ucm = Um / sqrt(d.omega * d.tau * (d.omega * d.tau) + Real(1));
    d.A = (Uc0 - U0) - d.Ucm * sin(d.phi - d.psi);
    d.dt = T / Real(420);
    return d;
}

Real arctan(Real x)
{
    return Real(elementary::atan(x.value()));
}

}  // namespace vorneta

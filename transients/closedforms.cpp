#include "transients/closedforms.h"

#include <cmath>

namespace vorneta {

Real NapiecieKondensatora(Real t, Real R, Real C, Real U)
{
    const Real rc = R * C;
    const Real exponent = -t / rc;
    const Real power = exp(exponent);
    const Real difference = Real(1) - power;
    return difference * U;
}

RcTerms rcTermsAt(Real t, Real tau, Real omega, Real phi, Real psi)
{
    const Real wt = omega * tau;
    RcTerms terms;
    terms.divisor = sqrt(wt * wt + Real(1));
    terms.decay = exp(-t / tau);
    terms.phase = sinCos(omega * t + phi - psi);
    return terms;
}

Real NapiecieZrodlaRC(Real U0, Real Um, Real omega, Real t, Real phi)
{
    return U0 + Um * sin(omega * t + phi);
}

Real NapiecieKondensatoraRC(Real A, Real U0, Real Um, const RcTerms &terms)
{
    const Real Ucm = Um / terms.divisor;
    return A * terms.decay + U0 + Ucm * terms.phase.sin;
}

Real NapiecieRezystoraRC(Real A, Real Um, Real omega, Real tau, const RcTerms &terms)
{
    return -A * terms.decay + Um * omega * tau / terms.divisor * terms.phase.cos;
}

RcVoltages rcVoltagesAt(Real A, Real t, Real tau, Real U0, Real Um, Real omega, Real phi, Real psi)
{
    RcVoltages v;
    v.uz = NapiecieZrodlaRC(U0, Um, omega, t, phi);
    const RcTerms terms = rcTermsAt(t, tau, omega, phi, psi);
    v.uc = NapiecieKondensatoraRC(A, U0, Um, terms);
    v.ur = NapiecieRezystoraRC(A, Um, omega, tau, terms);
    return v;
}

RcDerived deriveRc(Real T, Real R, Real C, Real Uc0, Real U0, Real Um, Real Tp, Real alpha)
{
    RcDerived d;
    d.omega = Real(2 * kPi) / Tp;
    d.phi = alpha * Real(kPi / 180);
    d.tau = R * C;
    d.psi = Real(kPi / 2) - arctan(Real(1) / (d.omega * d.tau));
    d.Ucm = Um / sqrt(d.omega * d.tau * (d.omega * d.tau) + Real(1));
    d.A = (Uc0 - U0) - d.Ucm * sin(d.phi - d.psi);
    d.dt = T / Real(420);
    return d;
}

Real arctan(Real x) { return Real(std::atan(x.value())); }

}  // namespace vorneta

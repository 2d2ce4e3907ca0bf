#pragma once

#include "common/checked.h"

namespace vorneta {

// Closed-form time responses of the two transient tabs, on checked extended arithmetic:
// every division by zero, invalid operation or overflow on the way throws its fault. The
// presses evaluate them for every sample, so they are inline.

// Capacitor voltage while charging through R from U: U*(1 - e^(-t/(R*C))), in two steps
// that take checked (Real) or plain extended numbers (Quantity) alike: the exponent -t/rc
// for a time constant rc = R*C, and the voltage from it.
template <typename Number>
inline Number chargingExponent(Number t, Number rc)
{
    return -t / rc;
}
inline Real exponential(Real x)
{
    return exp(x);
}
inline Quantity exponential(Quantity x)
{
    return elementary::exp(x);
}
template <typename Number>
inline Number chargingVoltage(Number exponent, Number U)
{
    const Number power = exponential(exponent);
    const Number difference = Number(1) - power;
    return difference * U;
}
inline Real NapiecieKondensatora(Real t, Real R, Real C, Real U)
{
    const Real rc = R * C;
    return chargingVoltage(chargingExponent(t, rc), U);
}

// The RC circuit's three voltages at an instant t:
//   source     Uz = U0 + Um*sin(w*t + phi)
//   capacitor  Uc = A*e^(-t/tau) + U0 + Ucm*sin(w*t + phi - psi),  Ucm = Um/sqrt((w*tau)^2 + 1)
//   resistor   Ur = -A*e^(-t/tau) + (Um*w*tau/sqrt((w*tau)^2 + 1))*cos(w*t + phi - psi)
// The capacitor and resistor voltages share their exponential, their amplitude divisor and
// the sine and cosine of one phase: these terms are formed once for the instant, and the
// two voltages from them.
struct RcTerms
{
    Real divisor;  // sqrt((w*tau)^2 + 1)
    Real decay;    // e^(-t/tau)
    SinCos phase;  // sine and cosine of w*t + phi - psi
};
inline RcTerms rcTermsAt(Real t, Real tau, Real omega, Real phi, Real psi)
{
    const Real wt = omega * tau;
    RcTerms terms;
    terms.divisor = sqrt(wt * wt + Real(1));
    terms.decay = exp(-t / tau);
    terms.phase = sinCos(omega * t + phi - psi);
    return terms;
}

inline Real NapiecieZrodlaRC(Real U0, Real Um, Real omega, Real t, Real phi)
{
    return U0 + Um * sin(omega * t + phi);
}

inline Real NapiecieKondensatoraRC(Real A, Real U0, Real Um, const RcTerms &terms)
{
    const Real Ucm = Um / terms.divisor;
    return A * terms.decay + U0 + Ucm * terms.phase.sin;
}

inline Real NapiecieRezystoraRC(Real A, Real Um, Real omega, Real tau, const RcTerms &terms)
{
    return -A * terms.decay + Um * omega * tau / terms.divisor * terms.phase.cos;
}

// The three voltages at one instant, as an RC press makes each sample: the source voltage,
// the shared terms, then the capacitor and resistor voltages from them.
struct RcVoltages
{
    Real uz, uc, ur;
};
inline RcVoltages rcVoltagesAt(Real A, Real t, Real tau, Real U0, Real Um, Real omega, Real phi, Real psi)
{
    RcVoltages v;
    v.uz = NapiecieZrodlaRC(U0, Um, omega, t, phi);
    const RcTerms terms = rcTermsAt(t, tau, omega, phi, psi);
    v.uc = NapiecieKondensatoraRC(A, U0, Um, terms);
    v.ur = NapiecieRezystoraRC(A, Um, omega, tau, terms);
    return v;
}

// The values an RC press derives from its inputs, formed in the order of the fields:
// w = 2*pi/Tp, phi = alpha*(pi/180), tau = R*C, psi = pi/2 - arctan(1/(w*tau)),
// Ucm = Um/sqrt((w*tau)^2 + 1), A = (Uc0 - U0) - Ucm*sin(phi - psi), dt = T/420.
struct RcDerived
{
    Real omega, phi, tau, psi, Ucm, A, dt;
};
RcDerived deriveRc(Real T, Real R, Real C, Real Uc0, Real U0, Real Um, Real Tp, Real alpha);

// Arc tangent in extended precision; never faults.
Real arctan(Real x);

}  // namespace vorneta

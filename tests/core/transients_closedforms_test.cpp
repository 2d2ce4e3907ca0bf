// The closed-form responses against a numerical solution of the circuit's equation.
#include "tests/common/hostfloat.h"
#include "common/errors.h"
#include "transients/closedforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace vorneta;

namespace {

// Fourth-order Runge-Kutta for tau * du/dt + u = source(t), u(0) = u0, fixed step, in the
// host's long double.
class Integrator
{
public:
    // The integrator starts at time 0 with u0 and advances on request; each call continues from
    // the time and value the last call reached.
    Integrator(long double tau, std::function<long double(long double)> source, long double u0, long double step)
        : tau_(tau), source_(std::move(source)), u_(u0), step_(step)
    {}

    // Integrates forward from the time already reached to t and returns u there. Calls must come
    // with rising t to follow one solution; a t at or before the current time takes no step and
    // returns the current value.
    long double advanceTo(long double t)
    {
        while (t_ < t) {
            // The last step is cut short so the integration lands exactly on t; e.g. with a step
            // of 0.25, t_ = 0.9 and t = 1.0, h is 0.1.
            const long double h = std::min(step_, t - t_);
            // The equation solved for the slope: du/dt = (source(t) - u) / tau.
            const auto f = [&](long double time, long double u) { return (source_(time) - u) / tau_; };
            const long double k1 = f(t_, u_);
            const long double k2 = f(t_ + h / 2, u_ + h / 2 * k1);
            const long double k3 = f(t_ + h / 2, u_ + h / 2 * k2);
            const long double k4 = f(t_ + h, u_ + h * k3);
            // The classic weighting of the four slopes, 1, 2, 2 and 1 over 6.
            u_ += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
            t_ += h;
        }
        return u_;
    }

private:
    long double tau_;
    std::function<long double(long double)> source_;
    long double u_;
    long double step_;
    // Current time of u_; starting at 0 is what makes u0 the value at time 0.
    long double t_ = 0;
};

}  // namespace

TEST(ClosedForms, CapacitorChargingSolvesItsEquation)
{
    const Quantity R = 220, C = 0.0047_x, U = -12;  // tau = 1.034 s
    const long double tau = toHost(R * C);
    // The source is the constant U, so the solution charges from 0 toward -12 V; the step is tau /
    // 4000, about 0.26 ms.
    Integrator numeric(
        tau, [&](long double) { return toHost(U); }, 0, tau / 4000);
    // Times rise by 0.1 s up to about 5 s, nearly five time constants, so one integrator run
    // serves every check.
    for (Quantity t = 0.1_x; t <= 5; t += 0.1_x) {
        const Quantity closed = NapiecieKondensatora(t, R, C, U).value();
        ASSERT_NEAR(toHost(closed), numeric.advanceTo(toHost(t)), 1e-11L) << t;
    }
    // the argument order t, R, C, U
    const long double sixth = 1.0L / 6;
    // Traced: R = 2 and C = 3 give tau = 6, so t = 1 gives (1 - e^(-1/6)) * 4; any other order of
    // the four arguments gives another value.
    EXPECT_NEAR(toHost(NapiecieKondensatora(1, 2, 3, 4).value()), (1 - std::exp(-sixth)) * 4, 1e-18L);
}

TEST(ClosedForms, RcResponseSolvesItsEquation)
{
    // Uc0 is the capacitor's starting voltage, U0 the source's constant part, rms the sine's RMS
    // value, alpha its phase in degrees, and until the span checked.
    struct Case
    {
        const char *name;
        long double R, C, Uc0, U0, rms, f, alpha, until;
    };
    // Each name gives omega * tau; e.g. the first has omega = 2*pi*1 and tau = 1000 * 0.001 = 1 s,
    // so 6.28.
    const Case cases[] = {
        {"w*tau = 6.3", 1000, 0.001, 2, 1, 5, 1, 30, 3},
        {"w*tau = 0.063", 10, 0.001, -3, 4, 2, 1, -120, 1},
        {"w*tau = 1", 500, 0.001, -5, 0, 10, 0.3183098861837907L, 200, 4},
        {"w*tau = 63", 2, 1, 7, -2, 1, 5, 75, 2},
        {"no initial voltage, no DC", 100, 0.0033, 0, 0, 230, 50, 0, 0.05},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The sine's peak is sqrt(2) times its RMS value; 230 V RMS gives about 325.3 V.
        const Real Um = sqrt(Real(2)) * Real(fromHost(c.rms));
        const Real U0 = fromHost(c.U0);
        // deriveRc is given the period 1 / f, not the frequency.
        const RcDerived d = deriveRc(fromHost(c.until), fromHost(c.R), fromHost(c.C), fromHost(c.Uc0), U0, Um,
                                     Real(1) / Real(fromHost(c.f)), fromHost(c.alpha));
        const long double pi = toHost(kPi);
        const long double omega = 2 * pi * c.f;
        const long double phi = c.alpha * pi / 180;
        const long double um = toHost(Um.value());
        const auto source = [&](long double t) { return c.U0 + um * std::sin(omega * t + phi); };
        const long double tau = c.R * c.C;
        // The step resolves both the exponential and the sine: the first case takes min(1 s, 1 s)
        // / 4000 = 0.25 ms.
        Integrator numeric(tau, source, c.Uc0, std::min(tau, 1 / c.f) / 4000);
        // Tolerances scale with the voltages in play; the last case has scale 0 + 0 + 325.3.
        const long double scale = std::fabs(c.U0) + std::fabs(c.Uc0) + um;
        // Forty evenly spaced times up to until, rising, so the integrator continues through them.
        for (int i = 1; i <= 40; ++i) {
            const Quantity t = fromHost(c.until) * i / 40;
            const RcVoltages v = rcVoltagesAt(d.A, t, d.tau, U0, Um, d.omega, d.phi, d.psi);
            const long double ucNumeric = numeric.advanceTo(toHost(t));
            // Uz needs no integration, so it is held to 1e-12 of the scale; Uc and Ur carry the
            // Runge-Kutta error and get 1e-9.
            ASSERT_NEAR(toHost(v.uz.value()), source(toHost(t)), 1e-12L * scale) << t;
            ASSERT_NEAR(toHost(v.uc.value()), ucNumeric, 1e-9L * scale) << t;
            // Ur = tau * dUc/dt = Uz - Uc on the numerical solution
            ASSERT_NEAR(toHost(v.ur.value()), source(toHost(t)) - ucNumeric, 1e-9L * scale) << t;
        }
        // at time 0 the capacitor holds its initial voltage
        EXPECT_NEAR(toHost(rcVoltagesAt(d.A, 0, d.tau, U0, Um, d.omega, d.phi, d.psi).uc.value()), c.Uc0,
                    1e-15L * scale);
        // Compared for exact equality: dt must be until divided by 420 as a Real.
        EXPECT_EQ(d.dt.value(), fromHost(c.until) / 420);
    }
}

// The voltages formed from their shared terms are the three formulas to the last bit, each
// written out on its own with its operations in their order; where one faults, so does the
// same formula, with the same fault.
TEST(ClosedForms, VoltagesFromSharedTermsAreTheirFormulasExactly)
{
    const auto uzFormula = [](Real U0, Real Um, Real omega, Real t, Real phi) {
        return U0 + Um * sin(omega * t + phi);
    };
    const auto ucFormula = [](Real A, Real t, Real tau, Real U0, Real Um, Real omega, Real phi, Real psi) {
        // The decaying term A*e^(-t/tau), the constant part, and the steady sine whose amplitude
        // is divided by sqrt((omega*tau)^2 + 1) and which lags by psi.
        return A * exp(-t / tau) + U0 + Um / sqrt(omega * tau * (omega * tau) + Real(1)) * sin(omega * t + phi - psi);
    };
    const auto urFormula = [](Real A, Real t, Real tau, Real Um, Real omega, Real phi, Real psi) {
        // The decaying term with its sign reversed, and the sine's amplitude scaled by omega*tau
        // with a cosine in place of the sine.
        return -A * exp(-t / tau)
            + Um * omega * tau / sqrt(omega * tau * (omega * tau) + Real(1)) * cos(omega * t + phi - psi);
    };
    // A fixed seed gives the same 20000 cases on every run.
    std::mt19937_64 random(7);
    const auto any = [&](int lowExponent, int highExponent) {
        // The top 53 bits of a 64-bit draw over 2^53: a mantissa in [0, 1).
        const long double mantissa = static_cast<long double>(random() >> 11) / static_cast<long double>(1ULL << 53);
        const int exponent = lowExponent + int(random() % unsigned(highExponent - lowExponent + 1));
        // ldexp scales by 2^exponent, e.g. 0.75 with exponent 3 is 6; the sign is negative one
        // time in four.
        return fromHost(std::ldexp(mantissa, exponent) * (random() % 4 ? 1 : -1));
    };
    int faults = 0;
    for (int i = 0; i < 20000; ++i) {
        // Exponent ranges as wide as these let some draws overflow, which the count of faults
        // checks at the end.
        const Real A = any(-10, 10), t = any(-20, 12), tau = any(-12, 4), U0 = any(-5, 10), Um = any(-5, 10);
        const Real omega = any(-5, 20), phi = any(-3, 3), psi = any(-3, 2);
        RcVoltages v;
        try {
            v = rcVoltagesAt(A, t, tau, U0, Um, omega, phi, psi);
        } catch (const Failure &f) {
            ++faults;
            // The three formulas run in turn; whichever one throws first must carry the same
            // message.
            try {
                uzFormula(U0, Um, omega, t, phi);
                ucFormula(A, t, tau, U0, Um, omega, phi, psi);
                urFormula(A, t, tau, Um, omega, phi, psi);
                ADD_FAILURE() << "the formulas do not fault";
            } catch (const Failure &g) {
                EXPECT_EQ(g.message(), f.message());
            }
            continue;
        }
        // Exact equality, not a tolerance: the shared terms must give the same bits as each
        // formula written out.
        ASSERT_EQ(v.uz, uzFormula(U0, Um, omega, t, phi));
        ASSERT_EQ(v.uc, ucFormula(A, t, tau, U0, Um, omega, phi, psi));
        ASSERT_EQ(v.ur, urFormula(A, t, tau, Um, omega, phi, psi));
    }
    // Makes sure the random ranges reached the path that faults.
    EXPECT_GT(faults, 0);
}

TEST(ClosedForms, FaultsOfTheFormulas)
{
    // Returns the message of a Failure, or "" when nothing throws, so a missing fault shows as a
    // mismatch against the expected message.
    const auto message = [](const std::function<void()> &f) -> std::string {
        try {
            f();
        } catch (const Failure &failure) {
            return failure.message();
        }
        return "";
    };
    EXPECT_EQ(message([] { NapiecieKondensatora(1, 0, 1, 1); }), "Floating point division by zero");
    EXPECT_EQ(message([] { NapiecieKondensatora(0, 1, 0, 1); }), "Invalid floating point operation");
    // t = 20000 with R*C = -1 makes the exponent +20000, whose exponential overflows.
    EXPECT_EQ(message([] { NapiecieKondensatora(20000, -1, 1, 1); }), "Floating point overflow");
    EXPECT_EQ(message([] { rcVoltagesAt(1, 20000, -1, 0, 1, 1, 0, 0); }), "Floating point overflow");
    EXPECT_EQ(message([] { rcTermsAt(1, 1, 1e4000_x, 0, 0); }), "Floating point overflow");
    // The largest Quantity, so any product with it greater than 1 overflows.
    const Quantity big = std::numeric_limits<Quantity>::max();
    EXPECT_EQ(message([&] { NapiecieKondensatoraRC(2, 0, 1, {1, big, {0, 1}}); }), "Floating point overflow");
    EXPECT_EQ(message([&] { NapiecieRezystoraRC(1, big, 2, 1, {1, 0, {0, 1}}); }), "Floating point overflow");
    EXPECT_EQ(message([&] { NapiecieZrodlaRC(big, big, 1, 0, 1); }), "Floating point overflow");
    // a zero time constant or frequency cannot form psi
    EXPECT_EQ(message([] { deriveRc(1, 0, 1, 0, 0, 1, 1, 0); }), "Floating point division by zero");
    // w*tau underflowing to zero: a period of 1E4000 s with a time constant of 1E-1000 s
    EXPECT_EQ(message([] { deriveRc(1, 1e-1000_x, 1, 0, 0, 1, 1e4000_x, 0); }), "Floating point division by zero");
}

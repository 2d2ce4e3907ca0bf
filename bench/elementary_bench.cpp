// The correctly rounded exp, sin, cos and atan against the C library's long double functions
// (on x86-64 glibc's x87 code), per call: on the arguments of the RC and capacitor presses
// and on random ones. The counter "exact" tells which share of the calls the fast path left
// to the exact path.
#include "common/checked.h"
#include "common/elementary.h"
#include "common/extended.h"
#include "tests/common/hostfloat.h"
#include "transients/closedforms.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

using namespace vorneta;

namespace {

struct Arguments
{
    std::vector<Extended> exponents;  // of exp
    std::vector<Extended> phases;     // of sinCos and sin
};

// The RC press of the press benchmark (T 0.2 s, R 100 ohm, C 1 mF, Uc0 -2 V, U0 3 V, 5 V RMS
// at 10 Hz, 30 degrees): each sample's e^(-t/tau), the sine and cosine of w t + phi - psi and
// the source's sine of w t + phi.
const Arguments &rcArguments()
{
    static const Arguments arguments = [] {
        Arguments a;
        const Real Um = sqrt(Real(2)) * Real(5);
        const RcDerived d =
            deriveRc(Real(0.2_x), Real(100), Real(0.001_x), Real(-2), Real(3), Um, Real(1) / Real(10), Real(30));
        Real t = 0;
        for (int k = 1; k <= 420; ++k) {
            t = t + d.dt;
            a.exponents.push_back((-t / d.tau).value());
            a.phases.push_back((d.omega * t + d.phi - d.psi).value());
            a.phases.push_back((d.omega * t + d.phi).value());
        }
        return a;
    }();
    return arguments;
}

// The capacitor press of the press benchmark (T 1 s, R 1 kohm, C 100 uF): e^(-t/RC).
const std::vector<Extended> &capacitorExponents()
{
    static const std::vector<Extended> exponents = [] {
        std::vector<Extended> out;
        const Quantity dt = Quantity(1) / Quantity(420), rc = Quantity(1000) * 0.0001_x;
        Quantity t = Quantity(0);
        for (int k = 1; k <= 421; ++k) {
            t = t + dt;
            out.push_back(chargingExponent(t, rc));
        }
        return out;
    }();
    return exponents;
}

// 4096 arguments with binades drawn uniformly from 2^lowest to 2^(highest+1), either sign.
std::vector<Extended> randomArguments(int lowest, int highest)
{
    std::mt19937_64 random(static_cast<unsigned>(lowest * 1000 + highest));
    std::vector<Extended> out;
    for (int i = 0; i < 4096; ++i) {
        const int e = lowest + static_cast<int>(random() % static_cast<unsigned>(highest - lowest + 1));
        out.push_back(Extended::fromBits(random() & 1, e + extended::kExponentBias, random() | (1ULL << 63)));
    }
    return out;
}

template <typename Call>
void perCall(benchmark::State &state, const std::vector<Extended> &arguments, Call call)
{
    const std::uint64_t before = elementary::exactPathRuns();
    std::uint64_t calls = 0;
    for (auto _ : state) {
        for (const Extended x : arguments)
            call(x);
        calls += arguments.size();
    }
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["exact"] = static_cast<double>(elementary::exactPathRuns() - before) / static_cast<double>(calls);
}

void ours(benchmark::State &state, const std::vector<Extended> &arguments, int function)
{
    perCall(state, arguments, [function](Extended x) {
        switch (function) {
        case 0: benchmark::DoNotOptimize(elementary::exp(x)); break;
        case 1: benchmark::DoNotOptimize(elementary::sinCos(x)); break;
        case 2: benchmark::DoNotOptimize(elementary::sin(x)); break;
        default: benchmark::DoNotOptimize(elementary::atan(x));
        }
    });
}
void library(benchmark::State &state, const std::vector<Extended> &arguments, int function)
{
    std::vector<long double> values;
    for (const Extended x : arguments)
        values.push_back(toHost(x));
    std::uint64_t calls = 0;
    for (auto _ : state) {
        for (const long double x : values) {
            switch (function) {
            case 0: benchmark::DoNotOptimize(std::exp(x)); break;
            case 1: {
                long double s = 0, c = 0;
                ::sincosl(x, &s, &c);
                benchmark::DoNotOptimize(s);
                benchmark::DoNotOptimize(c);
                break;
            }
            case 2: benchmark::DoNotOptimize(std::sin(x)); break;
            default: benchmark::DoNotOptimize(std::atan(x));
            }
        }
        calls += values.size();
    }
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// exp
BENCHMARK_CAPTURE(ours, ExpRcPress, rcArguments().exponents, 0);
BENCHMARK_CAPTURE(library, ExpRcPress, rcArguments().exponents, 0);
BENCHMARK_CAPTURE(ours, ExpCapacitorPress, capacitorExponents(), 0);
BENCHMARK_CAPTURE(library, ExpCapacitorPress, capacitorExponents(), 0);
BENCHMARK_CAPTURE(ours, ExpRandom, randomArguments(-70, 13), 0);
BENCHMARK_CAPTURE(library, ExpRandom, randomArguments(-70, 13), 0);
// sin and cos
BENCHMARK_CAPTURE(ours, SinCosRcPress, rcArguments().phases, 1);
BENCHMARK_CAPTURE(library, SinCosRcPress, rcArguments().phases, 1);
BENCHMARK_CAPTURE(ours, SinRcPress, rcArguments().phases, 2);
BENCHMARK_CAPTURE(library, SinRcPress, rcArguments().phases, 2);
BENCHMARK_CAPTURE(ours, SinCosRandom, randomArguments(-4, 12), 1);
BENCHMARK_CAPTURE(library, SinCosRandom, randomArguments(-4, 12), 1);
BENCHMARK_CAPTURE(ours, SinCosRandomLarge, randomArguments(13, 62), 1);
BENCHMARK_CAPTURE(library, SinCosRandomLarge, randomArguments(13, 62), 1);
// atan
BENCHMARK_CAPTURE(ours, AtanRandom, randomArguments(-8, 8), 3);
BENCHMARK_CAPTURE(library, AtanRandom, randomArguments(-8, 8), 3);

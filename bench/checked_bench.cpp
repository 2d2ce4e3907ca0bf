#include "tests/common/hostfloat.h"
#include "common/checked.h"

#include <benchmark/benchmark.h>

using namespace vorneta;

static void BM_CheckedExponential(benchmark::State &state)
{
    Real t(0.001_x), tau(0.5_x);
    for (auto _ : state) {
        // the operands opaque to the compiler, which could otherwise form the result once
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(tau);
        Real u = Real(10) * (Real(1) - exp(-t / tau));
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_CheckedExponential);

// The number text on values and texts typical of the program: readings of the slider
// tabs, time constants and the samples of the result tables, edit-box texts.
#include "tests/common/hostfloat.h"
#include "common/numbertext.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace vorneta;

namespace {

// Built once, on first call, as a function-local static; the three benchmarks below share it and
// cycle through its ten values.
const std::vector<Quantity> &typicalValues()
{
    static const std::vector<Quantity> values = {0.0123456_x, 3.3333333333_x, -50.0_x,   1234.5_x, 0.47_x,
                                                 2.2e-6_x,    1.0_x / 3.0_x,  -0.0006_x, 99.96_x,  4.99996_x};
    return values;
}

void BM_FormatGeneral(benchmark::State &state)
{
    const auto &values = typicalValues();
    // Each iteration formats the next value, so the timing is an average over the whole mix rather
    // than one value's cost.
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = formatGeneral(values[i], 4, 2, ',');
        // Keeps the text alive as a used result, so the call that made it cannot be dropped as
        // dead code.
        benchmark::DoNotOptimize(text);
        // Wraps the index without a division: with ten values, i = 9 gives 0 next.
        i = i + 1 == values.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_FormatGeneral);

void BM_DefaultText(benchmark::State &state)
{
    const auto &values = typicalValues();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = defaultText(values[i], ',');
        benchmark::DoNotOptimize(text);
        i = i + 1 == values.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_DefaultText);

void BM_FormatFixed(benchmark::State &state)
{
    const auto &values = typicalValues();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = formatFixed(values[i], 6, 3, ',');
        benchmark::DoNotOptimize(text);
        i = i + 1 == values.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_FormatFixed);

// Magnitudes outside the 128-bit fast path (picofarads, far exponents).
void BM_FormatGeneralFarMagnitudes(benchmark::State &state)
{
    // The array is built once per benchmark run, outside the timed loop, so only the formatting is
    // measured.
    const Quantity values[] = {1e-12_x, 4.7e-15_x, 1e25_x, 1e-300_x};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = formatGeneral(values[i], 15, 0, ',');
        benchmark::DoNotOptimize(text);
        // The modulus must equal the array's count; adding a value without changing it would leave
        // that value unvisited.
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_FormatGeneralFarMagnitudes);

// The ends of the extended range: a press with extreme inputs formats many of these.
void BM_FormatGeneralExtremeMagnitudes(benchmark::State &state)
{
    // These magnitudes lie far beyond a double's range (about 1.8e308), so the literals must keep
    // their exponents in the wider type for the benchmark to measure them at all.
    const Quantity values[] = {1e4000_x, -3.3e-4000_x, 1.18e4932_x, 3.4e-4932_x, 7.7e2500_x, 1e-2500_x};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = formatGeneral(values[i], 15, 0, ',');
        benchmark::DoNotOptimize(text);
        i = (i + 1) % 6;
    }
}
BENCHMARK(BM_FormatGeneralExtremeMagnitudes);

void BM_FormatFixedExtremeMagnitudes(benchmark::State &state)
{
    const Quantity values[] = {1e4000_x, -3.3e-4000_x, 1.18e4932_x, 3.4e-4932_x, 7.7e2500_x, 1e-2500_x};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = formatFixed(values[i], 6, 3, ',');
        benchmark::DoNotOptimize(text);
        i = (i + 1) % 6;
    }
}
BENCHMARK(BM_FormatFixedExtremeMagnitudes);

void BM_ParseQuantity(benchmark::State &state)
{
    // The texts use ',' as their decimal separator, the same character passed as the separator
    // argument.
    const std::string texts[] = {"0,47", "1000", "2,2E-6", "10", "0,5", "-3,25", "4700", "1E-3"};
    std::size_t i = 0;
    for (auto _ : state) {
        Quantity v = parseQuantity(texts[i], ',');
        benchmark::DoNotOptimize(v);
        i = (i + 1) % 8;
    }
}
BENCHMARK(BM_ParseQuantity);

// Texts beyond 19 digits or exponent 27, read through the big integers.
void BM_ParseQuantityLongTexts(benchmark::State &state)
{
    // Each text exceeds 19 significant digits or exponent 27, so none takes the short path that
    // BM_ParseQuantity measures.
    const std::string texts[] = {"0,333333333333333333333333", "1E-40", "6,02214076E23", "1E300"};
    std::size_t i = 0;
    for (auto _ : state) {
        Quantity v = parseQuantity(texts[i], ',');
        benchmark::DoNotOptimize(v);
        i = (i + 1) % 4;
    }
}
BENCHMARK(BM_ParseQuantityLongTexts);

// Far exponents and long texts, down to the denormals.
void BM_ParseQuantityExtremeTexts(benchmark::State &state)
{
    // Static, so the 800- and 400-digit texts are built once and not on every run of the
    // benchmark.
    static const std::string texts[] = {
        "1e-4950",  "1,18973149535723176e4932",       "3,3621031431120935063e-4932",
        "7,7E2500", std::string(800, '7') + "E-4999", "0," + std::string(400, '3') + "E4500"};
    std::size_t i = 0;
    for (auto _ : state) {
        Quantity v = parseQuantity(texts[i], ',');
        benchmark::DoNotOptimize(v);
        // The modulus must equal the count of six texts above.
        i = (i + 1) % 6;
    }
}
BENCHMARK(BM_ParseQuantityExtremeTexts);

}  // namespace

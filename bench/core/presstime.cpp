// The two presses timed in the core alone, for targets without Google Benchmark (the
// WebAssembly build under node): the same inputs as bench/transients_bench.cpp, each press run
// for about a second after a few runs to warm up; prints milliseconds per press.
//   vorneta_presstime [seconds]
#include "transients/capacitorpress.h"
#include "transients/plotframes.h"
#include "transients/plottrace.h"
#include "transients/rcpress.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace vorneta;

namespace {

template <typename Press>
double millisecondsPerPress(Press press, double seconds)
{
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 3; ++i)
        press();
    int runs = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0;
    do {
        press();
        ++runs;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < seconds);
    return elapsed * 1000 / runs;
}

}  // namespace

int main(int argc, char **argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 1.0;
    const auto trace = std::make_unique<PlotTrace>();

    Surface image5 = makeCapacitorSurface();
    TextTable grid1 = makeCapacitorTable();
    CapacitorReadouts capacitorReadouts;
    drawCapacitorFrame(image5);
    writeCapacitorHeadings(grid1);
    const CapacitorInputs capacitor = {"1", "10", "1000", "0,0001"};
    const double capacitorMs = millisecondsPerPress(
        [&] { capacitorPress(capacitor, ',', image5, grid1, capacitorReadouts, trace.get()); }, seconds);

    Surface image7 = makeRcSurface();
    TextTable grid2 = makeRcTable();
    RcReadouts rcReadouts;
    drawRcFrame(image7);
    writeRcHeadings(grid2);
    const RcInputs rc = {"0,2", "100", "0,001", "-2", "3", "5", "10", "30"};
    const double rcMs =
        millisecondsPerPress([&] { rcPress(rc, ',', image7, grid2, rcReadouts, trace.get()); }, seconds);

    std::printf("capacitor press %.3f ms\nRC press %.3f ms\n", capacitorMs, rcMs);
    return 0;
}

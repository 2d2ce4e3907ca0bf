// Whole presses of the two transient tabs in the core: parse, compute, format the samples,
// parse them back (RC), draw some 1,260 lines on the surface.
#include "common/checked.h"
#include "tests/common/hostfloat.h"
#include "common/numbertext.h"
#include "transients/capacitorpress.h"
#include "transients/plotframes.h"
#include "transients/plottrace.h"
#include "transients/rcpress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace vorneta;

static void BM_CapacitorPress(benchmark::State &state)
{
    Surface image5 = makeCapacitorSurface();
    TextTable grid1 = makeCapacitorTable();
    CapacitorReadouts readouts;
    drawCapacitorFrame(image5);
    writeCapacitorHeadings(grid1);
    const CapacitorInputs in = {"1", "10", "1000", "0,0001"};
    for (auto _ : state) {
        capacitorPress(in, ',', image5, grid1, readouts);
        benchmark::DoNotOptimize(image5.bits());
    }
}
BENCHMARK(BM_CapacitorPress)->Unit(benchmark::kMicrosecond);

static void BM_RcPress(benchmark::State &state)
{
    Surface image7 = makeRcSurface();
    TextTable grid2 = makeRcTable();
    RcReadouts readouts;
    drawRcFrame(image7);
    writeRcHeadings(grid2);
    const RcInputs in = {"0,2", "100", "0,001", "-2", "3", "5", "10", "30"};
    for (auto _ : state) {
        rcPress(in, ',', image7, grid2, readouts);
        benchmark::DoNotOptimize(image7.bits());
    }
}
BENCHMARK(BM_RcPress)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------
// The presses against their floors. A floor is a bare loop over what a press cannot do
// without: the same closed forms in plain long double and the same number texts (the
// formats and, for RC, the press's reading back of the table). The ratio benchmarks run a
// press and its floor in turn, so that both meet the same machine; the goal is a press
// within 1.25 of its floor. The presses fill a plot trace, as the tabs' presses always do.

namespace {

// The floors compute in the host's long double (glibc's), as the program once did: a value
// read or written by the number text crosses over as it is held (the x87 format).
long double host(Quantity q)
{
#if VORNETA_EXTENDED_BY_UNIT
    return q.unitValue();
#else
    return toHost(q);
#endif
}
Quantity ours(long double v)
{
#if VORNETA_EXTENDED_BY_UNIT
    return Quantity::unit(v);
#else
    return fromHost(v);
#endif
}

// The capacitor press's 421 samples: voltage, current and charge, three texts a row.
long double capacitorFloor(const CapacitorInputs &in, char sep, std::vector<std::string> &texts)
{
    const long double T = host(parseQuantity(in.czas, sep));
    const long double U = host(parseQuantity(in.napiecie, sep));
    const long double R = host(parseQuantity(in.rezystancja, sep));
    const long double C = host(parseQuantity(in.pojemnosc, sep));
    const long double dt = T / 420;
    long double t = 0;
    long double charge = 0;
    for (int k = 1; k <= 421; ++k) {
        t = t + dt;
        const long double u = (1 - std::exp(-t / (R * C))) * U;
        const long double i = (U - u) / R;
        charge += u * C;
        if (k <= 419) {
            texts[3 * k] = formatFixed(ours(t), 3, 3, sep);
            texts[3 * k + 1] = formatFixed(ours(u), 3, 3, sep);
            texts[3 * k + 2] = formatFixed(ours(i), 3, 6, sep);
        }
    }
    return charge;
}

// The RC press's 420 samples: the three voltages, four texts a row, and the value texts
// read back with their largest magnitude.
long double rcFloor(const RcInputs &in, char sep, std::vector<std::string> &texts)
{
    const long double T = host(parseQuantity(in.czasRC, sep));
    const long double tau = host(parseQuantity(in.rezystancjaRC, sep)) * host(parseQuantity(in.pojemnoscRC, sep));
    const long double Uc0 = host(parseQuantity(in.napPoczRC, sep));
    const long double U0 = host(parseQuantity(in.skladStalaRC, sep));
    const long double Um = std::sqrt(2.0L) * host(parseQuantity(in.skladZmiennaRC, sep));
    const long double Tp = 1 / host(parseQuantity(in.okresRC, sep));
    const long double omega = 2 * host(kPi) / Tp;
    const long double phi = host(parseQuantity(in.katRC, sep)) * (host(kPi) / 180);
    const long double psi = host(kPi) / 2 - std::atan(1 / (omega * tau));
    const long double A = (Uc0 - U0) - Um / std::sqrt(omega * tau * (omega * tau) + 1) * std::sin(phi - psi);
    const long double dt = T / 420;
    long double t = 0;
    for (int k = 1; k <= 420; ++k) {
        t = t + dt;
        const long double uz = U0 + Um * std::sin(omega * t + phi);
        const long double wt = omega * tau;
        const long double divisor = std::sqrt(wt * wt + 1);
        const long double decay = std::exp(-t / tau);
        long double s = 0;
        long double c = 0;
        ::sincosl(omega * t + phi - psi, &s, &c);
        const long double uc = A * decay + U0 + Um / divisor * s;
        const long double ur = -A * decay + Um * omega * tau / divisor * c;
        texts[4 * k] = formatFixed(ours(t), 3, 6, sep);
        texts[4 * k + 1] = formatFixed(ours(uz), 3, 6, sep);
        texts[4 * k + 2] = formatFixed(ours(uc), 3, 6, sep);
        texts[4 * k + 3] = formatFixed(ours(ur), 3, 6, sep);
    }
    long double S = 0;
    for (int k = 1; k <= 420; ++k)
        for (int column = 1; column <= 3; ++column)
            S = std::max(S, std::fabs(host(parseQuantity(texts[4 * k + column], sep))));
    return S;
}

const CapacitorInputs kCapacitorInputs = {"1", "10", "1000", "0,0001"};
const RcInputs kRcInputs = {"0,2", "100", "0,001", "-2", "3", "5", "10", "30"};

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs press and floor in turn (thread CPU time); reports both times per run, the ratio of
// their sums and what the press adds to its floor.
template <typename Press, typename Floor>
void pressOverFloor(benchmark::State &state, Press press, Floor floor)
{
    double pressTime = 0;
    double floorTime = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        press();
        const double between = threadSeconds();
        benchmark::DoNotOptimize(floor());
        floorTime += threadSeconds() - between;
        pressTime += between - start;
    }
    const double runs = double(state.iterations());
    state.counters["press_us"] = pressTime / runs * 1e6;
    state.counters["floor_us"] = floorTime / runs * 1e6;
    state.counters["ratio"] = pressTime / floorTime;
    state.counters["over_floor_us"] = (pressTime - floorTime) / runs * 1e6;
}

}  // namespace

static void BM_CapacitorPressFloor(benchmark::State &state)
{
    std::vector<std::string> texts(3 * 420);
    for (auto _ : state)
        benchmark::DoNotOptimize(capacitorFloor(kCapacitorInputs, ',', texts));
}
BENCHMARK(BM_CapacitorPressFloor)->Unit(benchmark::kMicrosecond);

static void BM_CapacitorPressOverFloor(benchmark::State &state)
{
    Surface image5 = makeCapacitorSurface();
    TextTable grid1 = makeCapacitorTable();
    CapacitorReadouts readouts;
    drawCapacitorFrame(image5);
    writeCapacitorHeadings(grid1);
    const auto trace = std::make_unique<PlotTrace>();  // as the tab keeps one
    std::vector<std::string> texts(3 * 420);
    pressOverFloor(
        state, [&] { capacitorPress(kCapacitorInputs, ',', image5, grid1, readouts, trace.get()); },
        [&] { return capacitorFloor(kCapacitorInputs, ',', texts); });
}
BENCHMARK(BM_CapacitorPressOverFloor)->Unit(benchmark::kMicrosecond);

static void BM_RcPressFloor(benchmark::State &state)
{
    std::vector<std::string> texts(4 * 421);
    for (auto _ : state)
        benchmark::DoNotOptimize(rcFloor(kRcInputs, ',', texts));
}
BENCHMARK(BM_RcPressFloor)->Unit(benchmark::kMicrosecond);

static void BM_RcPressOverFloor(benchmark::State &state)
{
    Surface image7 = makeRcSurface();
    TextTable grid2 = makeRcTable();
    RcReadouts readouts;
    drawRcFrame(image7);
    writeRcHeadings(grid2);
    const auto trace = std::make_unique<PlotTrace>();  // as the tab keeps one
    std::vector<std::string> texts(4 * 421);
    pressOverFloor(
        state, [&] { rcPress(kRcInputs, ',', image7, grid2, readouts, trace.get()); },
        [&] { return rcFloor(kRcInputs, ',', texts); });
}
BENCHMARK(BM_RcPressOverFloor)->Unit(benchmark::kMicrosecond);

// A capacitor press whose curves run 10^18 pixels off the surface (R*C < 0): the lines are
// clipped, so this costs no more than an ordinary press.
static void BM_CapacitorPressFarOff(benchmark::State &state)
{
    Surface image5 = makeCapacitorSurface();
    TextTable grid1 = makeCapacitorTable();
    CapacitorReadouts readouts;
    const CapacitorInputs in = {"37", "1", "-1", "1"};
    for (auto _ : state) {
        capacitorPress(in, ',', image5, grid1, readouts);
        benchmark::DoNotOptimize(image5.bits());
    }
}
BENCHMARK(BM_CapacitorPressFarOff)->Unit(benchmark::kMicrosecond);

// The clearing step alone, after a press has drawn its curves (the press not timed): 351
// white lines of 421 pixels, of which only the blocks painted since are filled.
static void BM_CapacitorPlotPreparation(benchmark::State &state)
{
    Surface image5 = makeCapacitorSurface();
    TextTable grid1 = makeCapacitorTable();
    CapacitorReadouts readouts;
    for (auto _ : state) {
        state.PauseTiming();
        capacitorPress(kCapacitorInputs, ',', image5, grid1, readouts);
        state.ResumeTiming();
        prepareCapacitorPlot(image5);
        benchmark::DoNotOptimize(image5.bits());
    }
}
BENCHMARK(BM_CapacitorPlotPreparation)->Unit(benchmark::kMicrosecond);

static void BM_LineAcrossTheRange(benchmark::State &state)
{
    Surface s = makeRcSurface();
    constexpr Pixel kMax = std::numeric_limits<Pixel>::max();
    for (auto _ : state) {
        s.moveTo(-kMax, -kMax / 2);
        s.lineTo(kMax, kMax / 2 + 1000);
        benchmark::DoNotOptimize(s.bits());
    }
}
BENCHMARK(BM_LineAcrossTheRange);

// ---------------------------------------------------------------------------------------
// The same presses through the tabs: the press, the readout labels, one notification to
// the grid, and (second pair) the plot and the grid painted again as the screen would.

#include "transients/transientlesson.h"
#include "transients/ui/transienttab.h"
#include "transients/ui/resultgrid.h"
#include "transients/ui/surfaceview.h"

#include <QLineEdit>
#include <QPixmap>

namespace {

void fillCapacitorInputs(TransientTab &tab)
{
    // Czas, Napiecie, Rezystancja, pojemnosc
    const char *texts[] = {"1", "10", "1000", "1E-4"};
    for (std::size_t i = 0; i < 4; ++i)
        tab.inputs().at(i)->setText(QString::fromLatin1(texts[i]));
}

void fillRcInputs(TransientTab &tab)
{
    // texts without a separator, so they read the same under any locale
    const char *texts[] = {"2E-1", "100", "1E-3", "-2", "3", "5", "10", "30"};
    for (std::size_t i = 0; i < 8; ++i)
        tab.inputs().at(i)->setText(QString::fromLatin1(texts[i]));
}

}  // namespace

// A press through its tab, and with Arg(1) the repaint it causes: the plot and the grid's
// cells (a press changes neither the grid's heading row nor its scroll bar, which the window
// leaves as they are).
static void BM_CapacitorTabPress(benchmark::State &state)
{
    TransientTab tab{capacitorLesson()};
    tab.resize(777, 509);
    tab.drawActivationFrame();
    tab.writeHeadings();
    fillCapacitorInputs(tab);
    QPixmap screen(777, 509);
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        tab.pressPlot();
        if (paint) {
            tab.plot()->render(&screen, tab.plot()->pos());
            tab.grid()->viewport()->render(&screen, tab.grid()->pos());
        }
    }
}
BENCHMARK(BM_CapacitorTabPress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

static void BM_RcTabPress(benchmark::State &state)
{
    TransientTab tab{rcLesson()};
    tab.resize(777, 509);
    tab.writeHeadings();
    tab.drawActivationFrame();
    fillRcInputs(tab);
    QPixmap screen(777, 509);
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        tab.pressPlot();
        if (paint) {
            tab.plot()->render(&screen, tab.plot()->pos());
            tab.grid()->viewport()->render(&screen, tab.grid()->pos());
        }
    }
}
BENCHMARK(BM_RcTabPress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An RC press whose transient dies out within the first samples: the resistor voltage runs
// through magnitudes down to the extended range's bottom (about 1E-4950) before it is 0.
static void BM_RcPressFastTransient(benchmark::State &state)
{
    Surface image7 = makeRcSurface();
    TextTable grid2 = makeRcTable();
    RcReadouts readouts;
    const RcInputs in = {"1", "1", "1E-5", "0", "10", "0", "1", "0"};
    for (auto _ : state) {
        rcPress(in, ',', image7, grid2, readouts);
        benchmark::DoNotOptimize(image7.bits());
    }
}
BENCHMARK(BM_RcPressFastTransient)->Unit(benchmark::kMicrosecond);

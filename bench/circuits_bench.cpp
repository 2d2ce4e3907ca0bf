// A slider drag runs its handler on every step: the tabs' computations alone, and a slider
// step through the whole handler with its label updates.
#include "tests/common/hostfloat.h"
#include "circuits/kirchhoff.h"
#include "circuits/ohm.h"
#include "circuits/power.h"
#include "circuits/quantities.h"
#include "circuits/ui/kirchhoffcurrenttab.h"
#include "circuits/ui/kirchhoffvoltagetab.h"
#include "circuits/ui/ohmtab.h"
#include "circuits/ui/powertab.h"
#include "tests/common/startquantities.h"

#include <QSlider>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace vorneta;

// Each benchmark starts from the start-up quantities and sets what else it needs, so that none
// depends on the benchmarks run before it.
using vorneta::test::resetQuantities;

namespace {

void BM_OhmComputation(benchmark::State &state)
{
    resetQuantities();
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ohmSliderChanged(OhmSlider::Current, position - 50, ','));
        position = (position + 7) % 101;
    }
}
BENCHMARK(BM_OhmComputation);

void BM_KirchhoffCurrentComputation(benchmark::State &state)
{
    resetQuantities();
    PradJ1Wezel = 3.7_x;
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nodeSliderChanged(NodeSlider::R2, 10 + position, ','));
        position = (position + 7) % 91;
    }
}
BENCHMARK(BM_KirchhoffCurrentComputation);

void BM_KirchhoffVoltageComputation(benchmark::State &state)
{
    resetQuantities();
    NapiecieU1Oczko = 37.1_x;
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loopSliderChanged(LoopSlider::R2, 10 + position, ','));
        position = (position + 7) % 91;
    }
}
BENCHMARK(BM_KirchhoffVoltageComputation);

void BM_PowerComputation(benchmark::State &state)
{
    resetQuantities();
    SemMoc = 7.3_x;
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(powerSliderChanged(PowerSlider::Phase, position, ','));
        position = (position + 7) % 181;
    }
}
BENCHMARK(BM_PowerComputation);

// One slider step as the user makes it: the new position, the change notification, the
// handler through the error guard, and its label texts and sizes; every slider of the four
// tabs, each on its tab in the middle of use: the tab's quantities are those of start-up, then
// each set to an ordinary value of its own, so that every readout the step writes shows a
// number of several digits. The slider then walks its range in steps of 7 positions.

void ohmInUse()
{
    PradOhm = 2.3_x;
    RezystancjaOhm = 4.7_x;
}

void nodeInUse()
{
    PradJ1Wezel = 3.7_x;
    PradJ2Wezel = -1.2_x;
    RezystancjaR1Wezel = 2.2_x;
    RezystancjaR2Wezel = 4.7_x;
    RezystancjaR3Wezel = 6.8_x;
}

void loopInUse()
{
    NapiecieU1Oczko = 37.1_x;
    NapiecieU2Oczko = -12.5_x;
    RezystancjaR1Oczko = 2.2_x;
    RezystancjaR2Oczko = 4.7_x;
    RezystancjaR3Oczko = 6.8_x;
}

void powerInUse()
{
    SemMoc = 7.3_x;
    ImpedancjaMoc = 4.7_x;
    KatMoc = 30.0_x;
}

template <typename Tab>
std::unique_ptr<QWidget> make()
{
    return std::make_unique<Tab>();
}

struct SliderCase
{
    const char *name;  // the benchmark's, after the tab and what the slider sets
    const char *slider;
    std::unique_ptr<QWidget> (*makeTab)();
    void (*inUse)();
};

const SliderCase kSliders[] = {
    {"Ohm/I", "TrackBar1", make<OhmTab>, ohmInUse},
    {"Ohm/R", "TrackBar2", make<OhmTab>, ohmInUse},
    {"KirchhoffCurrent/J1", "TrackBar3", make<KirchhoffCurrentTab>, nodeInUse},
    {"KirchhoffCurrent/J2", "TrackBar4", make<KirchhoffCurrentTab>, nodeInUse},
    {"KirchhoffCurrent/R1", "TrackBar5", make<KirchhoffCurrentTab>, nodeInUse},
    {"KirchhoffCurrent/R2", "TrackBar6", make<KirchhoffCurrentTab>, nodeInUse},
    {"KirchhoffCurrent/R3", "TrackBar7", make<KirchhoffCurrentTab>, nodeInUse},
    {"KirchhoffVoltage/U1", "TrackBar10", make<KirchhoffVoltageTab>, loopInUse},
    {"KirchhoffVoltage/U2", "TrackBar11", make<KirchhoffVoltageTab>, loopInUse},
    {"KirchhoffVoltage/R1", "TrackBar12", make<KirchhoffVoltageTab>, loopInUse},
    {"KirchhoffVoltage/R2", "TrackBar13", make<KirchhoffVoltageTab>, loopInUse},
    {"KirchhoffVoltage/R3", "TrackBar14", make<KirchhoffVoltageTab>, loopInUse},
    {"Power/E", "TrackBar8", make<PowerTab>, powerInUse},
    {"Power/Z", "TrackBar9", make<PowerTab>, powerInUse},
    {"Power/phase", "TrackBar15", make<PowerTab>, powerInUse},
};

void sliderSteps(benchmark::State &state, const SliderCase &c)
{
    resetQuantities();
    c.inUse();
    const std::unique_ptr<QWidget> tab = c.makeTab();
    auto *slider = tab->findChild<QSlider *>(QString::fromLatin1(c.slider));
    if (!slider) {
        state.SkipWithError("no such slider on the tab");
        return;
    }
    const int span = slider->maximum() - slider->minimum() + 1;
    int step = 0;
    for (auto _ : state) {
        slider->setValue(slider->minimum() + step);
        step = (step + 7) % span;
    }
}

const bool kSliderStepsRegistered = [] {
    for (const SliderCase &c : kSliders)
        benchmark::RegisterBenchmark((std::string("BM_SliderStep/") + c.name).c_str(), sliderSteps, c);
    return true;
}();

}  // namespace

// A slider drag runs its handler on every step: the tabs' computations alone, and a slider
// step through the whole handler with its label updates.
#include "tests/common/hostfloat.h"
#include "circuits/kirchhoff.h"
#include "circuits/ohm.h"
#include "circuits/power.h"
#include "circuits/ui/slidertab.h"

#include <QSlider>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace vorneta;

// Each benchmark starts from its tab's start state and sets what else it needs.

namespace {

void BM_OhmComputation(benchmark::State &state)
{
    SliderSession tab(ohmLesson());
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tab.move(OhmSlider::Current, position - 50, ','));
        position = (position + 7) % 101;
    }
}
BENCHMARK(BM_OhmComputation);

void BM_KirchhoffCurrentComputation(benchmark::State &state)
{
    SliderSession tab(kirchhoffCurrentLesson());
    tab.move(NodeSlider::J1, 37, ',');
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tab.move(NodeSlider::R2, 10 + position, ','));
        position = (position + 7) % 91;
    }
}
BENCHMARK(BM_KirchhoffCurrentComputation);

void BM_KirchhoffVoltageComputation(benchmark::State &state)
{
    SliderSession tab(kirchhoffVoltageLesson());
    tab.move(LoopSlider::U1, 371, ',');
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tab.move(LoopSlider::R2, 10 + position, ','));
        position = (position + 7) % 91;
    }
}
BENCHMARK(BM_KirchhoffVoltageComputation);

void BM_PowerComputation(benchmark::State &state)
{
    SliderSession tab(powerLesson());
    tab.move(PowerSlider::Emf, 73, ',');
    int position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tab.move(PowerSlider::Phase, position, ','));
        position = (position + 7) % 181;
    }
}
BENCHMARK(BM_PowerComputation);

// One slider step as the user makes it: the new position, the change notification, the
// handler through the error guard, and its label texts and sizes; every slider of the four
// tabs, each on its tab in the middle of use: the tab's quantities are those of start-up, then
// each set to an ordinary value of its own, so that every readout the step writes shows a
// number of several digits. The slider then walks its range in steps of 7 positions.

// The positions of a tab's sliders in the middle of use, in the order of its sliders.
const std::vector<int> kOhmInUse = {23, 47};
const std::vector<int> kNodeInUse = {37, -12, 22, 47, 68};
const std::vector<int> kLoopInUse = {371, -125, 22, 47, 68};
const std::vector<int> kPowerInUse = {73, 47, 30};

struct SliderCase
{
    const char *name;  // the benchmark's, after the tab and what the slider sets
    const char *slider;
    const SliderLesson &(*lesson)();
    const std::vector<int> &inUse;
};

const SliderCase kSliders[] = {
    {"Ohm/I", "TrackBar1", ohmLesson, kOhmInUse},
    {"Ohm/R", "TrackBar2", ohmLesson, kOhmInUse},
    {"KirchhoffCurrent/J1", "TrackBar3", kirchhoffCurrentLesson, kNodeInUse},
    {"KirchhoffCurrent/J2", "TrackBar4", kirchhoffCurrentLesson, kNodeInUse},
    {"KirchhoffCurrent/R1", "TrackBar5", kirchhoffCurrentLesson, kNodeInUse},
    {"KirchhoffCurrent/R2", "TrackBar6", kirchhoffCurrentLesson, kNodeInUse},
    {"KirchhoffCurrent/R3", "TrackBar7", kirchhoffCurrentLesson, kNodeInUse},
    {"KirchhoffVoltage/U1", "TrackBar10", kirchhoffVoltageLesson, kLoopInUse},
    {"KirchhoffVoltage/U2", "TrackBar11", kirchhoffVoltageLesson, kLoopInUse},
    {"KirchhoffVoltage/R1", "TrackBar12", kirchhoffVoltageLesson, kLoopInUse},
    {"KirchhoffVoltage/R2", "TrackBar13", kirchhoffVoltageLesson, kLoopInUse},
    {"KirchhoffVoltage/R3", "TrackBar14", kirchhoffVoltageLesson, kLoopInUse},
    {"Power/E", "TrackBar8", powerLesson, kPowerInUse},
    {"Power/Z", "TrackBar9", powerLesson, kPowerInUse},
    {"Power/phase", "TrackBar15", powerLesson, kPowerInUse},
};

void sliderSteps(benchmark::State &state, const SliderCase &c)
{
    const auto tab = std::make_unique<SliderTab>(c.lesson());
    const QList<QSlider *> sliders = tab->findChildren<QSlider *>();
    for (std::size_t i = 0; i < c.inUse.size(); ++i)
        sliders.at(i)->setValue(c.inUse[i]);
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

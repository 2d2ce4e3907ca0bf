#pragma once

#include "common/lessonmodel.h"

namespace vorneta {

// "Prawo Ohma": a current source drives I through a resistor R; the voltmeter shows U = R * I.
// The sliders, in the order of the tab's state: the current I (TrackBar1, readout Label3) and the
// resistance R (TrackBar2, Label4). Each step rewrites the voltage U (Label5).
enum class OhmSlider { Current, Resistance };

const SliderLesson &ohmLesson();

}  // namespace vorneta

#pragma once

#include "common/lessonmodel.h"

namespace vorneta {

// "Pomiar mocy": a source of electromotive force E feeds a load of impedance Z with the
// phase shift phi between voltage and current. The meters show the current E / Z, the
// apparent power S = E * E / Z, the reactive power S sin(phi) and the active power S cos(phi).
// The sliders with their readouts: E (TrackBar8, tenths of a volt, Label46), Z (TrackBar9,
// tenths of an ohm, Label47), phi (TrackBar15, whole degrees, Label84). Each step rewrites the
// current (Label48), S (Label49), Q (Label85) and P (Label86).
enum class PowerSlider { Emf, Impedance, Phase };

const SliderLesson &powerLesson();

}  // namespace vorneta

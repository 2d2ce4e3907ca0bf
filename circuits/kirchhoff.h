#pragma once

#include "common/lessonmodel.h"

namespace vorneta {

// "I prawo Kirchhoffa": two current sources J1, J2 feed three resistors R1, R2, R3 in
// parallel; the branch ammeters show I_k = U / R_k with U = (J1 + J2) * Rp.
// The sliders, in the order of the tab's state, with their readouts: J1 (TrackBar3, Label16),
// J2 (TrackBar4, Label18), R1 (TrackBar5, Label22), R2 (TrackBar6, Label23), R3 (TrackBar7,
// Label24). Each step rewrites the currents through R1, R2, R3 (Label37, Label38, Label39).
enum class NodeSlider { J1, J2, R1, R2, R3 };

const SliderLesson &kirchhoffCurrentLesson();

// "II prawo Kirchhoffa": two voltage sources U1, U2 and three resistors R1, R2, R3 in
// series; the voltmeters show the drops R_k * I with I = (U1 + U2) / (R1 + R2 + R3).
// The sliders with their readouts: U1 (TrackBar10, Label72), U2 (TrackBar11, Label73), R1
// (TrackBar12, Label77), R2 (TrackBar13, Label78), R3 (TrackBar14, Label79). Each step rewrites
// the drops across R1, R2, R3 (Label74, Label76, Label75).
enum class LoopSlider { U1, U2, R1, R2, R3 };

const SliderLesson &kirchhoffVoltageLesson();

}  // namespace vorneta

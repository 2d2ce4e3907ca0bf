#pragma once

#include "common/lessonmodel.h"

#include <array>

namespace vorneta {

// The slider tabs in the order the window shows them: Ohm's law, Kirchhoff's current and
// voltage laws, power measurement.
const std::array<const SliderLesson *, 4> &sliderLessons();

}  // namespace vorneta

/*
 * Gathers the four slider lessons into one fixed array in the window's tab order.
 */
#include "circuits/lessons.h"

#include "circuits/kirchhoff.h"
#include "circuits/ohm.h"
#include "circuits/power.h"

namespace vorneta {

const std::array<const SliderLesson *, 4> &sliderLessons()
{
    // Built on first call; each pointer refers to a lesson's function-local static, so all four
    // stay valid.
    static const std::array<const SliderLesson *, 4> lessons{&ohmLesson(), &kirchhoffCurrentLesson(),
                                                             &kirchhoffVoltageLesson(), &powerLesson()};
    return lessons;
}

}  // namespace vorneta

/*
 * Turns a slider's integer position into its quantity and the readout text of that stored value.
 */
#include "circuits/sliders.h"

#include "common/checked.h"
#include "common/numbertext.h"

namespace vorneta {

Quantity sliderValue(int position, SliderScale scale)
{
    const Real value(position);
    // Tenths: position 25 gives 2.5; Whole keeps 25.
    return scale == SliderScale::Tenths ? (value / Real(10)).value() : value.value();
}

std::string storeSetting(Quantity &quantity, int position, char separator, SliderScale scale)
{
    quantity = sliderValue(position, scale);
    return defaultText(quantity, separator);
}

}  // namespace vorneta

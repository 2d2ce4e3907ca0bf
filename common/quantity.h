#pragma once

#include "common/extended.h"

#include <cstdint>

namespace vorneta {

// Every electrical value is held and computed as an 80-bit extended real (common/extended.h).
using Quantity = Extended;

// A pixel coordinate on a drawing surface, as produced by pixel rounding.
using Pixel = std::int64_t;

}  // namespace vorneta

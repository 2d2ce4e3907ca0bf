/*
 * Colours packed as 0xRRGGBB integers, with a few named constants; kGreen is half-intensity green
 * and kLime is full green.
 */
#pragma once

#include <cstdint>

namespace vorneta {

// A colour as 0xRRGGBB.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlue = 0x0000FF;
inline constexpr Colour kRed = 0xFF0000;
inline constexpr Colour kGreen = 0x008000;
inline constexpr Colour kLime = 0x00FF00;

}  // namespace vorneta

#pragma once
// The full-square plot: 1001 x 1001 samples over (-1, 1) x (-1, 1), six colours.

#include <cstdint>

#include "common/colored_point.hpp"
#include "common/escape_count.hpp"

namespace vemra3 {

inline constexpr char windowTitle[] = "Hello World";
inline constexpr std::int32_t iterationLimit = 40;
inline constexpr StopRule stopRule = StopRule::greaterThan;

// Counts run from 0 to 41: 41 for a z still inside the radius once the count passes 40.
std::int32_t pointCount(float x, float y);
Color3 pointColor(float x, float y);
void display();

}  // namespace vemra3

#pragma once
// The first-quadrant plot: 100 x 100 samples from 0.01 to just above 1, six colours.

#include <cstdint>

#include "common/colored_point.hpp"
#include "common/escape_count.hpp"
#include "common/sample_range.hpp"

namespace vemra2 {

inline constexpr char windowTitle[] = "Hello World";
inline constexpr std::int32_t iterationLimit = 30;
inline constexpr StopRule stopRule = StopRule::greaterThan;

// sampleRange(0.01, 0.02, 1.0): 100 values, the last 1.0000031 [0x3F80001A] just outside the view.
SampleRange axis();

std::int32_t pointCount(float x, float y);
Color3 pointColor(float x, float y);
void display();

}  // namespace vemra2

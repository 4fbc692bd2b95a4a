#pragma once
// vemra2's row of the table: "Hello World", c = 0.51 - 0.2i, 100 x 100 samples over the first
// quadrant from 0.01 to just above 1, the count stopping once it is greater than 30, six colors
// by count mod 6.

#include <cstdint>

#include "common/colored_point.hpp"
#include "common/complex.hpp"
#include "common/escape_count.hpp"
#include "common/sample_range.hpp"
#include "common/six_color_palette.hpp"

namespace vemra2 {

inline constexpr char windowTitle[] = "Hello World";
// 0.51 - 0.2i [0x3F028F5C, 0xBE4CCCCD], the imaginary part the exact negation of the single 0.2.
inline constexpr Complex juliaConstant{0.51f, -0.2f};
// Both axes: 100 values from 0.01, the last 1.0000031 [0x3F80001A] just outside the view.
constexpr SampleRange axis() { return sampleRange(0.01f, 0.02f, 1.0f); }
inline constexpr std::int32_t iterationLimit = 30;
inline constexpr StopRule stopRule = StopRule::greaterThan;
using sixColor::colorD;

std::int32_t pointCount(float x, float y);
Color3 pointColor(float x, float y);
void display();

}  // namespace vemra2

#pragma once
// vemra3's row of the table: "Hello World", c = 0.51 - 0.2i, 1001 x 1001 samples over (-1, 1) x
// (-1, 1), the count stopping once it is greater than 40, six colors by count mod 6.

#include <cstdint>

#include "common/colored_point.hpp"
#include "common/complex.hpp"
#include "common/escape_count.hpp"
#include "common/full_square_axis.hpp"
#include "common/kept_axis.hpp"
#include "common/six_color_palette.hpp"

namespace vemra3 {

inline constexpr char windowTitle[] = "Hello World";
// 0.51 - 0.2i [0x3F028F5C, 0xBE4CCCCD], the imaginary part the exact negation of the single 0.2.
inline constexpr Complex juliaConstant{0.51f, -0.2f};
// Both axes: the 1001 values of fullSquareAxis, two walks of one definition. The outer one (x)
// is computed as the walk over x reaches it; the inner one (y) as the first row walks it, and
// then kept for every later x.
inline constexpr auto outerAxis = fullSquareAxis;
inline KeptAxis<FullSquareAxis> innerAxis() { return keptAxis(fullSquareAxis()); }
inline constexpr std::int32_t iterationLimit = 40;
inline constexpr StopRule stopRule = StopRule::greaterThan;
using sixColor::colorD;

// Counts run from 0 to 41: 41 for a z still inside the radius once the count passes 40. Inline,
// so that vemra3's and vemra4's point colors each compute it in place and vemra4 links nothing of
// vemra3.
inline std::int32_t pointCount(float x, float y) {
  return escapeCount<stopRule, iterationLimit>(juliaConstant, startPoint(x, y), 0);
}
Color3 pointColor(float x, float y);
void display();

}  // namespace vemra3

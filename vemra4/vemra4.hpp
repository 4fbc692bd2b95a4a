#pragma once
// vemra4's row of the table: vemra3's title, constant, axes, limit and stop rule, and so vemra3's
// counts, count for count; twenty colors by count mod 20.

#include "common/colored_point.hpp"
#include "vemra3/vemra3.hpp"
#include "vemra4/twenty_color_palette.hpp"

namespace vemra4 {

using twentyColor::colorD;
using vemra3::innerAxis;
using vemra3::iterationLimit;
using vemra3::juliaConstant;
using vemra3::outerAxis;
using vemra3::pointCount;
using vemra3::stopRule;
using vemra3::windowTitle;

Color3 pointColor(float x, float y);
void display();

}  // namespace vemra4

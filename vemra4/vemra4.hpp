#pragma once
// vemra3's plot, count for count, in twenty colours.

#include "common/colored_point.hpp"

namespace vemra4 {

Color3 pointColor(float x, float y);
void display();

}  // namespace vemra4

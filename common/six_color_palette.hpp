#pragma once

#include <cstdint>

#include "colored_point.hpp"

namespace sixColor {

// Red, green, blue, yellow, magenta, cyan by count mod 6; counts are never negative.
Color3 colorD(std::int32_t count);

}  // namespace sixColor

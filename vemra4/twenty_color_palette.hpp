#pragma once

#include <cstdint>

#include "common/colored_point.hpp"

namespace twentyColor {

// Black, nine blues rising in tenths, nine violets with red rising, magenta: by count mod 20.
Color3 colorD(std::int32_t count);

}  // namespace twentyColor

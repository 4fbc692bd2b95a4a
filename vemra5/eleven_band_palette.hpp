#pragma once

#include <cstdint>

#include "common/colored_point.hpp"

namespace elevenBand {

// The divisor of the count: vemra5's iteration limit, which vemra5 checks against it.
inline constexpr std::int32_t period = 40;

// Black for residue 0 of count mod the period, then ten bands of rising bounds: blues, violets
// towards magenta, pink, orange, yellow and a last yellow-green band of three residues.
Color3 colorD(std::int32_t count);

}  // namespace elevenBand

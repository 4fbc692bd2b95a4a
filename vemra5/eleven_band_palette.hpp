#pragma once

#include <cstdint>

#include "common/colored_point.hpp"

namespace elevenBand {

// Black for residue 0 of count mod vemra5's iteration limit, then ten bands of rising bounds:
// blues, violets towards magenta, pink, orange, yellow and a last yellow-green band of three
// residues.
Color3 colorD(std::int32_t count);

}  // namespace elevenBand

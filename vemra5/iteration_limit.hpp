#pragma once

#include <cstdint>

namespace vemra5 {

// Where the at-least stop rule ends the count, and the divisor of the eleven-band palette: one
// constant for both, so that a point still inside the radius at the limit is black, as count 0 is.
inline constexpr std::int32_t iterationLimit = 40;

}  // namespace vemra5

#pragma once

#include <array>
#include <cstdint>

#include "common/colored_point.hpp"
#include "tests/support/bits.hpp"

// A color as the bit patterns of its components, red first: the arguments a recorded glColor3f
// holds.
using ColorBits = std::array<std::uint32_t, 3>;

inline ColorBits colorBits(Color3 color) { return {bits(color.r), bits(color.g), bits(color.b)}; }

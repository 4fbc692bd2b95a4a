#pragma once

#include <cstdint>

// vemra3's count of (x, y) with the modulus sqrt(x*x + y*y) in place of magnitude: the loop the
// exact count is measured against.
std::int32_t plainPointCount(float x, float y);

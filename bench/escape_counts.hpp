#pragma once
// The two counts the escape benchmark compares, compiled apart from it: each is called once a
// point, as a paint calls its point color, and neither is inlined into the loop that times it.

#include <cstdint>

// vemra3's count of (x, y).
std::int32_t exactPointCount(float x, float y);

// The same count with the modulus sqrt(x*x + y*y) in place of magnitude: the loop the exact count
// is measured against.
std::int32_t plainPointCount(float x, float y);

/*
 * The plain-modulus escape walk, with its stop written as n > iterationLimit.
 */
#include "bench/plain_escape.hpp"

#include <cmath>

#include "common/escape_count.hpp"
#include "vemra3/vemra3.hpp"

std::int32_t plainPointCount(float x, float y) {
  Complex z = startPoint(x, y);
  std::int32_t n = 0;
  while (!(std::sqrt(z.re * z.re + z.im * z.im) >= escapeRadius)) {
    // So a walk that never escapes returns iterationLimit + 1.
    if (n > vemra3::iterationLimit) break;
    z = z * z + vemra3::juliaConstant;
    ++n;
  }
  return n;
}

/*
 * The escape benchmark's two counts: vemra3's own, and the same walk with the plain sqrt modulus
 * as its escape test.
 */
#include "bench/escape_counts.hpp"

#include <cmath>

#include "common/escape_count.hpp"
#include "vemra3/vemra3.hpp"

std::int32_t exactPointCount(float x, float y) { return vemra3::pointCount(x, y); }

std::int32_t plainPointCount(float x, float y) {
  Complex z = startPoint(x, y);
  std::int32_t n = 0;
  // A NaN modulus fails this test and runs on to the stop rule.
  while (!(std::sqrt(sumOfSquares(z)) >= escapeRadius)) {
    if (stopped<vemra3::stopRule, vemra3::iterationLimit>(n)) break;
    z = z * z + vemra3::juliaConstant;
    ++n;
  }
  return n;
}

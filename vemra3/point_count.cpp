/*
 * Counts a sample point's iterations under vemra3's constant, stop rule and limit.
 */
#include "vemra3/vemra3.hpp"

namespace vemra3 {

std::int32_t pointCount(float x, float y) {
  return escapeCount<stopRule, iterationLimit>(juliaConstant, startPoint(x, y), 0);
}

}  // namespace vemra3

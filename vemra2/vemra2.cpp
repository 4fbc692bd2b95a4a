#include "vemra2/vemra2.hpp"

#include "common/point_display.hpp"

namespace vemra2 {

std::int32_t pointCount(float x, float y) {
  return escapeCount<stopRule, iterationLimit>(juliaConstant, startPoint(x, y), 0);
}

Color3 pointColor(float x, float y) { return colorD(pointCount(x, y)); }

void display() {
  static PointList points;
  // The inner axis is a lazy range: each x walks it afresh from 0.01.
  displayPoints(points, axis, axis, pointColor);
}

}  // namespace vemra2

#include "vemra3/vemra3.hpp"

#include "common/point_display.hpp"

namespace vemra3 {

std::int32_t pointCount(float x, float y) {
  return escapeCount<stopRule, iterationLimit>(juliaConstant, startPoint(x, y), 0);
}

Color3 pointColor(float x, float y) { return colorD(pointCount(x, y)); }

void display() {
  static PointList points;
  displayPoints(points, outerAxis, innerAxis, pointColor);
}

}  // namespace vemra3

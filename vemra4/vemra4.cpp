/*
 * Colors each sample of vemra3's grid by vemra3's count, mod 20 into twenty colors.
 */
#include "vemra4/vemra4.hpp"

#include "common/point_display.hpp"

namespace vemra4 {

Color3 pointColor(float x, float y) { return colorD(pointCount(x, y)); }

void display() {
  static PointList points;
  displayPoints(points, outerAxis, innerAxis, pointColor);
}

}  // namespace vemra4

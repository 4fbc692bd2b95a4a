/*
 * Colors each sample by its count mod 6 and paints the 1001 x 1001 grid.
 */
#include "vemra3/vemra3.hpp"

#include "common/point_display.hpp"

namespace vemra3 {

Color3 pointColor(float x, float y) { return colorD(pointCount(x, y)); }

void display() {
  static PointList points;
  displayPoints(points, outerAxis, innerAxis, pointColor);
}

}  // namespace vemra3

#include "vemra4/vemra4.hpp"

#include "common/full_square_axis.hpp"
#include "common/point_display.hpp"
#include "vemra3/vemra3.hpp"
#include "vemra4/twenty_color_palette.hpp"

namespace vemra4 {

Color3 pointColor(float x, float y) { return twentyColor::colorD(vemra3::pointCount(x, y)); }

void display() {
  static PointList points;
  displayPoints(points, fullSquareAxis, fullSquareAxis, pointColor);
}

}  // namespace vemra4

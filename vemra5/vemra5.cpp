#include "vemra5/vemra5.hpp"

#include <stdexcept>
#include <utility>

#include "common/point_display.hpp"
#include "vemra5/read_single.hpp"

namespace vemra5 {

namespace {

constexpr char notANumberMessage[] = "the text could not be read as a number";

float numberOf(const std::u32string& line) {
  const std::optional<float> value = readSingle(line);
  if (!value) throw std::runtime_error(notANumberMessage);
  return *value;
}

LazyConstant heldConstant;

}  // namespace

Complex constantOf(LazyConstant& constant) {
  if (!constant.value) {
    const float realPartInput = numberOf(constant.lines.realPartLine);
    const float imagePartInput = numberOf(constant.lines.imagePartLine);
    constant.value = Complex{realPartInput, imagePartInput};
  }
  return *constant.value;
}

void holdConsoleLines(ConsoleLines lines) { heldConstant = {std::move(lines), std::nullopt}; }

Complex juliaConstant() { return constantOf(heldConstant); }

std::int32_t pointCount(Complex c, float x, float y) {
  return escapeCount<stopRule, iterationLimit>(c, startPoint(x, y), 0);
}

// Every start value of the axes lies inside the radius, so the first point's iteration needs the
// constant at its first step: asking for it here converts the lines at that same moment.
Color3 pointColor(float x, float y) { return colorD(pointCount(juliaConstant(), x, y)); }

void display() {
  static PointList points;
  displayPoints(points, sampleRangeX, sampleRangeY, pointColor);
}

}  // namespace vemra5

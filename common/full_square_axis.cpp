#include "full_square_axis.hpp"

#include <algorithm>
#include <iterator>

#include "sample_range.hpp"

std::vector<float> fullSquareAxis() {
  std::vector<float> axis;
  axis.reserve(1001);
  std::ranges::copy(sampleRange(0.002f, 0.004f, 1.0f), std::back_inserter(axis));
  // The falling half from the exact negations of the same three constants.
  std::ranges::copy(sampleRange(-0.002f, -0.004f, -1.0f), std::back_inserter(axis));
  axis.push_back(0.0f);
  return axis;
}

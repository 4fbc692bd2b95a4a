#pragma once
// A plot's sample grid walked as the programs walk it: x from the outer axis, y from the inner one.

#include <cstdint>
#include <vector>

#include "common/full_square_axis.hpp"

// The values of an axis (a SampleRange, or any range of floats) in order.
template <class Axis>
std::vector<float> axisValues(const Axis& axis) {
  std::vector<float> values;
  for (const float value : axis) values.push_back(value);
  return values;
}

// count(x, y) of every point, in list order.
template <class OuterAxis, class InnerAxis, class Count>
std::vector<std::int32_t> plotCounts(const OuterAxis& outer, const InnerAxis& inner, Count count) {
  std::vector<std::int32_t> counts;
  for (const float x : outer) {
    for (const float y : inner) counts.push_back(count(x, y));
  }
  return counts;
}

// fullSquareAxis() walked once for every test of the process.
inline const std::vector<float>& cachedFullSquareAxis() {
  static const std::vector<float> values = axisValues(fullSquareAxis());
  return values;
}

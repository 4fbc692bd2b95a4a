#pragma once
// The counts of the 1001 x 1001 plot of 0.51 - 0.2i under the greater-than-40 stop, in list order,
// computed once for every test of this process.

#include <cstdint>
#include <vector>

#include "tests/support/plot_grid.hpp"
#include "vemra3/vemra3.hpp"

inline const std::vector<std::int32_t>& fullSquareCounts() {
  static const std::vector<std::int32_t> counts =
      plotCounts(cachedFullSquareAxis(), cachedFullSquareAxis(), vemra3::pointCount);
  return counts;
}

// The list index of (-x, -y) for the point at index i: each half of the axis negates the other.
inline std::size_t negatedIndex(std::size_t index) {
  const auto opposite = [](std::size_t k) { return k == 1000 ? k : (k + 500) % 1000; };
  return opposite(index / 1001) * 1001 + opposite(index % 1001);
}

/*
 * Works out which colors each pixel may show once a plot's points are drawn, then judges a
 * captured Picture against that. possibleColors gives each pixel a bit mask over a color table
 * whose index 0 is black, and also records the nominal color that exact coordinates give.
 * judgePicture maps each observed pixel to a table index with matchColor and counts the wrong,
 * uncertain and tolerance pixels.
 */
#include "tests/e2e/point_coverage.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// Colors keep the order in which they are first met. The cap of 64 matches the bits of the
// uint64_t masks, because index 64 would shift past them.
std::size_t colorIndex(std::vector<Color3>& colors, Color3 color) {
  for (std::size_t i = 0; i < colors.size(); ++i) {
    if (colors[i].r == color.r && colors[i].g == color.g && colors[i].b == color.b) return i;
  }
  if (colors.size() == 64) throw std::runtime_error("more than 64 colors in one plot");
  colors.push_back(color);
  return colors.size() - 1;
}

// The pixels one coordinate may land in: [first, last], the same pixel when it is certain.
struct Span {
  long first;
  long last;
};

// For example, coordinate 0.5 at size 800 gives 1.5 * 400 = 600.0. With a tolerance of 1/32 that
// is floor(599.97) = 599 to floor(600.03) = 600, so the span is [599, 600] and the point is
// uncertain.
Span pixelSpan(float coordinate, int size, double tolerance) {
  // Exact in double: a single has 24 significant bits and half a window size a few more.
  const double window = (static_cast<double>(coordinate) + 1.0) * (size / 2.0);
  return {static_cast<long>(std::floor(window - tolerance)),
          static_cast<long>(std::floor(window + tolerance))};
}

// For example, 1.0 gives 255 and 0.5 gives 128, because lround rounds 127.5 away from zero.
int component8(float c) { return static_cast<int>(std::lround(static_cast<double>(c) * 255.0)); }

}  // namespace

PossibleColors possibleColors(const std::vector<PlotPoint>& points, int width, int height,
                              double tolerance) {
  PossibleColors result;
  result.width = width;
  result.height = height;
  result.colors = {{0.0f, 0.0f, 0.0f}};
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Every pixel starts as possibly black only (bit 0), with black as its nominal color.
  result.allowed.assign(pixelCount, 1);
  result.nominal.assign(pixelCount, 0);
  // Points count rows from the bottom and Picture from the top: at height 800, row 0 from the
  // bottom is stored as row 799.
  auto pixel = [&](long column, long rowFromBottom) {
    return static_cast<std::size_t>(height - 1 - rowFromBottom) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(column);
  };
  for (const PlotPoint& point : points) {
    const std::size_t color = colorIndex(result.colors, point.color);
    const Span columns = pixelSpan(point.x, width, tolerance);
    const Span rows = pixelSpan(point.y, height, tolerance);
    const Span exactColumn = pixelSpan(point.x, width, 0.0);
    const Span exactRow = pixelSpan(point.y, height, 0.0);
    // A later point overwrites an earlier one here, as it does in drawing; a point outside the
    // window sets nothing.
    if (exactColumn.first >= 0 && exactColumn.first < width && exactRow.first >= 0 &&
        exactRow.first < height) {
      result.nominal[pixel(exactColumn.first, exactRow.first)] = static_cast<std::uint8_t>(color);
    }
    // A point certain to land in one pixel covers whatever was possible there, so the mask becomes
    // its color alone. An uncertain point only adds its color, since what lay beneath may remain.
    const bool certain = columns.first == columns.last && rows.first == rows.last;
    for (long column = columns.first; column <= columns.last; ++column) {
      for (long row = rows.first; row <= rows.last; ++row) {
        if (column < 0 || column >= width || row < 0 || row >= height) continue;
        std::uint64_t& allowed = result.allowed[pixel(column, row)];
        allowed = (certain ? 0 : allowed) | (std::uint64_t{1} << color);
      }
    }
  }
  // Colors more than 2 apart in some component keep matchColor's ±1 windows apart, so no pixel
  // matches two colors.
  for (std::size_t i = 0; i < result.colors.size(); ++i) {
    for (std::size_t j = i + 1; j < result.colors.size(); ++j) {
      const Color3 a = result.colors[i], b = result.colors[j];
      if (std::abs(component8(a.r) - component8(b.r)) <= 2 &&
          std::abs(component8(a.g) - component8(b.g)) <= 2 &&
          std::abs(component8(a.b) - component8(b.b)) <= 2) {
        throw std::runtime_error("two colors of the plot are indistinguishable in 8 bits");
      }
    }
  }
  return result;
}

int matchColor(Rgb8 observed, const std::vector<Color3>& colors) {
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const Color3 c = colors[i];
    if (std::abs(observed.r - component8(c.r)) <= 1 &&
        std::abs(observed.g - component8(c.g)) <= 1 &&
        std::abs(observed.b - component8(c.b)) <= 1) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

PictureVerdict judgePicture(const Picture& picture, const PossibleColors& possible) {
  // allowed and nominal are indexed by the same position as pixels.
  if (picture.width != possible.width || picture.height != possible.height) {
    throw std::runtime_error("the picture and the expectation differ in size");
  }
  PictureVerdict verdict;
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const std::size_t at =
          static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width) +
          static_cast<std::size_t>(column);
      const Rgb8 observed = picture.pixels[at];
      const int color = matchColor(observed, possible.colors);
      const std::uint64_t allowed = possible.allowed[at];
      // Clearing the lowest set bit leaves something only when two or more bits are set: 0b101 &
      // 0b100 is not zero.
      const bool uncertain = (allowed & (allowed - 1)) != 0;
      if (uncertain) ++verdict.uncertainPixels;
      // color < 0 is tested first, so the shift never takes a negative count.
      if (color < 0 || (allowed & (std::uint64_t{1} << color)) == 0) {
        // Every wrong pixel is counted, but only the first ten are described.
        if (++verdict.wrongPixels <= 10) {
          verdict.firstWrong += " (" + std::to_string(column) + "," + std::to_string(row) +
                                ") is " + std::to_string(observed.r) + "/" +
                                std::to_string(observed.g) + "/" + std::to_string(observed.b) +
                                ", color index " + std::to_string(color) + ";";
        }
      } else if (color != possible.nominal[at]) {
        ++verdict.tolerancePixels;
      }
    }
  }
  return verdict;
}

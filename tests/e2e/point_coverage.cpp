#include "tests/e2e/point_coverage.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

std::size_t colourIndex(std::vector<Color3>& colours, Color3 colour) {
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (colours[i].r == colour.r && colours[i].g == colour.g && colours[i].b == colour.b) return i;
  }
  if (colours.size() == 64) throw std::runtime_error("more than 64 colours in one plot");
  colours.push_back(colour);
  return colours.size() - 1;
}

// The pixels one coordinate may land in: [first, last], the same pixel when it is certain.
struct Span {
  long first;
  long last;
};

Span pixelSpan(float coordinate, int size, double tolerance) {
  // Exact in double: a single has 24 significant bits and half a window size a few more.
  const double window = (static_cast<double>(coordinate) + 1.0) * (size / 2.0);
  return {static_cast<long>(std::floor(window - tolerance)),
          static_cast<long>(std::floor(window + tolerance))};
}

int component8(float c) { return static_cast<int>(std::lround(static_cast<double>(c) * 255.0)); }

}  // namespace

PossibleColours possibleColours(const std::vector<PlotPoint>& points, int width, int height,
                                double tolerance) {
  PossibleColours result;
  result.width = width;
  result.height = height;
  result.colours = {{0.0f, 0.0f, 0.0f}};
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  result.allowed.assign(pixelCount, 1);
  result.nominal.assign(pixelCount, 0);
  auto pixel = [&](long column, long rowFromBottom) {
    return static_cast<std::size_t>(height - 1 - rowFromBottom) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(column);
  };
  for (const PlotPoint& point : points) {
    const std::size_t colour = colourIndex(result.colours, point.colour);
    const Span columns = pixelSpan(point.x, width, tolerance);
    const Span rows = pixelSpan(point.y, height, tolerance);
    const Span exactColumn = pixelSpan(point.x, width, 0.0);
    const Span exactRow = pixelSpan(point.y, height, 0.0);
    if (exactColumn.first >= 0 && exactColumn.first < width && exactRow.first >= 0 &&
        exactRow.first < height) {
      result.nominal[pixel(exactColumn.first, exactRow.first)] = static_cast<std::uint8_t>(colour);
    }
    const bool certain = columns.first == columns.last && rows.first == rows.last;
    for (long column = columns.first; column <= columns.last; ++column) {
      for (long row = rows.first; row <= rows.last; ++row) {
        if (column < 0 || column >= width || row < 0 || row >= height) continue;
        std::uint64_t& allowed = result.allowed[pixel(column, row)];
        allowed = (certain ? 0 : allowed) | (std::uint64_t{1} << colour);
      }
    }
  }
  for (std::size_t i = 0; i < result.colours.size(); ++i) {
    for (std::size_t j = i + 1; j < result.colours.size(); ++j) {
      const Color3 a = result.colours[i], b = result.colours[j];
      if (std::abs(component8(a.r) - component8(b.r)) <= 2 &&
          std::abs(component8(a.g) - component8(b.g)) <= 2 &&
          std::abs(component8(a.b) - component8(b.b)) <= 2) {
        throw std::runtime_error("two colours of the plot are indistinguishable in 8 bits");
      }
    }
  }
  return result;
}

int matchColour(Rgb8 observed, const std::vector<Color3>& colours) {
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Color3 c = colours[i];
    if (std::abs(observed.r - component8(c.r)) <= 1 &&
        std::abs(observed.g - component8(c.g)) <= 1 &&
        std::abs(observed.b - component8(c.b)) <= 1) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

PictureVerdict judgePicture(const Picture& picture, const PossibleColours& possible) {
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
      const int colour = matchColour(observed, possible.colours);
      const std::uint64_t allowed = possible.allowed[at];
      const bool uncertain = (allowed & (allowed - 1)) != 0;
      if (uncertain) ++verdict.uncertainPixels;
      if (colour < 0 || (allowed & (std::uint64_t{1} << colour)) == 0) {
        if (++verdict.wrongPixels <= 10) {
          verdict.firstWrong += " (" + std::to_string(column) + "," + std::to_string(row) +
                                ") is " + std::to_string(observed.r) + "/" +
                                std::to_string(observed.g) + "/" + std::to_string(observed.b) +
                                ", colour index " + std::to_string(colour) + ";";
        }
      } else if (colour != possible.nominal[at]) {
        ++verdict.tolerancePixels;
      }
    }
  }
  return verdict;
}

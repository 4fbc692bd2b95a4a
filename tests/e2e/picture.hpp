#pragma once
// A window's picture as 8-bit RGB values.

#include <algorithm>
#include <cstdint>
#include <vector>

struct Rgb8 {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;

  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// Rows from the top of the window down, each from left to right.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;

  Rgb8 at(int column, int row) const {
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(column)];
  }
  friend bool operator==(const Picture&, const Picture&) = default;
};

inline std::size_t countPixels(const Picture& picture, Rgb8 color) {
  return static_cast<std::size_t>(std::ranges::count(picture.pixels, color));
}

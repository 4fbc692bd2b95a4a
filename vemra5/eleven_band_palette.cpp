#include "vemra5/eleven_band_palette.hpp"

#include <algorithm>
#include <array>

#include "vemra5/iteration_limit.hpp"

namespace elevenBand {

namespace {

// A residue belongs to the first row whose bound it does not exceed.
struct Band {
  std::int32_t upperBound;
  Color3 color;
};

// Each component is the single nearest its decimal: 0.3 is 0x3E99999A, 0.6 0x3F19999A and
// 0.8 0x3F4CCCCD wherever they stand.
constexpr std::array<Band, 11> bands{{
    {0, {0.0f, 0.0f, 0.0f}},   // black, the color of the cleared window
    {4, {0.0f, 0.0f, 0.3f}},   // dark blue
    {8, {0.0f, 0.0f, 0.6f}},   // mid blue
    {12, {0.0f, 0.0f, 1.0f}},  // blue
    {16, {0.3f, 0.0f, 1.0f}},  // blue-violet
    {20, {0.6f, 0.0f, 1.0f}},  // violet
    {24, {1.0f, 0.0f, 1.0f}},  // magenta
    {28, {1.0f, 0.3f, 0.6f}},  // pink
    {32, {1.0f, 0.6f, 0.3f}},  // orange
    {36, {1.0f, 1.0f, 0.0f}},  // yellow
    {39, {0.8f, 1.0f, 0.0f}},  // yellow-green: three residues, and red 0.8
}};

// The divisor is the iteration limit itself, not a constant of the palette's own.
constexpr std::int32_t divisor = vemra5::iterationLimit;
static_assert(bands.back().upperBound == divisor - 1, "the last band must take the last residue");

}  // namespace

Color3 colorD(std::int32_t count) {
  // The residue takes the sign of the divisor, so it lies in 0..divisor-1 for any count.
  std::int32_t residue = count % divisor;
  if (residue < 0) residue += divisor;
  return std::ranges::find_if(bands,
                              [residue](const Band& band) { return residue <= band.upperBound; })
      ->color;
}

}  // namespace elevenBand

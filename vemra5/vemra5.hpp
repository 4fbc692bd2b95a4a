#pragma once
// vemra5's row of the table: "Julia", c typed on the console, 1001 x 1001 samples over (-1, 1) x
// (-1, 1), the count stopping once it is at least 40, eleven bands of count mod 40.

#include <cstdint>
#include <optional>

#include "common/colored_point.hpp"
#include "common/complex.hpp"
#include "common/escape_count.hpp"
#include "common/full_square_axis.hpp"
#include "common/kept_axis.hpp"
#include "vemra5/console.hpp"
#include "vemra5/eleven_band_palette.hpp"
#include "vemra5/iteration_limit.hpp"

namespace vemra5 {

inline constexpr char windowTitle[] = "Julia";
// c is juliaConstant() below, converted from the two console lines in the first paint.
// The outer axis (x) and the inner one (y): each the 1001 values of fullSquareAxis, produced apart
// by the same definition. x is computed as the walk over x reaches it; y as the first row walks
// it, and then kept for every later x.
inline constexpr auto sampleRangeX = fullSquareAxis;
inline KeptAxis<FullSquareAxis> sampleRangeY() { return keptAxis(fullSquareAxis()); }
// iterationLimit, 40, stands in its own header: it is also the divisor of the palette.
inline constexpr StopRule stopRule = StopRule::atLeast;
using elevenBand::colorD;

// The two typed lines until the constant is first needed, then the constant they gave.
struct LazyConstant {
  ConsoleLines lines;
  std::optional<Complex> value;
};

// On the first call converts the real part's line, then the image part's, and keeps the result;
// later calls return it and convert nothing. Throws std::runtime_error when a line is not a
// number, with one message for either line.
Complex constantOf(LazyConstant& constant);

// Hands the lines of the dialogue to the display, which converts them in its first paint.
void holdConsoleLines(ConsoleLines lines);

// The constant of the held lines.
Complex juliaConstant();

// The count of x + iy under c, from 0 to 40: 40 for a z still inside the radius at that count.
std::int32_t pointCount(Complex c, float x, float y);
Color3 pointColor(float x, float y);
void display();

}  // namespace vemra5

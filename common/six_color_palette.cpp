#include "six_color_palette.hpp"

#include <array>

namespace sixColor {

namespace {
constexpr std::array<Color3, 6> palette{{
    {1.0f, 0.0f, 0.0f},  // red
    {0.0f, 1.0f, 0.0f},  // green
    {0.0f, 0.0f, 1.0f},  // blue
    {1.0f, 1.0f, 0.0f},  // yellow
    {1.0f, 0.0f, 1.0f},  // magenta
    {0.0f, 1.0f, 1.0f},  // cyan
}};
}  // namespace

Color3 colorD(std::int32_t count) { return palette[static_cast<std::size_t>(count % 6)]; }

}  // namespace sixColor

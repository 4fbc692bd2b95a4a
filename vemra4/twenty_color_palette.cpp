#include "vemra4/twenty_color_palette.hpp"

#include <array>

namespace twentyColor {

namespace {
// Each component is the single nearest its decimal: 0.3 is 0x3E99999A wherever it stands.
constexpr std::array<Color3, 20> palette{{
    {0.0f, 0.0f, 0.0f},  // black, the color of the cleared window
    {0.0f, 0.0f, 0.1f}, {0.0f, 0.0f, 0.2f}, {0.0f, 0.0f, 0.3f}, {0.0f, 0.0f, 0.4f},
    {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 0.6f}, {0.0f, 0.0f, 0.7f}, {0.0f, 0.0f, 0.8f},
    {0.0f, 0.0f, 0.9f}, {0.1f, 0.0f, 1.0f},  // no row is pure blue: red starts as blue reaches 1
    {0.2f, 0.0f, 1.0f}, {0.3f, 0.0f, 1.0f}, {0.4f, 0.0f, 1.0f}, {0.5f, 0.0f, 1.0f},
    {0.6f, 0.0f, 1.0f}, {0.7f, 0.0f, 1.0f}, {0.8f, 0.0f, 1.0f}, {0.9f, 0.0f, 1.0f},
    {1.0f, 0.0f, 1.0f},  // magenta
}};
}  // namespace

Color3 colorD(std::int32_t count) { return palette[static_cast<std::size_t>(count % 20)]; }

}  // namespace twentyColor

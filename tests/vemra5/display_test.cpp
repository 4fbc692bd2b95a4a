// vemra5's display in this process against the recording stand-in. It paints the plot of the
// held lines, so this is the only test of this executable that holds lines and paints.

#include <gtest/gtest.h>

#include "common/full_square_axis.hpp"
#include "tests/recorder/recorded_paints.hpp"
#include "tests/support/bits.hpp"
#include "vemra5/eleven_band_palette.hpp"
#include "vemra5/vemra5.hpp"

namespace {

TEST(Vemra5Display, PaintsTheHeldConstantAndReplaysIt) {
  vemra5::holdConsoleLines({U"0.51", U"-0.2"});
  const Complex typed{fromBits(0x3F028F5C), fromBits(0xBE4CCCCD)};
  const std::vector<RecordedCall> first = recordRepeatedPaints(vemra5::display);
  ASSERT_EQ(first.size(), 4u * 1001 * 1001 + 2);
  expectPlotPaint(first, fullSquareAxis(), fullSquareAxis(), [typed](float x, float y) {
    return elevenBand::colorD(vemra5::pointCount(typed, x, y));
  });
  // The first point at (0.002, 0.002), the 1001st at (0.002, 0), the last at (0, 0).
  EXPECT_EQ(first[3].arguments, (std::array<std::uint32_t, 3>{0x3B03126F, 0x3B03126F, 0}));
  EXPECT_EQ(first[4 * 1000 + 3].arguments, (std::array<std::uint32_t, 3>{0x3B03126F, 0, 0}));
  EXPECT_EQ(first[first.size() - 3].arguments, (std::array<std::uint32_t, 3>{0, 0, 0}));
  EXPECT_EQ(bits(vemra5::juliaConstant().re), 0x3F028F5Cu);
  EXPECT_EQ(bits(vemra5::juliaConstant().im), 0xBE4CCCCDu);
}

}  // namespace

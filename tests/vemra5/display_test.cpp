// vemra5's display in this process against the recording stand-in. It paints the plot of the
// held lines, so this is the only test of this executable that holds lines and paints.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "common/full_square_axis.hpp"
#include "tests/recorder/recorder.hpp"
#include "tests/support/bits.hpp"
#include "vemra5/eleven_band_palette.hpp"
#include "vemra5/vemra5.hpp"

namespace {

// The calls of one paint of the plot of c, computed point by point from the axes.
void expectPaintOf(Complex c) {
  const auto& calls = recorder::calls();
  ASSERT_EQ(calls.size(), 4u * 1001 * 1001 + 2);
  EXPECT_EQ(calls.front(), (RecordedCall{GlCall::glClear, {GL_COLOR_BUFFER_BIT, 0, 0}}));
  EXPECT_EQ(calls.back(), (RecordedCall{GlCall::glFlush, {0, 0, 0}}));
  const std::vector<float> axis = fullSquareAxis();
  std::size_t at = 1;
  int mismatches = 0;
  for (const float x : axis) {
    for (const float y : axis) {
      const Color3 color = elevenBand::colorD(vemra5::pointCount(c, x, y));
      const RecordedCall expected[] = {
          {GlCall::glBegin, {GL_POINTS, 0, 0}},
          {GlCall::glColor3f, {bits(color.r), bits(color.g), bits(color.b)}},
          {GlCall::glVertex3f, {bits(x), bits(y), 0}},
          {GlCall::glEnd, {0, 0, 0}},
      };
      for (const RecordedCall& call : expected) {
        if (calls[at] != call && ++mismatches <= 5) {
          ADD_FAILURE() << "call " << at << ": " << recorder::describe(calls[at]) << ", expected "
                        << recorder::describe(call);
        }
        ++at;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(Vemra5Display, PaintsTheHeldConstantAndReplaysIt) {
  vemra5::holdConsoleLines({U"0.51", U"-0.2"});
  const Complex typed{fromBits(0x3F028F5C), fromBits(0xBE4CCCCD)};
  recorder::clearCalls();
  vemra5::display();
  expectPaintOf(typed);
  // The first point at (0.002, 0.002), the 1001st at (0.002, 0), the last at (0, 0).
  const auto& calls = recorder::calls();
  EXPECT_EQ(calls[3].arguments, (std::array<std::uint32_t, 3>{0x3B03126F, 0x3B03126F, 0}));
  EXPECT_EQ(calls[4 * 1000 + 3].arguments, (std::array<std::uint32_t, 3>{0x3B03126F, 0, 0}));
  EXPECT_EQ(calls[calls.size() - 3].arguments, (std::array<std::uint32_t, 3>{0, 0, 0}));

  recorder::clearCalls();
  vemra5::display();
  expectPaintOf(typed);
  EXPECT_EQ(bits(vemra5::juliaConstant().re), 0x3F028F5Cu);
  EXPECT_EQ(bits(vemra5::juliaConstant().im), 0xBE4CCCCDu);
}

}  // namespace

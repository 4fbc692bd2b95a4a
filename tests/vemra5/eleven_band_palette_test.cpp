#include "vemra5/eleven_band_palette.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/case_name.hpp"
#include "tests/support/color_bits.hpp"

namespace {

constexpr std::uint32_t zero = 0x00000000, point3 = 0x3E99999A, point6 = 0x3F19999A,
                        point8 = 0x3F4CCCCD, one = 0x3F800000;

struct BandCase {
  std::int32_t count;
  ColorBits color;
};

void PrintTo(const BandCase& c, std::ostream* out) {
  *out << (c.count < 0 ? "Minus" : "Count") << (c.count < 0 ? -c.count : c.count);
}

// The first and last count of every band, and counts beyond 0..40 whose residue picks the band.
const BandCase bandCases[] = {
    {0, {zero, zero, zero}},     {1, {zero, zero, point3}},   {4, {zero, zero, point3}},
    {5, {zero, zero, point6}},   {8, {zero, zero, point6}},   {9, {zero, zero, one}},
    {12, {zero, zero, one}},     {13, {point3, zero, one}},   {16, {point3, zero, one}},
    {17, {point6, zero, one}},   {20, {point6, zero, one}},   {21, {one, zero, one}},
    {24, {one, zero, one}},      {25, {one, point3, point6}}, {28, {one, point3, point6}},
    {29, {one, point6, point3}}, {32, {one, point6, point3}}, {33, {one, one, zero}},
    {36, {one, one, zero}},      {37, {point8, one, zero}},   {39, {point8, one, zero}},
    {40, {zero, zero, zero}},  // a point that has not escaped looks like one that started outside
    {41, {zero, zero, point3}},  {79, {point8, one, zero}},   {80, {zero, zero, zero}},
    {-1, {point8, one, zero}},   {-40, {zero, zero, zero}},   {-41, {point8, one, zero}},
    {-36, {zero, zero, point3}},  // residues of negative counts lie in 0..39 too
};

class ElevenBand : public testing::TestWithParam<BandCase> {};

TEST_P(ElevenBand, ComponentBits) {
  EXPECT_EQ(colorBits(elevenBand::colorD(GetParam().count)), GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Palette, ElevenBand, testing::ValuesIn(bandCases), caseName);

// Every count of the iteration gets one of the five component values, and the bands hold 1, then
// nine times 4, then 3 residues.
TEST(ElevenBandPalette, BandSizesAndComponentValues) {
  std::vector<int> sizes;
  ColorBits previous{1, 1, 1};  // no color's bits
  for (std::int32_t count = 0; count < 40; ++count) {
    const ColorBits current = colorBits(elevenBand::colorD(count));
    for (const std::uint32_t component : current) {
      EXPECT_TRUE(std::set<std::uint32_t>({zero, point3, point6, point8, one}).contains(component))
          << count;
    }
    if (current == previous) {
      ++sizes.back();
    } else {
      sizes.push_back(1);
    }
    previous = current;
  }
  EXPECT_EQ(sizes, (std::vector<int>{1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3}));
}

}  // namespace

// What is done to decoded pixels: turning upright, smooth resampling,
// compositing over a background, and the dpi scaling of sizes.
#include "desktop/picture_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lumo {
namespace {

Pixels Filled(int width, int height, std::uint32_t value) {
  return Pixels{width, height, std::vector<std::uint32_t>(std::size_t(width) * height, value)};
}

unsigned Channel(std::uint32_t pixel, int c) {
  return (pixel >> (8 * c)) & 0xFF;
}

// Each pixel a letter, so that a picture reads as rows of text.
std::string Rows(const Pixels& p) {
  std::string text;
  for (int y = 0; y < p.height; ++y) {
    if (y > 0) text += '/';
    for (int x = 0; x < p.width; ++x) text += static_cast<char>(p.bgra[y * p.width + x]);
  }
  return text;
}

TEST(ExifOrientation, ShowsEachOfTheEightUpright) {
  // Stored 2 wide and 3 high:  A B / C D / E F
  const Pixels stored{2, 3, {'A', 'B', 'C', 'D', 'E', 'F'}};
  const struct {
    int orientation;
    const char* shown;
  } cases[] = {
      {1, "AB/CD/EF"}, {2, "BA/DC/FE"}, {3, "FE/DC/BA"}, {4, "EF/CD/AB"}, {5, "ACE/BDF"},
      {6, "ECA/FDB"},  {7, "FDB/ECA"},  {8, "BDF/ACE"},  {0, "AB/CD/EF"}, {9, "AB/CD/EF"},
  };
  for (const auto& c : cases) {
    const Pixels shown = ApplyExifOrientation(stored, c.orientation);
    EXPECT_EQ(Rows(shown), c.shown) << "orientation " << c.orientation;
    EXPECT_EQ(shown.bgra.size(), stored.bgra.size());
  }
}

TEST(ResampleSmooth, KeepsAFlatColourFlat) {
  const std::uint32_t colour = 0x80402010;  // half transparent, premultiplied
  const Pixels flat = Filled(7, 5, colour);
  const int sizes[][2] = {{3, 2}, {14, 10}, {10, 3}, {1, 1}, {20, 1}, {11, 7}, {7, 5}};
  for (const auto& size : sizes) {
    const Pixels out = ResampleSmooth(flat, size[0], size[1]);
    ASSERT_EQ(out.width, size[0]);
    ASSERT_EQ(out.height, size[1]);
    for (std::uint32_t pixel : out.bgra) ASSERT_EQ(pixel, colour) << size[0] << " x " << size[1];
  }
}

TEST(ResampleSmooth, AveragesACheckerboardWhenHalving) {
  Pixels board = Filled(8, 6, 0);
  for (int y = 0; y < board.height; ++y)
    for (int x = 0; x < board.width; ++x)
      board.bgra[y * board.width + x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
  const Pixels half = ResampleSmooth(board, 4, 3);
  for (std::uint32_t pixel : half.bgra) {
    EXPECT_EQ(Channel(pixel, 3), 255u);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(Channel(pixel, c), 127.5, 0.5);
  }
}

TEST(ResampleSmooth, IsExactAtTheSameSize) {
  Pixels picture = Filled(5, 4, 0);
  for (std::size_t i = 0; i < picture.bgra.size(); ++i)
    picture.bgra[i] = static_cast<std::uint32_t>(0xFF000000 | (i * 0x0B0703));
  const Pixels same = ResampleSmooth(picture, 5, 4);
  EXPECT_EQ(same.bgra, picture.bgra);
}

// Three pixels to two: each output pixel covers one and a half of them.
TEST(ResampleSmooth, AveragesByCoveredAreaWhenShrinking) {
  const Pixels three{3, 1, {0xFF00001E, 0xFF00003C, 0xFF00005A}};  // blue 30, 60, 90
  const Pixels two = ResampleSmooth(three, 2, 1);
  EXPECT_NEAR(Channel(two.bgra[0], 0), (2 * 30 + 60) / 3.0, 1);
  EXPECT_NEAR(Channel(two.bgra[1], 0), (60 + 2 * 90) / 3.0, 1);
}

// Black to white over two pixels, enlarged to four: a ramp, not two steps.
TEST(ResampleSmooth, InterpolatesWhenEnlarging) {
  const Pixels two{2, 1, {0xFF000000, 0xFFFFFFFF}};
  const Pixels four = ResampleSmooth(two, 4, 1);
  const unsigned expected[] = {0, 64, 191, 255};
  for (int x = 0; x < 4; ++x) EXPECT_NEAR(Channel(four.bgra[x], 0), expected[x], 1) << x;
}

// Premultiplied: the colour of a pixel half covered by its transparent
// neighbour stays red, it does not turn dark red.
TEST(ResampleSmooth, DoesNotDarkenTransparentEdges) {
  Pixels edge = Filled(4, 4, 0);
  for (int y = 0; y < 4; ++y) edge.bgra[y * 4] = edge.bgra[y * 4 + 1] = 0xFFFF0000;
  for (const auto& size : {std::pair{6, 6}, std::pair{3, 3}, std::pair{7, 2}}) {
    const Pixels out = ResampleSmooth(edge, size.first, size.second);
    for (std::uint32_t pixel : out.bgra) {
      EXPECT_EQ(Channel(pixel, 2), Channel(pixel, 3));  // red as strong as the cover
      EXPECT_EQ(pixel & 0xFFFF, 0u);
    }
  }
}

// Into a bitmap's memory as into a new picture, the enlargements of every
// dpi and a shrink among them; nothing written where there is no picture.
TEST(ResampleSmooth, WritesIntoGivenMemoryAsIntoANewPicture) {
  Pixels picture = Filled(7, 5, 0);
  for (std::size_t i = 0; i < picture.bgra.size(); ++i)
    picture.bgra[i] = static_cast<std::uint32_t>(0xFF000000 | (i * 0x090503));
  const int sizes[][2] = {{9, 6}, {11, 8}, {14, 10}, {3, 2}, {7, 5}};
  for (const auto& size : sizes) {
    std::vector<std::uint32_t> memory(static_cast<std::size_t>(size[0]) * size[1], 0xDEADBEEF);
    ASSERT_TRUE(ResampleSmooth(picture, size[0], size[1], memory.data()));
    EXPECT_EQ(memory, ResampleSmooth(picture, size[0], size[1]).bgra)
        << size[0] << " x " << size[1];
  }
  std::uint32_t untouched = 7;
  EXPECT_FALSE(ResampleSmooth(Pixels{}, 1, 1, &untouched));
  EXPECT_FALSE(ResampleSmooth(picture, 0, 1, &untouched));
  EXPECT_FALSE(ResampleSmooth(picture, 1, 1, nullptr));
  EXPECT_EQ(untouched, 7u);
}

TEST(ResampleSmooth, GivesNothingForNoPicture) {
  EXPECT_TRUE(ResampleSmooth(Pixels{}, 4, 4).bgra.empty());
  EXPECT_TRUE(ResampleSmooth(Filled(2, 2, 1), 0, 4).bgra.empty());
  EXPECT_TRUE(ResampleSmooth(Pixels{3, 3, {1, 2}}, 4, 4).bgra.empty());
}

TEST(CompositeOver, PutsTransparentPixelsOverTheBackground) {
  // 50 % red as the decoder gives it, fully transparent, and opaque blue.
  Pixels p{3, 1, {0x80800000, 0x00000000, 0xFF0000FF}};
  CompositeOver(p, 0xC0C0C0);
  // 0x80 + 0xC0 * 127 / 255 = 0xE0 for red, 0x60 for green and blue.
  EXPECT_EQ(p.bgra[0], 0xFFE06060u);
  EXPECT_EQ(p.bgra[1], 0xFFC0C0C0u);
  EXPECT_EQ(p.bgra[2], 0xFF0000FFu);
}

TEST(CompositeOver, InPlaceOnMemoryAsOnAPicture) {
  Pixels p{3, 1, {0x80800000, 0x00000000, 0xFF0000FF}};
  std::vector<std::uint32_t> memory = p.bgra;
  CompositeOver(p, 0x336699);
  CompositeOver(memory.data(), memory.size(), 0x336699);
  EXPECT_EQ(memory, p.bgra);
  CompositeOver(nullptr, 4, 0x336699);  // nothing to do, and no fault
}

TEST(MulDivRound, RoundsHalfAwayFromZeroLikeWin32) {
  const struct {
    int number, numerator, denominator, result;
  } cases[] = {
      {1920, 144, 96, 2880}, {1080, 144, 96, 1620},  {1, 144, 96, 2},    {3, 120, 96, 4},
      {5, 1, 2, 3},          {-5, 1, 2, -3},         {5, -1, 2, -3},     {5, 1, -2, -3},
      {-5, -1, -2, -3},      {7, 1, 3, 2},           {269, 96, 96, 269}, {0, 5, 7, 0},
      {1, 1, 0, -1},         {0x40000000, 4, 1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MulDivRound(c.number, c.numerator, c.denominator), c.result)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

}  // namespace
}  // namespace lumo

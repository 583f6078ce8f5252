/*
 * Checks the whole-number and fractional geometry of a menu: where its window goes on the screen,
 * where each button goes from the place of the first, and how pixel sizes grow with the dpi. The
 * placement tests are tables of input and expected position. The chain test also holds two
 * functions against each other, walking with NextInChain and jumping with ChainPlace. The scaling
 * tests fix the rounding of halves, the fallback for a dpi of 0 or less, and the limits of int.
 */
#include "menu/layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumo {
namespace {

// A window of w by h on a screen of sw by sh, with the expected position of its top left corner.
struct PlaceCase {
  int code, w, h, sw, sh;
  int left, top;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << "code " << c.code << ", " << c.w << "x" << c.h << " on " << c.sw << "x" << c.sh;
}

class PlaceOnScreenTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceOnScreenTest, Places) {
  const PlaceCase& c = GetParam();
  ScreenPlace p = PlaceOnScreen(c.code, c.w, c.h, c.sw, c.sh);
  EXPECT_EQ(p.left, c.left);
  EXPECT_EQ(p.top, c.top);
}

// Codes 1 to 4 are the corners: top left, top right, bottom left, bottom right. The far edges come
// from 1024 - 302 = 722 and 768 - 227 = 541, and centring halves these to 361 and 270.
INSTANTIATE_TEST_SUITE_P(
    Codes, PlaceOnScreenTest,
    testing::Values(
        PlaceCase{1, 302, 227, 1024, 768, 0, 0}, PlaceCase{2, 302, 227, 1024, 768, 722, 0},
        PlaceCase{3, 302, 227, 1024, 768, 0, 541}, PlaceCase{4, 302, 227, 1024, 768, 722, 541},
        // Everything else centres; 541 / 2 puts the half pixel above.
        PlaceCase{0, 302, 227, 1024, 768, 361, 270}, PlaceCase{5, 302, 227, 1024, 768, 361, 270},
        PlaceCase{7, 302, 227, 1024, 768, 361, 270}, PlaceCase{-1, 302, 227, 1024, 768, 361, 270},
        PlaceCase{0, 101, 100, 1024, 768, 461, 334}, PlaceCase{0, 1024, 768, 1024, 768, 0, 0}));

// Centring rounds down for negative room too: 1024 - 1101 = -77 gives -39, where plain integer
// division would give -38. Codes 2 to 4 keep the window's far edge on the screen's edge, so the
// position goes negative instead of being held at 0.
INSTANTIATE_TEST_SUITE_P(LargerThanScreen, PlaceOnScreenTest,
                         testing::Values(PlaceCase{0, 1101, 801, 1024, 768, -39, -17},
                                         PlaceCase{0, 1100, 800, 1024, 768, -38, -16},
                                         PlaceCase{1, 1101, 801, 1024, 768, 0, 0},
                                         PlaceCase{2, 1101, 801, 1024, 768, -77, 0},
                                         PlaceCase{3, 1101, 801, 1024, 768, 0, -33},
                                         PlaceCase{4, 1101, 801, 1024, 768, -77, -33}));

struct ChainCase {
  // Align 0 stacks the buttons in a column; any other value lays them in a row. The gap is added
  // to the button's height or width for each step.
  int align, gap;
  ButtonPlace<int> second, last;  // buttons 1 and 19 from button 0 at (30, 40)
};

void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << "align " << c.align << ", gap " << c.gap;
}

class ChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, PlacesButtons) {
  const ChainCase& c = GetParam();
  const int kWide = 100, kHigh = 25;
  const ButtonPlace<int> first{30, 40};
  ButtonPlace<int> walked = first;
  for (int i = 1; i < 20; ++i) {
    // Each step starts from the previous result, so an error here would add up over the 19 steps,
    // while ChainPlace starts from button 0 each time.
    walked = NextInChain(walked, kWide, kHigh, c.gap, c.align);
    ButtonPlace<int> direct = ChainPlace(first, i, kWide, kHigh, c.gap, c.align);
    // ASSERT stops at the first button where the two ways part, as the later ones would only
    // repeat the failure.
    ASSERT_EQ(direct.left, walked.left) << "button " << i;
    ASSERT_EQ(direct.top, walked.top) << "button " << i;
    if (i == 1) {
      EXPECT_EQ(direct.left, c.second.left);
      EXPECT_EQ(direct.top, c.second.top);
    }
  }
  EXPECT_EQ(walked.left, c.last.left);
  EXPECT_EQ(walked.top, c.last.top);
}

// The step is 25 + gap down a column and 100 + gap along a row. With a gap of 5, button 19 of the
// column has its top at 40 + 19 * 30 = 610, and in the row its left at 30 + 19 * 105 = 2025.
INSTANTIATE_TEST_SUITE_P(
    ColumnsAndRows, ChainTest,
    testing::Values(ChainCase{0, 5, {30, 70}, {30, 40 + 19 * 30}},  // the two-button menu
                    ChainCase{0, 0, {30, 65}, {30, 40 + 19 * 25}},
                    ChainCase{1, 5, {135, 40}, {30 + 19 * 105, 40}},
                    ChainCase{1, 0, {130, 40}, {30 + 19 * 100, 40}},
                    // Any orientation other than 0 is a row.
                    ChainCase{-1, 5, {135, 40}, {30 + 19 * 105, 40}},
                    ChainCase{2, 5, {135, 40}, {30 + 19 * 105, 40}}));

TEST(ChainTest, KeepsFractionOfButtonZero) {
  // These fractions are exact in binary, so the results can be compared with EXPECT_EQ. Three
  // column steps of 30 add 90 to the top, and one row step of 105 takes 12.5 to 117.5.
  const ButtonPlace<float> first{12.5f, 66.75f};
  ButtonPlace<float> column = ChainPlace(first, 3, 100, 25, 5, 0);
  EXPECT_EQ(column.left, 12.5f);
  EXPECT_EQ(column.top, 66.75f + 90);
  ButtonPlace<float> row = NextInChain(first, 100, 25, 5, 1);
  EXPECT_EQ(row.left, 117.5f);
  EXPECT_EQ(row.top, 66.75f);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

TEST(ScaleForDpiTest, ScalesAsMulDivRoundsAtEveryCommonScale) {
  struct Case {
    int value, dpi, scaled;
  };
  // The result is value * dpi / 96, rounded to the nearest whole number: 402 at 120 is 502.5 and
  // becomes 503, and -3 at 144 is -4.5 and becomes -5.
  const Case cases[] = {
      // 100 %: every value as it is.
      {0, 96, 0},
      {1, 96, 1},
      {401, 96, 401},
      {-7, 96, -7},
      // 125 %: 1.25 exactly; a quarter rounds down, three quarters and a half up.
      {1, 120, 1},
      {2, 120, 3},
      {3, 120, 4},
      {402, 120, 503},
      {25, 120, 31},
      {-2, 120, -3},
      // 150 %: odd values fall on a half, rounded away from zero.
      {1, 144, 2},
      {3, 144, 5},
      {25, 144, 38},
      {269, 144, 404},
      {-3, 144, -5},
      // 200 %.
      {1, 192, 2},
      {221, 192, 442},
      {-5, 192, -10},
      // Other scales, and a dpi of 0 or less as 96.
      {100, 72, 75},
      {7, 168, 12},
      {5, 0, 5},
      {5, -10, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleForDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
    // Only ScaleForDpi is shown here to take a dpi of 0 or less as 96, so the two functions are
    // compared for a positive dpi alone.
    if (c.dpi > 0) {
      EXPECT_EQ(ScaleForDpi(c.value, c.dpi), MulDivRound(c.value, c.dpi, 96));
    }
  }
}

TEST(ScaleForDpiTest, SaturatesInsteadOfWrapping) {
  const int most = std::numeric_limits<int>::max();
  EXPECT_EQ(ScaleForDpi(most, 96), most);
  EXPECT_EQ(ScaleForDpi(most, 192), most);
  // The smallest value that no longer fits when doubled: 1073741824 * 2 is one more than the
  // largest int.
  EXPECT_EQ(ScaleForDpi(most / 2 + 1, 192), most);
  EXPECT_EQ(ScaleForDpi(-most, 144), -most);
  // The lower limit is -most, not the smallest int, so even a scale of 100 % moves that one value
  // up by one.
  EXPECT_EQ(ScaleForDpi(std::numeric_limits<int>::min(), 96), -most);
  // Just inside the range at 200 %.
  EXPECT_EQ(ScaleForDpi(most / 2, 192), most - 1);
}

TEST(ScaleForDpiTest, SizesScaleSideBySide) {
  // Width and height are rounded separately: 601.5 and 451.5 become 602 and 452. The expected size
  // stands in parentheses because the macro would otherwise split it at the comma.
  EXPECT_EQ(ScaleForDpi(PixelSize{401, 301}, 144), (PixelSize{602, 452}));
  EXPECT_EQ(ScaleForDpi(PixelSize{269, 221}, 120), (PixelSize{336, 276}));
  EXPECT_EQ(ScaleForDpi(PixelSize{1, 1}, 96), (PixelSize{1, 1}));
}

}  // namespace
}  // namespace lumo

#include "menu/layout.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Codes, PlaceOnScreenTest,
    testing::Values(
        PlaceCase{1, 302, 227, 1024, 768, 0, 0}, PlaceCase{2, 302, 227, 1024, 768, 722, 0},
        PlaceCase{3, 302, 227, 1024, 768, 0, 541}, PlaceCase{4, 302, 227, 1024, 768, 722, 541},
        // Everything else centres; 541 / 2 puts the half pixel above.
        PlaceCase{0, 302, 227, 1024, 768, 361, 270}, PlaceCase{5, 302, 227, 1024, 768, 361, 270},
        PlaceCase{7, 302, 227, 1024, 768, 361, 270}, PlaceCase{-1, 302, 227, 1024, 768, 361, 270},
        PlaceCase{0, 101, 100, 1024, 768, 461, 334}, PlaceCase{0, 1024, 768, 1024, 768, 0, 0}));

INSTANTIATE_TEST_SUITE_P(LargerThanScreen, PlaceOnScreenTest,
                         testing::Values(PlaceCase{0, 1101, 801, 1024, 768, -39, -17},
                                         PlaceCase{0, 1100, 800, 1024, 768, -38, -16},
                                         PlaceCase{1, 1101, 801, 1024, 768, 0, 0},
                                         PlaceCase{2, 1101, 801, 1024, 768, -77, 0},
                                         PlaceCase{3, 1101, 801, 1024, 768, 0, -33},
                                         PlaceCase{4, 1101, 801, 1024, 768, -77, -33}));

struct ChainCase {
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
    walked = NextInChain(walked, kWide, kHigh, c.gap, c.align);
    ButtonPlace<int> direct = ChainPlace(first, i, kWide, kHigh, c.gap, c.align);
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

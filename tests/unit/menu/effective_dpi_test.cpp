// The dpi a menu window is shown at: the screen's while the whole window
// fits the work area of its monitor, else the largest whole dpi that fits,
// never below the dpi of the picture's own size.
#include "menu/effective_dpi.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

struct FitCase {
  const char* name;
  PixelSize client;  // the menu's client area at 96 dpi
  int screen_dpi;
  PixelSize work;  // the work area's size
  int own_size_dpi;
  int dpi;  // what the window is shown at
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class EffectiveDpiTest : public testing::TestWithParam<FitCase> {};

TEST_P(EffectiveDpiTest, ShowsTheMenuAtTheLargestDpiThatFits) {
  const FitCase& c = GetParam();
  const MenuMonitor monitor{c.screen_dpi, {0, 0, c.work.width, c.work.height}, c.own_size_dpi};
  EXPECT_EQ(EffectiveDpi(c.client, monitor), c.dpi);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EffectiveDpiTest,
    testing::Values(
        // Fits at the screen's own dpi: 96, 120, 144, 192.
        FitCase{"400x300 at 96", {400, 300}, 96, {1920, 1080}, 96, 96},
        FitCase{"400x300 at 120", {400, 300}, 120, {1920, 1080}, 96, 120},
        FitCase{"400x300 at 144", {400, 300}, 144, {1920, 1080}, 96, 144},
        FitCase{"400x300 at 192", {400, 300}, 192, {1920, 1080}, 96, 192},
        // The issue's example: 1536 x 1152 would not fit; at 134 dpi the
        // window is 1431 x 1074, at 135 it would be 1082 high.
        FitCase{"1024x768 at 144 on 1920x1080", {1024, 768}, 144, {1920, 1080}, 96, 134},
        // 150 % on a laptop, with and without a task bar of 40 pixels.
        FitCase{"800x600 at 144 on 1366x768", {800, 600}, 144, {1366, 768}, 96, 122},
        FitCase{"800x600 at 144 on 1366x728", {800, 600}, 144, {1366, 728}, 96, 116},
        // The Xvfb screen of the end-to-end tests.
        FitCase{"800x600 at 144 on 1024x768", {800, 600}, 144, {1024, 768}, 96, 122},
        FitCase{"800x600 at 120 on 1024x768", {800, 600}, 120, {1024, 768}, 96, 120},
        FitCase{"800x600 at 192 on 1024x768", {800, 600}, 192, {1024, 768}, 96, 122},
        // Wide and low: the width decides (1917 + 2 fits 1920, 1933 + 2 not).
        FitCase{"1600x400 at 192 on 1920x1080", {1600, 400}, 192, {1920, 1080}, 96, 115},
        // Exactly the work area, border included.
        FitCase{"1022x766 at 96 on 1024x768", {1022, 766}, 96, {1024, 768}, 96, 96},
        FitCase{"816x612 at 120 on 1022x767", {816, 612}, 120, {1022, 767}, 96, 120},
        FitCase{"816x612 at 120 on 1021x767", {816, 612}, 120, {1021, 767}, 96, 119},
        // Larger than the screen at its own size: it keeps that size.
        FitCase{"1100x900 at 144 on 1024x768", {1100, 900}, 144, {1024, 768}, 96, 96},
        FitCase{"1024x768 at 96 on 1024x768", {1024, 768}, 96, {1024, 768}, 96, 96},
        FitCase{"1024x768 at 192 on 1024x768", {1024, 768}, 192, {1024, 768}, 96, 96},
        // A screen below 96 dpi is not scaled up to fit better or worse.
        FitCase{"1100x900 at 72 on 1024x768", {1100, 900}, 72, {1024, 768}, 96, 72},
        // No work area known: the screen's dpi.
        FitCase{"1100x900 at 144, no work area", {1100, 900}, 144, {0, 0}, 96, 144},
        // GTK at desktop scale 2: logical pixels at 96 dpi, 512 x 384 of them,
        // the picture at its own device size at 48.
        FitCase{"800x600 at scale 2", {800, 600}, 96, {512, 384}, 48, 61},
        FitCase{"200x100 at scale 2", {200, 100}, 96, {512, 384}, 48, 96},
        FitCase{"1100x900 at scale 2", {1100, 900}, 96, {512, 384}, 48, 48},
        FitCase{"1100x900 at scale 3", {1100, 900}, 96, {341, 256}, 32, 32},
        // A dpi of 0 counts as 96.
        FitCase{"no dpi", {400, 300}, 0, {1024, 768}, 0, 96}));

TEST(EffectiveDpiTest, TheIssuesExampleGivesItsSizes) {
  const MenuMonitor monitor{144, {0, 0, 1920, 1080}, 96};
  const int dpi = EffectiveDpi({1024, 768}, monitor);
  ASSERT_EQ(dpi, 134);
  EXPECT_EQ(ScaleForDpi(PixelSize{1024, 768}, dpi), (PixelSize{1429, 1072}));
  EXPECT_EQ(MenuWindowOuterSize(ScaleForDpi(PixelSize{1024, 768}, dpi)), (PixelSize{1431, 1074}));
}

// For every size and screen: the dpi chosen fits (or is the lowest), and the
// next whole dpi up to the screen's would not.
TEST(EffectiveDpiTest, NoLargerWholeDpiFits) {
  const PixelSize works[] = {{1024, 768}, {1366, 728}, {1920, 1040}, {800, 600}, {512, 384}};
  for (const PixelSize work : works) {
    const PixelRect area{0, 0, work.width, work.height};
    for (int screen : {96, 110, 120, 125, 144, 168, 192, 240}) {
      for (int w = 50; w < 2200; w += 37) {
        for (int h = 40; h < 1700; h += 53) {
          const int dpi = EffectiveDpi({w, h}, {screen, area, 96});
          ASSERT_GE(dpi, 96);
          ASSERT_LE(dpi, screen);
          if (dpi > 96) {
            ASSERT_TRUE(FitsWorkArea({w, h}, dpi, area)) << w << "x" << h;
          }
          if (dpi < screen) {
            ASSERT_FALSE(FitsWorkArea({w, h}, dpi + 1, area)) << w << "x" << h;
          }
        }
      }
    }
  }
}

// A work area beside another monitor's: only its size counts.
TEST(EffectiveDpiTest, OnlyTheWorkAreasSizeCounts) {
  const int at_origin = EffectiveDpi({1024, 768}, {144, {0, 0, 1920, 1080}, 96});
  const int beside = EffectiveDpi({1024, 768}, {144, {-1920, 200, 1920, 1080}, 96});
  EXPECT_EQ(at_origin, beside);
}

// A damaged menu's size at the end of int's range neither overflows nor
// fits.
TEST(EffectiveDpiTest, HugeSizesKeepTheOwnSize) {
  EXPECT_EQ(EffectiveDpi({2147483000, 5}, {192, {0, 0, 1024, 768}, 96}), 96);
  EXPECT_FALSE(FitsWorkArea({2147483647, 2147483647}, 192, {0, 0, 1024, 768}));
}

}  // namespace
}  // namespace lumo

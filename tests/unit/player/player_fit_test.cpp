// A menu that would not fit its monitor at the screen's dpi: shown at the
// largest whole dpi at which the whole window fits the work area, never
// below 96, every place and size scaled by MulDiv; a chained menu and a
// move to another monitor fitted again.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

using Rect = std::vector<int>;  // left, top, width, height

Rect RectOf(const FakeButton& b) {
  return {b.left, b.top, b.width, b.height};
}

struct FitCase {
  const char* name;
  PixelSize picture;
  int dpi;            // the screen's
  PixelSize screen;   // where the window is placed
  PixelSize work;     // the work area of its monitor
  int shown_dpi;      // what the menu is shown at
  PixelSize outer;    // the window, border included
  ScreenPlace place;  // centred on the screen
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayerFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(PlayerFitTest, TheWholeWindowFitsTheWorkArea) {
  const FitCase& c = GetParam();
  PlayerRig r;
  r.window.dpi = c.dpi;
  r.desktop.screen = c.screen;
  r.window.work_area = PixelRect{0, 0, c.work.width, c.work.height};
  r.AddPicture("art.bmp", c.picture.width, c.picture.height);
  r.AddMenu("lumoplay.ini", SimpleMenu(3, "art.bmp"));
  r.Start();
  EXPECT_EQ(r.player.dpi(), c.shown_dpi);
  EXPECT_EQ((PixelSize{r.window.outer_width, r.window.outer_height}), c.outer);
  EXPECT_EQ(r.window.left, c.place.left);
  EXPECT_EQ(r.window.top, c.place.top);
  // Every button by MulDiv at the dpi shown, each value on its own.
  for (int i = 0; i < 3; ++i) {
    const int top = 40 + 30 * i;
    EXPECT_EQ(RectOf(r.window.buttons[i]),
              (Rect{MulDivRound(30, c.shown_dpi, 96), MulDivRound(top, c.shown_dpi, 96),
                    MulDivRound(100, c.shown_dpi, 96), MulDivRound(25, c.shown_dpi, 96)}))
        << "button " << i;
  }
  EXPECT_EQ(r.window.dpis_set.back(), c.shown_dpi);
  r.ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerFitTest,
                         testing::Values(
                             // The example: 1536 x 1154 at 144 dpi would stand above the
                             // screen's edge.
                             FitCase{"1024x768 at 144 on 1920x1080",
                                     {1024, 768},
                                     144,
                                     {1920, 1080},
                                     {1920, 1080},
                                     134,
                                     {1431, 1074},
                                     {244, 3}},
                             // The end-to-end tests' screen, at 144 and 192 dpi.
                             FitCase{"800x600 at 144 on 1024x768",
                                     {800, 600},
                                     144,
                                     {1024, 768},
                                     {1024, 768},
                                     122,
                                     {1019, 765},
                                     {2, 1}},
                             FitCase{"800x600 at 192 on 1024x768",
                                     {800, 600},
                                     192,
                                     {1024, 768},
                                     {1024, 768},
                                     122,
                                     {1019, 765},
                                     {2, 1}},
                             // It fits at 120 dpi.
                             FitCase{"800x600 at 120 on 1024x768",
                                     {800, 600},
                                     120,
                                     {1024, 768},
                                     {1024, 768},
                                     120,
                                     {1002, 752},
                                     {11, 8}},
                             // 150 % on a laptop with a task bar: the work area decides, the
                             // screen places.
                             FitCase{"800x600 at 144 on 1366x768, task bar",
                                     {800, 600},
                                     144,
                                     {1366, 768},
                                     {1366, 728},
                                     116,
                                     {969, 727},
                                     {198, 20}},
                             // Larger than the screen at its own size: as before, at 96 dpi.
                             FitCase{"1100x900 at 144 on 1024x768",
                                     {1100, 900},
                                     144,
                                     {1024, 768},
                                     {1024, 768},
                                     96,
                                     {1102, 902},
                                     {-39, -67}},
                             FitCase{"400x300 at 192 on 1024x768",
                                     {400, 300},
                                     192,
                                     {1024, 768},
                                     {1024, 768},
                                     192,
                                     {802, 602},
                                     {111, 83}}));

// The window is told the screen's dpi before the picture comes (a picture
// that fits is resampled once), and the fitted one once the picture's size
// is known.
TEST_F(PlayerTest, TheWindowLearnsTheFittedDpiOnceThePicturesSizeIsKnown) {
  window.dpi = 144;
  desktop.screen = {1920, 1080};
  AddPicture("art.bmp", 1024, 768);
  AddMenu("lumoplay.ini", SimpleMenu(2, "art.bmp"));
  Start();
  EXPECT_THAT(window.dpis_set, ElementsAre(144, 134));
  EXPECT_EQ(window.background_dpi, 144);
  EXPECT_EQ(RectOf(window.buttons[0]), (Rect{42, 56, 140, 35}));
  EXPECT_EQ(RectOf(window.buttons[1]), (Rect{42, 98, 140, 35}));
  // What is shown and heard keeps its order.
  EXPECT_THAT(desktop.Kinds(), ElementsAre("picture", "pending", "topmost", "pending"));
}

// Each menu is fitted on its own: a larger chained menu shows at a smaller
// dpi, a smaller one at the screen's again, every button placed anew.
TEST_F(PlayerTest, AChainedMenuIsFittedAgain) {
  window.dpi = 144;
  desktop.screen = {1920, 1080};
  AddPicture("small.bmp", 400, 300);
  AddPicture("large.bmp", 1024, 768);
  MenuDefinition small = SimpleMenu(3, "small.bmp");
  small.buttons[0].link = "lumo2.ini";
  MenuDefinition large = SimpleMenu(2, "large.bmp");
  large.buttons[0].link = "lumo3.ini";
  large.first_left = 600;
  large.first_top = 700;
  AddMenu("lumoplay.ini", small);
  AddMenu("lumo2.ini", large);
  AddMenu("lumo3.ini", small);
  Start();
  EXPECT_EQ(player.dpi(), 144);
  EXPECT_EQ(window.outer_width, 602);

  Click(0);
  EXPECT_EQ(player.dpi(), 134);
  EXPECT_EQ(window.outer_width, 1431);
  EXPECT_EQ(window.outer_height, 1074);
  EXPECT_EQ((PixelSize{window.left, window.top}), (PixelSize{244, 3}));
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1));
  // 837.5 and 977.08; the second button 1018.96 down.
  EXPECT_EQ(RectOf(window.buttons[0]), (Rect{838, 977, 140, 35}));
  EXPECT_EQ(RectOf(window.buttons[1]), (Rect{838, 1019, 140, 35}));

  Click(0);
  EXPECT_EQ(player.dpi(), 144);
  EXPECT_EQ(window.outer_width, 602);
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1, 2));
  EXPECT_EQ(RectOf(window.buttons[2]), (Rect{45, 150, 150, 38}));
  EXPECT_THAT(window.dpis_set, ElementsAre(144, 134, 144));
  ExpectNoProblems();
}

// A chained menu whose picture is missing keeps the old picture, and with
// it the old fit.
TEST_F(PlayerTest, AChainedMenuWithoutItsPictureKeepsTheOldPicturesFit) {
  window.dpi = 144;
  desktop.screen = {1920, 1080};
  AddPicture("large.bmp", 1024, 768);
  MenuDefinition first = SimpleMenu(1, "large.bmp");
  first.buttons[0].link = "lumo2.ini";
  AddMenu("lumoplay.ini", first);
  AddMenu("lumo2.ini", SimpleMenu(1, "gone.bmp"));
  Start();
  Click(0);
  EXPECT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_EQ(player.dpi(), 134);
  EXPECT_EQ(window.outer_width, 1431);
}

// Moved to a monitor of another dpi: fitted to that monitor's work area.
TEST_F(PlayerTest, ADpiChangeFitsTheMenuToTheNewMonitor) {
  AddPicture("art.bmp", 800, 600);
  AddMenu("lumoplay.ini", SimpleMenu(3, "art.bmp"));
  Start();
  EXPECT_EQ(player.dpi(), 96);
  EXPECT_EQ(window.outer_width, 802);
  window.work_area = PixelRect{1024, 0, 1024, 768};
  player.OnDpiChanged(192, {1030, 2});
  EXPECT_EQ(player.dpi(), 122);
  EXPECT_EQ(window.outer_width, 1019);
  EXPECT_EQ(window.outer_height, 765);
  EXPECT_EQ(RectOf(window.buttons[2]), (Rect{38, 127, 127, 32}));
  EXPECT_EQ(window.left, 1030);
  EXPECT_EQ(window.top, 2);
}

// Without a picture the box of the buttons is the client area, fitted in
// the same way: 20 buttons in a column, 160 x 675, on a 768-pixel screen at
// 192 dpi.
TEST_F(PlayerTest, WithoutAPictureTheButtonsBoxIsFitted) {
  window.dpi = 192;
  AddFile("logo.bmp", "not a picture");
  AddMenu("lumoplay.ini", SimpleMenu(20));
  Start();
  // 766.4 + 2 fits 768; 773.4 + 2 at 110 dpi would not.
  EXPECT_EQ(player.dpi(), 109);
  EXPECT_EQ(window.outer_height, 768);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(window.buttons[19].top, MulDivRound(40 + 19 * 30, 109, 96));
}

}  // namespace
}  // namespace lumo

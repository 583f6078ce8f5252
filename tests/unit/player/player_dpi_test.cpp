// The menu on a screen of another dpi: laid out in the file's 96-dpi pixels,
// then every place and size scaled with MulDiv's rounding; and laid out again
// when the window moves to a screen of another dpi.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

using Rect = std::vector<int>;  // left, top, width, height

Rect RectOf(const FakeButton& b) {
  return {b.left, b.top, b.width, b.height};
}

struct DpiCase {
  int dpi;
  Rect buttons[3];       // of SimpleMenu(3): 100 x 25 at 30, 40; gap 5
  int outer_w, outer_h;  // on a 400 x 300 picture
};

void PrintTo(const DpiCase& c, std::ostream* os) {
  *os << c.dpi << " dpi";
}

class PlayerDpiTest : public testing::TestWithParam<DpiCase> {};

TEST_P(PlayerDpiTest, StartScalesEveryButtonAndTheWindow) {
  const DpiCase& c = GetParam();
  PlayerRig r;
  r.window.dpi = c.dpi;
  r.desktop.screen = {1920, 1080};
  r.StartWith(SimpleMenu(3));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(RectOf(r.window.buttons[i]), c.buttons[i]) << "button " << i;
  EXPECT_EQ(r.window.outer_width, c.outer_w);
  EXPECT_EQ(r.window.outer_height, c.outer_h);
  // Centred by the scaled size on the screen's own pixels.
  EXPECT_EQ(r.window.left, (1920 - c.outer_w) / 2);
  EXPECT_EQ(r.window.top, (1080 - c.outer_h) / 2);
  // The window knows the scale before the picture comes.
  EXPECT_THAT(r.window.dpis_set, ElementsAre(c.dpi));
  EXPECT_EQ(r.window.background_dpi, c.dpi);
  EXPECT_EQ(r.player.dpi(), c.dpi);
  r.ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(
    Scales, PlayerDpiTest,
    testing::Values(
        DpiCase{96, {{30, 40, 100, 25}, {30, 70, 100, 25}, {30, 100, 100, 25}}, 402, 302},
        // 37.5 and 87.5 go up; the height 31.25 down.
        DpiCase{120, {{38, 50, 125, 31}, {38, 88, 125, 31}, {38, 125, 125, 31}}, 502, 377},
        // The height 37.5 goes up; a top is its own scaled value, not the
        // previous button's plus a scaled step.
        DpiCase{144, {{45, 60, 150, 38}, {45, 105, 150, 38}, {45, 150, 150, 38}}, 602, 452},
        DpiCase{192, {{60, 80, 200, 50}, {60, 140, 200, 50}, {60, 200, 200, 50}}, 802, 602}));

TEST_F(PlayerTest, OddPictureSizesRoundEachSideOnItsOwn) {
  window.dpi = 144;
  AddPicture("odd.bmp", 401, 301);
  AddMenu("lumoplay.ini", SimpleMenu(1, "odd.bmp"));
  Start();
  // 601.5 and 451.5, rounded away from zero, inside the one-pixel border.
  EXPECT_EQ(window.outer_width, 602 + 2);
  EXPECT_EQ(window.outer_height, 452 + 2);
  EXPECT_EQ(window.left, (1024 - 604) / 2);
  EXPECT_EQ(window.top, (768 - 454) / 2);
}

TEST_F(PlayerTest, WithoutAPictureTheButtonsBoxIsScaled) {
  window.dpi = 144;
  AddFile("logo.bmp", "not a picture");
  MenuDefinition m = SimpleMenu(1);
  m.first_left = 10;
  m.first_top = 10;
  AddMenu("lumoplay.ini", m);
  Start();
  // 120 x 45 in the file's pixels: 180 x 67.5 at 150 %.
  EXPECT_EQ(window.outer_width, 180 + 2);
  EXPECT_EQ(window.outer_height, 68 + 2);
  EXPECT_EQ(window.background, "");
}

TEST_F(PlayerTest, ChainedLoadKeepsTheScale) {
  window.dpi = 120;
  MenuDefinition first = SimpleMenu(3);
  first.buttons[0].link = "lumo2.ini";
  StartWith(first);
  MenuDefinition second = SimpleMenu(2, "small.bmp");
  second.first_left = 5;
  second.first_top = 7;
  second.button_width = 81;
  second.button_gap = 2;
  second.position_code = 1;
  AddPicture("small.bmp", 201, 99);
  AddMenu("lumo2.ini", second);
  Click(0);
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1));
  // 6.25, 8.75, 101.25, 31.25; button 1 at top 7 + 27 = 34, 42.5.
  EXPECT_EQ(RectOf(window.buttons[0]), (Rect{6, 9, 101, 31}));
  EXPECT_EQ(RectOf(window.buttons[1]), (Rect{6, 43, 101, 31}));
  EXPECT_EQ(window.outer_width, 251 + 2);   // 251.25
  EXPECT_EQ(window.outer_height, 124 + 2);  // 123.75
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_THAT(window.dpis_set, ElementsAre(120));
  ExpectNoProblems();
}

TEST_F(PlayerTest, DpiChangeLaysTheMenuOutAgainWhereTheSystemPutsIt) {
  StartWith(SimpleMenu(3));
  const std::vector<Rect> at_96 = {RectOf(window.buttons[0]), RectOf(window.buttons[1]),
                                   RectOf(window.buttons[2])};
  player.OnDpiChanged(144, {1500, 200});
  EXPECT_THAT(window.dpis_set, ElementsAre(96, 144));
  EXPECT_EQ(player.dpi(), 144);
  EXPECT_EQ(RectOf(window.buttons[0]), (Rect{45, 60, 150, 38}));
  EXPECT_EQ(RectOf(window.buttons[1]), (Rect{45, 105, 150, 38}));
  EXPECT_EQ(RectOf(window.buttons[2]), (Rect{45, 150, 150, 38}));
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1, 2));
  EXPECT_EQ(window.outer_width, 602);
  EXPECT_EQ(window.outer_height, 452);
  EXPECT_EQ(window.left, 1500);
  EXPECT_EQ(window.top, 200);

  // Back at 100 % every button is where it was; a dpi of 0 counts as 96.
  player.OnDpiChanged(0, {3, 4});
  EXPECT_EQ(player.dpi(), 96);
  EXPECT_EQ((std::vector<Rect>{RectOf(window.buttons[0]), RectOf(window.buttons[1]),
                               RectOf(window.buttons[2])}),
            at_96);
  EXPECT_EQ(window.outer_width, 402);
  EXPECT_EQ(window.outer_height, 302);
  ExpectNoProblems();
  // Nothing else happens: no sound, no load, no topmost call.
  EXPECT_EQ(desktop.CallsOf("picture").size(), 1u);
  EXPECT_EQ(desktop.CallsOf("topmost").size(), 1u);
}

TEST_F(PlayerTest, DpiChangeAfterAChainedLoadTouchesOnlyTheButtonsThatExist) {
  MenuDefinition first = SimpleMenu(4);
  first.buttons[0].link = "lumo2.ini";
  StartWith(first);
  AddMenu("lumo2.ini", SimpleMenu(2));
  Click(0);
  player.OnDpiChanged(192, {0, 0});
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1));
  EXPECT_EQ(RectOf(window.buttons[1]), (Rect{60, 140, 200, 50}));
  // The picture that stayed decides the size.
  EXPECT_EQ(window.outer_width, 802);
  EXPECT_EQ(window.outer_height, 602);
  ExpectNoProblems();
}

TEST_F(PlayerTest, FarOffButtonsStayFarOffAtEveryScale) {
  window.dpi = 192;
  MenuDefinition m = SimpleMenu(2);
  m.first_left = 2000000000;
  m.first_top = -2000000000;
  StartWith(m);
  EXPECT_EQ(window.buttons[0].left, 2147483647);
  EXPECT_EQ(window.buttons[0].top, -2147483647);
  EXPECT_EQ(window.outer_width, 802);
}

TEST_F(PlayerTest, ADpiTheWindowCannotTellCountsAs96) {
  window.dpi = 0;
  StartWith(SimpleMenu(1));
  EXPECT_THAT(window.dpis_set, ElementsAre(96));
  EXPECT_EQ(RectOf(window.buttons[0]), (Rect{30, 40, 100, 25}));
  EXPECT_EQ(window.outer_width, 402);
}

}  // namespace
}  // namespace lumo

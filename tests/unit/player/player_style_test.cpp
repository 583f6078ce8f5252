// The button style on line 10 reaching the player's window.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

ButtonStyle NavyStyle() {
  ButtonStyle s;
  s.face = 0x1E2A44;
  s.text = 0xFFFFFF;
  s.radius = 6;
  return s;
}

class PlayerStyleTest : public PlayerTest {
 protected:
  MenuDefinition MenuWithLine10(int count, const std::string& line10,
                                const std::string& picture = "logo.bmp") {
    MenuDefinition m = SimpleMenu(count, picture);
    m.reserved1 = line10;
    return m;
  }
};

TEST_F(PlayerStyleTest, Line10DecidesTheButtonsLook) {
  struct Case {
    const char* line10;
    std::optional<ButtonStyle> style;
  };
  const Case cases[] = {
      {"lumo-style: face=#1E2A44; text=#FFFFFF; radius=6", NavyStyle()},
      {"lumo-style:", ButtonStyle{}},
      // A bad value alone is ignored; the rest applies.
      {"lumo-style: face=#1E2A44; size=99; text=#FFFFFF; radius=6", NavyStyle()},
      {"", std::nullopt},
      {"r1", std::nullopt},
      {" lumo-style: face=#1E2A44", std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh rig for each case keeps styles_set at one entry, so index 0 is this case's menu.
    PlayerRig rig;
    rig.StartWith(MenuWithLine10(3, c.line10));
    ASSERT_EQ(rig.window.styles_set.size(), 1u) << c.line10;
    EXPECT_EQ(rig.window.styles_set[0].style, c.style) << c.line10;
    EXPECT_EQ(rig.player.menu().button_style, c.style) << c.line10;
    // Told before any button is copied from button 0.
    EXPECT_EQ(rig.window.styles_set[0].created_before, 0u) << c.line10;
    // Nothing else about the buttons changes.
    EXPECT_THAT(rig.Captions(), ElementsAre("B0", "B1", "B2")) << c.line10;
    rig.ExpectNoProblems();
  }
}

TEST_F(PlayerStyleTest, AStyledMenuHasTheUnstyledOnesRectangles) {
  PlayerRig plain;
  plain.StartWith(MenuWithLine10(4, ""));
  StartWith(MenuWithLine10(4, "lumo-style: radius=20; size=48; bold=1"));
  ASSERT_EQ(window.buttons.size(), plain.window.buttons.size());
  // Buttons are matched by index, and at() throws if the plain menu lacks one, so equal counts
  // with different indexes still fail.
  for (const auto& [i, b] : window.buttons) {
    const FakeButton& p = plain.window.buttons.at(i);
    EXPECT_EQ(std::vector<int>({b.left, b.top, b.width, b.height, b.visible}),
              std::vector<int>({p.left, p.top, p.width, p.height, p.visible}))
        << "button " << i;
  }
  EXPECT_EQ(window.outer_width, plain.window.outer_width);
  EXPECT_EQ(window.outer_height, plain.window.outer_height);
}

TEST_F(PlayerStyleTest, AChainedLoadTellsTheNewMenusStyle) {
  MenuDefinition first = MenuWithLine10(2, "lumo-style: face=#1E2A44; text=#FFFFFF; radius=6");
  first.buttons[0].link = "lumo2.ini";
  first.buttons[1].link = "lumo3.ini";
  StartWith(first);
  AddPicture("small.bmp", 200, 100);
  // A menu without a style goes back to the system's buttons.
  MenuDefinition second = MenuWithLine10(3, "r1", "small.bmp");
  second.buttons[0].link = "lumo3.ini";
  AddMenu("lumo2.ini", second);
  AddMenu("lumo3.ini", MenuWithLine10(1, "lumo-style: radius=3", "small.bmp"));

  // Taken before the click because created keeps growing over loads: an equal created_before later
  // proves that no new button came first.
  const std::size_t created_at_start = window.created.size();
  Click(0);
  ASSERT_EQ(window.styles_set.size(), 2u);
  EXPECT_EQ(window.styles_set[1].style, std::nullopt);
  // Before the new menu's buttons are made.
  EXPECT_EQ(window.styles_set[1].created_before, created_at_start);

  // Button 0 now belongs to the second menu, so this click follows its link to lumo3.ini, going
  // from no style to radius 3.
  Click(0);
  ASSERT_EQ(window.styles_set.size(), 3u);
  ButtonStyle rounded;
  rounded.radius = 3;
  EXPECT_EQ(window.styles_set[2].style, rounded);
  EXPECT_EQ(player.menu().button_style, rounded);
  EXPECT_FALSE(ended);
  ExpectNoProblems();
}

}  // namespace
}  // namespace lumo

// Loading a chained menu file into the open window.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

class ChainedTest : public PlayerTest {
 protected:
  // Starts on a menu of `count` buttons with a link to "lumo2.ini" on
  // button 0, then clears the log.
  void StartOn(int count) {
    MenuDefinition m = SimpleMenu(count);
    m.buttons[0].link = "lumo2.ini";
    StartWith(m);
    desktop.calls.clear();
  }
  // A second menu, "lumo2.ini", on a 200 x 100 "small.bmp", with other sizes.
  MenuDefinition SecondMenu(int count) {
    MenuDefinition m = SimpleMenu(count, "small.bmp");
    m.position_code = 1;
    m.button_width = 80;
    m.button_height = 20;
    m.button_gap = 2;
    m.first_left = 5;
    m.first_top = 6;
    m.orientation = 1;
    m.exit_after_launch = 1;
    for (int i = 0; i < count; ++i) m.buttons[i].caption = "S" + std::to_string(i);
    return m;
  }
};

TEST_F(ChainedTest, FewerButtonsLeaveOnlyTheNewOnes) {
  StartOn(4);
  AddPicture("small.bmp", 200, 100);
  AddMenu("lumo2.ini", SecondMenu(2));
  AddFile("change.wav");
  window.focused = -1;
  Click(0);

  EXPECT_EQ(window.focused, -1);  // the focus is left where it was
  EXPECT_THAT(Captions(), ElementsAre("S0", "S1"));
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1));
  const FakeButton& b0 = window.buttons[0];
  const FakeButton& b1 = window.buttons[1];
  EXPECT_EQ(std::vector<int>({b0.left, b0.top, b0.width, b0.height}),
            std::vector<int>({5, 6, 80, 20}));
  EXPECT_EQ(std::vector<int>({b1.left, b1.top, b1.width, b1.height}),
            std::vector<int>({87, 6, 80, 20}));
  EXPECT_EQ(window.outer_width, 202);
  EXPECT_EQ(window.outer_height, 102);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(window.background, InFolder("small.bmp"));
  EXPECT_EQ(player.last_button(), 1);
  EXPECT_TRUE(player.menu().exit_after_launch);
  // Slots above the new menu keep their old links.
  EXPECT_EQ(player.button_link(1), "L1");
  EXPECT_EQ(player.button_link(3), "L3");
  ExpectNoProblems();
  // The change sound plays on; no topmost call, no focus, no start sound,
  // no shell, no click sound.
  EXPECT_THAT(desktop.Kinds(), ElementsAre("picture", "sound"));
  EXPECT_EQ(desktop.CallsOf("sound")[0],
            (DesktopCall{"sound", InFolder("change.wav"), "async", ""}));
  EXPECT_FALSE(ended);
}

TEST_F(ChainedTest, MoreButtonsAddTheMissingOnes) {
  StartOn(2);
  AddPicture("small.bmp", 200, 100);
  AddMenu("lumo2.ini", SecondMenu(5));
  Click(0);
  EXPECT_THAT(Captions(), ElementsAre("S0", "S1", "S2", "S3", "S4"));
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(window.buttons[4].left, 5 + 4 * 82);
  EXPECT_EQ(player.last_button(), 4);
  ExpectNoProblems();
}

TEST_F(ChainedTest, LinkingBackToTheFirstMenuRebuildsIt) {
  StartOn(3);
  MenuDefinition back = SecondMenu(2);
  back.buttons[1].link = "LUMOPLAY.INI";
  AddPicture("small.bmp", 200, 100);
  AddMenu("lumo2.ini", back);
  AddMenu("LUMOPLAY.INI", SimpleMenu(3));
  Click(0);
  Click(1);
  EXPECT_THAT(Captions(), ElementsAre("B0", "B1", "B2"));
  EXPECT_EQ(window.outer_width, 402);
  EXPECT_EQ(player.last_button(), 2);
  ExpectNoProblems();
}

TEST_F(ChainedTest, MissingBitmapKeepsTheOldPictureAndSize) {
  StartOn(2);
  AddMenu("lumo2.ini", SecondMenu(3));
  AddFile("change.wav");
  Click(0);
  // The message does not stop the load: the change sound still plays.
  EXPECT_THAT(desktop.Kinds(), ElementsAre("message", "sound"));
  const auto messages = desktop.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (DesktopCall{"message",
                                      "Logo image: \r\nD:\\MENU\\small.bmp\r\n is missing, "
                                      "background image cannot be changed...",
                                      "", ""}));
  EXPECT_EQ(window.background, InFolder("logo.bmp"));
  EXPECT_EQ(window.outer_width, 402);
  EXPECT_EQ(window.outer_height, 302);
  EXPECT_EQ(window.left, 0);  // placed by the new position code
  EXPECT_THAT(Captions(), ElementsAre("S0", "S1", "S2"));
  EXPECT_FALSE(ended);
}

TEST_F(ChainedTest, BitmapThatIsNoPictureKeepsTheOldOne) {
  StartOn(2);
  AddFile("small.bmp", "junk");
  AddMenu("lumo2.ini", SecondMenu(3));
  Click(0);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
  EXPECT_EQ(window.background, InFolder("logo.bmp"));
  EXPECT_EQ(window.outer_width, 402);
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1, 2));
}

TEST_F(ChainedTest, MissingMenuFileEndsTheProgram) {
  StartOn(2);
  AddFile("exit.wav");
  Click(0);
  EXPECT_EQ(desktop.calls,
            (std::vector<DesktopCall>{{"message", "That INI File does not exist...", "", ""},
                                      {"end", "", "", ""}}));
}

TEST_F(ChainedTest, AMenuFileTooLargeToReadEndsTheProgram) {
  StartOn(2);
  AddPicture("small.bmp", 200, 100);
  AddMenu("lumo2.ini", SecondMenu(3));
  desktop.too_large.insert(InFolder("lumo2.ini"));
  AddFile("exit.wav");
  Click(0);
  EXPECT_EQ(desktop.calls,
            (std::vector<DesktopCall>{{"message", "That INI File is too large to read...", "", ""},
                                      {"end", "", "", ""}}));
}

TEST_F(ChainedTest, TwentyFirstEntryEndsTheProgram) {
  StartOn(2);
  AddPicture("small.bmp", 200, 100);
  AddMenu("lumo2.ini", SecondMenu(21));
  Click(0);
  EXPECT_EQ(desktop.CallsOf("message").back().text,
            "No more than 20 buttons allowed. Please define fewer and restart");
  EXPECT_EQ(desktop.Kinds().back(), "end");
}

// A header line with no number (the empty line 8 of a menu with no
// orientation) counts as 0, and later loads keep working.
TEST_F(ChainedTest, HeaderLinesWithoutNumberCountAsZeroAndLaterLoadsWork) {
  StartOn(2);
  AddPicture("small.bmp", 200, 100);
  std::string text =
      "small.bmp\r\n\r\nx\r\n80\r\n20\r\n\r\n5\r\n\r\n0\r\nr1\r\nr2\r\n"
      "S0\r\nlumo3.ini\r\nS1\r\nb\r\n\r\n\r\n";
  AddFile("lumo2.ini", text);
  MenuDefinition third = SecondMenu(3);
  AddMenu("lumo3.ini", third);
  Click(0);
  EXPECT_EQ(player.menu().position_code, 0);
  EXPECT_EQ(player.menu().button_gap, 0);
  EXPECT_EQ(player.menu().first_top, 0);
  EXPECT_EQ(player.menu().orientation, 0);
  EXPECT_EQ(window.buttons[1].top, 20);
  EXPECT_EQ(window.buttons[1].left, 5);
  Click(0);
  EXPECT_THAT(Captions(), ElementsAre("S0", "S1", "S2"));
  EXPECT_EQ(player.menu().orientation, 1);
  EXPECT_EQ(window.buttons[2].left, 5 + 2 * 82);
  ExpectNoProblems();
}

TEST_F(ChainedTest, ListEndingAfterALinkLineThenAnotherLoad) {
  StartOn(2);
  AddPicture("small.bmp", 200, 100);
  std::string text = WriteMenuText(SecondMenu(3));
  text.resize(text.size() - 6);  // no line end after the last link
  AddFile("lumo2.ini", text);
  Click(0);
  EXPECT_EQ(player.last_button(), 2);
  EXPECT_THAT(window.VisibleButtons(), ElementsAre(0, 1));
  EXPECT_EQ(player.button_link(2), "L2");
  // The hidden button of the last entry goes with the next load.
  AddMenu("lumo3.ini", SimpleMenu(1));
  LoadMenuFile("lumo3.ini");
  EXPECT_THAT(Captions(), ElementsAre("B0"));
  ExpectNoProblems();
}

TEST_F(ChainedTest, AfterLeavingTheTopmostLayerAChainedLoadLeavesItOut) {
  MenuDefinition m = SimpleMenu(2);
  m.buttons[1].link = "lumo2.ini";
  StartWith(m);
  AddPicture("small.bmp", 200, 100);
  AddMenu("lumo2.ini", SecondMenu(2));
  Click(0);  // a document; ExitIt 0
  Click(1);
  const auto topmost = desktop.CallsOf("topmost");
  ASSERT_EQ(topmost.size(), 2u);
  EXPECT_EQ(topmost[0].detail, "on");
  EXPECT_EQ(topmost[1].detail, "off");
}

}  // namespace
}  // namespace lumo

// What a click on a button does with its link.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

class ClickTest : public PlayerTest {
 protected:
  // Starts on a one-button menu whose link is `link`, then clears the log.
  void StartWithLink(const std::string& link, const std::string& exit_it = "0") {
    std::string text = WriteMenuText(SimpleMenu(1));
    // Line 9 as given, so texts the designer never writes can be tried.
    std::size_t pos = 0;
    for (int line = 1; line < 9; ++line) pos = text.find("\r\n", pos) + 2;
    text.replace(pos, text.find("\r\n", pos) - pos, exit_it);
    AddPicture("logo.bmp", 400, 300);
    AddFile("lumoplay.ini", text);
    player.Start();
    player.ButtonLinks[0] = link;
    desktop.calls.clear();
  }
};

// Program folder D:\MENU: how a link becomes the shell's file and folder.
TEST_F(ClickTest, ResolvesLinksForTheShell) {
  struct Case {
    const char* link;
    const char* file;
    const char* directory;
  };
  const Case cases[] = {
      {"%docs\\a.txt", "D:\\MENU\\docs\\a.txt", "D:\\MENU\\docs\\"},
      {"%", "D:\\MENU\\", "D:\\MENU\\"},
      {"%a.txt", "D:\\MENU\\a.txt", "D:\\MENU\\"},
      {"%lumo2.ini", "D:\\MENU\\lumo2.ini", "D:\\MENU\\"},
      {"\\setup\\setup.exe", "D:\\setup\\setup.exe", "D:\\setup\\"},
      {"\\", "D:\\", "D:\\"},
      {"/x/y", "/x/y", "/x/"},
      {"/x\\y/z.txt", "/x\\y/z.txt", "/x\\y/"},
      {"notepad.exe", "notepad.exe", ""},
      {"C:\\docs\\b.pdf", "C:\\docs\\b.pdf", "C:\\docs\\"},
      {"http://127.0.0.1/page", "http://127.0.0.1/page", "http://127.0.0.1/"},
      {" ", " ", ""},
      {"lumo.txt", "lumo.txt", ""},
      {"info.ini", "info.ini", ""},
  };
  for (const Case& c : cases) {
    PlayerRig r;
    FakeDesktop& d = r.desktop;
    Player& p = r.player;
    r.StartWith(SimpleMenu(1));
    p.ButtonLinks[0] = c.link;
    d.calls.clear();
    p.Click(0);
    const auto shell = d.CallsOf("shell");
    ASSERT_EQ(shell.size(), 1u) << c.link;
    EXPECT_EQ(shell[0], (DesktopCall{"shell", c.file, c.directory, 1})) << c.link;
    EXPECT_EQ(p.ActionStr, c.link);
  }
}

// The test sees the expanded target, the load takes the raw link.
TEST_F(ClickTest, ChainedMenuLinksLoadWithoutShellOrClickSound) {
  for (const char* link : {"lumo2.ini", "LUMO2.INI", "Lumo2.Ini", "lumoXini", "lumoini"}) {
    PlayerRig r;
    FakeDesktop& d = r.desktop;
    FakePlayerWindow& w = r.window;
    Player& p = r.player;
    r.AddFile("click.wav");
    MenuDefinition second = SimpleMenu(2);
    second.Buttons[1].Caption = "Second";
    r.AddMenu(link, second);
    r.StartWith(SimpleMenu(1));
    p.ButtonLinks[0] = link;
    d.calls.clear();
    p.Click(0);
    EXPECT_EQ(p.NewINI, InFolder(link)) << link;
    EXPECT_TRUE(d.CallsOf("shell").empty()) << link;
    EXPECT_TRUE(d.CallsOf("sound").empty()) << link;
    EXPECT_EQ(w.buttons[1].caption, "Second") << link;
  }
}

TEST_F(ClickTest, BlankLinkClosesWithTheExitSoundOnly) {
  AddFile("click.wav");
  AddFile("exit.wav");
  StartWithLink("");
  player.Click(0);
  EXPECT_EQ(desktop.calls, (std::vector<DesktopCall>{{"close", "", "", 0},
                                                     {"pending", "", "", 0},
                                                     {"sound", InFolder("exit.wav"), "sync", 0},
                                                     {"pending", "", "", 0},
                                                     {"end", "", "", 0}}));
}

TEST_F(ClickTest, BlankLinkWithoutExitSoundStillCloses) {
  StartWithLink("");
  player.Click(0);
  EXPECT_THAT(desktop.Kinds(), ElementsAre("close", "pending", "pending", "end"));
}

// Every failure result is reported and leaves the window as it was (open,
// still topmost), whatever line 9 says.
TEST_F(ClickTest, ShellFailuresShowTheirMessage) {
  struct Case {
    int result;
    const char* text;
    int style;
  };
  const Case cases[] = {
      {2, "LUMOmenu cannot find the specified file:\r\nD:\\MENU\\a.txt", 16},
      {3, "LUMOmenu cannot find the specified file:\r\nD:\\MENU\\a.txt", 16},
      {31, "You do not appear to have a program able to open the file:\r\nD:\\MENU\\a.txt", 48},
      {0, "LUMOmenu could not open the file:\r\nD:\\MENU\\a.txt", 16},
      {5, "LUMOmenu could not open the file:\r\nD:\\MENU\\a.txt", 16},
      {26, "LUMOmenu could not open the file:\r\nD:\\MENU\\a.txt", 16},
      {32, "LUMOmenu could not open the file:\r\nD:\\MENU\\a.txt", 16},
  };
  for (const Case& c : cases) {
    for (const char* exit_it : {"1", "0"}) {
      PlayerRig r;
      FakeDesktop& d = r.desktop;
      FakePlayerWindow& w = r.window;
      Player& p = r.player;
      r.AddFile("click.wav");
      r.AddFile("exit.wav");
      d.shell_results["D:\\MENU\\a.txt"] = c.result;
      MenuDefinition m = SimpleMenu(1);
      m.ExitIt = exit_it[0] - '0';
      m.Buttons[0].Link = "%a.txt";
      r.StartWith(m);
      d.calls.clear();
      p.Click(0);
      const std::vector<DesktopCall> expected = {{"shell", "D:\\MENU\\a.txt", "D:\\MENU\\", 1},
                                                 {"pending", "", "", 0},
                                                 {"sound", InFolder("click.wav"), "sync", 0},
                                                 {"message", c.text, "LUMOmenu", c.style}};
      EXPECT_EQ(d.calls, expected) << "result " << c.result << " ExitIt " << exit_it;
      EXPECT_FALSE(d.ended);
      EXPECT_FALSE(w.closed);
    }
  }
}

// Line 9 compared with 1 by value; a text that is no number ends too.
TEST_F(ClickTest, SuccessfulLaunchEndsOrLeavesTheTopmostLayerByExitIt) {
  struct Case {
    const char* exit_it;
    bool ends;
  };
  const Case cases[] = {{"1", true},  {" 1 ", true}, {"1.0", true},  {"abc", true}, {"", true},
                        {"0", false}, {"2", false},  {"0.5", false}, {"-1", false}, {" 0 ", false}};
  for (const Case& c : cases) {
    for (int result : {33, 42}) {
      PlayerRig r;
      FakeDesktop& d = r.desktop;
      FakePlayerWindow& w = r.window;
      Player& p = r.player;
      r.AddFile("click.wav");
      r.AddFile("exit.wav");
      d.shell_results["x.exe"] = result;
      std::string text = WriteMenuText(SimpleMenu(1));
      std::size_t pos = 0;
      for (int line = 1; line < 9; ++line) pos = text.find("\r\n", pos) + 2;
      text.replace(pos, 1, c.exit_it);
      r.StartOn(text);
      ASSERT_EQ(p.ExitIt, c.exit_it);
      p.ButtonLinks[0] = "x.exe";
      d.calls.clear();
      p.Click(0);
      std::vector<DesktopCall> expected = {{"shell", "x.exe", "", 1},
                                           {"pending", "", "", 0},
                                           {"sound", InFolder("click.wav"), "sync", 0},
                                           {"pending", "", "", 0}};
      // The end skips the Unload: no close, no exit sound.
      expected.push_back(c.ends ? DesktopCall{"end", "", "", 0}
                                : DesktopCall{"topmost", "", "off", 0});
      EXPECT_EQ(d.calls, expected) << "ExitIt \"" << c.exit_it << "\"";
      EXPECT_EQ(d.ended, c.ends) << "ExitIt \"" << c.exit_it << "\"";
      EXPECT_FALSE(w.closed);
    }
  }
}

TEST_F(ClickTest, MissingClickSoundIsSilent) {
  StartWithLink("x.exe");
  player.Click(0);
  EXPECT_THAT(desktop.Kinds(), ElementsAre("shell", "pending", "pending", "topmost"));
}

TEST_F(ClickTest, SecondLaunchLeavesTheWindowOutOfTheTopmostLayer) {
  StartWithLink("x.exe");
  player.Click(0);
  player.Click(0);
  for (const DesktopCall& c : desktop.CallsOf("topmost")) EXPECT_EQ(c.detail, "off");
  EXPECT_FALSE(desktop.ended);
}

TEST_F(ClickTest, ExitItLineWithSurroundingBlanksIsKeptAsText) {
  StartWithLink("x.exe", " 1 ");
  EXPECT_EQ(player.ExitIt, " 1 ");
  player.Click(0);
  EXPECT_TRUE(desktop.ended);
}

TEST_F(ClickTest, ButtonOutsideTheArrayDoesNothing) {
  StartWithLink("x.exe");
  player.Click(20);
  player.Click(-1);
  EXPECT_TRUE(desktop.calls.empty());
}

}  // namespace
}  // namespace lumo

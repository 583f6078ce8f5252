// What a click on a button does with its link.
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

// Single cases use the fixture's own desktop and window through StartWithLink. The table tests
// build a new PlayerRig for each row instead, because a click leaves traces such as log entries,
// the ended flag or a changed topmost state that would leak into the next row.
class ClickTest : public PlayerTest {
 protected:
  // Starts on a one-button menu whose link is `link`, then clears the log.
  void StartWithLink(const std::string& link, const std::string& exit_it = "0") {
    MenuDefinition menu = SimpleMenu(1);
    menu.buttons[0].link = link;
    std::string text = WriteMenuText(menu);
    // Line 9 as given, so texts the designer never writes can be tried.
    std::size_t pos = 0;
    for (int line = 1; line < 9; ++line) pos = text.find("\r\n", pos) + 2;
    // Replaces up to the next line end, so exit_it may have any length, even zero.
    text.replace(pos, text.find("\r\n", pos) - pos, exit_it);
    // The picture and the menu file have to be in place before Start.
    AddPicture("logo.bmp", 400, 300);
    AddFile("lumoplay.ini", text);
    Start();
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
  // A leading % becomes the program folder and a leading backslash gets the drive; other links
  // pass unchanged. The directory is the file up to its last slash or backslash, or empty if it
  // has neither. "%lumo2.ini" goes to the shell because its expanded form no longer starts with
  // lumo, and a single blank is a link like others, unlike the empty one.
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
    MenuDefinition m = SimpleMenu(1);
    m.buttons[0].link = c.link;
    r.StartWith(m);
    d.calls.clear();
    r.Click(0);
    const auto shell = d.CallsOf("open");
    // Stops here on a wrong count, since shell[0] would not exist in an empty list.
    ASSERT_EQ(shell.size(), 1u) << c.link;
    EXPECT_EQ(shell[0], (DesktopCall{"open", c.file, c.directory, "normal"})) << c.link;
  }
}

// The test sees the expanded target, the load takes the raw link.
TEST_F(ClickTest, ChainedMenuLinksLoadWithoutShellOrClickSound) {
  // Letter case does not matter, and neither does a dot before ini: "lumoXini" and "lumoini" load
  // as menus too. The table above has the near misses "lumo.txt" and "info.ini", which go to the
  // shell.
  for (const char* link : {"lumo2.ini", "LUMO2.INI", "Lumo2.Ini", "lumoXini", "lumoini"}) {
    PlayerRig r;
    FakeDesktop& d = r.desktop;
    FakePlayerWindow& w = r.window;
    // With the sound file present, an empty sound list shows that the load plays no click, not
    // that the file was missing.
    r.AddFile("click.wav");
    MenuDefinition second = SimpleMenu(2);
    second.buttons[1].caption = "Second";
    r.AddMenu(link, second);
    MenuDefinition first = SimpleMenu(1);
    first.buttons[0].link = link;
    r.StartWith(first);
    d.calls.clear();
    r.Click(0);
    EXPECT_EQ(w.background, InFolder("logo.bmp")) << link;
    EXPECT_TRUE(d.CallsOf("open").empty()) << link;
    EXPECT_TRUE(d.CallsOf("sound").empty()) << link;
    // The first menu has one button, so this caption can come only from the loaded one. If the
    // load had not happened, the map would make an entry with an empty caption and the check would
    // fail.
    EXPECT_EQ(w.buttons[1].caption, "Second") << link;
  }
}

// Both sound files exist, so the missing click.wav entry is a result of the blank link. The exit
// sound is played in sync mode ahead of the close, and the end comes last.
TEST_F(ClickTest, BlankLinkClosesWithTheExitSoundOnly) {
  AddFile("click.wav");
  AddFile("exit.wav");
  StartWithLink("");
  Click(0);
  EXPECT_EQ(desktop.calls, (std::vector<DesktopCall>{{"pending", "", "", ""},
                                                     {"sound", InFolder("exit.wav"), "sync", ""},
                                                     {"pending", "", "", ""},
                                                     {"close", "", "", ""},
                                                     {"end", "", "", ""}}));
}

// Dropping the sound file removes just the sound entry; both pending entries and the order of
// close and end stay.
TEST_F(ClickTest, BlankLinkWithoutExitSoundStillCloses) {
  StartWithLink("");
  Click(0);
  EXPECT_THAT(desktop.Kinds(), ElementsAre("pending", "pending", "close", "end"));
}

// Every failure result is reported and leaves the window as it was (open,
// still topmost), whatever line 9 says.
TEST_F(ClickTest, ShellFailuresShowTheirMessage) {
  struct Case {
    LaunchResult result;
    const char* text;
    const char* icon;
  };
  const Case cases[] = {
      {LaunchResult::kFileNotFound, "LUMOmenu cannot find the specified file:\r\nD:\\MENU\\a.txt",
       "stop"},
      {LaunchResult::kPathNotFound, "LUMOmenu cannot find the specified file:\r\nD:\\MENU\\a.txt",
       "stop"},
      {LaunchResult::kNoProgram,
       "You do not appear to have a program able to open the file:\r\nD:\\MENU\\a.txt",
       "exclamation"},
      {LaunchResult::kFailed, "LUMOmenu could not open the file:\r\nD:\\MENU\\a.txt", "stop"},
  };
  for (const Case& c : cases) {
    for (const char* exit_it : {"1", "0"}) {
      PlayerRig r;
      FakeDesktop& d = r.desktop;
      FakePlayerWindow& w = r.window;
      r.AddFile("click.wav");
      r.AddFile("exit.wav");
      // Keyed by the resolved path, not by the raw link "%a.txt"; with the raw link the fake would
      // not match the call.
      d.launch_results["D:\\MENU\\a.txt"] = c.result;
      MenuDefinition m = SimpleMenu(1);
      m.exit_after_launch = exit_it[0] - '0';
      m.buttons[0].link = "%a.txt";
      r.StartWith(m);
      d.calls.clear();
      r.Click(0);
      // The click sound follows the open even when that failed, and the message comes after the
      // sound. A success logs a second pending entry and then end or topmost; here the list stops
      // at the message.
      const std::vector<DesktopCall> expected = {
          {"open", "D:\\MENU\\a.txt", "D:\\MENU\\", "normal"},
          {"pending", "", "", ""},
          {"sound", InFolder("click.wav"), "sync", ""},
          {"message", c.text, "LUMOmenu", c.icon}};
      EXPECT_EQ(d.calls, expected) << c.text << " ExitIt " << exit_it;
      EXPECT_FALSE(r.ended);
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
  // "1.0" and " 1 " equal 1 and end the program, while "2" and "0.5" are numbers other than 1 and
  // do not. "abc" and the empty line hold no number and fall on the ending side.
  const Case cases[] = {{"1", true},  {" 1 ", true}, {"1.0", true},  {"abc", true}, {"", true},
                        {"0", false}, {"2", false},  {"0.5", false}, {"-1", false}, {" 0 ", false}};
  for (const Case& c : cases) {
    {
      PlayerRig r;
      FakeDesktop& d = r.desktop;
      FakePlayerWindow& w = r.window;
      r.AddFile("click.wav");
      r.AddFile("exit.wav");
      MenuDefinition m = SimpleMenu(1);
      m.buttons[0].link = "x.exe";
      std::string text = WriteMenuText(m);
      std::size_t pos = 0;
      for (int line = 1; line < 9; ++line) pos = text.find("\r\n", pos) + 2;
      text.replace(pos, 1, c.exit_it);
      r.StartOn(text);
      d.calls.clear();
      r.Click(0);
      std::vector<DesktopCall> expected = {{"open", "x.exe", "", "normal"},
                                           {"pending", "", "", ""},
                                           {"sound", InFolder("click.wav"), "sync", ""},
                                           {"pending", "", "", ""}};
      // The end skips the Unload: no close, no exit sound.
      expected.push_back(c.ends ? DesktopCall{"end", "", "", ""}
                                : DesktopCall{"topmost", "", "off", ""});
      EXPECT_EQ(d.calls, expected) << "ExitIt \"" << c.exit_it << "\"";
      EXPECT_EQ(r.ended, c.ends) << "ExitIt \"" << c.exit_it << "\"";
      // Holds for the ending rows as well: the program ends there without Destroy being called on
      // the window.
      EXPECT_FALSE(w.closed);
    }
  }
}

TEST_F(ClickTest, MissingClickSoundIsSilent) {
  StartWithLink("x.exe");
  Click(0);
  EXPECT_THAT(desktop.Kinds(), ElementsAre("open", "pending", "pending", "topmost"));
}

TEST_F(ClickTest, SecondLaunchLeavesTheWindowOutOfTheTopmostLayer) {
  StartWithLink("x.exe");
  Click(0);
  Click(0);
  // The log was cleared after the start, so the "on" from opening the window is not in it. The
  // loop accepts one or more "off" entries and fails if the second launch puts the window back on
  // top.
  for (const DesktopCall& c : desktop.CallsOf("topmost")) EXPECT_EQ(c.detail, "off");
  EXPECT_FALSE(ended);
}

TEST_F(ClickTest, ExitItLineWithSurroundingBlanksIsKeptAsText) {
  StartWithLink("x.exe", " 1 ");
  EXPECT_TRUE(player.menu().exit_after_launch);
  Click(0);
  EXPECT_TRUE(ended);
}

TEST_F(ClickTest, ButtonOutsideTheArrayDoesNothing) {
  StartWithLink("x.exe");
  // With at most 20 buttons the indexes run from 0 to 19, so 20 is the first one past the array
  // and -1 the last one before it. Both must be dropped before any link is looked up.
  Click(20);
  Click(-1);
  EXPECT_TRUE(desktop.calls.empty());
}

}  // namespace
}  // namespace lumo

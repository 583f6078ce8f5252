// The player started with a folder or a menu file on its command line: that
// menu, with its folder for every file it names.
#include "player/player_arguments.h"

#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

// Where an installed player lies: nothing of the menu is there.
const char kInstalled[] = "C:\\Program Files\\LUMOmenu";

TEST(PlayerArgumentsTest, TheFirstArgumentNamingAMenuChoosesIt) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    const char* folder;  // FolderPath of what is played
    const char* menu_file;
    bool named;
  };
  const Case cases[] = {
      {"none", {}, kInstalled, "lumoplay.ini", false},
      {"a folder", {"E:\\DISC\\MENU"}, "E:\\DISC\\MENU", "lumoplay.ini", true},
      {"a folder with its backslash", {"E:\\DISC\\MENU\\"}, "E:\\DISC\\MENU", "lumoplay.ini", true},
      {"a relative folder", {"MENU"}, "E:\\DISC\\MENU", "lumoplay.ini", true},
      {"the current folder", {"."}, "E:\\DISC", "lumoplay.ini", true},
      {"a menu file", {"E:\\DISC\\MENU\\lumo2.ini"}, "E:\\DISC\\MENU", "lumo2.ini", true},
      {"a relative menu file", {"MENU\\lumo2.ini"}, "E:\\DISC\\MENU", "lumo2.ini", true},
      {"a bare menu file", {"start.ini"}, "E:\\DISC", "start.ini", true},
      {"a menu file in a root", {"F:\\lumoplay.ini"}, "F:\\", "lumoplay.ini", true},
      {"a missing menu file", {"E:\\GONE\\lumo9.INI"}, "E:\\GONE", "lumo9.INI", true},
      {"other arguments first",
       {"-x", "", "E:\\DISC\\MENU"},
       "E:\\DISC\\MENU",
       "lumoplay.ini",
       true},
      {"only other arguments", {"-x", "E:\\DISC\\MENU\\notes"}, kInstalled, "lumoplay.ini", false},
      {"a lower-case /r", {"/r"}, kInstalled, "lumoplay.ini", false},
      {"the first of two",
       {"E:\\DISC\\MENU\\lumo2.ini", "E:\\DISC"},
       "E:\\DISC\\MENU",
       "lumo2.ini",
       true},
  };
  for (const Case& c : cases) {
    FakeDesktop d;
    d.program_folder = WindowsProgramFolder(kInstalled);
    d.current_folder = "E:\\DISC";
    d.folders = {"E:\\DISC", "E:\\DISC\\MENU", "E:\\DISC\\MENU\\", "MENU", ".", "F:\\"};
    d.files["E:\\DISC\\MENU\\lumo2.ini"] = "";
    d.files["MENU\\lumo2.ini"] = "";
    d.files["start.ini"] = "";
    d.files["F:\\lumoplay.ini"] = "";
    d.arguments = c.arguments;
    const PlayerStart start = ReadPlayerArguments(d, d);
    EXPECT_FALSE(start.hidden) << c.name;
    EXPECT_EQ(FolderPath(start.folder), c.folder) << c.name;
    EXPECT_EQ(start.menu_file, c.menu_file) << c.name;
    EXPECT_EQ(start.named, c.named) << c.name;
  }
}

// "/R" is the whole command line, whatever the arguments name.
TEST(PlayerArgumentsTest, SlashRAloneHidesWithTheProgramsFolder) {
  FakeDesktop d;
  d.program_folder = WindowsProgramFolder(kInstalled);
  d.command_line = "/R";
  d.arguments = {"/R"};
  d.folders = {"/R"};
  const PlayerStart start = ReadPlayerArguments(d, d);
  EXPECT_TRUE(start.hidden);
  EXPECT_EQ(FolderPath(start.folder), kInstalled);
}

// On Linux the folder is split at the mount point that holds it, so that
// "\" links stay on the stick.
TEST(PlayerArgumentsTest, LinuxFolderIsSplitAtItsMountPoint) {
  FakeDesktop d;
  d.program_folder = LinuxProgramFolder("/", "/usr/bin");
  d.mount_point = "/media/stick";
  d.current_folder = "/home/author";
  d.folders = {"/media/stick/Menü"};
  d.files["/media/stick/Menü/lumo2.ini"] = "";
  for (const char* argument : {"/media/stick/Menü", "/media/stick/Menü/lumo2.ini"}) {
    d.arguments = {argument};
    const PlayerStart start = ReadPlayerArguments(d, d);
    EXPECT_EQ(start.folder.root, "/media/stick") << argument;
    EXPECT_EQ(start.folder.below, "\\Menü") << argument;
    EXPECT_EQ(start.folder.separator, '/') << argument;
  }
  EXPECT_EQ(ReadPlayerArguments(d, d).menu_file, "lumo2.ini");
}

// An installed player given the menu's folder D:\MENU: every file of the
// menu is found there, none beside the program.
class FolderArgumentTest : public PlayerTest {
 protected:
  FolderArgumentTest() {
    desktop.program_folder = WindowsProgramFolder(kInstalled);
    desktop.folders.insert(kFolder);
    desktop.arguments = {kFolder};
  }
};

TEST_F(FolderArgumentTest, PlaysTheFoldersMenuWithItsPictureAndSounds) {
  AddFile("start.wav");
  AddFile("click.wav");
  StartWith(SimpleMenu(2));
  EXPECT_FALSE(ended);
  EXPECT_EQ(window.background, InFolder("logo.bmp"));
  EXPECT_EQ(window.outer_width, 402);
  EXPECT_EQ(window.buttons.at(1).caption, "B1");
  ASSERT_EQ(desktop.CallsOf("sound").size(), 1u);
  EXPECT_EQ(desktop.CallsOf("sound")[0].text, InFolder("start.wav"));
  ExpectNoProblems();
}

TEST_F(FolderArgumentTest, LinksChainedMenusAndTheRootAreTheFolders) {
  MenuDefinition menu = SimpleMenu(3);
  menu.buttons[0].link = "%docs\\a.txt";
  menu.buttons[1].link = "\\setup\\setup.exe";
  menu.buttons[2].link = "lumo2.ini";
  AddFile("click.wav");
  AddMenu("lumo2.ini", SimpleMenu(1));
  StartWith(menu);
  desktop.calls.clear();
  Click(0);
  Click(1);
  const std::vector<DesktopCall> opened = desktop.CallsOf("open");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].text, "D:\\MENU\\docs\\a.txt");
  EXPECT_EQ(opened[0].detail, "D:\\MENU\\docs\\");
  EXPECT_EQ(opened[1].text, "D:\\setup\\setup.exe");
  EXPECT_EQ(desktop.CallsOf("sound").at(0).text, InFolder("click.wav"));
  Click(2);
  EXPECT_FALSE(ended);
  EXPECT_EQ(player.last_button(), 0);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
}

// The menu file's folder, and that menu first; "lumoplay.ini" of the same
// folder is a chained menu like any other.
TEST_F(FolderArgumentTest, AMenuFilePlaysThatFileFirst) {
  desktop.arguments = {InFolder("lumo2.ini")};
  MenuDefinition second = SimpleMenu(1);
  second.buttons[0] = {"&Back", "lumoplay.ini"};
  AddPicture("logo.bmp", 400, 300);
  AddMenu("lumo2.ini", second);
  AddMenu("lumoplay.ini", SimpleMenu(3));
  Start();
  EXPECT_EQ(player.last_button(), 0);
  EXPECT_EQ(window.buttons.at(0).caption, "&Back");
  Click(0);
  EXPECT_EQ(player.last_button(), 2);
  EXPECT_FALSE(ended);
}

TEST_F(FolderArgumentTest, AMissingMenuIsNamedInTheMessage) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{kFolder}, "Initialisation File \"lumoplay.ini\" is missing, Exiting..."},
      {{"D:\\MENU\\lumo9.ini"}, "Initialisation File \"lumo9.ini\" is missing, Exiting..."},
  };
  for (const Case& c : cases) {
    PlayerRig r;
    r.desktop.program_folder = WindowsProgramFolder(kInstalled);
    r.desktop.folders.insert(kFolder);
    r.desktop.arguments = c.arguments;
    // Beside the program: never looked at once a menu is named.
    r.desktop.files[std::string(kInstalled) + "\\lumoplay.ini"] = WriteMenuText(SimpleMenu(1));
    r.Start();
    const std::vector<DesktopCall> expected = {{"message", c.message, "", ""}, {"end", "", "", ""}};
    EXPECT_EQ(r.desktop.calls, expected) << c.message;
  }
}

// The folder played stands for the program's: a menu in the root of its
// medium is refused, though the program lies in a folder.
TEST_F(FolderArgumentTest, AFolderInTheRootOfItsMediumIsRefused) {
  desktop.folders.insert("R:\\");
  desktop.arguments = {"R:\\"};
  desktop.files["R:\\lumoplay.ini"] = WriteMenuText(SimpleMenu(1));
  Start();
  ASSERT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_EQ(desktop.CallsOf("message")[0].detail, "Current Directory Sensed as: R:\\");
  EXPECT_EQ(desktop.CallsOf("message")[0].how, "stop");
  EXPECT_TRUE(ended);
}

// One player at a time, whichever folder each was given.
TEST_F(FolderArgumentTest, AnotherRunningPlayerEndsThisOneSilently) {
  desktop.another_instance = true;
  StartWith(SimpleMenu(1));
  EXPECT_TRUE(ended);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
  EXPECT_TRUE(window.background.empty());
}

}  // namespace
}  // namespace lumo

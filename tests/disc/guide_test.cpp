// The authors' guide (packaging/lumoread.txt) says only what the programs
// do: every example in it is taken from the guide here and run.
//
// What counts as an example, in the guide's own layout (two blanks in, one
// blank after the program's name):
// - a command line beginning with lumo, lumoplay, lumoedit, LUMOplay.exe or
//   LUMOedit.exe: lumo's are run on a copy of the demo ("<the player's
//   folder>", "<root of the disc>" filled in) and must succeed; the players'
//   and the designer's are read by their own argument rules on a desktop
//   where the paths named exist, and must name the menu the guide says;
// - a line beginning with "lumo-style:": a button style, every item of which
//   the players take;
// - the block after "lumoplay.ini, line by line:" ("(empty)" for an empty
//   line): the demo's own menu file, byte for byte, with the values the
//   guide tells;
// - the block from "[autorun]": what `lumo autorun` writes.
#include <algorithm>
#include <sstream>

#include "designer/designer_arguments.h"
#include "desktop/fake/fake_desktop.h"
#include "menu/button_style.h"
#include "menu/menu_text.h"
#include "menu/player_menu.h"
#include "player/player_arguments.h"
#include "tests/disc/tool_runner.h"

namespace lumo::disc::testing {
namespace {

std::vector<std::string> GuideLines() {
  std::istringstream in(ReadFile(fs::path(LUMO_SOURCE_DIR) / "packaging" / "lumoread.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

// The example lines that begin, two blanks in, with one of `heads`.
std::vector<std::string> Examples(const std::vector<std::string>& heads) {
  std::vector<std::string> found;
  for (const std::string& line : GuideLines()) {
    if (!StartsWith(line, "  ") || StartsWith(line, "   ")) continue;
    const std::string text = line.substr(2);
    for (const std::string& head : heads)
      // A table of the programs has blanks after the name, not a command.
      if (text == head || (StartsWith(text, head + " ") && text.size() > head.size() + 1 &&
                           text[head.size() + 1] != ' '))
        found.push_back(text);
  }
  return found;
}

// The indented block after the line that ends with `intro`.
std::vector<std::string> BlockAfter(const std::string& intro) {
  const std::vector<std::string> lines = GuideLines();
  std::vector<std::string> block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() < intro.size() ||
        lines[i].compare(lines[i].size() - intro.size(), intro.size(), intro) != 0)
      continue;
    std::size_t j = i + 1;
    while (j < lines.size() && lines[j].empty()) ++j;
    for (; j < lines.size() && StartsWith(lines[j], "  "); ++j) block.push_back(lines[j].substr(2));
    break;
  }
  return block;
}

// The words of a command line as a shell or Windows splits it: blanks
// apart, double quotes around a word with blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

TEST(Guide, TheMenuFileExampleIsTheDemosMenu) {
  const std::vector<std::string> block = BlockAfter("lumoplay.ini, line by line:");
  ASSERT_GE(block.size(), 13u);
  std::string text;
  for (const std::string& line : block) text += (line == "(empty)" ? "" : line) + "\r\n";
  EXPECT_EQ(text, ReadFile(fs::path(LUMO_SOURCE_DIR) / "demo" / "lumoplay.ini"));
  // What the guide says of it.
  const PlayerMenu menu = ReadPlayerMenu(MenuText(text));
  EXPECT_EQ(menu.entries.size(), 3u);
  EXPECT_EQ(menu.button_width, 150);
  EXPECT_EQ(menu.button_height, 30);
  EXPECT_EQ(menu.button_gap, 8);
  EXPECT_EQ(menu.first_left, 228);
  EXPECT_EQ(menu.first_top, 95);
  EXPECT_EQ(menu.orientation, 0);
  EXPECT_EQ(menu.position_code, 0);
  EXPECT_FALSE(menu.exit_after_launch);
  EXPECT_EQ(menu.entries[2].caption, "E&xit");
  EXPECT_EQ(menu.entries[2].link, "");
}

TEST(Guide, EveryButtonStyleExampleIsTakenWhole) {
  const std::vector<std::string> styles = Examples({"lumo-style:"});
  ASSERT_GE(styles.size(), 2u);
  for (const std::string& line : styles) {
    SCOPED_TRACE(line);
    const std::optional<ButtonStyle> style = ReadButtonStyle(line);
    ASSERT_TRUE(style.has_value());
    // Each item of the example is one the players take: written back, the
    // style holds as many items as the example.
    auto items = [](const std::string& text) {
      return static_cast<int>(std::count(text.begin(), text.end(), '='));
    };
    EXPECT_EQ(items(WriteButtonStyle(*style)), items(line));
    EXPECT_EQ(ReadButtonStyle(WriteButtonStyle(*style)), style);
  }
}

// The players' and the designer's command lines, on a Linux desktop whose
// home is /home/author and a Windows one, the paths of the examples there.
TEST(Guide, EveryCommandLineOfThePlayerAndTheDesignerNamesItsMenu) {
  const std::vector<std::string> lines =
      Examples({"lumoplay", "lumoedit", "LUMOplay.exe", "LUMOedit.exe"});
  ASSERT_GE(lines.size(), 5u);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    std::vector<std::string> words = Words(line);
    const bool windows = words[0].find(".exe") != std::string::npos;
    FakeDesktop d;
    if (windows) {
      d.program_folder = WindowsProgramFolder("C:\\Program Files\\LUMOmenu");
      d.current_folder = "C:\\Users\\author";
    } else {
      d.program_folder = LinuxProgramFolder("/", "/usr/bin");
      d.current_folder = "/home/author";
    }
    const char separator = windows ? '\\' : '/';
    std::string named;  // the path the example names, "" for the current folder
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (StartsWith(words[i], "~/")) words[i] = "/home/author" + words[i].substr(1);
      if (words[i] != "--edit" && words[i] != "/edit") named = words[i];
    }
    d.arguments.assign(words.begin() + 1, words.end());
    // Every folder on the way exists, and the menu files named.
    const bool names_file = named.size() > 4 && named.substr(named.size() - 4) == ".ini";
    const std::string folder = named.empty() ? d.current_folder
                               : names_file  ? named.substr(0, named.find_last_of(separator))
                                             : named;
    for (std::size_t cut = 0; (cut = folder.find(separator, cut + 1)) != std::string::npos;)
      d.folders.insert(folder.substr(0, cut));
    d.folders.insert(folder);
    d.folders.insert(".");  // the current folder, always there
    if (names_file) d.files[named] = "";
    const std::string file = names_file ? named.substr(named.find_last_of(separator) + 1)
                                        : std::string(kDefaultMenuFileName);
    if (words[0] == "lumoplay" || words[0] == "LUMOplay.exe") {
      const PlayerStart start = ReadPlayerArguments(d, d);
      EXPECT_TRUE(start.named);
      EXPECT_EQ(FolderPath(start.folder), folder);
      EXPECT_EQ(start.menu_file, file);
    } else {
      const DesignerStart start = ReadDesignerArguments(d, d);
      ASSERT_TRUE(start.menu_folder.has_value());
      EXPECT_EQ(FolderPath(*start.menu_folder), folder);
      EXPECT_EQ(start.menu_name, file);
      EXPECT_FALSE(start.folder_missing);
    }
  }
}

class GuideOnTheDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(disc_ / "MENU");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(LUMO_SOURCE_DIR) / "demo")) {
      const fs::path to =
          disc_ / "MENU" / entry.path().lexically_relative(fs::path(LUMO_SOURCE_DIR) / "demo");
      if (entry.is_directory()) {
        fs::create_directories(to);
      } else {
        fs::copy_file(entry.path(), to);
      }
    }
    WriteFile(disc_ / "MENU" / "LUMOplay.exe", "MZ");
  }
  TempFolder temp_;
  fs::path disc_ = temp_.path() / "disc";
};

TEST_F(GuideOnTheDemo, EveryLumoCommandRunsOnTheDemo) {
  const std::vector<std::string> lines = Examples({"lumo"});
  ASSERT_GE(lines.size(), 3u);
  for (std::string line : lines) {
    SCOPED_TRACE(line);
    if (StartsWith(line, "lumo iso")) {
#ifndef LUMO_HAVE_LIBISOFS
      continue;  // this build writes no images
#endif
    }
    auto fill = [&line](const std::string& placeholder, const fs::path& path) {
      for (std::size_t at; (at = line.find(placeholder)) != std::string::npos;)
        line.replace(at, placeholder.size(), Word(path.u8string()));
    };
    fill("<the player's folder>", disc_ / "MENU");
    fill("<root of the disc>", disc_);
    const fs::path scratch = temp_.path() / "scratch";
    fs::create_directories(scratch);
    const Ran ran =
        Shell("cd " + Word(scratch.u8string()) + " && " + Word(Lumo()) + line.substr(4), scratch);
    EXPECT_EQ(ran.exit_code, 0) << ran.out << ran.err;
  }
}

TEST_F(GuideOnTheDemo, TheAutorunExampleIsWhatLumoWrites) {
  const std::vector<std::string> block = BlockAfter("autorun.inf in the root of the disc:");
  ASSERT_EQ(block.size(), 3u);
  EXPECT_EQ(block[0], "[autorun]");
  ASSERT_EQ(Shell(Word(Lumo()) + " autorun " + Word(disc_.u8string()), temp_.path() / "scratch")
                .exit_code,
            0);
  const std::string written = ReadFile(disc_ / "autorun.inf");
  for (const std::string& line : block)
    EXPECT_NE(written.find(line + "\r\n"), std::string::npos) << written;
}

}  // namespace
}  // namespace lumo::disc::testing

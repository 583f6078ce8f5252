// A menu file read by the player's rules, as the player and the disc tool
// take it.
#include "menu/player_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_writer.h"
#include "tests/support/test_menus.h"

namespace lumo {
namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as that would match at every position.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Goes through WriteMenuText and back, so writer and reader have to agree on the order of the
// lines.
TEST(PlayerMenuTest, ReadsWhatTheDesignerWrote) {
  MenuDefinition m = test_menus::Menu({{"&Install", "%setup.exe"}, {"E&xit", ""}});
  m.position_code = 4;
  m.orientation = 1;
  m.exit_after_launch = 0;
  const PlayerMenu read = ReadPlayerMenu(MenuText(WriteMenuText(m)));
  EXPECT_EQ(read.picture, "logo.bmp");
  EXPECT_EQ(read.position_code, 4);
  EXPECT_EQ(read.button_gap, 5);
  EXPECT_EQ(read.button_width, 100);
  EXPECT_EQ(read.button_height, 25);
  EXPECT_EQ(read.first_top, 40);
  EXPECT_EQ(read.first_left, 30);
  EXPECT_EQ(read.orientation, 1);
  EXPECT_FALSE(read.exit_after_launch);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[0].caption, "&Install");
  EXPECT_EQ(read.entries[0].link, "%setup.exe");
  EXPECT_EQ(read.entries[0].caption_line, 12);
  EXPECT_EQ(read.entries[1].caption, "E&xit");
  // An empty link does not end the list, only an empty caption does.
  EXPECT_EQ(read.entries[1].link, "");
  EXPECT_EQ(read.entries[1].caption_line, 14);
  EXPECT_EQ(read.list_end, ListEnd::kEmptyCaption);
  EXPECT_EQ(read.end_line, 16);
}

// Numbers as the player takes them: the floor, and 0 for a line that
// holds none or one beyond an int.
TEST(PlayerMenuTest, HeaderLinesWithoutNumberCountAsZero) {
  // The lines after the picture fill the fields in the order checked below: "-0.5" floors to -1,
  // 12.9 to 12, and 1e39 is a double but no int, hence 0.
  const PlayerMenu read = ReadPlayerMenu(
      MenuText("pic.bmp\r\n-0.5\r\n\r\n 250 \r\n12.9\r\n1e39\r\nx\r\n\r\nyes\r\nr1\r\nr2\r\n"));
  EXPECT_EQ(read.position_code, -1);
  EXPECT_EQ(read.button_gap, 0);
  EXPECT_EQ(read.button_width, 250);
  EXPECT_EQ(read.button_height, 12);
  EXPECT_EQ(read.first_top, 0);
  EXPECT_EQ(read.first_left, 0);
  EXPECT_EQ(read.orientation, 0);
  EXPECT_TRUE(read.exit_after_launch);  // no number closes after a launch
  EXPECT_EQ(read.list_end, ListEnd::kNoEntries);
}

TEST(PlayerMenuTest, HowTheListEnds) {
  const std::string header =
      test_menus::Join({"logo.bmp", "0", "5", "100", "25", "40", "30", "0", "0", "r1", "r2"});
  struct Case {
    const char* name;
    std::string list;
    std::vector<std::string> captions;
    ListEnd end;
    int end_line;
  };
  const Case cases[] = {
      {"closing lines", "A\r\na\r\n\r\n\r\n", {"A"}, ListEnd::kEmptyCaption, 14},
      {"one closing line", "A\r\na\r\n\r\n", {"A"}, ListEnd::kEmptyCaption, 14},
      {"after a link line", "A\r\na\r\nB\r\nb\r\n", {"A", "B"}, ListEnd::kEndOfFile, 0},
      {"without the last line end", "A\r\na\r\nB\r\nb", {"A", "B"}, ListEnd::kEndOfFile, 0},
      {"caption without link", "A\r\n", {"A"}, ListEnd::kEndOfFile, 0},
      {"empty first caption", "\r\nx\r\nB\r\nb\r\n", {}, ListEnd::kEmptyCaption, 12},
      {"nothing after the header", "", {}, ListEnd::kNoEntries, 0},
      {"LF only", "A\na\n\n\n", {"A"}, ListEnd::kEmptyCaption, 14},
  };
  for (const Case& c : cases) {
    const PlayerMenu read = ReadPlayerMenu(MenuText(header + c.list));
    std::vector<std::string> captions;
    for (const PlayerMenuEntry& e : read.entries) captions.push_back(e.caption);
    EXPECT_EQ(captions, c.captions) << c.name;
    EXPECT_EQ(read.list_end, c.end) << c.name;
    EXPECT_EQ(read.end_line, c.end_line) << c.name;
  }
}

TEST(PlayerMenuTest, TwentyFirstEntryIsRefusedAtItsCaptionLine) {
  MenuDefinition m = test_menus::Menu(21);
  const std::string text = WriteMenuText(m);
  for (const std::string& t : {text, Replace(text, "\r\n", "\n")}) {
    const PlayerMenu read = ReadPlayerMenu(MenuText(t));
    EXPECT_EQ(read.entries.size(), 20u);
    EXPECT_EQ(read.list_end, ListEnd::kTooManyButtons);
    EXPECT_EQ(read.end_line, 12 + 2 * 20);
    EXPECT_EQ(read.refused_caption, "B20");
  }
  // Exactly twenty entries end in the ordinary way, which shows that the extra caption is refused
  // and not the full list.
  m.buttons.pop_back();
  EXPECT_EQ(ReadPlayerMenu(MenuText(WriteMenuText(m))).list_end, ListEnd::kEmptyCaption);
}

}  // namespace
}  // namespace lumo

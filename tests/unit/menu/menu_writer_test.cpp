/*
 * Compares the text written for a menu definition with exact bytes and with single lines of it.
 * Most tests start from the same two-button menu, change a few fields, write it and split the
 * result strictly at CR LF. The layout they rely on is nine header lines, two reserved lines, two
 * lines for each button and two empty closing lines.
 */
#include "menu/menu_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_definition.h"
#include "menu/menu_text.h"

namespace lumo {
namespace {

// The two-button menu: centred, column, setup program then exit.
MenuDefinition TwoButtonMenu() {
  MenuDefinition m;
  m.picture = "logo.bmp";
  m.position_code = 0;
  m.button_gap = 5;
  m.button_width = 100;
  m.button_height = 25;
  m.first_top = 40;
  m.first_left = 30;
  m.orientation = 0;
  m.exit_after_launch = 1;
  m.reserved1 = "first reserved";
  m.reserved2 = "second reserved";
  m.buttons = {{"&Install", "%setup.exe"}, {"E&xit", ""}};
  return m;
}

const char kTwoButtonText[] =
    "logo.bmp\r\n"
    "0\r\n"
    "5\r\n"
    "100\r\n"
    "25\r\n"
    "40\r\n"
    "30\r\n"
    "0\r\n"
    "1\r\n"
    "first reserved\r\n"
    "second reserved\r\n"
    "&Install\r\n"
    "%setup.exe\r\n"
    "E&xit\r\n"
    "\r\n"
    "\r\n"
    "\r\n";

// The file's lines, split at CR LF only, as the writer must end each one.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Searching resumes after each CR LF found, so a lone CR or LF stays inside its line and shows
  // up in the comparison.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  // Fails when the last line lacks its CR LF, because start then still points at the leftover
  // text.
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

TEST(WriteMenuTextTest, TwoButtonMenuBytes) {
  EXPECT_EQ(WriteMenuText(TwoButtonMenu()), kTwoButtonText);
}

TEST(WriteMenuTextTest, NoOrientationChosenLeavesLineEightEmpty) {
  MenuDefinition m = TwoButtonMenu();
  m.orientation.reset();
  std::vector<std::string> lines = CrLfLines(WriteMenuText(m));
  // 13 fixed lines plus two for each of the two buttons. An unset orientation must leave its line
  // empty rather than drop it, or the later lines would move up.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[kOrientationLine - 1], "");
  EXPECT_EQ(lines[kExitAfterLaunchLine - 1], "1");
}

TEST(WriteMenuTextTest, HeaderNumbers) {
  MenuDefinition m = TwoButtonMenu();
  m.position_code = 4;
  m.button_gap = 0;
  m.button_width = 500;
  m.button_height = 15;
  m.first_top = 66.66666f;
  m.first_left = 12.5f;
  m.orientation = 1;
  m.exit_after_launch = 0;
  std::vector<std::string> lines = CrLfLines(WriteMenuText(m));
  ASSERT_EQ(lines.size(), 17u);
  std::vector<std::string> header(lines.begin() + 1, lines.begin() + kExitAfterLaunchLine);
  EXPECT_EQ(header,
            (std::vector<std::string>{"4", "0", "500", "15", "66.66666", "12.5", "1", "0"}));
}

TEST(WriteMenuTextTest, LineCountAndEnding) {
  struct Case {
    std::vector<MenuButton> buttons;
    const char* ending;
  };
  const Case cases[] = {
      {{{"A", "%a.exe"}}, "\r\n%a.exe\r\n\r\n\r\n"},
      // An exit button last: its empty link line and the two closing lines.
      {{{"A", "%a.exe"}, {"E&xit", ""}}, "E&xit\r\n\r\n\r\n\r\n"},
      {std::vector<MenuButton>(20, MenuButton{"B", "lumo2.ini"}), "\r\nlumo2.ini\r\n\r\n\r\n"},
  };
  for (const Case& c : cases) {
    MenuDefinition m = TwoButtonMenu();
    m.buttons = c.buttons;
    std::string text = WriteMenuText(m);
    SCOPED_TRACE(text);
    // One button gives 15 lines and twenty give 53.
    EXPECT_EQ(CrLfLines(text).size(), 13 + 2 * c.buttons.size());
    std::string ending = c.ending;
    // Guards the substr below, whose start would wrap around if the text were shorter than the
    // ending.
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  }
}

}  // namespace
}  // namespace lumo

/*
 * Checks the text form of a menu in both directions, with WriteMenuText producing the lines and
 * ReadMenuText turning them back into a MenuDefinition. One small menu, held both as a structure
 * and as its exact text, is the starting point that most tests copy and alter. The writer tests
 * look at exact lines and endings, while the reader tests feed in shortened, oddly ended or
 * malformed text. SameMenu compares two menus field by field and names the first difference. A
 * last table covers links that lead to another menu.
 */
#include "menu/menu_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_definition.h"

namespace lumo {
namespace {

// The two-button menu: centred, column, setup program then exit.
MenuDefinition TwoButtonMenu() {
  // The fields are set in the order of their lines in the file, with the top before the left. They
  // have to agree with kTwoButtonText, which the tests use as the written form of this menu.
  MenuDefinition m;
  m.Logo = "logo.bmp";
  m.DisplayPos = 0;
  m.ButtonGap = 5;
  m.ButtonWide = 100;
  m.ButtonHigh = 25;
  m.BTop = 40;
  m.BLeft = 30;
  m.AlignVal = 0;
  m.ExitIt = 1;
  m.Reserved1 = "first reserved";
  m.Reserved2 = "second reserved";
  m.Buttons = {{"&Install", "%setup.exe"}, {"E&xit", ""}};
  return m;
}

// Seventeen lines: nine settings, two reserved lines, a caption and a link for each of the two
// buttons, and two empty closing lines. The first of the three empty lines at the end is the link
// of the exit button.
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

testing::AssertionResult SameMenu(const MenuDefinition& a, const MenuDefinition& b) {
  // Returns a result that can still be streamed to, so a caller can add the two values after the
  // field's name.
  auto fail = [](const char* field) { return testing::AssertionFailure() << field << " differs"; };
  if (a.Logo != b.Logo) return fail("Logo") << ": " << a.Logo << " / " << b.Logo;
  if (a.DisplayPos != b.DisplayPos) return fail("DisplayPos");
  if (a.ButtonGap != b.ButtonGap) return fail("ButtonGap");
  if (a.ButtonWide != b.ButtonWide) return fail("ButtonWide");
  if (a.ButtonHigh != b.ButtonHigh) return fail("ButtonHigh");
  // The positions are floats compared exactly, so a round trip passes only if the writer puts down
  // enough digits to get the same float back.
  if (a.BTop != b.BTop) return fail("BTop") << ": " << a.BTop << " / " << b.BTop;
  if (a.BLeft != b.BLeft) return fail("BLeft") << ": " << a.BLeft << " / " << b.BLeft;
  if (a.AlignVal != b.AlignVal) return fail("AlignVal");
  if (a.ExitIt != b.ExitIt) return fail("ExitIt");
  if (a.Reserved1 != b.Reserved1) return fail("Reserved1");
  if (a.Reserved2 != b.Reserved2) return fail("Reserved2");
  // Has to come before the loop, which uses one index for both lists.
  if (a.Buttons.size() != b.Buttons.size())
    return fail("Buttons") << ": " << a.Buttons.size() << " / " << b.Buttons.size();
  for (std::size_t i = 0; i < a.Buttons.size(); ++i) {
    if (a.Buttons[i].Caption != b.Buttons[i].Caption)
      return fail("Caption") << " of button " << i << ": " << a.Buttons[i].Caption << " / "
                             << b.Buttons[i].Caption;
    if (a.Buttons[i].Link != b.Buttons[i].Link)
      return fail("Link") << " of button " << i << ": " << a.Buttons[i].Link << " / "
                          << b.Buttons[i].Link;
  }
  return testing::AssertionSuccess();
}

// Replaces each occurrence of from. It must not be empty, as an empty string is found at each
// position and the search would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The file's lines, split at CR LF only, as the writer must end each one.
std::vector<std::string> CrLfLines(const std::string& text) {
  // For "A\r\nB\r\n" this gives "A" and "B" and leaves start at 6, the size of the text. A lone CR
  // or LF does not split and stays inside its line, where a comparison will show it.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

TEST(WriteMenuTextTest, TwoButtonMenuBytes) {
  EXPECT_EQ(WriteMenuText(TwoButtonMenu()), kTwoButtonText);
}

TEST(WriteMenuTextTest, NoOrientationChosenLeavesLineEightEmpty) {
  MenuDefinition m = TwoButtonMenu();
  m.AlignVal.reset();
  std::vector<std::string> lines = CrLfLines(WriteMenuText(m));
  ASSERT_EQ(lines.size(), 17u);
  // The line constants count from 1 and the vector from 0. The empty line still has to be there,
  // or the exit setting would move up into its place.
  EXPECT_EQ(lines[kLineAlignVal - 1], "");
  EXPECT_EQ(lines[kLineExitIt - 1], "1");
}

TEST(WriteMenuTextTest, HeaderNumbers) {
  MenuDefinition m = TwoButtonMenu();
  m.DisplayPos = 4;
  m.ButtonGap = 0;
  m.ButtonWide = 500;
  m.ButtonHigh = 15;
  m.BTop = 66.66666f;
  m.BLeft = 12.5f;
  m.AlignVal = 1;
  m.ExitIt = 0;
  std::vector<std::string> lines = CrLfLines(WriteMenuText(m));
  ASSERT_EQ(lines.size(), 17u);
  std::vector<std::string> header(lines.begin() + 1, lines.begin() + kLineExitIt);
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
    m.Buttons = c.buttons;
    std::string text = WriteMenuText(m);
    SCOPED_TRACE(text);
    // Eleven header lines and two closing ones make 13, and each button adds two: 15 lines for one
    // button, 53 for twenty.
    EXPECT_EQ(CrLfLines(text).size(), 13 + 2 * c.buttons.size());
    std::string ending = c.ending;
    // Guards the subtraction below, which is unsigned and would wrap if the text were shorter than
    // the ending.
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
  }
}

TEST(ReadMenuTextTest, TwoButtonFile) {
  EXPECT_TRUE(SameMenu(ReadMenuText(kTwoButtonText), TwoButtonMenu()));
}

TEST(ReadMenuTextTest, RoundTrips) {
  std::vector<MenuDefinition> menus;
  menus.push_back(TwoButtonMenu());
  {
    MenuDefinition m = TwoButtonMenu();
    // No orientation and two empty reserved lines: all three must keep their empty lines, or the
    // lines after them would be read as the wrong fields.
    m.AlignVal.reset();
    m.Reserved1.clear();
    m.Reserved2.clear();
    menus.push_back(m);
  }
  {
    MenuDefinition m;  // the designer's defaults, one button
    m.Buttons = {{"Button 1", ""}};
    menus.push_back(m);
  }
  {
    MenuDefinition m;
    m.Logo = "My Disc Logo.BMP";
    m.DisplayPos = 3;
    m.ButtonGap = 0;
    m.ButtonWide = 20;
    m.ButtonHigh = 100;
    m.BTop = 66.66666f;
    m.BLeft = 12.5f;
    m.AlignVal = 1;
    // Reserved lines are kept as they are, blanks and tab included, unlike the numeric lines,
    // where blanks around the number are ignored.
    m.Reserved1 = " blanks kept ";
    m.Reserved2 = "\t";
    m.Buttons = {{"&Read me", "%docs\\read me.txt"},
                 {"Web", "http://www.example.com/a?b=c&d"},
                 {"More", "LUMO2.INI"},
                 {"Drive", "\\setup\\run.exe"},
                 {"&&", "C:\\x.exe"},
                 {"Quit", ""}};
    menus.push_back(m);
  }
  {
    MenuDefinition m;
    // Values outside the usual choices, such as position 7, orientation -1 and negative offsets,
    // are carried through and not corrected. The list is filled up to kMaxButtons to show that the
    // last allowed button is still read.
    m.DisplayPos = 7;
    m.BTop = -2.5f;
    m.BLeft = -0.25f;
    m.AlignVal = -1;
    for (int i = 0; i < kMaxButtons; ++i)
      m.Buttons.push_back({"Button " + std::to_string(i + 1), "%file" + std::to_string(i)});
    menus.push_back(m);
  }
  {
    MenuDefinition m;
    // An empty link does not end the list, even three times in a row; an empty caption does.
    m.Buttons = {{"Only exit buttons", ""}, {"Two", ""}, {"Three", ""}};
    menus.push_back(m);
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    SCOPED_TRACE("menu " + std::to_string(i));
    EXPECT_TRUE(SameMenu(ReadMenuText(WriteMenuText(menus[i])), menus[i]));
  }
}

TEST(ReadMenuTextTest, LineEndsAndClosingLines) {
  const std::string text = kTwoButtonText;
  // Drop the closing empty lines, keep the exit button's empty link line.
  const std::string after_last_link = text.substr(0, text.size() - 4);
  // Cutting two bytes removes one closing CR LF and cutting four removes both. Line ends of CR LF,
  // LF alone and CR alone must give the same menu, with no extra empty lines from a CR LF pair.
  const std::string variants[] = {
      text.substr(0, text.size() - 2),  // one closing empty line
      after_last_link,
      Replace(text, "\r\n", "\n"),
      Replace(text, "\r\n", "\r"),
      Replace(after_last_link, "\r\n", "\n"),
  };
  for (const std::string& v : variants) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(SameMenu(ReadMenuText(v), TwoButtonMenu()));
  }
}

TEST(ReadMenuTextTest, FileEndingAfterLinkLine) {
  MenuDefinition m = TwoButtonMenu();
  m.Buttons = {{"A", "%a.exe"}, {"B", "%b.exe"}};
  std::string full = WriteMenuText(m);
  std::string after_link_line = full.substr(0, full.size() - 4);
  std::string without_line_end = full.substr(0, full.size() - 6);
  // Checks the byte counts used for cutting: six bytes are three line ends, which leaves the text
  // ending in the bare link "%b.exe".
  ASSERT_EQ(without_line_end.substr(without_line_end.size() - 6), "%b.exe");
  EXPECT_TRUE(SameMenu(ReadMenuText(after_link_line), m));
  EXPECT_TRUE(SameMenu(ReadMenuText(without_line_end), m));

  // A caption with no link line after it is an exit button.
  std::string no_link = full.substr(0, full.size() - 12);
  // Twelve bytes are the three line ends and the six characters of the link, so the caption line
  // is now the last one.
  ASSERT_EQ(no_link.substr(no_link.size() - 3), "B\r\n");
  MenuDefinition exit_last = m;
  exit_last.Buttons[1].Link.clear();
  EXPECT_TRUE(SameMenu(ReadMenuText(no_link), exit_last));
}

TEST(ReadMenuTextTest, EmptyCaptionEndsList) {
  MenuDefinition m = TwoButtonMenu();
  // The third button is complete but stands behind the empty caption, so it is lost together with
  // the second.
  m.Buttons = {{"A", "%a.exe"}, {"", "%hidden.exe"}, {"C", "%c.exe"}};
  MenuDefinition read = ReadMenuText(WriteMenuText(m));
  ASSERT_EQ(read.Buttons.size(), 1u);
  EXPECT_EQ(read.Buttons[0].Link, "%a.exe");
}

TEST(ReadMenuTextTest, HeaderLinesThatHoldNoNumberKeepDefaults) {
  // Expected values are taken from a default menu, so this test does not depend on what the
  // defaults are.
  const MenuDefinition defaults;
  MenuDefinition read = ReadMenuText(
      "pic.bmp\r\nabc\r\n\r\n 250 \r\n12.9\r\n1e39\r\n-1e39\r\nx\r\nyes\r\nr1\r\nr2\r\n"
      "A\r\n\r\n\r\n\r\n");
  EXPECT_EQ(read.Logo, "pic.bmp");
  EXPECT_EQ(read.DisplayPos, defaults.DisplayPos);
  EXPECT_EQ(read.ButtonGap, defaults.ButtonGap);
  EXPECT_EQ(read.ButtonWide, 250);
  // The fraction of "12.9" is dropped, while "1e39" two lines further on is beyond the largest
  // float, about 3.4e38, and so counts as no number.
  EXPECT_EQ(read.ButtonHigh, 12);
  // Past the single range: no number, rather than an infinity that the
  // writer could not put back.
  EXPECT_EQ(read.BTop, defaults.BTop);
  EXPECT_EQ(read.BLeft, defaults.BLeft);
  EXPECT_EQ(read.AlignVal, std::nullopt);
  EXPECT_EQ(read.ExitIt, defaults.ExitIt);
  EXPECT_EQ(read.Reserved1, "r1");
  EXPECT_EQ(read.Reserved2, "r2");
  ASSERT_EQ(read.Buttons.size(), 1u);
  EXPECT_EQ(read.Buttons[0].Caption, "A");
}

TEST(ReadMenuTextTest, NumbersOnLinesTwoToNineFloor) {
  MenuDefinition read =
      ReadMenuText("logo.bmp\r\n-0.5\r\n5.9\r\n100,5\r\n25\r\n40\r\n30\r\n0.99\r\n1.0\r\n");
  // Rounds down and not towards zero, so -0.5 becomes -1.
  EXPECT_EQ(read.DisplayPos, -1);
  EXPECT_EQ(read.ButtonGap, 5);
  // Reading stops at the comma, so "100,5" gives 100 and is not refused.
  EXPECT_EQ(read.ButtonWide, 100);
  EXPECT_EQ(read.AlignVal, 0);
  EXPECT_EQ(read.ExitIt, 1);
}

TEST(ReadMenuTextTest, TruncatedHeader) {
  const MenuDefinition defaults;
  // Text that ends before the button settings, from nothing at all to two lines. Missing lines
  // leave their defaults in place and give no buttons.
  const std::string texts[] = {"", "pic.bmp", "pic.bmp\r\n3\r\n"};
  for (const std::string& t : texts) {
    SCOPED_TRACE(t);
    MenuDefinition read = ReadMenuText(t);
    EXPECT_EQ(read.ButtonWide, defaults.ButtonWide);
    EXPECT_EQ(read.AlignVal, std::nullopt);
    EXPECT_TRUE(read.Buttons.empty());
  }
  EXPECT_EQ(ReadMenuText("pic.bmp\r\n3\r\n").DisplayPos, 3);
}

struct ChainCase {
  const char* link;
  bool chained;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.link);
}

class ChainedLinkTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainedLinkTest, Recognises) {
  EXPECT_EQ(IsChainedMenuLink(GetParam().link), GetParam().chained) << GetParam().link;
}

// The misses fail at one end or the other: "lumoin" ends in "oin", "lumo2.ini.txt" in "txt", and
// "sub\\lumo2.ini" starts with a folder. What stands between the two ends does not matter, as
// "lumoXini" shows.
INSTANTIATE_TEST_SUITE_P(
    Links, ChainedLinkTest,
    testing::Values(ChainCase{"LUMO2.INI", true}, ChainCase{"lumo2.ini", true},
                    ChainCase{"LuMoplay.Ini", true}, ChainCase{"lumoplay.ini", true},
                    ChainCase{"lumoXini", true}, ChainCase{"lumoini", true},
                    ChainCase{"%lumo2.ini", false}, ChainCase{"lum", false},
                    ChainCase{"lumo", false}, ChainCase{"lumo.in", false},
                    ChainCase{"lumoin", false}, ChainCase{"ini", false}, ChainCase{"", false},
                    ChainCase{" lumo2.ini", false}, ChainCase{"lumo2.ini ", false},
                    ChainCase{"sub\\lumo2.ini", false}, ChainCase{"lumo2.ini.txt", false},
                    ChainCase{"http://lumo.example/x.ini", false}));

}  // namespace
}  // namespace lumo

/*
 * Checks how a menu's text is cut into numbered lines and how the numeric header lines turn into
 * numbers. Lines count from 1 and end at CR LF, a lone LF or a lone CR, in any mixture. Asking for
 * a line outside the text is allowed and yields an empty line or no number, so callers need no
 * range check first.
 */
#include "menu/menu_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace lumo {
namespace {

using namespace std::string_literals;

// Every line of the text.
std::vector<std::string> AllLines(std::string_view text) {
  const MenuText menu(text);
  std::vector<std::string> lines;
  // HasLine decides the stop, not the content, because an empty line in the middle of a menu is
  // still a line.
  for (int line = 1; menu.HasLine(line); ++line) lines.push_back(menu.Line(line));
  return lines;
}

struct LinesCase {
  std::string text;
  std::vector<std::string> lines;
};

// GoogleTest finds this overload by the type's namespace. PrintToString escapes control bytes, so
// a failed case shows its line ends readably.
void PrintTo(const LinesCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.text);
}

class MenuLinesTest : public testing::TestWithParam<LinesCase> {};

TEST_P(MenuLinesTest, SplitsText) {
  EXPECT_EQ(AllLines(GetParam().text), GetParam().lines);
}

using Lines = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    LineEnds, MenuLinesTest,
    testing::Values(LinesCase{"", {}}, LinesCase{"\r\n", {""}}, LinesCase{"\r\n\r\n", {"", ""}},
                    LinesCase{"\n", {""}}, LinesCase{"\r", {""}},
                    LinesCase{"a\r\nb\r\n", {"a", "b"}}, LinesCase{"a\nb\n", {"a", "b"}},
                    LinesCase{"a\rb\r", {"a", "b"}},
                    // LF before CR is two line ends, not one.
                    LinesCase{"\n\r", {"", ""}}, LinesCase{"a\n\rb", {"a", "", "b"}},
                    LinesCase{"\r\r\n", {"", ""}}, LinesCase{"a\n\nb\r\r", {"a", "", "b", ""}},
                    LinesCase{"a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
                    LinesCase{"x\r\n\r\n\r\n", {"x", "", ""}}));

// A last line without a line end still counts, yet a final line end opens no further line:
// "a\r\nb" and "a\r\nb\r\n" both hold two.
INSTANTIATE_TEST_SUITE_P(LastLine, MenuLinesTest,
                         testing::Values(LinesCase{"a", {"a"}}, LinesCase{"a\r\nb", {"a", "b"}},
                                         LinesCase{"a\nb", {"a", "b"}},
                                         LinesCase{"a\rb", {"a", "b"}},
                                         LinesCase{"a\r\n ", {"a", " "}}));

// The s suffix keeps the literal's full length; without it the string would stop at its first NUL.
INSTANTIATE_TEST_SUITE_P(Bytes, MenuLinesTest,
                         testing::Values(LinesCase{"a\0b\r\n"s, {"a\0b"s}},
                                         LinesCase{"\0\r\n\0"s, {"\0"s, "\0"s}},
                                         LinesCase{" \t\r\n\xff\xfe", {" \t", "\xff\xfe"}}));

TEST(MenuLinesTest, PastTheEndGivesEmptyLines) {
  const MenuText menu("a\r\n");
  EXPECT_EQ(menu.line_count(), 1);
  EXPECT_EQ(menu.Line(1), "a");
  EXPECT_FALSE(menu.HasLine(2));
  EXPECT_EQ(menu.Line(2), "");
  EXPECT_EQ(menu.Line(0), "");
  EXPECT_EQ(menu.Line(-5), "");
}

// The header's numeric lines (2 to 9) are read once; other lines and lines
// past the end hold no number.
TEST(MenuNumbersTest, OnlyTheNumericHeaderLinesHoldNumbers) {
  const MenuText menu("7\r\n12.9\r\n-0.5\r\nx\r\n\r\n1e39\r\n2,5\r\n 3 \r\n1\r\n4\r\n5\r\n6\r\n");
  struct Case {
    int line;
    std::optional<int> whole, rounded;
    std::optional<float> single;
  };
  // Whole rounds down and Rounded goes to the nearest, halves to even: -0.5 gives -1 and 0, and
  // 2.5 gives 2 and 2.
  const Case cases[] = {
      {1, std::nullopt, std::nullopt, std::nullopt},  // the picture's name
      {2, 12, 13, 12.9f},
      {3, -1, 0, -0.5f},
      {4, std::nullopt, std::nullopt, std::nullopt},
      {5, std::nullopt, std::nullopt, std::nullopt},
      {6, std::nullopt, std::nullopt, std::nullopt},  // beyond int and single
      {7, 2, 2, 2.5f},
      {8, 3, 3, 3.0f},
      {9, 1, 1, 1.0f},
      {10, std::nullopt, std::nullopt, std::nullopt},  // reserved lines and captions
      {12, std::nullopt, std::nullopt, std::nullopt},
      {40, std::nullopt, std::nullopt, std::nullopt},  // past the end
  };
  for (const Case& c : cases) {
    const LineNumber& n = menu.Number(c.line);
    EXPECT_EQ(n.Whole(), c.whole) << "line " << c.line;
    EXPECT_EQ(n.Rounded(), c.rounded) << "line " << c.line;
    EXPECT_EQ(n.Single(), c.single) << "line " << c.line;
  }
  // 1e39 is above the largest float, about 3.4e38, so Single is empty, but the double that was
  // read is kept.
  EXPECT_EQ(menu.Number(6).value, 1e39);
}

TEST(MenuLinesTest, TenMegabyteLine) {
  const std::size_t kSize = 10 * 1024 * 1024;
  std::string text = std::string(kSize, 'x') + "\r\nend";
  Lines lines = AllLines(text);
  // A wrong count has to stop the test here, since the indexing below would run past the vector.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), kSize);
  EXPECT_EQ(lines[0].find_first_not_of('x'), std::string::npos);
  EXPECT_EQ(lines[1], "end");
}

}  // namespace
}  // namespace lumo

/*
 * Feeds short texts to LineReader and compares the lines it hands out with lists written by hand.
 * The table cases go through AllLines, which calls Next until AtEnd says stop, so a fault in
 * either shows up as a wrong list. Two plain tests add reading past the end and one very long
 * line.
 */
#include "menu/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumo {
namespace {

using namespace std::string_literals;

// Every line of the text; stops with a failure rather than loop forever when
// the reader does not move on.
std::vector<std::string> AllLines(std::string_view text) {
  std::vector<std::string> lines;
  LineReader in(text);
  while (!in.AtEnd()) {
    // A line uses up at least one byte, its end or its content, so a reader that moves on cannot
    // give more lines than bytes. "\n\r" is the tightest case: two bytes, two lines.
    if (lines.size() > text.size()) {
      ADD_FAILURE() << "more lines than bytes";
      break;
    }
    lines.push_back(in.Next());
  }
  return lines;
}

struct LinesCase {
  std::string text;
  std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LinesCase.
void PrintTo(const LinesCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.text);
}

class LineReaderTest : public testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderTest, SplitsText) {
  EXPECT_EQ(AllLines(GetParam().text), GetParam().lines);
}

using Lines = std::vector<std::string>;

// CR LF counts as one end, and an end that closes the text opens no further line: "a\r\nb\r\n"
// gives two lines, not three. In "\r\r\n" the first CR stands alone and the second pairs with the
// LF.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, LineReaderTest,
    testing::Values(LinesCase{"", {}}, LinesCase{"\r\n", {""}}, LinesCase{"\r\n\r\n", {"", ""}},
                    LinesCase{"\n", {""}}, LinesCase{"\r", {""}},
                    LinesCase{"a\r\nb\r\n", {"a", "b"}}, LinesCase{"a\nb\n", {"a", "b"}},
                    LinesCase{"a\rb\r", {"a", "b"}},
                    // LF before CR is two line ends, not one.
                    LinesCase{"\n\r", {"", ""}}, LinesCase{"a\n\rb", {"a", "", "b"}},
                    LinesCase{"\r\r\n", {"", ""}}, LinesCase{"a\n\nb\r\r", {"a", "", "b", ""}},
                    LinesCase{"a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
                    LinesCase{"x\r\n\r\n\r\n", {"x", "", ""}}));

INSTANTIATE_TEST_SUITE_P(LastLine, LineReaderTest,
                         testing::Values(LinesCase{"a", {"a"}}, LinesCase{"a\r\nb", {"a", "b"}},
                                         LinesCase{"a\nb", {"a", "b"}},
                                         LinesCase{"a\rb", {"a", "b"}},
                                         LinesCase{"a\r\n ", {"a", " "}}));

// The s suffix keeps the full length; a plain literal would be cut at its first zero byte.
INSTANTIATE_TEST_SUITE_P(Bytes, LineReaderTest,
                         testing::Values(LinesCase{"a\0b\r\n"s, {"a\0b"s}},
                                         LinesCase{"\0\r\n\0"s, {"\0"s, "\0"s}},
                                         LinesCase{" \t\r\n\xff\xfe", {" \t", "\xff\xfe"}}));

// Next gives the same empty string for a blank line and for no line, so a caller has to ask AtEnd
// to tell them apart.
TEST(LineReaderTest, PastTheEndGivesEmptyLines) {
  LineReader in("a\r\n");
  EXPECT_EQ(in.Next(), "a");
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.Next(), "");
  EXPECT_EQ(in.Next(), "");
  EXPECT_TRUE(in.AtEnd());
}

TEST(LineReaderTest, TenMegabyteLine) {
  const std::size_t kSize = 10 * 1024 * 1024;
  std::string text = std::string(kSize, 'x') + "\r\nend";
  Lines lines = AllLines(text);
  // Must stop the test on failure, as the checks below index both lines.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), kSize);
  EXPECT_EQ(lines[0].find_first_not_of('x'), std::string::npos);
  EXPECT_EQ(lines[1], "end");
}

}  // namespace
}  // namespace lumo

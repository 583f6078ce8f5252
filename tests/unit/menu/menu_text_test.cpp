#include "menu/menu_text.h"

#include <gtest/gtest.h>

#include "menu/text_encoding.h"
#include "menu/utf8.h"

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

// A text of `count` copies of `unit`.
std::string Repeat(const std::string& unit, std::size_t count) {
  std::string out;
  out.reserve(unit.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += unit;
  return out;
}

// A menu whose first caption (line 12) is `caption`, its link `link`.
std::string MenuWithCaption(const std::string& caption, const std::string& link = "%a.txt") {
  return "logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n0\r\n0\r\n0\r\n1\r\n\r\n\r\n" + caption + "\r\n" +
         link + "\r\n\r\n\r\n";
}

const Windows1252CodePage kCodePage;

// The text read piece by piece, each piece `piece` bytes long.
MenuTextReader::Result ReadInPieces(std::string_view bytes, std::size_t piece, int kept = 0) {
  MenuTextReader reader(kept);
  for (std::size_t at = 0; at < bytes.size(); at += piece) reader.Add(bytes.substr(at, piece));
  return reader.Finish(kCodePage);
}

// However the bytes are split, the reader finds the lines and the encoding
// that reading them whole finds: a CR LF, a UTF-8 sequence and the mark may
// each be split between two pieces.
TEST(MenuTextReaderTest, EverySplitReadsAsTheWholeFile) {
  const std::string files[] = {
      "",
      "\xEF\xBB\xBF",
      "\xEF\xBB",
      "\xEF\xBB\xBF"
      "a\r\nb",
      "\xEF\xBB\xBF\xFF\r\n\xC3",  // marked, with invalid sequences
      "a\r\nb\nc\rd\r\n\r\n",
      "\r\r\n\n\r",
      "\xCE\x91\xCE\xB2\r\n\xE6\x97\xA5\xF0\x9F\x98\x80\r\n",  // UTF-8 without the mark
      "caf\xE9\r\n\xE9t\xE9",                                  // 8-bit
      "\xCE\x91\r\n\xE9",                                      // valid until the last byte: 8-bit
      "\xE6\x97",                                              // a sequence the file never ends
      "\xEF\xBB\xBEx",                                         // almost the mark
  };
  for (const std::string& file : files) {
    const DecodedText whole = DecodeMenuBytes(file, kCodePage);
    const MenuText expected(whole.utf8);
    for (std::size_t piece = 1; piece <= file.size() + 1; ++piece) {
      const MenuTextReader::Result read = ReadInPieces(file, piece);
      SCOPED_TRACE(testing::PrintToString(file) + " in pieces of " + std::to_string(piece));
      EXPECT_EQ(read.encoding, whole.encoding);
      ASSERT_EQ(read.text.line_count(), expected.line_count());
      for (int line = 1; line <= expected.line_count(); ++line)
        EXPECT_EQ(read.text.Line(line), expected.Line(line)) << "line " << line;
    }
  }
}

// A reader that needs the first lines keeps those and only counts the
// others.
TEST(MenuTextReaderTest, KeepsOnlyTheLinesItNeeds) {
  std::string file;
  for (int i = 1; i <= 1000; ++i) file += "line " + std::to_string(i) + "\r\n";
  for (const MenuText& text : {MenuText(file, 52), ReadInPieces(file, 4096, 52).text}) {
    EXPECT_EQ(text.line_count(), 1000);
    EXPECT_TRUE(text.HasLine(1000));
    EXPECT_EQ(text.Line(52), "line 52");
    EXPECT_EQ(text.Line(53), "");
    EXPECT_EQ(text.Line(1000), "");
  }
  // Ten million lines are counted without being split: the encoding is
  // still decided over all of them.
  std::string many = Repeat("x\r\n", 10'000'000) + "\xE9";
  const MenuTextReader::Result read = ReadInPieces(many, 65536, 52);
  EXPECT_EQ(read.text.line_count(), 10'000'001);
  EXPECT_EQ(read.encoding, MenuEncoding::EightBit);
  EXPECT_EQ(read.text.Line(52), "x");
}

// Captions (lines 12, 14, ...) keep their first 1,024 characters, cut
// between characters in every encoding; other lines stay whole.
TEST(MenuTextCaptionTest, ACaptionKeepsItsFirst1024Characters) {
  struct Case {
    const char* what;
    std::string caption_bytes;  // as in the file
    std::string unit_utf8;      // the character repeated, as text
    std::size_t chars;          // how often
    bool utf8_file;             // read as UTF-8
  };
  const Case cases[] = {
      {"ASCII, just short enough", "", "a", 1024, false},
      {"ASCII, one too many", "", "a", 1025, false},
      {"8-bit, each byte two bytes of UTF-8", Repeat("\xE9", 3000), "\xC3\xA9", 3000, false},
      {"Greek", "", "\xCE\xA9", 5000, true},
      {"four-byte characters", "", "\xF0\x9F\x98\x80", 2000, true},
      {"a mix", Repeat("a\xE6\x97\xA5", 700), "a\xE6\x97\xA5", 700, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string caption_text = Repeat(c.unit_utf8, c.chars);
    const std::string bytes = c.caption_bytes.empty() ? caption_text : c.caption_bytes;
    const std::string long_link = "%" + Repeat("d", 5000) + ".txt";
    const std::string file = MenuWithCaption(bytes, long_link);
    const MenuTextReader::Result read = ReadInPieces(file, 1000);
    EXPECT_EQ(read.encoding, c.utf8_file ? MenuEncoding::Utf8 : MenuEncoding::EightBit);
    const std::string& kept = read.text.Line(kFirstEntryLine);
    const std::size_t total_chars = CountUtf8Chars(caption_text);
    EXPECT_EQ(CountUtf8Chars(kept), std::min<std::size_t>(total_chars, kMaxCaptionChars));
    EXPECT_TRUE(IsValidUtf8(kept));
    EXPECT_EQ(caption_text.compare(0, kept.size(), kept), 0);
    EXPECT_EQ(read.text.IsCutCaption(kFirstEntryLine), total_chars > kMaxCaptionChars);
    EXPECT_EQ(read.text.Line(kFirstEntryLine + 1), long_link);  // a link is never cut
    EXPECT_FALSE(read.text.IsCutCaption(kFirstEntryLine + 1));
    // The text already decoded reads the same.
    const MenuText from_text(DecodeMenuBytes(file, kCodePage).utf8);
    EXPECT_EQ(from_text.Line(kFirstEntryLine), kept);
    EXPECT_EQ(from_text.IsCutCaption(kFirstEntryLine), total_chars > kMaxCaptionChars);
  }
}

// A caption of 60 MB: only its start is held, the rest of the file is read
// all the same.
TEST(MenuTextCaptionTest, ASixtyMegabyteCaption) {
  const std::string file = MenuWithCaption(std::string(60u * 1024 * 1024, 'w'));
  const MenuTextReader::Result read = ReadInPieces(file, 65536, 52);
  EXPECT_EQ(read.text.Line(kFirstEntryLine), std::string(kMaxCaptionChars, 'w'));
  EXPECT_GE(read.text.Line(kFirstEntryLine).capacity(), kMaxCaptionChars);
  EXPECT_LT(read.text.Line(kFirstEntryLine).capacity(), 8 * kMaxCaptionChars);
  EXPECT_TRUE(read.text.IsCutCaption(kFirstEntryLine));
  EXPECT_EQ(read.text.Line(kFirstEntryLine + 1), "%a.txt");
  EXPECT_EQ(read.text.line_count(), 15);
}

}  // namespace
}  // namespace lumo

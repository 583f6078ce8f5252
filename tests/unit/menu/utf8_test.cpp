/*
 * Checks the UTF-8 helpers in both directions: code points written and read back, then damaged
 * bytes read, replaced and counted. The shared rule is that a broken sequence is taken in pieces,
 * one per maximal subpart, and that reading, replacing and counting agree on where those pieces
 * end. The last table covers AccessKeyOf, which looks for the character marked by an ampersand in
 * a caption.
 */
#include "menu/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lumo {
namespace {

// Every code point but the surrogates, written and read back, takes the
// shortest form and reads as itself.
TEST(Utf8Test, EveryCodePointRoundTrips) {
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    // AppendUtf8 writes the replacement character for a surrogate, so these would not read back as
    // themselves.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string text;
    AppendUtf8(&text, cp);
    // The form grows at 0x80, 0x800 and 0x10000: 0x7FF still takes two bytes, 0x800 takes three.
    std::size_t expected_size = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    ASSERT_EQ(text.size(), expected_size) << cp;
    Utf8Char c = ReadUtf8Char(text, 0);
    ASSERT_TRUE(c.valid) << cp;
    ASSERT_EQ(c.code_point, cp);
    ASSERT_EQ(c.size, expected_size);
  }
}

TEST(Utf8Test, AppendReplacesWhatHasNoForm) {
  // Both ends of the surrogate range, the first value past the last code point, and the largest
  // value the type holds.
  for (char32_t cp :
       {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    std::string text;
    AppendUtf8(&text, cp);
    EXPECT_EQ(text, "\xEF\xBF\xBD") << cp;
  }
}

struct InvalidCase {
  const char* name;
  std::string text;
  std::size_t size;  // of the maximal subpart that starts the text
};

class Utf8InvalidTest : public testing::TestWithParam<InvalidCase> {};

// The size matters as much as the verdict: a caller moves on by it, so too large a size would
// swallow good bytes after the damage.
TEST_P(Utf8InvalidTest, TakesTheMaximalSubpart) {
  Utf8Char c = ReadUtf8Char(GetParam().text, 0);
  EXPECT_FALSE(c.valid);
  EXPECT_EQ(c.code_point, kReplacementChar);
  EXPECT_EQ(c.size, GetParam().size);
  EXPECT_FALSE(IsValidUtf8(GetParam().text));
}

// A subpart runs as long as the bytes could still begin a valid sequence. E0 needs A0 to BF next,
// so "\xE0\x80\xAF" stops after 1 byte, while "\xE2\x82x" gives 2 and leaves the x. The names
// become test names, so they must be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8InvalidTest,
    testing::Values(
        InvalidCase{"LoneContinuation", "\x80", 1}, InvalidCase{"LastContinuation", "\xBF", 1},
        InvalidCase{"OverlongLeadC0", "\xC0\xAF", 1}, InvalidCase{"OverlongLeadC1", "\xC1\xBF", 1},
        InvalidCase{"OverlongThree", "\xE0\x80\xAF", 1},
        InvalidCase{"OverlongFour", "\xF0\x8F\xBF\xBF", 1},
        InvalidCase{"SurrogateHigh", "\xED\xA0\x80", 1},
        InvalidCase{"SurrogateLow", "\xED\xBF\xBF", 1},
        InvalidCase{"PastMaxSecondByte", "\xF4\x90\x80\x80", 1},
        InvalidCase{"PastMaxLeadF5", "\xF5\x80\x80\x80", 1}, InvalidCase{"LeadFF", "\xFF", 1},
        InvalidCase{"TwoTruncatedAtEnd", "\xC3", 1},
        InvalidCase{"ThreeTruncatedAtEnd", "\xE2\x82", 2},
        InvalidCase{"FourTruncatedAtEnd", "\xF0\x9F\x98", 3},
        InvalidCase{"CutByAscii", "\xE2\x82x", 2}, InvalidCase{"CutByCr", "\xF0\x9F\x98\r", 3},
        InvalidCase{"CutByLf", "\xC3\n", 1}, InvalidCase{"CutByLead", "\xE1\x80\xC2\xA9", 2}),
    [](const testing::TestParamInfo<InvalidCase>& row) { return row.param.name; });

// An offset equal to the length is allowed and gives size 0, so a loop that advances by size has
// to test for the end itself or it would never finish.
TEST(Utf8Test, ReadingAtTheEndTakesNothing) {
  Utf8Char c = ReadUtf8Char("a", 1);
  EXPECT_EQ(c.size, 0u);
  EXPECT_FALSE(c.valid);
}

TEST(Utf8Test, ValidTexts) {
  EXPECT_TRUE(IsValidUtf8(""));
  // The explicit length of 5 carries the zero byte into the string.
  EXPECT_TRUE(IsValidUtf8(std::string("a\0b\r\n", 5)));
  EXPECT_TRUE(
      IsValidUtf8("Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF \xEF\xBB\xBF"));
  EXPECT_FALSE(IsValidUtf8("Caf\xC3\xA9 \xE9"));
}

TEST(Utf8Test, ReplaceInvalidGivesOneMarkPerSubpart) {
  const std::string r = "\xEF\xBF\xBD";
  // The bad bytes split as F1 80 80, E1 80 and C2, hence three marks between a and z.
  EXPECT_EQ(ReplaceInvalidUtf8("a\xF1\x80\x80\xE1\x80\xC2z"), "a" + r + r + r + "z");
  EXPECT_EQ(ReplaceInvalidUtf8("\xC0\xAF"), r + r);
  EXPECT_EQ(ReplaceInvalidUtf8("\xED\xA0\x80"), r + r + r);
  EXPECT_EQ(ReplaceInvalidUtf8("\xE2\x82\r\n"), r + "\r\n");
  EXPECT_EQ(ReplaceInvalidUtf8("ok \xC3\xA9"), "ok \xC3\xA9");
}

TEST(Utf8Test, CountsCharacters) {
  EXPECT_EQ(CountUtf8Chars(""), 0u);
  EXPECT_EQ(CountUtf8Chars("abc"), 3u);
  EXPECT_EQ(CountUtf8Chars("Caf\xC3\xA9"), 4u);
  // Two three-byte characters and one four-byte character: 10 bytes, 3 characters.
  EXPECT_EQ(CountUtf8Chars("\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80"), 3u);
  // As many as ReplaceInvalidUtf8 would give.
  EXPECT_EQ(CountUtf8Chars("a\xF1\x80\x80\xE1\x80\xC2z"), 5u);
}

struct KeyCase {
  std::string caption;
  std::optional<char32_t> key;
};

class AccessKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(AccessKeyTest, FindsTheKey) {
  EXPECT_EQ(AccessKeyOf(GetParam().caption), GetParam().key) << GetParam().caption;
}

// Ampersands pair up from the left: in "A&&&B" the first two are a literal ampersand and the third
// marks B. The first mark wins, letter case is kept, and a mark before an invalid byte gives no
// key instead of trying the next character, as "&\x80x" shows.
INSTANTIATE_TEST_SUITE_P(
    Captions, AccessKeyTest,
    testing::Values(KeyCase{"&Install", U'I'}, KeyCase{"E&XIT", U'X'},
                    KeyCase{"Setup", std::nullopt}, KeyCase{"", std::nullopt},
                    KeyCase{"&", std::nullopt}, KeyCase{"End&", std::nullopt},
                    KeyCase{"Fish && Chips", std::nullopt}, KeyCase{"&&", std::nullopt},
                    KeyCase{"A&&&B", U'B'}, KeyCase{"&&&&", std::nullopt}, KeyCase{"&a&b", U'a'},
                    KeyCase{"R&&D &Info", U'I'}, KeyCase{"Caf&\xC3\xA9", U'\u00E9'},
                    KeyCase{"&\xE6\x97\xA5\xE6\x9C\xAC", U'\u65E5'},
                    KeyCase{"&\xF0\x9F\x98\x80", U'\U0001F600'}, KeyCase{"& x", U' '},
                    KeyCase{"&\xC3", std::nullopt}, KeyCase{"&\x80x", std::nullopt}));

}  // namespace
}  // namespace lumo

#include "menu/name_fold.h"

#include <gtest/gtest.h>

#include "menu/name_fold_table.h"

namespace lumo {
namespace {

// Pairs that Windows takes for one name, and pairs it keeps apart, in the
// scripts menus are written in.
TEST(NameFoldTest, SameNameAsWindowsComparesThem) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Logo.BMP", "logo.bmp", true},
      {"άρθρο.txt", "ΆΡΘΡΟ.txt", true},  // Greek with tonos
      {"ΣΟΦΊΑ", "σοφία", true},          // sigma
      {"ΟΔΟΣ", "οδος", false},           // the final sigma ς is no Σ to Windows
      {"ςσ", "σς", false},
      {"ς", "ς", true},
      {"ıı", "II", false},  // nor is the dotless i an I
      {"ıı", "ii", false},
      {"İstanbul", "istanbul", false},  // nor the dotted capital İ
      {"İstanbul", "İSTANBUL", true},
      {"straße", "STRASSE", false},  // ß stays ß
      {"straße", "STRAẞE", false},   // not even capital sharp s
      {"straße", "STRAßE", true},
      {"Москва", "МОСКВА", true},  // Cyrillic
      {"ёлка", "ЁЛКА", true},
      {"ＡＢＣ", "ａｂｃ", true},  // fullwidth letters
      {"ＡＢＣ", "ABC", false},    // which are not ASCII letters
      {"ꭰꭱ", "ᎠᎡ", true},      // Cherokee small letters
      {"ǆ", "Ǆ", true},            // a digraph
      {"ǅ", "Ǆ", false},           // but not its title case
      {"µ", "Μ", false},           // micro sign is no Greek mu
      {"\u212A", "k", false},      // nor the Kelvin sign a k
      {"ſ", "S", false},           // nor the long s an S
      {"Ÿ", "ÿ", true},
      {"𐐀", "𐐨", false},  // Deseret: two units, never folded
      {"日本語", "日本語", true},
      {"a", "ab", false},
      {"", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(SameName(c.b, c.a), c.same) << c.b << " / " << c.a;
    EXPECT_EQ(FoldName(c.a) == FoldName(c.b), c.same) << c.a << " / " << c.b;
  }
}

TEST(NameFoldTest, FoldsToUpperCase) {
  EXPECT_EQ(FoldName("autorun.inf"), "AUTORUN.INF");
  EXPECT_EQ(FoldName("ςσΣ"), "ςΣΣ");
  EXPECT_EQ(FoldName("ß"), "ß");
  EXPECT_EQ(FoldName("ı"), "ı");
  EXPECT_EQ(FoldName("ꭰ"), "Ꭰ");
}

TEST(NameFoldTest, BytesThatAreNoUtf8MatchOnlyThemselves) {
  EXPECT_EQ(FoldName("a\xff"
                     "b"),
            "A\xff"
            "B");
  EXPECT_TRUE(SameName("a\xff", "A\xff"));
  EXPECT_FALSE(SameName("\xc3", "\xc4"));
  // A lone lead byte is not the letter it would start.
  EXPECT_FALSE(SameName("\xc3", "\xc3\xa4"));
}

TEST(NameFoldTest, UnitsOfTheTable) {
  struct Case {
    char16_t unit;
    char16_t upper;
  };
  const Case cases[] = {
      {u'a', u'A'},     {u'z', u'Z'},     {u'A', u'A'},     {u'@', u'@'},     {u'[', u'['},
      {0x00E0, 0x00C0}, {0x00F7, 0x00F7},  // division sign
      {0x00FF, 0x0178}, {0x0101, 0x0100}, {0x0100, 0x0100}, {0x0131, 0x0131}, {0x0130, 0x0130},
      {0x017F, 0x017F},  // long s
      {0x03C2, 0x03C2}, {0x03C3, 0x03A3}, {0x00B5, 0x00B5}, {0x01C5, 0x01C5}, {0x01C6, 0x01C4},
      {0x03D0, 0x03D0}, {0x03AC, 0x0386}, {0x0450, 0x0400}, {0x0491, 0x0490},  // Ukrainian ghe
      {0x1E9E, 0x1E9E}, {0x00DF, 0x00DF}, {0xFF41, 0xFF21}, {0xAB70, 0x13A0}, {0x13F8, 0x13F0},
      {0xD801, 0xD801}, {0xFFFF, 0xFFFF},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(UpperCaseUnit(c.unit)), static_cast<int>(c.upper))
        << std::hex << static_cast<int>(c.unit);
}

TEST(NameFoldTest, TheTableIsInOrderAndNamesItsVersion) {
  ASSERT_GT(kUpperCaseRunCount, 0u);
  for (std::size_t i = 0; i < kUpperCaseRunCount; ++i) {
    const UpperCaseRun& run = kUpperCaseRuns[i];
    EXPECT_LE(run.first, run.last) << i;
    EXPECT_TRUE(run.step == 1 || run.step == 2) << i;
    if (i > 0) {
      EXPECT_LT(kUpperCaseRuns[i - 1].last, run.first) << i;
    }
  }
  EXPECT_STREQ(kNameFoldUnicodeVersion, "15.0.0");
}

TEST(NameFoldTest, AsciiOnlyComparisons) {
  EXPECT_TRUE(SameAsciiIgnoringCase("LuMo", "lumo"));
  EXPECT_FALSE(SameAsciiIgnoringCase("ＬＵＭＯ", "lumo"));
  EXPECT_FALSE(SameAsciiIgnoringCase("lum", "lumo"));
  EXPECT_FALSE(SameAsciiIgnoringCase("ÄBC", "äbc"));  // no letter beyond ASCII folds
  EXPECT_EQ(LowerAscii("HTTP:ÄÖ"), "http:ÄÖ");
}

}  // namespace
}  // namespace lumo

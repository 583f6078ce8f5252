/*
 * Checks how a menu file's bytes become UTF-8 text and how that text becomes bytes again. Decoding
 * reports which encoding the file was in, and the tests hand that answer to the encoder, which
 * uses it to choose between Windows-1252 and UTF-8 with a leading mark. The rule behind the tables
 * is that whatever is written must read back as the same text, even when that means leaving the
 * 8-bit form. Further tests cover the code page alone and whole menus passed through MenuText and
 * WriteMenuText.
 */
#include "menu/text_encoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/menu_definition.h"
#include "menu/menu_text.h"
#include "menu/menu_writer.h"
#include "menu/utf8.h"

namespace lumo {
namespace {

using namespace std::string_literals;

// U+FEFF in UTF-8, the byte order mark that a file may start with.
const std::string kMark = "\xEF\xBB\xBF";
// U+FFFD in UTF-8, which stands in for bytes that form no character.
const std::string kReplacement = "\xEF\xBF\xBD";
const Windows1252CodePage kCodePage;

// One file's bytes, the text and encoding they read as, and the bytes the
// designer writes back for that text unchanged.
struct FileCase {
  // Used as the last part of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores.
  const char* name;
  std::string bytes;
  MenuEncoding encoding;
  std::string utf8;
  // In the rows below this differs from bytes only for UTF-8 files that lacked the mark.
  std::string written;
};

class MenuFileEncodingTest : public testing::TestWithParam<FileCase> {};

TEST_P(MenuFileEncodingTest, ReadsAndWritesBack) {
  const FileCase& c = GetParam();
  DecodedText read = DecodeMenuBytes(c.bytes, kCodePage);
  EXPECT_EQ(read.encoding, c.encoding);
  EXPECT_EQ(read.utf8, c.utf8);
  // The encoding found while reading has to be passed on, because the UTF-8 text alone no longer
  // shows what the file was.
  std::string written = EncodeMenuText(read.utf8, read.encoding, kCodePage);
  EXPECT_EQ(written, c.written);
  // What was written reads as the same text again.
  EXPECT_EQ(DecodeMenuBytes(written, kCodePage).utf8, c.utf8);
}

// Holds characters of two, three and four bytes, most of which Windows-1252 cannot express.
const std::string kMixed =
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1\r\n"           // Greek
    "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9\r\n"   // Cyrillic
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\r\n"                       // Japanese
    "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA \xF0\x9F\x98\x80\r\n"  // Hebrew, emoji
    "Caf\xC3\xA9\r\n";

// The mark settles a file as UTF-8. Without it, the bytes must be valid UTF-8 and include
// something beyond ASCII. Empty and pure ASCII files therefore count as 8-bit, which lets them be
// written back without gaining a mark. In the row with a stray byte, C3 A9 is read as two
// characters of the code page, and both return to the same bytes.
INSTANTIATE_TEST_SUITE_P(
    Encodings, MenuFileEncodingTest,
    testing::Values(
        FileCase{"Empty", "", MenuEncoding::EightBit, "", ""},
        FileCase{"Ascii", "logo.bmp\r\n0\r\n", MenuEncoding::EightBit, "logo.bmp\r\n0\r\n",
                 "logo.bmp\r\n0\r\n"},
        FileCase{"AnsiWithEAcute", "Caf\xE9\r\n", MenuEncoding::EightBit, "Caf\xC3\xA9\r\n",
                 "Caf\xE9\r\n"},
        FileCase{"AnsiEuroAndTrademark", "\x80 \x99\r\n", MenuEncoding::EightBit,
                 "\xE2\x82\xAC \xE2\x84\xA2\r\n", "\x80 \x99\r\n"},
        FileCase{"Utf8WithMark", kMark + "Caf\xC3\xA9\r\n", MenuEncoding::Utf8, "Caf\xC3\xA9\r\n",
                 kMark + "Caf\xC3\xA9\r\n"},
        // Read as UTF-8, so written back with the mark.
        FileCase{"Utf8WithoutMark", "Caf\xC3\xA9\r\n", MenuEncoding::Utf8, "Caf\xC3\xA9\r\n",
                 kMark + "Caf\xC3\xA9\r\n"},
        // One stray byte makes the whole file 8-bit, the valid pairs too.
        FileCase{"InvalidUtf8WithoutMark", "Caf\xC3\xA9\r\n\xE9t\xE9\r\n", MenuEncoding::EightBit,
                 "Caf\xC3\x83\xC2\xA9\r\n\xC3\xA9t\xC3\xA9\r\n", "Caf\xC3\xA9\r\n\xE9t\xE9\r\n"},
        FileCase{"MarkWithLfOnlyLines", kMark + "a\nb\n\nc", MenuEncoding::Utf8, "a\nb\n\nc",
                 kMark + "a\nb\n\nc"},
        FileCase{"MarkWithCrOnlyLines", kMark + "a\r\xC3\xA9\r", MenuEncoding::Utf8,
                 "a\r\xC3\xA9\r", kMark + "a\r\xC3\xA9\r"},
        FileCase{"MixedScriptsWithMark", kMark + kMixed, MenuEncoding::Utf8, kMixed,
                 kMark + kMixed},
        FileCase{"MixedScriptsWithoutMark", kMixed, MenuEncoding::Utf8, kMixed, kMark + kMixed},
        FileCase{"MarkOnly", kMark, MenuEncoding::Utf8, "", kMark},
        // Only the first mark is the file's; a second is text of line 1.
        FileCase{"TwoMarks", kMark + kMark + "x", MenuEncoding::Utf8, kMark + "x",
                 kMark + kMark + "x"},
        FileCase{"NulBytes", "a\0b\r\n"s, MenuEncoding::EightBit, "a\0b\r\n"s, "a\0b\r\n"s}),
    [](const testing::TestParamInfo<FileCase>& row) { return row.param.name; });

// The text to write, the encoding its file was read in, and the bytes.
struct WriteCase {
  const char* name;
  std::string utf8;
  // A starting point, not an order: text read as 8-bit may still have to be written as UTF-8.
  MenuEncoding read_as;
  std::string bytes;
};

class WriteRuleTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteRuleTest, ChoosesTheEncoding) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(EncodeMenuText(c.utf8, c.read_as, kCodePage), c.bytes);
}

// UTF-8 stays UTF-8, even for pure ASCII. Text from an 8-bit file stays 8-bit only if each
// character has a byte and the resulting bytes would be read as 8-bit again. In the row with mark
// bytes inside, the final E9 makes the result invalid as UTF-8, so no mark is needed. Invalid text
// is mended first, and since the replacement character has no byte in the code page, UTF-8 is the
// outcome.
INSTANTIATE_TEST_SUITE_P(
    Writer, WriteRuleTest,
    testing::Values(
        WriteCase{"EightBitRepresentable", "Caf\xC3\xA9\r\n", MenuEncoding::EightBit,
                  "Caf\xE9\r\n"},
        WriteCase{"EightBitLineEndsAsGiven", "a\nb\rc\r\n", MenuEncoding::EightBit, "a\nb\rc\r\n"},
        WriteCase{"EightBitGainsGreek", "Caf\xC3\xA9 \xCE\xB1\r\n", MenuEncoding::EightBit,
                  kMark + "Caf\xC3\xA9 \xCE\xB1\r\n"},
        WriteCase{"EightBitGainsEmoji", "\xF0\x9F\x98\x80", MenuEncoding::EightBit,
                  kMark + "\xF0\x9F\x98\x80"},
        // U+0080 is not the euro sign's byte: 1252 has no form for it.
        WriteCase{"EightBitGainsC1Control", "\xC2\x80", MenuEncoding::EightBit, kMark + "\xC2\x80"},
        WriteCase{"EightBitUndefinedByte", "\xC2\x81", MenuEncoding::EightBit, "\x81"},
        WriteCase{"Utf8StaysUtf8", "Caf\xC3\xA9", MenuEncoding::Utf8, kMark + "Caf\xC3\xA9"},
        WriteCase{"Utf8AsciiStaysUtf8", "logo.bmp\r\n", MenuEncoding::Utf8, kMark + "logo.bmp\r\n"},
        WriteCase{"NoFile", "", MenuEncoding::EightBit, ""},
        // Bytes C3 A9 would read back as "é", and EF BB BF as the mark.
        WriteCase{"EightBitThatPassesForUtf8", "\xC3\x83\xC2\xA9", MenuEncoding::EightBit,
                  kMark + "\xC3\x83\xC2\xA9"},
        WriteCase{"EightBitThatStartsLikeTheMark", "\xC3\xAF\xC2\xBB\xC2\xBFx",
                  MenuEncoding::EightBit, kMark + "\xC3\xAF\xC2\xBB\xC2\xBFx"},
        WriteCase{"EightBitMarkBytesInsideStay", "x\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9",
                  MenuEncoding::EightBit, "x\xEF\xBB\xBF\xE9"},
        WriteCase{"InvalidTextIsMended", "a\xFF", MenuEncoding::EightBit,
                  kMark + "a" + kReplacement}),
    [](const testing::TestParamInfo<WriteCase>& row) { return row.param.name; });

// A file with the mark, one invalid sequence of each kind, and what it reads
// as: one U+FFFD for each maximal invalid subpart, line ends kept.
struct InvalidCase {
  const char* name;
  std::string after_mark;
  std::string utf8;
};

class InvalidSequenceTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidSequenceTest, BecomesReplacementCharacters) {
  // The mark keeps the file UTF-8 in spite of the invalid bytes; without it they would make the
  // whole file 8-bit.
  DecodedText read = DecodeMenuBytes(kMark + GetParam().after_mark, kCodePage);
  EXPECT_EQ(read.encoding, MenuEncoding::Utf8);
  EXPECT_EQ(read.utf8, GetParam().utf8);
}

std::string Marks(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += kReplacement;
  return out;
}

// A sequence that starts well and breaks off counts once: E2 82 before a CR gives one mark. A byte
// that cannot continue what precedes it is looked at afresh, so the CR survives as a line end. C0
// starts no valid sequence and A0 may not follow ED, so C0 AF gives two marks and ED A0 80 three.
// F1 80 80, E1 80 and C2 in a row are three broken sequences and give three.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InvalidSequenceTest,
    testing::Values(
        InvalidCase{"LoneContinuation", "a\x80z\r\n", "a" + Marks(1) + "z\r\n"},
        InvalidCase{"ContinuationRun", "\x80\xBF\x80\r\n", Marks(3) + "\r\n"},
        InvalidCase{"TruncatedBeforeCrLf", "x\xE2\x82\r\ny\r\n", "x" + Marks(1) + "\r\ny\r\n"},
        InvalidCase{"TruncatedFourBeforeCrLf", "\xF0\x9F\x98\r\n", Marks(1) + "\r\n"},
        InvalidCase{"TruncatedBeforeLf", "\xC3\nb\n", Marks(1) + "\nb\n"},
        InvalidCase{"TruncatedBeforeCr", "\xE2\x82\rb", Marks(1) + "\rb"},
        InvalidCase{"TruncatedAtEnd", "ok\r\n\xF0\x9F", "ok\r\n" + Marks(1)},
        InvalidCase{"OverlongTwo", "\xC0\xAF\r\n", Marks(2) + "\r\n"},
        InvalidCase{"OverlongThree", "\xE0\x80\xAF\r\n", Marks(3) + "\r\n"},
        InvalidCase{"OverlongFour", "\xF0\x80\x80\xAF\r\n", Marks(4) + "\r\n"},
        InvalidCase{"OverlongCr", "\xC0\x8D\r\n", Marks(2) + "\r\n"},
        InvalidCase{"Surrogate", "\xED\xA0\x80\r\n", Marks(3) + "\r\n"},
        InvalidCase{"SurrogatePair", "\xED\xA0\xBD\xED\xB8\x80", Marks(6)},
        InvalidCase{"PastMax", "\xF4\x90\x80\x80\r\n", Marks(4) + "\r\n"},
        InvalidCase{"PastMaxLead", "\xF7\xBF\xBF\xBF\r\n", Marks(4) + "\r\n"},
        InvalidCase{"FiveByteForm", "\xF8\x88\x80\x80\x80", Marks(5)},
        InvalidCase{"LeadsFeFf", "\xFE\xFF", Marks(2)},
        InvalidCase{"SubpartsBackToBack", "\xF1\x80\x80\xE1\x80\xC2", Marks(3)},
        InvalidCase{"BetweenValid", "\xC3\xA9\xE9\xC3\xA9", "\xC3\xA9" + Marks(1) + "\xC3\xA9"}),
    [](const testing::TestParamInfo<InvalidCase>& row) { return row.param.name; });

TEST(Windows1252Test, UndefinedBytesReadAsC1Controls) {
  // Windows-1252 assigns no character to these five bytes. Giving each the control character of
  // the same number keeps them apart, so that FromUtf8 can restore the byte.
  for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    std::string byte(1, static_cast<char>(b));
    std::string text = kCodePage.ToUtf8(byte);
    Utf8Char c = ReadUtf8Char(text, 0);
    EXPECT_EQ(c.code_point, char32_t{b});
    // The byte must become exactly one character, with nothing after it.
    EXPECT_EQ(c.size, text.size());
    EXPECT_EQ(kCodePage.FromUtf8(text), byte);
  }
}

TEST(Windows1252Test, KnownCharacters) {
  // Bytes 80 to 9F mostly stand for characters far from their own number, such as 80 for the euro
  // sign U+20AC. From A0 up, byte and code point are equal, so E9 is U+00E9.
  EXPECT_EQ(kCodePage.ToUtf8("\x80\x8A\x9F\xA0\xE9\xFF"),
            "\xE2\x82\xAC\xC5\xA0\xC5\xB8\xC2\xA0\xC3\xA9\xC3\xBF");
  EXPECT_EQ(kCodePage.FromUtf8("\xE2\x80\x9C\xE2\x80\x9D \xE2\x80\x94"), "\x93\x94 \x97");
}

TEST(Windows1252Test, CharactersWithoutAByte) {
  // One character without a byte empties the whole result, as "ok" before a cut-off sequence
  // shows. U+0080 and U+009F fail because bytes 80 and 9F belong to other characters, and U+20AD
  // is the direct neighbour of the euro sign.
  for (const char* text : {"\xC4\x80", "\xC2\x80", "\xC2\x9F", "\xE2\x82\xAD", "\xF0\x9F\x98\x80",
                           "ok\xC3", "\xEF\xBF\xBD"})
    EXPECT_EQ(kCodePage.FromUtf8(text), std::nullopt) << text;
}

TEST(Windows1252Test, AllBytesAreDistinctAndComeBack) {
  std::string all;
  // The counter is an int because an unsigned char would wrap to 0 and never reach 256.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string text = kCodePage.ToUtf8(all);
  // Checked before the walk below, which steps from character to character by the size that
  // ReadUtf8Char reports.
  ASSERT_TRUE(IsValidUtf8(text));
  std::set<char32_t> seen;
  for (std::size_t pos = 0; pos < text.size();) {
    Utf8Char c = ReadUtf8Char(text, pos);
    seen.insert(c.code_point);
    pos += c.size;
  }
  // 256 different code points mean that no two bytes share a character, without which FromUtf8
  // could not tell which byte to restore.
  EXPECT_EQ(seen.size(), 256u);
  EXPECT_EQ(kCodePage.FromUtf8(text), all);
}

TEST(MenuFileEncodingTest, FileOfAllBytesIsEightBitAndWritesBackExactly) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  DecodedText read = DecodeMenuBytes(all, kCodePage);
  // The lone byte 80 after the ASCII range is already invalid as UTF-8. For the same reason the
  // bytes written back cannot be mistaken for UTF-8, so they need no mark.
  EXPECT_EQ(read.encoding, MenuEncoding::EightBit);
  EXPECT_EQ(EncodeMenuText(read.utf8, read.encoding, kCodePage), all);
}

// The mark is not part of line 1, and a file with the mark keeps the line
// rules: LF-only lines and "," as the decimal separator read as ever.
TEST(MenuFileEncodingTest, MarkedLfOnlyFileReadsAsAMenu) {
  std::string file = kMark +
                     "B\xC3\xBChne.bmp\n2\n5\n100\n25\n40,5\n30\n0\n1\n\n\n"
                     "\xE6\x97\xA5\xE6\x9C\xAC\n%setup.exe\nE&xit\n\n\n\n";
  DecodedText read = DecodeMenuBytes(file, kCodePage);
  ASSERT_EQ(read.encoding, MenuEncoding::Utf8);
  const MenuText menu(read.utf8);
  EXPECT_EQ(menu.Line(kPictureLine), "B\xC3\xBChne.bmp");
  EXPECT_EQ(menu.Number(kPositionLine).Whole(), 2);
  EXPECT_EQ(menu.Number(kHeightLine).Whole(), 25);
  // The comma reads as a decimal point, and 40.5 is exact in binary, so comparing for equality is
  // sound.
  EXPECT_EQ(menu.Number(kFirstTopLine).Single(), 40.5f);
  EXPECT_EQ(menu.Line(kFirstEntryLine), "\xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(menu.Line(kFirstEntryLine + 1), "%setup.exe");
  EXPECT_EQ(menu.Line(kFirstEntryLine + 2), "E&xit");
}

// A stored 8-bit menu, read and written again unchanged, is the same file.
TEST(MenuFileEncodingTest, StoredEightBitMenuWritesBackByteForByte) {
  MenuDefinition menu;
  // WriteMenuText takes the strings as bytes, so code page bytes in the fields produce an 8-bit
  // file. FC never occurs in valid UTF-8, which settles the encoding when the file is read.
  menu.picture = "b\xFChne.bmp";
  menu.first_top = 40;
  // The second caption holds the euro byte and the five unassigned bytes, the ones most easily
  // lost on the way through UTF-8.
  menu.buttons = {{"&Caf\xE9", "%caf\xE9.exe"}, {"\x80 \x81\x8D\x8F\x90\x9D", ""}};
  std::string stored = WriteMenuText(menu);

  DecodedText read = DecodeMenuBytes(stored, kCodePage);
  ASSERT_EQ(read.encoding, MenuEncoding::EightBit);
  const MenuText in_memory(read.utf8);
  EXPECT_EQ(in_memory.Line(kPictureLine), "b\xC3\xBChne.bmp");
  EXPECT_EQ(in_memory.Line(kFirstEntryLine), "&Caf\xC3\xA9");
  // Written again from what was read, field by field.
  MenuDefinition again = menu;
  // Only the texts are taken from what was read. The numbers are ASCII in both encodings, so the
  // copies from the first definition serve.
  again.picture = in_memory.Line(kPictureLine);
  again.buttons = {{in_memory.Line(kFirstEntryLine), in_memory.Line(kFirstEntryLine + 1)},
                   {in_memory.Line(kFirstEntryLine + 2), in_memory.Line(kFirstEntryLine + 3)}};
  // The definition now holds UTF-8, so WriteMenuText alone would give longer bytes than the stored
  // file. Encoding comes last and turns the finished text back into the code page.
  EXPECT_EQ(EncodeMenuText(WriteMenuText(again), read.encoding, kCodePage), stored);
}

}  // namespace
}  // namespace lumo

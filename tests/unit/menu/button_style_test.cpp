/*
 * Checks that a button style can travel as one line of text: ReadButtonStyle turns a line into an
 * optional style, and WriteButtonStyle turns a style into its canonical line. The read tables pair
 * a line with the style expected from it, and their fixture runs two tests on each row, a direct
 * comparison and a trip through the writer and back. The write tables go from a style to its exact
 * text. An absent style stands for a line that is no style line, while an empty ButtonStyle stands
 * for a style line that sets nothing. The last tests cover font names and the style's place in a
 * menu file.
 */
#include "menu/button_style.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "menu/menu_definition.h"
#include "menu/menu_text.h"
#include "menu/menu_writer.h"

namespace lumo {

// In the namespace of the type, where GoogleTest looks for it.
void PrintTo(const ButtonStyle& s, std::ostream* os) {
  *os << WriteButtonStyle(s);
}

namespace {

// Builds the expected styles of the tables one key at a time.
class Style {
 public:
  // The setters return the same object, so a table row can chain the keys it needs and leave the
  // rest unset.
  Style& Face(std::uint32_t v) { return Set(&ButtonStyle::face, v); }
  Style& Text(std::uint32_t v) { return Set(&ButtonStyle::text, v); }
  Style& Hover(std::uint32_t v) { return Set(&ButtonStyle::hover, v); }
  Style& Pressed(std::uint32_t v) { return Set(&ButtonStyle::pressed, v); }
  Style& Border(std::uint32_t v) { return Set(&ButtonStyle::border, v); }
  Style& Radius(int v) { return Set(&ButtonStyle::radius, v); }
  Style& Font(std::string v) { return Set(&ButtonStyle::font, std::move(v)); }
  Style& Size(int v) { return Set(&ButtonStyle::size, v); }
  Style& Bold(bool v) { return Set(&ButtonStyle::bold, v); }
  Style& Transparent(bool v) { return Set(&ButtonStyle::transparent, v); }
  // Implicit on purpose of the tables: a chain of setters can stand directly where a row wants a
  // ButtonStyle or an optional one.
  operator ButtonStyle() const { return style_; }

 private:
  // T comes from the field and V from the argument, so one template serves the colour, number,
  // text and flag fields, and a pointer to the wrong kind of member does not compile.
  template <typename T, typename V>
  Style& Set(std::optional<T> ButtonStyle::*field, V v) {
    // Assigning engages the optional even for 0 or false, so Bold(false) differs from a style that
    // never mentions bold. Nothing is range-checked here, which lets the write tables build styles
    // such as Radius(21) that the reader would refuse.
    style_.*field = T(std::move(v));
    return *this;
  }
  ButtonStyle style_;
};

// Already in canonical form, so the same text serves as reader input, as expected writer output
// and as the reserved line of a menu file. Any change here has to be matched in ExampleStyle().
const char kExample[] =
    "lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FFFFFF; "
    "radius=6; font=Segoe UI; size=10; bold=1";

// The parsed form of kExample, key by key. The line has no transparent key, so that field stays
// unset rather than false.
ButtonStyle ExampleStyle() {
  return Style()
      .Face(0x1E2A44)
      .Text(0xFFFFFF)
      .Hover(0x2E4A7A)
      .Pressed(0xFFCC66)
      .Border(0xFFFFFF)
      .Radius(6)
      .Font("Segoe UI")
      .Size(10)
      .Bold(true);
}

// The line is a std::string rather than a C string because one row holds a NUL byte in a font
// name. That row passes the length 30 explicitly, as the literal would otherwise be cut at the
// NUL.
struct ReadCase {
  std::string line;
  // std::nullopt means the line must not be taken for a style at all; ButtonStyle() means it is a
  // style line with no usable key.
  std::optional<ButtonStyle> style;
};

// Prints the input quoted and escaped, so tabs and the NUL byte show up in a failure message.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.line);
}

// Both TEST_P bodies below hang on this fixture, so a row added to one of its tables is checked
// for reading and for the round trip.
class ReadButtonStyleTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadButtonStyleTest, ReadsLine) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadButtonStyle(c.line), c.style);
}

// Whatever a line held, its style survives the writer and the canonical line
// is a fixed point.
TEST_P(ReadButtonStyleTest, RoundTripsThroughWriter) {
  std::optional<ButtonStyle> style = ReadButtonStyle(GetParam().line);
  // An ordinary line has no style to write, so its row ends here and counts as passed.
  if (!style) return;
  std::string canonical = WriteButtonStyle(*style);
  // Compares the styles, not the texts, since the first line may be spelled differently.
  // "FACE=#1E2A44; Radius=6" after the prefix comes back as "face=#1E2A44; radius=6" and still
  // means the same.
  EXPECT_EQ(ReadButtonStyle(canonical), style) << canonical;
  EXPECT_EQ(WriteButtonStyle(*ReadButtonStyle(canonical)), canonical);
}

// Gives the "not a style line" result a name in the tables, to set it apart from the rows that
// expect an empty ButtonStyle().
constexpr std::nullopt_t kOrdinary = std::nullopt;

// Covers each key alone, with values at the edges of what is accepted: radius 0 and 20, size 6 and
// 48. Hex digits may be in either case, and a leading zero is allowed, so "06" reads as 6. A value
// starts after the first '=', which is why "font=A=B #1" gives the name "A=B #1".
INSTANTIATE_TEST_SUITE_P(
    EveryKey, ReadButtonStyleTest,
    testing::Values(ReadCase{kExample, ExampleStyle()},
                    ReadCase{"lumo-style: face=#1E2A44", Style().Face(0x1E2A44)},
                    ReadCase{"lumo-style: text=#ffffff", Style().Text(0xFFFFFF)},
                    ReadCase{"lumo-style: hover=#2e4A7a", Style().Hover(0x2E4A7A)},
                    ReadCase{"lumo-style: pressed=#000000", Style().Pressed(0x000000)},
                    ReadCase{"lumo-style: border=#ABCDEF", Style().Border(0xABCDEF)},
                    ReadCase{"lumo-style: radius=0", Style().Radius(0)},
                    ReadCase{"lumo-style: radius=20", Style().Radius(20)},
                    ReadCase{"lumo-style: radius=06", Style().Radius(6)},
                    ReadCase{"lumo-style: font=Tahoma", Style().Font("Tahoma")},
                    ReadCase{"lumo-style: font=A=B #1", Style().Font("A=B #1")},
                    ReadCase{"lumo-style: size=6", Style().Size(6)},
                    ReadCase{"lumo-style: size=48", Style().Size(48)},
                    ReadCase{"lumo-style: bold=0", Style().Bold(false)},
                    ReadCase{"lumo-style: bold=1", Style().Bold(true)},
                    ReadCase{"lumo-style: transparent=0", Style().Transparent(false)},
                    ReadCase{"lumo-style: transparent=1", Style().Transparent(true)}));

// Each bad value is dropped alone: the radius after it still counts.
INSTANTIATE_TEST_SUITE_P(
    BadValues, ReadButtonStyleTest,
    testing::Values(ReadCase{"lumo-style: face=1E2A44; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: face=#1E2A4; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: face=#1E2A445; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: face=#1G2A44; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: face=# 1E2A44; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: text=#FFF; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: hover=blue; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: pressed=; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: border=0xFFFFFF; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: size=5; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: size=49; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: size=10.5; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: size=+10; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: size=1 0; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: size=99999999999999999999; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: radius=21; size=10", Style().Size(10)},
                    ReadCase{"lumo-style: radius=-1; size=10", Style().Size(10)},
                    ReadCase{"lumo-style: radius=; size=10", Style().Size(10)},
                    ReadCase{"lumo-style: bold=2; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: bold=yes; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: transparent=true; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: transparent=01; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: font=; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: font=  ; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: font=Segoe\tUI; radius=6", Style().Radius(6)},
                    ReadCase{std::string("lumo-style: font=A\0B; radius=6", 30),
                             Style().Radius(6)}));

// Keys are compared whole, so "faces" does not count as "face". A piece without '=' or with
// nothing before it is skipped, and reading goes on to the radius. "just words" still gives an
// empty style rather than none, because the prefix alone decides what the line is.
INSTANTIATE_TEST_SUITE_P(
    UnknownKeys, ReadButtonStyleTest,
    testing::Values(ReadCase{"lumo-style: colour=#FFFFFF; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: faces=#FFFFFF; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: face; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: =6; radius=6", Style().Radius(6)},
                    ReadCase{"lumo-style: just words", ButtonStyle()}));

// Blanks and tabs around keys and values are trimmed, but the blank inside "Segoe UI" stays. Keys
// ignore case, unlike the prefix, and empty pieces between semicolons are passed over.
INSTANTIATE_TEST_SUITE_P(
    Spelling, ReadButtonStyleTest,
    testing::Values(
        ReadCase{"lumo-style:face=#1E2A44;radius=6", Style().Face(0x1E2A44).Radius(6)},
        ReadCase{"lumo-style:   face = #1E2A44 ;\tradius =\t6 ; ",
                 Style().Face(0x1E2A44).Radius(6)},
        ReadCase{"lumo-style: font =  Segoe UI  ; size=10", Style().Font("Segoe UI").Size(10)},
        ReadCase{"lumo-style: FACE=#1E2A44; Radius=6", Style().Face(0x1E2A44).Radius(6)},
        ReadCase{"lumo-style: radius=6;", Style().Radius(6)},
        ReadCase{"lumo-style: ;; radius=6 ;;", Style().Radius(6)},
        // The last good value wins; a bad one does not undo a good one.
        ReadCase{"lumo-style: radius=3; radius=6", Style().Radius(6)},
        ReadCase{"lumo-style: radius=6; radius=99", Style().Radius(6)},
        ReadCase{"lumo-style: bold=1; face=#000000; bold=0", Style().Face(0).Bold(false)}));

// The prefix is enough to make a style line, so these rows expect an engaged but empty style and
// not kOrdinary.
INSTANTIATE_TEST_SUITE_P(Empty, ReadButtonStyleTest,
                         testing::Values(ReadCase{"lumo-style:", ButtonStyle()},
                                         ReadCase{"lumo-style:   \t", ButtonStyle()},
                                         ReadCase{"lumo-style: ;", ButtonStyle()}));

// The prefix has to stand at the very start, in lower case, with the colon directly after it. One
// leading blank, a blank before the colon or a capital letter leaves the line as plain reserved
// text.
INSTANTIATE_TEST_SUITE_P(OrdinaryReservedLine, ReadButtonStyleTest,
                         testing::Values(ReadCase{"", kOrdinary},
                                         ReadCase{"the first reserved line", kOrdinary},
                                         ReadCase{"lumo-style", kOrdinary},
                                         ReadCase{"lumo-style face=#000000", kOrdinary},
                                         ReadCase{"lumo-style : face=#000000", kOrdinary},
                                         ReadCase{" lumo-style: face=#000000", kOrdinary},
                                         ReadCase{"Lumo-Style: face=#000000", kOrdinary},
                                         ReadCase{"LUMO-STYLE:", kOrdinary},
                                         ReadCase{"xlumo-style: face=#000000", kOrdinary},
                                         ReadCase{"face=#000000", kOrdinary}));

// The reverse of ReadCase: the style is the input and the line is the exact text expected.
struct WriteCase {
  ButtonStyle style;
  std::string line;
};

// Shows the expected line, not the style. Several rows expect "lumo-style: radius=6", so tell
// those apart by the index in the test name.
void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.line);
}

class WriteButtonStyleTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteButtonStyleTest, WritesCanonicalLine) {
  // Comparing the whole string also fixes the order and the separators: a key that is left out
  // must leave no stray semicolon or blank behind.
  EXPECT_EQ(WriteButtonStyle(GetParam().style), GetParam().line);
}

// The rows call the setters out of order to show that the output order is fixed: face, text,
// hover, pressed, border, radius, font, size, bold, transparent. Colours are written as six
// upper-case hex digits, so Hover(1) becomes "#000001". With nothing set the line ends right after
// the colon.
INSTANTIATE_TEST_SUITE_P(
    Canonical, WriteButtonStyleTest,
    testing::Values(WriteCase{ExampleStyle(), kExample}, WriteCase{ButtonStyle(), "lumo-style:"},
                    WriteCase{Style().Transparent(true).Bold(false).Face(0xabcdef),
                              "lumo-style: face=#ABCDEF; bold=0; transparent=1"},
                    WriteCase{Style().Border(0x0000FF).Text(0x00FF00).Pressed(0).Hover(1),
                              "lumo-style: text=#00FF00; hover=#000001; pressed=#000000; "
                              "border=#0000FF"},
                    WriteCase{Style().Size(48).Font("Arial Black").Radius(0),
                              "lumo-style: radius=0; font=Arial Black; size=48"}));

// Values the reader would refuse never reach the line.
INSTANTIATE_TEST_SUITE_P(
    LeavesOutUnreadable, WriteButtonStyleTest,
    testing::Values(WriteCase{Style().Face(0x1000000).Radius(6), "lumo-style: radius=6"},
                    WriteCase{Style().Radius(21).Size(10), "lumo-style: size=10"},
                    WriteCase{Style().Radius(-1).Size(10), "lumo-style: size=10"},
                    WriteCase{Style().Size(5).Radius(6), "lumo-style: radius=6"},
                    WriteCase{Style().Size(49).Radius(6), "lumo-style: radius=6"},
                    WriteCase{Style().Font("").Radius(6), "lumo-style: radius=6"},
                    WriteCase{Style().Font("A;B").Radius(6), "lumo-style: radius=6"},
                    WriteCase{Style().Font(" Arial").Radius(6), "lumo-style: radius=6"},
                    WriteCase{Style().Font("Arial\t").Radius(6), "lumo-style: radius=6"},
                    WriteCase{Style().Font("Ari\nal").Radius(6), "lumo-style: radius=6"}));

// A family name is writable when the reader would give back the same name, so the refusals mirror
// how a line is split and trimmed.
TEST(ButtonStyleTest, FontFamilyWritable) {
  EXPECT_TRUE(IsWritableFontFamily("Segoe UI"));
  // '=' and '#' do no harm inside a value, as a piece is split at its first '=' only.
  EXPECT_TRUE(IsWritableFontFamily("A=B #1"));
  EXPECT_TRUE(IsWritableFontFamily("\xC3\x9C"));  // bytes above ASCII pass as they are
  EXPECT_FALSE(IsWritableFontFamily(""));
  // The semicolon would end the font's piece and leave "B" as a piece of its own.
  EXPECT_FALSE(IsWritableFontFamily("A;B"));
  // The reader trims values, so the trailing blank would be lost and the name would come back
  // changed.
  EXPECT_FALSE(IsWritableFontFamily("Arial "));
  EXPECT_FALSE(IsWritableFontFamily("Ari\x7F"));
}

// The designer puts the style on line 10; the players read it back from
// there, and line 11 stays as it was.
TEST(ButtonStyleTest, TravelsOnLineTenOfMenuFile) {
  MenuDefinition menu;
  menu.reserved1 = WriteButtonStyle(ExampleStyle());
  menu.reserved2 = "the second reserved line";
  menu.buttons = {{"&Install", "%setup.exe"}, {"E&xit", ""}};
  const MenuText read(WriteMenuText(menu));
  EXPECT_EQ(read.Line(kReserved1Line), kExample);
  // Comparing an optional with a plain style also fails when the optional is empty, so this line
  // checks that a style was found at all.
  EXPECT_EQ(ReadButtonStyle(read.Line(kReserved1Line)), ExampleStyle());
  EXPECT_EQ(read.Line(kReserved2Line), menu.reserved2);
  // The first caption still follows the reserved lines, so the style has taken up exactly one
  // line.
  EXPECT_EQ(read.Line(kFirstEntryLine), "&Install");
}

}  // namespace
}  // namespace lumo

/*
 * Checks how a line of text becomes a double or an int, and how a float becomes text again. Tables
 * of cases go through parameterized suites, where both int forms start from the same ReadNumber
 * result, so a text it refuses has no int in either form. Further tests sweep bit patterns of
 * floats and doubles, comparing with the C library or checking properties of the written text.
 * Those sweeps read the output of WriteSingle back with ReadNumber, so a failure there can come
 * from the reader as well as from the writer.
 */
#include "menu/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <optional>
#include <string>

#include "menu/menu_text.h"

namespace lumo {
namespace {

// The integer forms that the menu's readers take of a line.
std::optional<int> ReadWholeNumber(std::string_view text) {
  // ReadNumber yields an optional double and LineNumber turns it into an int, so nullopt here
  // means either no number at all or one whose floor does not fit an int.
  return LineNumber{ReadNumber(text)}.Whole();
}
std::optional<int> ReadRoundedNumber(std::string_view text) {
  return LineNumber{ReadNumber(text)}.Rounded();
}

// One numeric line and what each reader makes of it.
struct NumberCase {
  // A std::string and not a char pointer, because some cases hold a NUL byte inside the text.
  std::string text;
  std::optional<int> whole;    // ReadWholeNumber: towards minus infinity
  std::optional<int> rounded;  // ReadRoundedNumber: half to even
};

// GoogleTest finds this overload by argument lookup. Printing the text through PrintToString
// quotes and escapes it, so that blanks, tabs and NUL bytes show in a failure message.
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.text);
}

class WholeNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(WholeNumberTest, ReadsLine) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(ReadWholeNumber(c.text), c.whole);
  EXPECT_EQ(ReadRoundedNumber(c.text), c.rounded);
}

constexpr std::nullopt_t kNone = std::nullopt;

// Joins the parts around an explicit NUL, since a char pointer alone would end the string there.
// WithNul("1", "2") is three bytes long, and WithNul("12", "") ends in the NUL.
std::string WithNul(const char* before, const char* after) {
  return std::string(before) + '\0' + after;
}

// A comma counts as the decimal point, and digits may be missing on one side of it. The exponent
// applies before the value is made whole: "25E-1" is 2.5, which both floors and rounds to 2. A
// value too small for a double, as "1e-400", is 0 and not refused.
INSTANTIATE_TEST_SUITE_P(Shapes, WholeNumberTest,
                         testing::Values(NumberCase{"12.9", 12, 13}, NumberCase{"-0.5", -1, 0},
                                         NumberCase{"66.66666", 66, 67}, NumberCase{"12.5", 12, 12},
                                         NumberCase{"40", 40, 40}, NumberCase{"007", 7, 7},
                                         NumberCase{"12,5", 12, 12}, NumberCase{"-12,75", -13, -13},
                                         NumberCase{"+3", 3, 3}, NumberCase{"-3", -3, -3},
                                         NumberCase{".5", 0, 0}, NumberCase{"-.5", -1, 0},
                                         NumberCase{"1.", 1, 1}, NumberCase{"1e2", 100, 100},
                                         NumberCase{"25E-1", 2, 2}, NumberCase{"1.5e+1", 15, 15},
                                         NumberCase{"1e-400", 0, 0}));

// Blanks and tabs around the number are dropped, but one inside it, even just after the sign,
// leaves the line without a number.
INSTANTIATE_TEST_SUITE_P(Blanks, WholeNumberTest,
                         testing::Values(NumberCase{" 40", 40, 40}, NumberCase{"40 ", 40, 40},
                                         NumberCase{"\t 40 \t", 40, 40},
                                         NumberCase{"  -2.5  ", -3, -2},
                                         NumberCase{"1 2", kNone, kNone},
                                         NumberCase{"- 3", kNone, kNone},
                                         NumberCase{"1 .5", kNone, kNone}));

// The whole text has to be a number: a valid start such as "12" in "12abc" is not taken by itself.
// The words for infinity and NaN and the hexadecimal form, which strtod would accept, are refused
// too.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, WholeNumberTest,
    testing::Values(NumberCase{"", kNone, kNone}, NumberCase{"   ", kNone, kNone},
                    NumberCase{"abc", kNone, kNone}, NumberCase{"12abc", kNone, kNone},
                    NumberCase{"-", kNone, kNone}, NumberCase{"+", kNone, kNone},
                    NumberCase{".", kNone, kNone}, NumberCase{",", kNone, kNone},
                    NumberCase{"-.", kNone, kNone}, NumberCase{"1e", kNone, kNone},
                    NumberCase{"1e+", kNone, kNone}, NumberCase{"e5", kNone, kNone},
                    NumberCase{"1.5.3", kNone, kNone}, NumberCase{"1,5,3", kNone, kNone},
                    NumberCase{"--1", kNone, kNone}, NumberCase{"0x10", kNone, kNone},
                    NumberCase{"inf", kNone, kNone}, NumberCase{"-inf", kNone, kNone},
                    NumberCase{"infinity", kNone, kNone}, NumberCase{"nan", kNone, kNone},
                    NumberCase{WithNul("1", "2"), kNone, kNone},
                    NumberCase{WithNul("12", ""), kNone, kNone},
                    NumberCase{WithNul("", "12"), kNone, kNone},
                    NumberCase{WithNul("1.", "5"), kNone, kNone}));

// The range is judged after the value is made whole. 2147483647.5 floors to INT_MAX, but its tie
// rounds to the even 2147483648, which is one too many. On the other side -2147483648.5 floors to
// -2147483649, out of range, and rounds to the even INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Range, WholeNumberTest,
    testing::Values(
        NumberCase{"1e40", kNone, kNone}, NumberCase{"1e400", kNone, kNone},
        NumberCase{"99999999999", kNone, kNone}, NumberCase{"-99999999999", kNone, kNone},
        NumberCase{"2147483647", INT_MAX, INT_MAX}, NumberCase{"-2147483648", INT_MIN, INT_MIN},
        NumberCase{"2147483648", kNone, kNone}, NumberCase{"-2147483649", kNone, kNone},
        // Flooring and rounding part ways at the edges of the range.
        NumberCase{"2147483647.5", INT_MAX, kNone}, NumberCase{"-2147483648.5", kNone, INT_MIN}));

// Only an exact half goes to the even neighbour: 2.5 gives 2, while 2.5000001 is past the half and
// gives 3. The floor ignores all this, so -2.5 is -3 there and -2 when rounded.
INSTANTIATE_TEST_SUITE_P(HalfToEven, WholeNumberTest,
                         testing::Values(NumberCase{"0.5", 0, 0}, NumberCase{"1.5", 1, 2},
                                         NumberCase{"2.5", 2, 2}, NumberCase{"3.5", 3, 4},
                                         NumberCase{"-0.5", -1, 0}, NumberCase{"-1.5", -2, -2},
                                         NumberCase{"-2.5", -3, -2}, NumberCase{"2.5000001", 2, 3},
                                         NumberCase{"2,5", 2, 2}));

// The limit of an int belongs to the int forms and not to ReadNumber, which refuses a value only
// when it is beyond a double.
TEST(ReadNumberTest, KeepsValueThatNoWholeNumberHolds) {
  EXPECT_EQ(ReadNumber("1e40"), 1e40);
  EXPECT_EQ(ReadNumber("99999999999"), 99999999999.0);
  EXPECT_EQ(ReadNumber("12,5"), 12.5);
  EXPECT_EQ(ReadNumber(" -.25 "), -0.25);
  // Too large for a double, so there is no value rather than an infinity.
  EXPECT_EQ(ReadNumber("1e400"), std::nullopt);
  EXPECT_EQ(ReadNumber("-1e400"), std::nullopt);
}

// The length of a line must decide nothing by itself: what counts is the value of the digits and
// whether all of them are digits.
TEST(ReadNumberTest, TenMegabyteLines) {
  const std::size_t kSize = 10 * 1024 * 1024;
  std::string nines(kSize, '9');
  EXPECT_EQ(ReadNumber(nines), std::nullopt);
  EXPECT_EQ(ReadWholeNumber(nines), std::nullopt);

  // Ten million leading zeros add nothing to the magnitude, so this is still 12.
  std::string leading_zeros = std::string(kSize, '0') + "12";
  EXPECT_EQ(ReadWholeNumber(leading_zeros), 12);

  std::string long_fraction = "3." + std::string(kSize, '9');
  EXPECT_EQ(ReadNumber(long_fraction), 4.0);  // nearest double
  // Far below the smallest denormal, so it reads as zero, and its negative rounds to 0 as well.
  std::string tiny = "0." + std::string(kSize, '0') + "1";
  EXPECT_EQ(ReadWholeNumber(tiny), 0);
  EXPECT_EQ(ReadRoundedNumber("-" + tiny), 0);

  // A single stray character after ten million good digits still refuses the line.
  std::string junk_at_end = std::string(kSize, '1') + "x";
  EXPECT_EQ(ReadNumber(junk_at_end), std::nullopt);
}

struct SingleCase {
  float value;
  std::string text;
};

// Nine significant digits tell any two floats apart, where the stream's default of six would print
// neighbours alike.
void PrintTo(const SingleCase& c, std::ostream* os) {
  *os << std::setprecision(9) << c.value;
}

class WriteSingleTest : public testing::TestWithParam<SingleCase> {};

TEST_P(WriteSingleTest, WritesText) {
  EXPECT_EQ(WriteSingle(GetParam().value), GetParam().text);
}

// The writer keeps seven significant digits and fills up with zeros: 16777216 has 1677721 and then
// a 6, so it becomes 16777220. In 12345675 the eighth digit is an exact half after the odd
// 1234567, which goes up to 1234568, while 12345665 stays at the even 1234566. Negative zero loses
// its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, WriteSingleTest,
    testing::Values(SingleCase{40.f, "40"}, SingleCase{66.66666f, "66.66666"},
                    SingleCase{-2.5f, "-2.5"}, SingleCase{0.f, "0"}, SingleCase{-0.f, "0"},
                    SingleCase{12.5f, "12.5"}, SingleCase{0.1f, "0.1"},
                    SingleCase{-1234.5f, "-1234.5"}, SingleCase{1234567.f, "1234567"},
                    SingleCase{0.0001f, "0.0001"},
                    // Past seven digits the rest is zeros, never an exponent.
                    SingleCase{16777216.f, "16777220"}, SingleCase{1e7f, "10000000"},
                    SingleCase{123456789.f, "123456800"}, SingleCase{-123456789.f, "-123456800"},
                    SingleCase{0.00001234567f, "0.00001234567"}, SingleCase{-0.00001f, "-0.00001"},
                    SingleCase{1e30f, "1" + std::string(30, '0')},
                    SingleCase{FLT_MAX, "3402823" + std::string(32, '0')},
                    SingleCase{-FLT_MAX, "-3402823" + std::string(32, '0')},
                    SingleCase{1e-30f, "0." + std::string(29, '0') + "1"},
                    SingleCase{FLT_TRUE_MIN, "0." + std::string(44, '0') + "1401298"},
                    // An exact tie at the eighth digit goes to the even seventh.
                    SingleCase{12345675.f, "12345680"}, SingleCase{12345665.f, "12345660"},
                    SingleCase{-9999999.5f, "-10000000"}, SingleCase{9999998.5f, "9999998"},
                    SingleCase{0.3f, "0.3"}, SingleCase{2.675f, "2.675"},
                    SingleCase{1e-5f, "0.00001"}, SingleCase{9.999999e-5f, "0.00009999999"}));

// Reading gives the double nearest to the decimal value, ties to even, at
// the edges of the denormals and of the largest double too.
struct NearestCase {
  std::string text;
  // Empty when the text lies beyond the largest double and must be refused.
  std::optional<double> value;
};

void PrintTo(const NearestCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.text);
}

class NearestDoubleTest : public testing::TestWithParam<NearestCase> {};

TEST_P(NearestDoubleTest, ReadsNearest) {
  const std::optional<double> got = ReadNumber(GetParam().text);
  // Checked first and fatally, because the lines below dereference the expected value whenever a
  // value was read.
  ASSERT_EQ(got.has_value(), GetParam().value.has_value());
  if (got) {
    // -0.0 equals 0.0, so only the sign bit shows whether "-0" kept its sign.
    EXPECT_EQ(std::signbit(*got), std::signbit(*GetParam().value));
    EXPECT_EQ(*got, *GetParam().value);
  }
}

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, ending in
// 992. A nonzero digit far behind the point breaks the tie upwards to 994, so no digit may be
// dropped unseen. In the last case 5e-401 times 1e400 is 0.5: the exponent has to be added in
// before the value is judged too small.
INSTANTIATE_TEST_SUITE_P(
    Edges, NearestDoubleTest,
    testing::Values(NearestCase{"9007199254740993", 9007199254740992.0},
                    NearestCase{"9007199254740995", 9007199254740996.0},
                    NearestCase{"9007199254740993.0000000000001", 9007199254740994.0},
                    NearestCase{"0.1", 0.1}, NearestCase{"1e23", 1e23},
                    NearestCase{"2.2250738585072011e-308", 2.2250738585072011e-308},
                    NearestCase{"2.2250738585072014e-308", DBL_MIN},
                    NearestCase{"4.9406564584124654e-324", DBL_TRUE_MIN},
                    NearestCase{"2.4703282292062327e-324", 0.0},
                    NearestCase{"2.4703282292062328e-324", DBL_TRUE_MIN},
                    NearestCase{"-2.4703282292062327e-324", -0.0}, NearestCase{"-0", -0.0},
                    NearestCase{"1.7976931348623157e308", DBL_MAX},
                    NearestCase{"1.7976931348623158e308", DBL_MAX},
                    NearestCase{"1.7976931348623159e308", std::nullopt},
                    NearestCase{"0." + std::string(400, '0') + "5e400", 0.5}));

// The same digits and values as the C library's own exact conversions
// (printf's "%.7g", strtod), on a stride through every float and on
// decimal texts of every scale, some close to halfway between two doubles.
TEST(NumberTextTest, AgreesWithTheCLibrary) {
  // Starts at the smallest denormal and stops before 0x7f800000, the pattern of infinity. The odd
  // stride varies the low bits as well and visits about half a million positive floats.
  for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 0x1001) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    char text[64];
    // One digit before the point and six after it make the seven that WriteSingle keeps.
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    // The seven digits and the exponent, back to a float's plain text by
    // reading the written text: both give the same value to seven digits.
    const std::optional<double> back = ReadNumber(WriteSingle(value));
    ASSERT_TRUE(back.has_value()) << text;
    ASSERT_EQ(*back, std::strtod(text, nullptr)) << text << " written as " << WriteSingle(value);
  }
  // A fixed seed repeats the same texts on each run. It must not be zero, since the shifts and
  // xors below would then yield zero forever.
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  auto next = [&state] {
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 200000; ++i) {
    // Clears the sign bit, so only positive values are tried here.
    std::uint64_t bits = next() & 0x7fffffffffffffffu;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    // Random bits can also form an infinity or a NaN, which have no decimal text to compare.
    if (!std::isfinite(value)) continue;
    char text[96];
    // Even rounds print one to twenty significant digits, so many texts are not exact values of a
    // double.
    if (i % 2 == 0) {
      std::snprintf(text, sizeof text, "%.*e", static_cast<int>(next() % 20), value);
    } else {
      // About halfway between two doubles, written out to 38 digits: the
      // digits far down decide.
      const double above = std::nextafter(value, INFINITY);
      if (!std::isfinite(above)) continue;
      std::snprintf(text, sizeof text, "%.38e", value / 2 + above / 2);
    }
    const double expected = std::strtod(text, nullptr);
    const std::optional<double> got = ReadNumber(text);
    // Rounding to few digits can lift a value near DBL_MAX beyond the range. strtod then returns
    // infinity, where ReadNumber must give no value.
    if (!std::isfinite(expected)) {
      ASSERT_FALSE(got.has_value()) << text;
    } else {
      ASSERT_TRUE(got.has_value()) << text;
      ASSERT_EQ(*got, expected) << text;
    }
  }
}

// The text is plain decimal with at most seven significant digits, and
// reading it gives the value back to within half a unit of its seventh digit.
testing::AssertionResult WritesPlainSevenDigits(float value) {
  std::string text = WriteSingle(value);
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A minus is accepted only in first place, and an exponent letter or a word such as "inf"
    // fails here.
    if (c >= '0' && c <= '9')
      digits += c;
    else if (!(c == '-' && i == 0) && c != '.')
      return testing::AssertionFailure() << value << " written as " << text;
  }
  // Zeros at either end only place the point and are not counted. "0.00001234567" gives the digits
  // 000001234567, with first at 5 and last at 11, which makes seven. A text of nothing but zeros
  // finds no such digit and skips the count.
  std::size_t first = digits.find_first_not_of('0');
  std::size_t last = digits.find_last_not_of('0');
  if (first != std::string::npos && last - first + 1 > 7)
    return testing::AssertionFailure() << value << " written with more digits: " << text;
  std::optional<double> back = ReadNumber(text);
  if (!back) return testing::AssertionFailure() << value << " written as unreadable " << text;
  double v = value;
  // Half a unit of the seventh digit weighs most when the digits are 1.000000, where it is 5e-7 of
  // the value. The small excess in the bound leaves room for rounding in this computation.
  if (std::fabs(*back - v) > 5.000001e-7 * std::fabs(v))
    return testing::AssertionFailure()
           << value << " written as " << text << " reads back as " << *back;
  return testing::AssertionSuccess();
}

TEST(WriteSingleTest, EveryMagnitudeReadsBack) {
  // A stride through the bit patterns of the finite floats, both signs,
  // denormals included.
  const std::uint32_t kLastFinite = 0x7f7fffff;
  // The stride reaches about 130,000 patterns, each tried with and without the sign bit.
  for (std::uint32_t bits = 1; bits <= kLastFinite; bits += 0x4001) {
    for (std::uint32_t sign : {0u, 0x80000000u}) {
      std::uint32_t pattern = bits | sign;
      float value;
      std::memcpy(&value, &pattern, sizeof value);
      ASSERT_TRUE(WritesPlainSevenDigits(value));
    }
  }
  // The stride passes over both of these limits, so they are tried by themselves.
  ASSERT_TRUE(WritesPlainSevenDigits(FLT_MAX));
  ASSERT_TRUE(WritesPlainSevenDigits(FLT_MIN));
}

// The reader refuses "inf" and "nan", so a text for them could not be read back. Zero takes their
// place.
TEST(WriteSingleTest, NoInfinityOrNanInFile) {
  EXPECT_EQ(WriteSingle(INFINITY), "0");
  EXPECT_EQ(WriteSingle(-INFINITY), "0");
  EXPECT_EQ(WriteSingle(NAN), "0");
}

}  // namespace
}  // namespace lumo

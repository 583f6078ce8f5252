/*
 * Checks how LookFor turns a style, the system's colours, a button's state, its focus and the dpi
 * into the colours and pixel sizes to draw. The larger groups are tables: a case struct, a test
 * body and the rows given to it. Many expected numbers rest on the colours and font of Classic(),
 * so a change there shifts rows far below. High contrast has its own system look, and ScaleForDpi
 * is also tested by itself.
 */
#include "menu/button_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "menu/button_style.h"

namespace lumo {
namespace {

SystemLook Classic() {
  SystemLook s;
  s.button_face = 0xF0F0F0;
  s.button_text = 0x000000;
  s.highlight = 0x0078D7;
  s.highlight_text = 0xFFFFFF;
  s.window_frame = 0x646464;
  s.font_family = "Tahoma";
  s.font_points = 8;
  return s;
}

SystemLook HighContrastBlack() {
  SystemLook s = Classic();
  s.button_face = 0x000000;
  s.button_text = 0xFFFFFF;
  s.highlight = 0x1AEBFF;
  s.highlight_text = 0x000000;
  s.window_frame = 0xFFFFFF;
  s.high_contrast = true;
  return s;
}

// The line of the issue, so the tables read like a menu file.
ButtonStyle Example() {
  return *ReadButtonStyle(
      "lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FFFFFF; "
      "radius=6; font=Segoe UI; size=10; bold=1");
}

// Only for lines that parse: the result is dereferenced without a check.
ButtonStyle Read(const char* line) {
  return *ReadButtonStyle(line);
}

// The largest gap in a single channel: blue, green, then red. The channels become int before the
// subtraction, since unsigned values would wrap below zero. F0F0F0 against D2D2D2 gives 30.
int Difference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift <= 16; shift += 8)
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return most;
}

TEST(ButtonLookTest, EmptyStyleTakesSystemDefaults) {
  ButtonLook look = LookFor(ButtonStyle(), Classic(), ButtonState::kNormal, false, 96);
  EXPECT_TRUE(look.filled);
  EXPECT_EQ(look.fill, 0xF0F0F0u);
  EXPECT_EQ(look.text, 0x000000u);
  EXPECT_EQ(look.border, 0x000000u);  // the text colour
  EXPECT_EQ(look.radius_px, 0);
  EXPECT_EQ(look.border_px, 1);
  EXPECT_EQ(look.focus_ring_px, 0);
  EXPECT_EQ(look.caption_shift_px, 0);
  EXPECT_EQ(look.font_family, "Tahoma");
  EXPECT_EQ(look.font_points, 8);
  EXPECT_EQ(look.font_px, 11);  // 10.67
  EXPECT_FALSE(look.bold);
}

struct StateCase {
  const char* line;
  ButtonState state;
  // The fill is compared only when filled is true, so the transparent rows just give 0.
  std::uint32_t fill, text, border;
  bool filled;
  int border_px, caption_shift_px;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateCase.
void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.line << " / state " << static_cast<int>(c.state);
}

class StateTest : public testing::TestWithParam<StateCase> {};

TEST_P(StateTest, Colours) {
  const StateCase& c = GetParam();
  ButtonLook look = LookFor(Read(c.line), Classic(), c.state, false, 96);
  EXPECT_EQ(look.filled, c.filled);
  if (c.filled) {
    EXPECT_EQ(look.fill, c.fill);
  }
  EXPECT_EQ(look.text, c.text);
  EXPECT_EQ(look.border, c.border);
  EXPECT_EQ(look.border_px, c.border_px);
  EXPECT_EQ(look.caption_shift_px, c.caption_shift_px);
}

constexpr ButtonState kNormal = ButtonState::kNormal;
constexpr ButtonState kHover = ButtonState::kHover;
constexpr ButtonState kPressed = ButtonState::kPressed;

// Worked per channel and rounded to nearest: 80 is 128, so hover is 128 + 127 / 4 = 160 (A0) and
// pressed 128 * 3 / 4 = 96 (60). F0 is 240: hover 240 * 7 / 8 = 210 (D2), pressed 180 (B4). 1E is
// 30: hover 30 + 225 / 4 = 86 (56), pressed 30 + 225 / 8 = 58 (3A).
INSTANTIATE_TEST_SUITE_P(
    Filled, StateTest,
    testing::Values(
        // Given colours are used as they are.
        StateCase{"lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66", kNormal,
                  0x1E2A44, 0xFFFFFF, 0xFFFFFF, true, 1, 0},
        StateCase{"lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66", kHover,
                  0x2E4A7A, 0xFFFFFF, 0xFFFFFF, true, 1, 0},
        StateCase{"lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66",
                  kPressed, 0xFFCC66, 0xFFFFFF, 0xFFFFFF, true, 1, 1},
        StateCase{"lumo-style: text=#FFFFFF; border=#FF0000", kNormal, 0xF0F0F0, 0xFFFFFF, 0xFF0000,
                  true, 1, 0},
        // Hover lightens a quarter of the way to white, pressed darkens a
        // quarter of the way to black.
        StateCase{"lumo-style: face=#808080", kHover, 0xA0A0A0, 0, 0, true, 1, 0},
        StateCase{"lumo-style: face=#808080", kPressed, 0x606060, 0, 0, true, 1, 1},
        // A face too light to lighten: hover darkens an eighth.
        StateCase{"lumo-style:", kHover, 0xD2D2D2, 0, 0, true, 1, 0},
        StateCase{"lumo-style:", kPressed, 0xB4B4B4, 0, 0, true, 1, 1},
        // A face too dark to darken: pressed lightens an eighth.
        StateCase{"lumo-style: face=#1E2A44", kHover, 0x565F73, 0, 0, true, 1, 0},
        StateCase{"lumo-style: face=#1E2A44", kPressed, 0x3A455B, 0, 0, true, 1, 1}));

// Without a fill the state shows in the border, which grows to 2 pixels and takes the hover or
// pressed colour if one is given. Otherwise it is derived from the border colour as a fill would
// be: FF is too light to lighten, so hover is 255 * 7 / 8 = 223 (DF) and pressed 255 * 3 / 4 = 191
// (BF).
INSTANTIATE_TEST_SUITE_P(
    Transparent, StateTest,
    testing::Values(StateCase{"lumo-style: transparent=1; text=#FFFFFF", kNormal, 0, 0xFFFFFF,
                              0xFFFFFF, false, 1, 0},
                    StateCase{"lumo-style: transparent=1; text=#FFFFFF", kHover, 0, 0xFFFFFF,
                              0xDFDFDF, false, 2, 0},
                    StateCase{"lumo-style: transparent=1; text=#FFFFFF", kPressed, 0, 0xFFFFFF,
                              0xBFBFBF, false, 2, 1},
                    StateCase{"lumo-style: transparent=1; border=#808080; hover=#FFCC66", kHover, 0,
                              0, 0xFFCC66, false, 2, 0},
                    StateCase{"lumo-style: transparent=1; border=#808080; pressed=#FFCC66",
                              kPressed, 0, 0, 0xFFCC66, false, 2, 1},
                    StateCase{"lumo-style: transparent=0; face=#808080", kNormal, 0x808080, 0, 0,
                              true, 1, 0}));

// Whatever the face, the three fills are told apart at a glance.
class DerivedFillsTest : public testing::TestWithParam<std::uint32_t> {};

TEST_P(DerivedFillsTest, Differ) {
  ButtonStyle style;
  // Only the face is set, so hover and pressed are derived. For 1E2A44 the red channel goes 30,
  // 86, 58: the closest two are 28 apart, above the limit of 20.
  style.face = GetParam();
  std::uint32_t normal = LookFor(style, Classic(), kNormal, false, 96).fill;
  std::uint32_t hover = LookFor(style, Classic(), kHover, false, 96).fill;
  std::uint32_t pressed = LookFor(style, Classic(), kPressed, false, 96).fill;
  EXPECT_GE(Difference(normal, hover), 20);
  EXPECT_GE(Difference(normal, pressed), 20);
  EXPECT_GE(Difference(hover, pressed), 20);
}

// In a pure colour such as 0000FF one channel is full and cannot be lightened, so the gap must
// come from the other channels or from darkening.
INSTANTIATE_TEST_SUITE_P(Faces, DerivedFillsTest,
                         testing::Values(0xFFFFFFu, 0x000000u, 0x808080u, 0xF0F0F0u, 0x101010u,
                                         0xFF0000u, 0x00FFFFu, 0x1E2A44u, 0x9F9F9Fu, 0xA2A2A2u,
                                         0x5D5D5Du, 0x606060u, 0xFFFF00u, 0x0000FFu));

TEST(ButtonLookTest, HighContrastTakesSystemColoursKeepsShapeAndFont) {
  ButtonStyle style = Example();
  // High contrast must override this: the button is filled all the same, and the style's colours
  // give way, while its radius and font survive.
  style.transparent = true;
  const SystemLook hc = HighContrastBlack();
  // Hover keeps the normal fill and shows only in a wider border in the highlight colour; pressed
  // takes the highlight pair for fill and text.
  struct Expected {
    ButtonState state;
    std::uint32_t fill, text, border;
    int border_px;
  } expected[] = {
      {kNormal, 0x000000, 0xFFFFFF, 0xFFFFFF, 1},
      {kHover, 0x000000, 0xFFFFFF, 0x1AEBFF, 2},
      {kPressed, 0x1AEBFF, 0x000000, 0x1AEBFF, 2},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(static_cast<int>(e.state));
    ButtonLook look = LookFor(style, hc, e.state, true, 96);
    EXPECT_TRUE(look.filled);
    EXPECT_EQ(look.fill, e.fill);
    EXPECT_EQ(look.text, e.text);
    EXPECT_EQ(look.border, e.border);
    EXPECT_EQ(look.border_px, e.border_px);
    EXPECT_EQ(look.focus_ring, e.text);
    EXPECT_EQ(look.radius_px, 6);
    EXPECT_EQ(look.font_family, "Segoe UI");
    EXPECT_EQ(look.font_points, 10);
    EXPECT_TRUE(look.bold);
  }
}

struct RingCase {
  const char* line;
  ButtonState state;
  std::uint32_t highlight;
  std::uint32_t ring;
};

void PrintTo(const RingCase& c, std::ostream* os) {
  *os << c.line << " / state " << static_cast<int>(c.state);
}

class FocusRingTest : public testing::TestWithParam<RingCase> {};

TEST_P(FocusRingTest, StandsOutFromFill) {
  const RingCase& c = GetParam();
  SystemLook system = Classic();
  system.highlight = c.highlight;
  ButtonLook look = LookFor(Read(c.line), system, c.state, true, 96);
  EXPECT_EQ(look.focus_ring, c.ring);
  EXPECT_EQ(look.focus_ring_px, 2);
  EXPECT_EQ(look.focus_ring_inset_px, 3);
  EXPECT_EQ(LookFor(Read(c.line), system, c.state, false, 96).focus_ring_px, 0);
}

// The caption's colour is tried first, then the highlight, then black or white. 909090 is only 16
// per channel from 808080, so the highlight wins; F0F0F0 lies 16 from its text and 8 from the
// highlight E8E8E8, which leaves black.
INSTANTIATE_TEST_SUITE_P(
    Colours, FocusRingTest,
    testing::Values(
        // The caption's colour.
        RingCase{"lumo-style: face=#1E2A44; text=#FFFFFF", kNormal, 0x0078D7, 0xFFFFFF},
        RingCase{"lumo-style: transparent=1; text=#FFFFFF", kHover, 0x0078D7, 0xFFFFFF},
        // A caption close to the fill: the highlight.
        RingCase{"lumo-style: face=#808080; text=#909090", kNormal, 0x0078D7, 0x0078D7},
        RingCase{"lumo-style: face=#808080; pressed=#101010", kPressed, 0x0078D7, 0x0078D7},
        // The highlight close to the fill too: black or white.
        RingCase{"lumo-style: face=#0078D7; text=#0070D0", kNormal, 0x0078D7, 0xFFFFFF},
        RingCase{"lumo-style: face=#F0F0F0; text=#E0E0E0", kNormal, 0xE8E8E8, 0x000000}));

struct DpiCase {
  int dpi;
  int radius_px, border_px, wide_border_px, ring_px, ring_inset_px, ring_radius_px, shift_px,
      font_px;
};

void PrintTo(const DpiCase& c, std::ostream* os) {
  *os << c.dpi << " dpi";
}

class DpiTest : public testing::TestWithParam<DpiCase> {};

TEST_P(DpiTest, ScalesFrom96) {
  const DpiCase& c = GetParam();
  ButtonStyle style = Example();  // radius 6, 10 points
  ButtonLook pressed = LookFor(style, Classic(), kPressed, true, c.dpi);
  EXPECT_EQ(pressed.radius_px, c.radius_px);
  EXPECT_EQ(pressed.border_px, c.border_px);
  EXPECT_EQ(pressed.focus_ring_px, c.ring_px);
  EXPECT_EQ(pressed.focus_ring_inset_px, c.ring_inset_px);
  EXPECT_EQ(pressed.focus_ring_radius_px, c.ring_radius_px);
  EXPECT_EQ(pressed.caption_shift_px, c.shift_px);
  EXPECT_EQ(pressed.font_px, c.font_px);
  EXPECT_EQ(pressed.font_points, 10);
  // The wide border appears on a transparent button under hover, not on the filled one above, so
  // it needs a second look.
  style.transparent = true;
  EXPECT_EQ(LookFor(style, Classic(), kHover, false, c.dpi).border_px, c.wide_border_px);
}

// At 120 dpi the factor is 1.25: radius 7.5 becomes 8, ring 2.5 becomes 3, and 10 points are 10 *
// 120 / 72 = 16.67, so 17. In these rows the wide border and the ring's inset are two and three
// times the rounded border: 3 * 1 = 3, where 3 * 1.25 would round to 4. The ring's radius is the
// button's less the inset, 8 - 3 = 5. A dpi of 0 counts as 96.
INSTANTIATE_TEST_SUITE_P(Dpis, DpiTest,
                         testing::Values(DpiCase{96, 6, 1, 2, 2, 3, 3, 1, 13},
                                         DpiCase{120, 8, 1, 2, 3, 3, 5, 1, 17},
                                         DpiCase{144, 9, 2, 4, 3, 6, 3, 2, 20},
                                         DpiCase{192, 12, 2, 4, 4, 6, 6, 2, 27},
                                         DpiCase{0, 6, 1, 2, 2, 3, 3, 1, 13}));

// 1 at 144 dpi is 1.5 and gives 2, while -1 gives -2, not -1; 3 at 112 is 3.5 and gives 4. A dpi
// of 0 or less leaves the value as it is.
TEST(ButtonLookTest, ScaleRoundsHalfAwayFromZero) {
  struct {
    int value, dpi, scaled;
  } cases[] = {{1, 96, 1},    {1, 120, 1},   {1, 144, 2}, {3, 112, 4}, {-1, 144, -2},
               {-3, 112, -4}, {20, 192, 40}, {0, 192, 0}, {5, 0, 5},   {5, -10, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(ScaleForDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
}

}  // namespace
}  // namespace lumo

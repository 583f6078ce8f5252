/*
 * Turns a style, the system's look and a button state into finished colours and pixel sizes.
 * LookFor first fills in the colours by one of two routes, the style's or high contrast, and then
 * works out the sizes, since the border width and the ring colour depend on the fill and text
 * chosen there. Nothing is kept between calls.
 */
#include "menu/button_look.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lumo {
namespace {

int Channel(std::uint32_t rgb, int shift) {
  return static_cast<int>((rgb >> shift) & 0xFF);
}

// Each channel moved part/whole of the way towards `to` (0 or 255).
std::uint32_t MixTowards(std::uint32_t rgb, int to, int part, int whole) {
  std::uint32_t out = 0;
  for (int shift = 16; shift >= 0; shift -= 8) {
    int c = Channel(rgb, shift);
    // The step is rounded: 0x40 moved a quarter of the way to 255 is 64 + 48 = 112. With part no
    // greater than whole the result stays within 0 to 255, so no channel spills into its
    // neighbour.
    int moved = c + MulDivRound(to - c, part, whole);
    out |= static_cast<std::uint32_t>(moved) << shift;
  }
  return out;
}

// The largest gap in one channel, not a sum: 0x102030 and 0x104030 differ by 32.
int Difference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 16; shift >= 0; shift -= 8)
    most = std::max(most, std::abs(Channel(a, shift) - Channel(b, shift)));
  return most;
}

// Below this, two colours side by side read as one.
constexpr int kDistinct = 24;
// Below this, a thin ring does not stand out from the fill under it.
constexpr int kRingContrast = 64;

std::uint32_t Lighter(std::uint32_t rgb, int part, int whole) {
  return MixTowards(rgb, 255, part, whole);
}
std::uint32_t Darker(std::uint32_t rgb, int part, int whole) {
  return MixTowards(rgb, 0, part, whole);
}

std::uint32_t HoverOf(std::uint32_t base) {
  std::uint32_t lighter = Lighter(base, 1, 4);
  // White cannot get lighter, so its difference is 0 and it becomes 0xDFDFDF instead. Darkening by
  // only an eighth keeps it apart from PressedOf, which takes a quarter.
  return Difference(lighter, base) >= kDistinct ? lighter : Darker(base, 1, 8);
}

std::uint32_t PressedOf(std::uint32_t base) {
  std::uint32_t darker = Darker(base, 1, 4);
  // By the same test black turns to 0x202020.
  return Difference(darker, base) >= kDistinct ? darker : Lighter(base, 1, 8);
}

int Luma(std::uint32_t rgb) {
  // The weights add up to 1000, so the result runs from 0 to 255.
  return (299 * Channel(rgb, 16) + 587 * Channel(rgb, 8) + 114 * Channel(rgb, 0)) / 1000;
}

std::uint32_t RingColour(const ButtonLook& look, std::uint32_t highlight) {
  // Without a fill there is nothing known to compare with, so the text colour is taken as it is.
  if (!look.filled || Difference(look.text, look.fill) >= kRingContrast) return look.text;
  if (Difference(highlight, look.fill) >= kRingContrast) return highlight;
  return Luma(look.fill) >= 128 ? 0x000000 : 0xFFFFFF;
}

void SetColours(const ButtonStyle& style, const SystemLook& system, ButtonState state,
                ButtonLook* look) {
  std::uint32_t face = style.face.value_or(system.button_face);
  look->text = style.text.value_or(system.button_text);
  // Must follow the line above, whose text colour it falls back on.
  look->border = style.border.value_or(look->text);
  look->filled = !style.transparent.value_or(false);
  if (look->filled) {
    switch (state) {
      case ButtonState::kNormal:
        look->fill = face;
        break;
      case ButtonState::kHover:
        look->fill = style.hover.value_or(HoverOf(face));
        break;
      case ButtonState::kPressed:
        look->fill = style.pressed.value_or(PressedOf(face));
        break;
    }
    return;
  }
  look->fill = face;  // not drawn
  // The default derives from the border, not the face: a black border turns 0x404040 on hover.
  if (state == ButtonState::kHover) look->border = style.hover.value_or(HoverOf(look->border));
  if (state == ButtonState::kPressed)
    look->border = style.pressed.value_or(PressedOf(look->border));
}

void SetHighContrastColours(const SystemLook& system, ButtonState state, ButtonLook* look) {
  look->filled = true;
  look->fill = system.button_face;
  look->text = system.button_text;
  look->border = system.window_frame;
  if (state == ButtonState::kHover) look->border = system.highlight;
  if (state == ButtonState::kPressed) {
    look->fill = system.highlight;
    look->text = system.highlight_text;
    look->border = system.highlight;
  }
}

}  // namespace

ButtonLook LookFor(const ButtonStyle& style, const SystemLook& system, ButtonState state,
                   bool focused, int dpi) {
  ButtonLook look;
  if (system.high_contrast)
    SetHighContrastColours(system, state, &look);
  else
    SetColours(style, system, state, &look);

  const int one = std::max(1, ScaleForDpi(1, dpi));
  // Where the fill alone cannot show the state, a wider border does.
  const bool border_shows_state = system.high_contrast || !look.filled;
  // At 144 dpi `one` is 2, so a hovered transparent button gets a border of 4.
  look.border_px = border_shows_state && state != ButtonState::kNormal ? 2 * one : one;
  look.radius_px = ScaleForDpi(style.radius.value_or(0), dpi);
  // The ring keeps its place whatever the border's width, one pixel clear of
  // the widest border.
  look.focus_ring_inset_px = 3 * one;
  // The corner shrinks by the inset: at 96 dpi radius 6 gives 3, and radius 2 gives 0 rather than
  // -1.
  look.focus_ring_radius_px = std::max(0, look.radius_px - look.focus_ring_inset_px);
  if (focused) {
    look.focus_ring_px = std::max(1, ScaleForDpi(2, dpi));
    // The system's own pairs of colours are made to stand out.
    look.focus_ring = system.high_contrast ? look.text : RingColour(look, system.highlight);
  }
  look.caption_shift_px = state == ButtonState::kPressed ? one : 0;

  look.font_family = style.font.value_or(system.font_family);
  look.font_points = style.size.value_or(system.font_points);
  // At 96 dpi 8 points come to 10.67, rounded to 11 pixels; a dpi of 0 or less counts as kBaseDpi,
  // as in ScaleForDpi.
  look.font_px = MulDivRound(look.font_points, dpi > 0 ? dpi : kBaseDpi, 72);
  look.bold = style.bold.value_or(false);
  return look;
}

}  // namespace lumo

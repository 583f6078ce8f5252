// What a styled button looks like in one state: the colours and sizes that
// the player's front ends and the designer's preview draw from, so that they
// match pixel for pixel.
//
// Colours are 0xRRGGBB. Sizes are device pixels at the given dpi, scaled
// from 96 dpi as MulDiv does: value * dpi / 96, a half rounded away from
// zero. A button is drawn inside its rectangle, from the outside in:
// - the fill over the whole rounded rectangle, when `filled`;
// - the border, `border_px` wide, its outer edge on the rectangle, corners of
//   `radius_px` (drawing clamps the radius to half the shorter side);
// - when focused, the focus ring: `focus_ring_px` wide, its outer edge
//   `focus_ring_inset_px` inside the rectangle, corners of
//   `focus_ring_radius_px`;
// - the caption in `text`, centred in the rectangle and then moved
//   `caption_shift_px` right and down, with its access-key underline.
//
// Defaults for keys the style leaves out: face and text are the system's
// button colours, border is the text colour, radius 0, the system's font and
// size, not bold, filled. Hover is the face lightened and pressed the face
// darkened; a face too light to lighten is darkened a little for hover, one
// too dark to darken is lightened a little for pressed, so the three fills
// always differ.
//
// A transparent button has no fill; its hover and pressed states show in a
// border twice as wide in the hover or pressed colour (left out, these
// derive from the border colour as above from the face).
//
// In high contrast the system's colours replace every colour of the style
// and buttons are always filled, since a caption over a picture cannot be
// promised any contrast; radius and font stay. Normal: button face, button
// text, window frame border. Hover: the border in highlight, twice as wide.
// Pressed: highlight fill, highlight text, highlight border twice as wide.
//
// The focus ring is drawn in the caption's colour, which by choice stands
// out against the fill. When the style makes the two too alike the ring
// takes the system's highlight, or black or white, whichever shows.
#pragma once

#include <cstdint>
#include <string>

#include "menu/button_style.h"
#include "menu/layout.h"  // ScaleForDpi, the one scaling of every size

namespace lumo {

// What the front end reads from the system.
struct SystemLook {
  std::uint32_t button_face = 0xF0F0F0;
  std::uint32_t button_text = 0x000000;
  std::uint32_t highlight = 0x0078D7;
  std::uint32_t highlight_text = 0xFFFFFF;
  std::uint32_t window_frame = 0x646464;
  std::string font_family = "Tahoma";
  int font_points = 8;
  bool high_contrast = false;
};

enum class ButtonState { kNormal, kHover, kPressed };

struct ButtonLook {
  std::uint32_t fill = 0;
  std::uint32_t text = 0;
  std::uint32_t border = 0;
  std::uint32_t focus_ring = 0;
  bool filled = true;
  int radius_px = 0;
  int border_px = 1;
  int focus_ring_px = 0;  // 0 when the button has not the focus
  int focus_ring_inset_px = 0;
  int focus_ring_radius_px = 0;
  int caption_shift_px = 0;
  std::string font_family;
  int font_points = 0;
  int font_px = 0;  // the font's em height at the dpi: points * dpi / 72
  bool bold = false;
};

ButtonLook LookFor(const ButtonStyle& style, const SystemLook& system, ButtonState state,
                   bool focused, int dpi);

}  // namespace lumo

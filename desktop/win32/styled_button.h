// Drawing a styled button with GDI: one routine for the player's
// owner-drawn buttons and the designer's preview, so both show the same
// pixels for the same menu, state and dpi.
//
// How to call it:
//   const lumo::SystemLook system = lumo::win32::ReadSystemLook();
//   const lumo::ButtonLook look =
//       lumo::LookFor(style, system, lumo::ButtonState::kHover, focused, dpi);
//   lumo::win32::DrawStyledButton(dc, rect, look, caption_utf8, show_access_keys);
// `rect` is the button's rectangle in dc's coordinates, already at the dpi
// (the same rectangle a system button would have). Whatever is behind the
// button (the picture) must be in dc first: the corners outside the rounded
// shape and a transparent button's inside are left as they are.
// `caption_utf8` is the caption as the menu writes it ("&" before the access
// key, "&&" for one "&"). `show_access_keys` is whether the system shows
// keyboard cues now (a button's WM_DRAWITEM: !(itemState & ODS_NOACCEL);
// elsewhere: WM_QUERYUISTATE has no UISF_HIDEACCEL).
#pragma once

#include <windows.h>

#include <string>

#include "menu/button_look.h"

namespace lumo::win32 {

// The system's colours, high contrast and the buttons' font (the stock GUI
// font, the one system buttons show their captions in), as LookFor takes
// them.
SystemLook ReadSystemLook();

// Draws the button: the fill, the border, the focus ring (when look has
// one) and the caption, centred, in look's font. Leaves dc's objects, text
// colour and background mode as they were.
void DrawStyledButton(HDC dc, const RECT& rect, const ButtonLook& look,
                      const std::string& caption_utf8, bool show_access_keys);

// The caption's font for a look: the caller deletes it (DeleteObject).
HFONT CreateLookFont(const ButtonLook& look);

}  // namespace lumo::win32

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
//
// An owner-drawn button's WM_DRAWITEM takes the two calls below instead:
//   const lumo::ButtonLook look = lumo::LookFor(style, system,
//       lumo::win32::StateOf(item, hovered), lumo::win32::HasFocus(item), dpi);
//   lumo::win32::DrawStyledItem(item, look, struck, paint_behind);
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "menu/button_look.h"

namespace lumo::win32 {

// The system's colours, high contrast and the buttons' font (the stock GUI
// font, the one system buttons show their captions in), as LookFor takes
// them.
SystemLook ReadSystemLook();

// Draws the button: the fill, the border, the focus ring (when look has
// one) and the caption, centred, in look's font; `struck` draws a line
// through the caption (the designer's mark of a button without a link).
// Leaves dc's objects, text colour and background mode as they were.
void DrawStyledButton(HDC dc, const RECT& rect, const ButtonLook& look,
                      const std::string& caption_utf8, bool show_access_keys, bool struck = false);

// The state a button's WM_DRAWITEM shows: pressed as the item says, else
// hovered as the window tracks the mouse.
ButtonState StateOf(const DRAWITEMSTRUCT& item, bool hovered);
bool HasFocus(const DRAWITEMSTRUCT& item);

// What lies behind a button: painted into `dc`, whose origin is the
// button's top-left corner, for the button standing at `place` in its
// parent's client area.
using PaintBehind = std::function<void(HDC dc, POINT place)>;

// A WM_DRAWITEM of a styled button: drawn off the screen over what
// `paint_behind` puts there and copied at once, so that a change of state
// never flickers through the picture. The caption is the button's text and
// the access keys show as the item says.
void DrawStyledItem(const DRAWITEMSTRUCT& item, const ButtonLook& look, bool struck,
                    const PaintBehind& paint_behind);

// The caption's font for a look: the caller deletes it (DeleteObject).
HFONT CreateLookFont(const ButtonLook& look);

}  // namespace lumo::win32

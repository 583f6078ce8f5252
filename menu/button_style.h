// The button style that line 10 of a menu file may hold:
//
//   lumo-style: face=#1E2A44; text=#FFFFFF; radius=6; font=Segoe UI; size=10
//
// A line that does not begin with "lumo-style:" is an ordinary reserved line
// and the menu keeps the system's buttons. The prefix is matched exactly, in
// lower case with no blank before it, as the designer writes it.
//
// After the prefix come items separated by ";", each "key=value":
//   face, text, hover, pressed, border  colours, "#" and six hex digits
//   radius       corner radius in 96-dpi pixels, 0 to 20
//   font         a font family name
//   size         points, 6 to 48
//   bold         0 or 1
//   transparent  0 or 1: no fill, the picture shows through
// Reading is forgiving, since authors may edit the file by hand:
// - blanks (spaces, tabs) around keys, values and ";" do not count; blanks
//   inside a font name do ("Segoe UI");
// - keys are matched without regard to case, and so are hex digits;
// - empty items (";;", a trailing ";") are skipped;
// - an item with an unknown key, no "=" or a bad value is ignored alone, and
//   the rest of the style still applies;
// - a key given twice: the last good value wins;
// - numbers are plain decimal digits (leading zeros allowed, no sign, no
//   fraction); a colour is exactly "#RRGGBB";
// - a font name is bad when it is empty or holds a control character.
// "lumo-style:" with nothing after it is a style with every key left out:
// the program still draws the buttons itself, with the defaults.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

constexpr std::string_view kButtonStylePrefix = "lumo-style:";
constexpr int kMinButtonRadius = 0;
constexpr int kMaxButtonRadius = 20;
constexpr int kMinButtonPoints = 6;
constexpr int kMaxButtonPoints = 48;

// Every key may be left out; LookFor (menu/button_look.h) supplies defaults.
struct ButtonStyle {
  std::optional<std::uint32_t> face;     // 0xRRGGBB
  std::optional<std::uint32_t> text;     // 0xRRGGBB
  std::optional<std::uint32_t> hover;    // 0xRRGGBB
  std::optional<std::uint32_t> pressed;  // 0xRRGGBB
  std::optional<std::uint32_t> border;   // 0xRRGGBB
  std::optional<int> radius;             // 96-dpi pixels
  std::optional<std::string> font;       // family name
  std::optional<int> size;               // points
  std::optional<bool> bold;
  std::optional<bool> transparent;
};

bool operator==(const ButtonStyle& a, const ButtonStyle& b);
inline bool operator!=(const ButtonStyle& a, const ButtonStyle& b) {
  return !(a == b);
}

// The style on a line; nullopt for an ordinary reserved line.
std::optional<ButtonStyle> ReadButtonStyle(std::string_view line);

// True when the name can stand on the line and read back the same: not
// empty, no blank at either end, no ";" and no control character.
bool IsWritableFontFamily(std::string_view family);

// The canonical line: the prefix, then the keys given in the order of the
// table above, separated by "; ", colours in upper-case hex:
// "lumo-style: face=#1E2A44; radius=6; bold=1". An empty style gives
// "lumo-style:". A value that reading would refuse (a colour above
// 0xFFFFFF, a number out of range, a font name that is not writable) is
// left out, so ReadButtonStyle(WriteButtonStyle(s)) == s for every style
// that ReadButtonStyle gives.
std::string WriteButtonStyle(const ButtonStyle& style);

}  // namespace lumo

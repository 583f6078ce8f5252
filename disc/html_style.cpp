#include "disc/html_style.h"

#include <cstdint>
#include <cstdio>

#include "menu/button_look.h"
#include "menu/layout.h"

namespace lumo::disc {
namespace {

// The plain push button of a menu without a style, and what every button
// shares: its rectangle holds one caption, centred, cut at both sides when
// too long, as the players cut it.
constexpr char kPlainButtons[] =
    ".menu a { position: absolute; box-sizing: border-box; display: flex; align-items: center;"
    " justify-content: center; overflow: hidden; white-space: pre; border: 1px solid;"
    " border-color: #fff #404040 #404040 #fff; background: #d4d0c8; color: #000;"
    " font: 12px sans-serif; text-decoration: none; }\n"
    ".menu a span { flex: none; }\n"
    ".menu a:hover, .menu a:focus { outline: 1px dotted #000; outline-offset: -4px; }\n"
    ".menu a.off { color: #808080; cursor: default; }\n";

// What every styled button shares before its look.
constexpr char kStyledButton[] =
    "position: absolute; box-sizing: border-box; display: flex; align-items: center;"
    " justify-content: center; overflow: hidden; white-space: pre; border-style: solid;"
    " text-decoration: none; outline: none;";

constexpr char kStyledParts[] =
    ".menu a span { flex: none; }\n"
    ".menu a.off { cursor: default; }\n";

// Stand-ins for the system's colours in the high-contrast look, each
// turned back into the CSS system colour of the same role.
constexpr std::uint32_t kSystemFace = 0x000001;
constexpr std::uint32_t kSystemText = 0x000002;
constexpr std::uint32_t kSystemHighlight = 0x000003;
constexpr std::uint32_t kSystemHighlightText = 0x000004;
constexpr std::uint32_t kSystemFrame = 0x000005;

std::string Hex(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return text;
}

std::string SystemColour(std::uint32_t stand_in) {
  switch (stand_in) {
    case kSystemFace:
      return "ButtonFace";
    case kSystemText:
      return "ButtonText";
    case kSystemHighlight:
      return "Highlight";
    case kSystemHighlightText:
      return "HighlightText";
    case kSystemFrame:
      return "ButtonBorder";
    default:
      return Hex(stand_in);
  }
}

std::string Px(int value) {
  return std::to_string(value) + "px";
}

// The declarations of one state's look; `colour` names each colour.
template <typename Colour>
std::string Declarations(const ButtonLook& look, Colour colour) {
  std::string css = "background: " + (look.filled ? colour(look.fill) : "transparent") +
                    "; color: " + colour(look.text) + "; border-color: " + colour(look.border) +
                    "; border-width: " + Px(look.border_px) + ";";
  return css;
}

std::string Rule(const std::string& selector, const std::string& declarations) {
  return selector + " { " + declarations + " }\n";
}

std::string FocusRing(const ButtonLook& look, const std::string& colour) {
  // An outline's outer edge lies its offset plus its width outside the
  // border box: this puts it `inset` inside.
  return "outline: " + Px(look.focus_ring_px) + " solid " + colour +
         "; outline-offset: " + Px(-(look.focus_ring_inset_px + look.focus_ring_px)) + ";";
}

std::string Shift(const ButtonLook& look) {
  return "transform: translate(" + Px(look.caption_shift_px) + ", " + Px(look.caption_shift_px) +
         ");";
}

}  // namespace

std::string CssFontFamily(const std::string& family) {
  std::string out = "\"";
  for (char c : family) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%X ", b);
      out += escaped;
    } else if (c == '<') {
      // Never "</style>" inside the style element.
      out += "\\3C ";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string ButtonCss(const std::optional<ButtonStyle>& style) {
  if (!style) return kPlainButtons;
  const SystemLook system;
  auto look = [&](ButtonState state, bool focused) {
    return LookFor(*style, system, state, focused, kBaseDpi);
  };
  const ButtonLook normal = look(ButtonState::kNormal, false);
  const ButtonLook hover = look(ButtonState::kHover, false);
  const ButtonLook pressed = look(ButtonState::kPressed, false);
  const ButtonLook focused = look(ButtonState::kNormal, true);
  auto hex = [](std::uint32_t rgb) { return Hex(rgb); };

  std::string css;
  const std::string font = std::string(normal.bold ? "bold " : "") + Px(normal.font_px) + " " +
                           CssFontFamily(normal.font_family) + ", sans-serif";
  css += Rule(".menu a", std::string(kStyledButton) + " " + Declarations(normal, hex) +
                             " border-radius: " + Px(normal.radius_px) + "; font: " + font + ";");
  css += kStyledParts;
  // A button that does nothing in a page keeps its look and has no states.
  css += Rule(".menu a[href]:hover", Declarations(hover, hex));
  css += Rule(".menu a[href]:active", Declarations(pressed, hex));
  css += Rule(".menu a[href]:active span", Shift(pressed));
  css += Rule(".menu a:focus-visible", FocusRing(focused, hex(focused.focus_ring)));

  // High contrast: every colour the system's, as the players draw it.
  SystemLook contrast;
  contrast.high_contrast = true;
  contrast.button_face = kSystemFace;
  contrast.button_text = kSystemText;
  contrast.highlight = kSystemHighlight;
  contrast.highlight_text = kSystemHighlightText;
  contrast.window_frame = kSystemFrame;
  auto system_look = [&](ButtonState state, bool focus) {
    return LookFor(*style, contrast, state, focus, kBaseDpi);
  };
  const ButtonLook hc_focus = system_look(ButtonState::kNormal, true);
  css += "@media (forced-colors: active) {\n";
  css += Rule(".menu a", Declarations(system_look(ButtonState::kNormal, false), SystemColour) +
                             " forced-color-adjust: none;");
  css += Rule(".menu a[href]:hover",
              Declarations(system_look(ButtonState::kHover, false), SystemColour));
  css += Rule(".menu a[href]:active",
              Declarations(system_look(ButtonState::kPressed, false), SystemColour));
  css += Rule(".menu a:focus-visible", FocusRing(hc_focus, SystemColour(hc_focus.focus_ring)));
  css += "}\n";
  return css;
}

}  // namespace lumo::disc

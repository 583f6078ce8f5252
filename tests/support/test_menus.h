// Menus for the tests, built the way the designer writes them. Shared by the
// unit tests, the end-to-end tests (which compile it with mingw) and the
// soak and bad-input tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "menu/menu_definition.h"
#include "menu/menu_writer.h"

namespace lumo::test_menus {

// Buttons 100 x 25 pixels, gap 5, button 0 at left 30 and top 40, in a
// column, the window centred; the given buttons.
inline MenuDefinition Menu(std::vector<MenuButton> buttons,
                           const std::string& picture = "logo.bmp") {
  MenuDefinition m;
  m.picture = picture;
  m.position_code = 0;
  m.button_gap = 5;
  m.button_width = 100;
  m.button_height = 25;
  m.first_top = 40;
  m.first_left = 30;
  m.orientation = 0;
  m.exit_after_launch = 0;
  m.buttons = std::move(buttons);
  return m;
}

// `count` buttons captioned "<caption>i" and linked "<link>i" (a link of
// its own when `numbered_links` is false).
inline std::vector<MenuButton> Buttons(int count, const std::string& caption,
                                       const std::string& link, bool numbered_links = true) {
  std::vector<MenuButton> buttons;
  for (int i = 0; i < count; ++i)
    buttons.push_back(
        {caption + std::to_string(i), numbered_links ? link + std::to_string(i) : link});
  return buttons;
}

// The same geometry with `count` buttons "B0".."Bn" linking "L0".."Ln" and
// the reserved lines "r1" and "r2".
inline MenuDefinition Menu(int count, const std::string& picture = "logo.bmp") {
  MenuDefinition m = Menu(Buttons(count, "B", "L"), picture);
  m.reserved1 = "r1";
  m.reserved2 = "r2";
  return m;
}

// The lines of a menu file as the designer writes them, without line ends.
inline std::vector<std::string> Lines(const MenuDefinition& menu) {
  const std::string text = WriteMenuText(menu);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  return lines;
}

// Lines joined, each followed by `eol`.
inline std::string Join(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
  std::string text;
  for (const auto& line : lines) text += line + eol;
  return text;
}

}  // namespace lumo::test_menus

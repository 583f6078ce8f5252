// The buttons' CSS of a `lumo html` page: what the players draw, within
// what CSS can do.
//
// A menu with a button style (line 10) gets each state's look from the
// players' own LookFor at 96 dpi: the fill (or none for a transparent
// button), the caption's colour, font, size and weight, the border and its
// width, the corner radius, the pressed caption's shift, and the focus ring
// (an outline inside the border, shown for the keyboard's focus). Hover is
// :hover, pressed :active, focus :focus-visible. Keys the style leaves out
// take the values of the players' default system look. In the browser's
// forced colours (high contrast), the system's colours replace the style's
// as the players replace them: each one the system colour LookFor names.
//
// A menu without a style keeps the plain raised push button.
#pragma once

#include <optional>
#include <string>

#include "menu/button_style.h"

namespace lumo::disc {

// The rules for the buttons of one page: ".menu a" and its states.
std::string ButtonCss(const std::optional<ButtonStyle>& style);

// A family name as a CSS string: quoted, with quotes, backslashes and
// control characters escaped, so that no name ends the rule.
std::string CssFontFamily(const std::string& family);

}  // namespace lumo::disc

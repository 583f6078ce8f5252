// Reading and writing the text of a menu file.
//
// The two programs read the button list by rules of their own (each program
// holds its reader); this header gives the writer and a plain reader that
// takes the header and the caption/link pairs up to the first empty caption.
#pragma once

#include <string>
#include <string_view>

#include "menu/menu_definition.h"

namespace lumo {

// Line numbers (1-based) of the header fields.
enum MenuLine {
  kLineLogo = 1,
  kLineDisplayPos,
  kLineButtonGap,
  kLineButtonWide,
  kLineButtonHigh,
  kLineBTop,
  kLineBLeft,
  kLineAlignVal,
  kLineExitIt,
  kLineReserved1,
  kLineReserved2,
  kHeaderLines = kLineReserved2,
};

// The exact bytes of the file: every line ends with CR LF, numbers as
// WriteSingle, an empty line 8 for no orientation, then two empty lines.
std::string WriteMenuText(const MenuDefinition& menu);

// Header numbers that hold no number keep the default; the list ends at the
// first empty caption or at the end of the text, whichever comes first.
MenuDefinition ReadMenuText(std::string_view text);

// A link that names a chained menu file: its first four characters are
// "lumo" and its last three "ini", letters compared without regard to case.
bool IsChainedMenuLink(std::string_view link);

}  // namespace lumo

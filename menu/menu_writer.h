// Writing the text of a menu file, as the designer stores it.
#pragma once

#include <string>

#include "menu/menu_definition.h"

namespace lumo {

// The exact text of the file: every line ends with CR LF, the positions as
// WriteSingle gives them, an empty line 8 when no orientation was chosen,
// the caption and link of each button, then two empty lines.
std::string WriteMenuText(const MenuDefinition& menu);

}  // namespace lumo

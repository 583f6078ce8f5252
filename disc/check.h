// `lumo check`: everything that will go wrong when a player's folder is
// played from its medium, found before the disc is burned.
#pragma once

#include <string>
#include <vector>

#include "disc/file_system.h"
#include "disc/medium.h"
#include "disc/report.h"
#include "menu/text_encoding.h"

namespace lumo::disc {

struct CheckResult {
  bool readable = false;           // false: the folder or its "lumoplay.ini" cannot be read at all
  std::string failure;             // why, when not readable
  std::vector<Problem> problems;   // sorted (SortProblems)
  std::vector<std::string> menus;  // the menu files checked, relative to the folder
};

// Checks the player's folder of `medium` and every menu reachable from its
// "lumoplay.ini"; 8-bit menu files are read in `code_page`.
CheckResult CheckPlayerFolder(const Medium& medium, const EightBitCodePage& code_page);

}  // namespace lumo::disc

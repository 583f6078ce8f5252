// What a button's link names, by the rules every player follows.
#pragma once

#include <string>
#include <string_view>

#include "menu/menu_paths.h"

namespace lumo {

// A link that names a chained menu file: its first four characters are
// "lumo" and its last three "ini", ASCII letters compared without regard to
// case (no other letter counts, as the players have always compared them).
bool IsChainedMenuLink(std::string_view link);

struct LinkAction {
  enum class Kind {
    kCloseMenu,  // an empty link
    kLoadMenu,   // a chained menu file of the program folder
    kOpen,       // anything else: handed to the desktop to open
  };
  Kind kind = Kind::kCloseMenu;
  // kLoadMenu: the menu file's path; kOpen: what is opened.
  std::string target;
  // kOpen: the folder the opened program starts in: the target's own folder
  // ("" when the target names none).
  std::string folder;
};

// The link of a button of a menu played from `program_folder`:
// - "%" and a path relative to the program folder ("%docs\a.txt"; "%" alone
//   names the folder itself) is opened there;
// - a link whose text, after "%" is expanded, begins with "lumo" and ends
//   with "ini" loads that menu file of the program folder (the raw link is
//   the file's name: "%lumo2.ini" expands to a path and is opened instead);
// - a link that begins with a backslash is a path on the program's medium;
// - on the medium, and for a chained menu, ".." stops at the medium's root
//   (ClampToMediumRoot), as Windows stops it at a drive's root;
// - anything else (a drive path, an address, a bare name) is opened as is.
LinkAction ResolveLink(std::string_view link, const ProgramFolder& program_folder);

}  // namespace lumo

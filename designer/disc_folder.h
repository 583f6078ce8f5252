// The folder the designer works in, as the disc tool sees it: the set of its
// menus and the problems of the menu in hand, by the disc library's rules
// and codes (disc/menu_set.h, disc/check.h). The Designer asks a DiscFolder;
// FileSystemDiscFolder reads the real folder, the tests give their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "disc/report.h"
#include "menu/menu_paths.h"
#include "menu/text_encoding.h"

namespace lumo {

// The menu being edited: its name in the folder and the bytes WRITE would
// write. It stands for the file of that name, written or not.
struct MenuBytes {
  std::string name;
  std::string bytes;
};

struct MenuOfFolder {
  std::string name;        // as the folder has it (the menu in hand: its name)
  bool reachable = false;  // from "lumoplay.ini" through chained links
  bool written = true;     // a file of the folder; false: only the menu in hand
};

// The menus reachable from "lumoplay.ini" in the order first reached, then
// the other menu files of the folder (and the menu in hand, when nobody
// reaches it) in the folder's order.
using FolderMenus = std::vector<MenuOfFolder>;

// A problem as `lumo check` reports it: the file (relative to the folder),
// the line, the severity, the code and the message.
using FolderProblem = disc::Problem;

class DiscFolder {
 public:
  virtual ~DiscFolder() = default;
  virtual FolderMenus MenusOf(const ProgramFolder& folder, const MenuBytes& in_hand) = 0;
  // What `lumo check` finds in the menu in hand and its folder, sorted as
  // it sorts them.
  virtual std::vector<FolderProblem> ProblemsOf(const ProgramFolder& folder,
                                                const MenuBytes& in_hand) = 0;
};

// The folder on the file system, 8-bit menu files read in `code_page`.
std::unique_ptr<DiscFolder> FileSystemDiscFolder(const EightBitCodePage& code_page);

}  // namespace lumo

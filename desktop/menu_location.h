// Where a menu named on a command line lies: a folder names its
// "lumoplay.ini", a file names itself. Both programs take a menu so; the
// folder then stands where the program's own folder stood: the picture, the
// sounds, the links and the chained menus are found in it, and links that
// begin with "\" on its medium.
#pragma once

#include <string>

#include "desktop/environment.h"
#include "desktop/files.h"
#include "menu/menu_paths.h"

namespace lumo {

struct MenuLocation {
  ProgramFolder folder;   // full, split at its medium's root
  std::string file_name;  // the menu file's name in it: "lumoplay.ini" for a folder
  bool folder_exists = false;

  // The menu file itself, in the platform's form.
  std::string Path() const { return InFolder(folder, file_name); }
};

// The menu `path` names (full, or relative to the current folder): an
// existing folder gives that folder and "lumoplay.ini"; anything else a
// file of that name in the folder before its last separator (the current
// folder when it has none), whether it exists or not.
MenuLocation LocateMenu(const std::string& path, Environment& environment, Files& files);

}  // namespace lumo

// Where the designer keeps its first-use flag "LUMOedit.ini".
//
// A copy that lies beside its menus, in a folder that takes new files, keeps
// it in the current folder, as it always has. An installed designer (or one
// started from a disc) cannot write beside itself, and keeps it in the
// user's settings folder instead (Environment::SettingsFolder), so that the
// notice comes once, not at every start.
#pragma once

#include <string>

#include "desktop/environment.h"
#include "desktop/files.h"

namespace lumo {

struct FirstUseFlagPlace {
  std::string path;    // the flag file
  std::string folder;  // the folder to make before writing it; "" for none
};

FirstUseFlagPlace FirstUseFlagFor(Environment& environment, Files& files);

}  // namespace lumo

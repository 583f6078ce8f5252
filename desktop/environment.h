// What a program learns of where and how it was started.
#pragma once

#include <string>
#include <vector>

#include "menu/layout.h"
#include "menu/menu_language.h"
#include "menu/menu_paths.h"

namespace lumo {

class Environment {
 public:
  virtual ~Environment() = default;

  // The folder that holds the running program's file, split at its medium's
  // root.
  virtual ProgramFolder ProgramLocation() = 0;

  // The argument text after the program's name, as typed (one separating
  // blank dropped).
  virtual std::string CommandLine() = 0;

  // The size of the screen, in the pixels windows are placed in.
  virtual PixelSize Screen() = 0;

  // The languages the user prefers, the most preferred first (see
  // menu/menu_language.h): on Windows the preferred UI languages, on Linux
  // LANGUAGE, else LC_ALL, LC_MESSAGES or LANG. Empty when the system
  // names none.
  virtual std::vector<LanguageTag> PreferredLanguages() = 0;
};

}  // namespace lumo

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

  // The same arguments one by one, split as the platform splits a command
  // line (Windows: the system's rules for quotes; Linux: main()'s).
  virtual std::vector<std::string> Arguments() = 0;

  // The folder `path` names (full, or relative to the current folder),
  // made full and split at its medium's root as ProgramLocation splits the
  // program's own. A folder that does not exist is made full by its text.
  virtual ProgramFolder LocationOf(const std::string& path) = 0;

  // The user's own folder for what the programs keep between runs:
  // "%APPDATA%\LUMOmenu" on Windows; "$XDG_CONFIG_HOME/lumomenu", else
  // "~/.config/lumomenu", on Linux; "" when the system names none.
  virtual std::string SettingsFolder() = 0;

  // Where an installed copy of the programs keeps its documents: the
  // package's documentation folder beside the program's ("/usr/bin" gives
  // "/usr/share/doc/lumomenu"); "" where programs are not installed so.
  virtual std::string InstalledDocumentFolder() = 0;
  // The languages the user prefers, the most preferred first (see
  // menu/menu_language.h): on Windows the preferred UI languages, on Linux
  // LANGUAGE, else LC_ALL, LC_MESSAGES or LANG. Empty when the system
  // names none.
  virtual std::vector<LanguageTag> PreferredLanguages() = 0;
};

}  // namespace lumo

// Where the program runs: its folder, its command line and the folders it
// names, the user's settings folder, the screen.
#pragma once

#include <string>
#include <vector>

#include "desktop/environment.h"

namespace lumo::win32 {

class Win32Environment : public Environment {
 public:
  ProgramFolder ProgramLocation() override;
  std::string CommandLine() override;
  PixelSize Screen() override;
  // Split as CommandLineToArgvW splits it.
  std::vector<std::string> Arguments() override;
  ProgramFolder LocationOf(const std::string& path) override;
  std::string SettingsFolder() override;
  // Programs are copied, not installed: "".
  std::string InstalledDocumentFolder() override { return ""; }
  // win32_languages.cpp
  std::vector<LanguageTag> PreferredLanguages() override;

  // The argument text of a full command line: what follows the program's
  // name (quoted or not) and the one blank that separates them.
  static std::string ArgumentsOf(const std::string& command_line);
  // The folder of a module path: no trailing backslash unless it is a
  // drive's root ("R:\").
  static std::string FolderOfModule(const std::string& module_path);
};

}  // namespace lumo::win32

// Where a Linux program runs from: its file's folder (/proc/self/exe) split
// at the mount point that holds it (/proc/self/mountinfo), its arguments,
// the folders they name, the user's settings folder, and the screen.
#pragma once

#include <string>
#include <vector>

#include "desktop/environment.h"

namespace lumo::gtk {

class GtkEnvironment : public Environment {
 public:
  // The arguments after the program's name, as main() received them.
  explicit GtkEnvironment(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

  ProgramFolder ProgramLocation() override;
  // The arguments joined by one blank each: "/R" alone is "/R".
  std::string CommandLine() override;
  // The primary monitor's size, in the pixels windows are placed in (a
  // desktop scale of 2 halves the device's pixels).
  PixelSize Screen() override;
  std::vector<std::string> Arguments() override { return arguments_; }
  // Symbolic links resolved, so that the mount point found is the one the
  // folder really lies on.
  ProgramFolder LocationOf(const std::string& path) override;
  std::string SettingsFolder() override;
  // "<prefix>/share/doc/lumomenu" for a program in "<prefix>/bin".
  std::string InstalledDocumentFolder() override;
  // LANGUAGE, else LC_ALL, LC_MESSAGES, LANG (gtk_languages.cpp).
  std::vector<LanguageTag> PreferredLanguages() override;

  // The folder of the running program's file, "" when unknown.
  static std::string ProgramFolderPath();

 private:
  std::vector<std::string> arguments_;
};

}  // namespace lumo::gtk

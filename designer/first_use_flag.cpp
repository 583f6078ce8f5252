#include "designer/first_use_flag.h"

#include "menu/menu_paths.h"

namespace lumo {
namespace {

constexpr char kFlagFile[] = "LUMOedit.ini";

}  // namespace

FirstUseFlagPlace FirstUseFlagFor(Environment& environment, Files& files) {
  const ProgramFolder own = environment.ProgramLocation();
  // Relative on purpose: the current folder, which need not be the
  // program's.
  if (files.CanCreateFileIn(FolderPath(own))) return {kFlagFile, ""};
  const std::string settings = environment.SettingsFolder();
  if (settings.empty()) return {kFlagFile, ""};
  return {settings + own.separator + kFlagFile, settings};
}

}  // namespace lumo

#include "desktop/menu_location.h"

#include "menu/menu_definition.h"

namespace lumo {

MenuLocation LocateMenu(const std::string& path, Environment& environment, Files& files) {
  MenuLocation location;
  if (files.IsFolder(path)) {
    location.folder = environment.LocationOf(path);
    location.file_name = kDefaultMenuFileName;
    location.folder_exists = true;
    return location;
  }
  // Windows paths may also cut at "/" and at a drive's colon ("A:lumo2.ini").
  const char separator = environment.ProgramLocation().separator;
  const std::string cuts = separator == '\\' ? "\\/:" : std::string(1, separator);
  const std::size_t cut = path.find_last_of(cuts);
  std::string folder;
  if (cut == std::string::npos) {
    folder = ".";
  } else {
    folder = path.substr(0, cut + 1);
    // "D:\MENU\x.ini" is in "D:\MENU"; "/x.ini" and "C:\x.ini" in a root.
    const bool root = cut == 0 || (separator == '\\' && cut <= 2 && path[1] == ':');
    if (!root && path[cut] != ':') folder.pop_back();
  }
  location.folder = environment.LocationOf(folder);
  location.file_name = path.substr(cut == std::string::npos ? 0 : cut + 1);
  location.folder_exists = files.IsFolder(folder);
  return location;
}

}  // namespace lumo

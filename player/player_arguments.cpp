/*
 * Picks the folder and the menu file the player starts with. The first argument that fits wins and
 * ends the search; without one, the program's own folder and the default menu name are used.
 */
#include "player/player_arguments.h"

#include <cctype>

#include "desktop/menu_location.h"
#include "menu/menu_definition.h"

namespace lumo {
namespace {

bool EndsWithIni(const std::string& text) {
  // With fewer than 4 characters, size() - 4 would wrap round and substr would throw.
  if (text.size() < 4) return false;
  std::string tail = text.substr(text.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".ini";
}

}  // namespace

PlayerStart ReadPlayerArguments(Environment& environment, Files& files) {
  PlayerStart start;
  if (environment.CommandLine() == "/R") {
    start.hidden = true;
    start.folder = environment.ProgramLocation();
    return start;
  }
  for (const std::string& argument : environment.Arguments()) {
    if (argument.empty()) continue;
    // A missing "games.ini" is still taken, while a missing "games.txt" is passed over for the
    // next argument.
    if (!files.IsFolder(argument) && !files.Exists(argument) && !EndsWithIni(argument)) continue;
    const MenuLocation location = LocateMenu(argument, environment, files);
    start.folder = location.folder;
    start.menu_file = location.file_name;
    start.named = true;
    return start;
  }
  start.folder = environment.ProgramLocation();
  start.menu_file = kDefaultMenuFileName;
  return start;
}

}  // namespace lumo

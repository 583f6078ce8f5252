/*
 * Works out what the designer opens at start-up: the menu file to read, its name and the folder to
 * work in. A leading edit switch is tried first and its path goes through LocateMenu; otherwise
 * the whole raw command line counts as one path, and an empty one selects the default menu beside
 * the program.
 */
#include "designer/designer_arguments.h"

#include <cctype>

#include "desktop/menu_location.h"
#include "menu/menu_definition.h"

namespace lumo {
namespace {

bool IsEditSwitch(const std::string& argument) {
  std::string lower = argument;
  // Without the unsigned char cast, a byte above 127 could reach tolower as a negative value,
  // which is undefined.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "--edit" || lower == "/edit";
}

}  // namespace

std::string MenuNameFromCommandLine(const std::string& command_line, char separator) {
  // The closing '\0' ends the set, since find_last_of reads it as a C string.
  const char cuts[] = {'\\', ':', separator, '\0'};
  std::size_t cut = command_line.find_last_of(cuts);
  // "C:\menus\a.ini" cuts at index 8 and gives "a.ini"; a path ending in a separator gives an
  // empty name.
  return cut == std::string::npos ? command_line : command_line.substr(cut + 1);
}

DesignerStart ReadDesignerArguments(Environment& environment, Files& files) {
  DesignerStart start;
  const std::vector<std::string> arguments = environment.Arguments();
  if (!arguments.empty() && IsEditSwitch(arguments[0])) {
    // A desktop entry's "%f" without a file leaves no argument, or an
    // empty one.
    const std::string path = arguments.size() > 1 && !arguments[1].empty() ? arguments[1] : ".";
    const MenuLocation location = LocateMenu(path, environment, files);
    start.menu_path = location.Path();
    start.menu_name = location.file_name;
    start.menu_folder = location.folder;
    start.folder_missing = !location.folder_exists;
    return start;
  }
  const ProgramFolder own = environment.ProgramLocation();
  const std::string command_line = environment.CommandLine();
  if (command_line.empty()) {
    start.menu_path = InFolder(own, kDefaultMenuFileName);
    return start;
  }
  // The path exactly as given; only its name is written, into the
  // designer's own folder.
  start.menu_path = command_line;
  start.menu_name = MenuNameFromCommandLine(command_line, own.separator);
  return start;
}

}  // namespace lumo

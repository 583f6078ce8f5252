// What the designer's command line asks it to work on.
//
// "--edit PATH" ("/edit PATH" alike, in any case): the menu file PATH, or
// the "lumoplay.ini" of the folder PATH, worked on in its own folder: read
// from there, its picture shown from there, files dropped copied there, and
// WRITE writes there (the name box's name, or "lumoplay.ini" with
// "Default"). "--edit" alone works on the current folder. Any other command
// line keeps the rule of a copy that lies beside its menus: a command line
// that is not empty is the path of a menu file, read from there and written
// under its name into the designer's own folder.
#pragma once

#include <optional>
#include <string>

#include "desktop/environment.h"
#include "desktop/files.h"
#include "menu/menu_paths.h"

namespace lumo {

struct DesignerStart {
  std::string menu_path;  // the menu file read at start-up, when it exists
  std::string menu_name;  // for the name box; "" keeps "lumoplay.ini"
  // "--edit": the folder worked in; none: the designer's own folder.
  std::optional<ProgramFolder> menu_folder;
  bool folder_missing = false;  // "--edit" named a file in no folder there is
};

DesignerStart ReadDesignerArguments(Environment& environment, Files& files);

// The name part of a designer command line: the text after its last
// backslash or colon, or the whole text when it holds neither. On a
// platform whose separator is another character (Linux's "/"), the text
// after that one too: a path given there is in the platform's own form.
std::string MenuNameFromCommandLine(const std::string& command_line, char separator = '\\');

}  // namespace lumo

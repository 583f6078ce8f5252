// What the player's command line asks it to play.
//
// The command line "/R" alone: nothing is shown, read or played. Otherwise
// the first argument that names a folder plays that folder's
// "lumoplay.ini", and one that names a file plays that menu file; an
// argument ending in ".ini" names a menu file even when it is missing (the
// start-up then says so). Every other argument is ignored, and the menu is
// the "lumoplay.ini" beside the program, as always. The folder of the menu
// then stands for the program's folder in everything: the picture, the
// sounds, the links, the chained menus, the medium's root of "\" links, and
// the refusal of a medium's root.
#pragma once

#include <string>

#include "desktop/environment.h"
#include "desktop/files.h"
#include "menu/menu_paths.h"

namespace lumo {

struct PlayerStart {
  bool hidden = false;    // "/R": the rest is not looked at
  ProgramFolder folder;   // where the menu and every file it names lie
  std::string menu_file;  // the start menu's file name in `folder`
  bool named = false;     // the menu was named on the command line
};

PlayerStart ReadPlayerArguments(Environment& environment, Files& files);

}  // namespace lumo

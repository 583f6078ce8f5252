// Every menu a player can reach from "lumoplay.ini": the start menu, then
// each chained menu its buttons load, each once (links may form loops), read
// by the player's rules, with what each of its names finds on the medium.
#pragma once

#include <string>
#include <vector>

#include "desktop/picture_format.h"
#include "disc/file_system.h"
#include "disc/medium.h"
#include "disc/medium_tree.h"
#include "menu/menu_text.h"
#include "menu/text_encoding.h"
#include "menu/player_menu.h"

namespace lumo::disc {

struct PictureFinding {
  Found found;
  bool readable = false;  // read whole (whatever it holds)
  PictureCheck check;
};

struct LinkFinding {
  LinkTarget target;
  Found found;          // kChainedMenu, kOnMedium
  int menu_index = -1;  // kChainedMenu: the menu it loads in MenuSet::menus, -1 when none
};

struct MenuFile {
  std::string name;  // relative to the player's folder, "/" between parts, as on the medium
  fs::path path;
  std::string text;  // UTF-8, line ends kept
  MenuEncoding encoding = MenuEncoding::EightBit;
  MenuText lines;
  PlayerMenu menu;
  PictureFinding picture;
  std::vector<LinkFinding> links;  // one per entry of `menu`
};

struct MenuSet {
  bool ok = false;
  std::string failure;          // why "lumoplay.ini" cannot be read at all
  Found start_menu;             // how "lumoplay.ini" was found
  std::vector<MenuFile> menus;  // [0] is "lumoplay.ini", then in the order first reached
};

MenuSet ReadMenuSet(const Medium& medium, MediumTree& tree, const EightBitCodePage& code_page);

}  // namespace lumo::disc

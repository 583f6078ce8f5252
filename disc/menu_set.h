// Every menu a player can reach from "lumoplay.ini": the start menu, then
// each chained menu its buttons load, each once (links may form loops), read
// by the player's rules, with what each of its names finds on the medium.
// For a user of given languages each menu is the one that user's player
// reads: its variant in the first of the languages that has one
// (menu/menu_language.h), else the plain menu.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/picture_format.h"
#include "disc/file_system.h"
#include "disc/medium.h"
#include "disc/medium_tree.h"
#include "menu/menu_language.h"
#include "menu/menu_text.h"
#include "menu/player_menu.h"
#include "menu/text_encoding.h"

namespace lumo::disc {

struct PictureFinding {
  Found found;
  bool readable = false;  // read whole (whatever it holds)
  PictureCheck check;
};

// A variant of a plain menu's name that lies beside it.
struct VariantFinding {
  LanguageTag language;
  Found found;
  std::string name;  // relative to the player's folder, as on the medium
};

struct LinkFinding {
  LinkTarget target;
  Found found;          // kChainedMenu, kOnMedium
  int menu_index = -1;  // kChainedMenu: the menu it loads in MenuSet::menus, -1 when none
  // kChainedMenu naming a plain menu: its variants beside it, by tag.
  std::vector<VariantFinding> variants;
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
  // A variant ("lumo2-de.ini"): its language, and its plain menu beside it.
  std::optional<LanguageTag> language;
  std::string plain_name;      // relative to the player's folder
  int plain_buttons = -1;      // the plain menu's number of buttons; -1 when it cannot be read
  bool plain_missing = false;  // no file of the plain menu's name beside it
};

struct MenuSet {
  bool ok = false;
  std::string failure;                 // why "lumoplay.ini" cannot be read at all
  Found start_menu;                    // how "lumoplay.ini" (or its variant) was found
  std::vector<MenuFile> menus;         // [0] is "lumoplay.ini", then in the order first reached
  std::vector<LanguageTag> languages;  // the user's the set was read for
  std::vector<VariantFinding> start_variants;  // the variants of "lumoplay.ini", by tag
};

// A menu being edited in the player's folder: its name there and the bytes
// it would be written as. It stands for the file of that name, written or
// not yet, wherever the set meets it.
struct MenuInHand {
  std::string name;
  std::string bytes;
};

// The menus a player reads for a user who prefers `languages` (none: the
// plain menus, as every player reads them). With `in_hand`, that menu
// stands for its file; with `from_in_hand` too, the set starts from it
// (menus[0] is the menu in hand, whatever its name and language).
MenuSet ReadMenuSet(const Medium& medium, MediumTree& tree, const EightBitCodePage& code_page,
                    const std::vector<LanguageTag>& languages = {},
                    const MenuInHand* in_hand = nullptr, bool from_in_hand = false);

// The names of the menu files that lie in the player's folder itself, as
// they are there: "lumoplay.ini" and every file a chained link could name
// ("lumo" ... "ini", translations among them), except the designer's own
// flag "LUMOedit.ini"; each once, in the folder's order.
std::vector<std::string> MenuFilesOfFolder(const Medium& medium, MediumTree& tree);

}  // namespace lumo::disc

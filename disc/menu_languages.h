// The menus of a player's folder in every language it has: the plain menus
// as every player reads them, then, for each language that some variant of
// a menu the players reach is in ("lumo2-de.ini"), the menus a player reads
// for a user of that language (menu/menu_language.h), each language's chain
// followed as the player follows it.
#pragma once

#include <vector>

#include "disc/menu_set.h"

namespace lumo::disc {

// [0] is the plain menus' set (MenuSet::languages empty), then one set for
// each language, by tag. A set that cannot be read (a language whose start
// menu is the plain one, which is missing) is kept, not ok.
std::vector<MenuSet> ReadLanguageSets(const Medium& medium, MediumTree& tree,
                                      const EightBitCodePage& code_page);

// The languages of the variants a set's lookups met: of its start menu and
// of every chained menu its links name.
std::vector<LanguageTag> VariantLanguages(const MenuSet& set);

}  // namespace lumo::disc

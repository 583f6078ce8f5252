// The check of the menu being edited, in an object of its own: the designer
// links it without the check of a whole folder.
#include <optional>

#include "disc/check.h"
#include "disc/checker.h"

namespace lumo::disc {

using check_rules::Checker;

std::vector<Problem> CheckMenuInHand(const Medium& medium, const MenuInHand& in_hand,
                                     const EightBitCodePage& code_page) {
  std::vector<Problem> problems;
  MediumTree tree(medium.root, medium.links_within);
  // A translation's links load what a user of its language is shown.
  std::vector<LanguageTag> languages;
  if (const std::optional<LanguageTag> own = SplitMenuFileName(in_hand.name).language)
    languages.push_back(*own);
  const MenuSet set = ReadMenuSet(medium, tree, code_page, languages, &in_hand, true);
  if (set.menus.empty()) return problems;
  Checker checker(medium, tree, &problems);
  checker.Menu(set.menus.front());
  checker.PlayerFolder(set.menus.front().name);
  checker.Translation(set.menus.front());
  SortProblems(&problems);
  return problems;
}

}  // namespace lumo::disc

#include "disc/check.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "disc/checker.h"
#include "disc/menu_languages.h"

namespace lumo::disc {

using check_rules::Checker;

CheckResult CheckPlayerFolder(const Medium& medium, const EightBitCodePage& code_page) {
  CheckResult result;
  MediumTree tree(medium.root, medium.links_within);
  // The plain menus, then each language's, as its users' players read them.
  const std::vector<MenuSet> sets = ReadLanguageSets(medium, tree, code_page);
  auto readable = std::find_if(sets.begin(), sets.end(), [](const MenuSet& s) { return s.ok; });
  if (readable == sets.end()) {
    result.failure = sets.front().failure;
    return result;
  }
  result.readable = true;
  std::vector<Problem> problems;
  Checker checker(medium, tree, &problems);
  std::set<std::string> listed;
  for (const MenuSet& set : sets) {
    if (!set.ok) continue;
    for (const MenuFile& file : set.menus) {
      checker.Menu(file);
      if (listed.insert(file.path.u8string()).second) result.menus.push_back(file.name);
    }
  }
  checker.Folder(*readable);
  checker.Languages(sets);
  // A menu in several languages' chains is checked in each: each problem once.
  std::set<std::tuple<std::string, int, int, std::string, std::string>> seen;
  for (Problem& p : problems)
    if (seen.emplace(p.file, p.line, static_cast<int>(p.severity), p.code, p.message).second)
      result.problems.push_back(std::move(p));
  SortProblems(&result.problems);
  return result;
}

}  // namespace lumo::disc

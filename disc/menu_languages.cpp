/*
 * Grows a list of menu sets while walking it: the plain set comes first, each new language its
 * lookups met adds a set, and those sets are searched for languages in turn. Every read shares one
 * MediumTree, so folders already listed are not listed again.
 */
#include "disc/menu_languages.h"

#include <algorithm>
#include <set>

namespace lumo::disc {

namespace {

// No disc has more; a folder of generated names could.
constexpr std::size_t kMaxLanguages = 200;

}  // namespace

std::vector<LanguageTag> VariantLanguages(const MenuSet& set) {
  std::set<LanguageTag> tags;
  for (const VariantFinding& v : set.start_variants) tags.insert(v.language);
  for (const MenuFile& file : set.menus)
    for (const LinkFinding& link : file.links)
      for (const VariantFinding& v : link.variants) tags.insert(v.language);
  return {tags.begin(), tags.end()};
}

std::vector<MenuSet> ReadLanguageSets(const Medium& medium, MediumTree& tree,
                                      const EightBitCodePage& code_page) {
  std::vector<MenuSet> sets;
  sets.push_back(ReadMenuSet(medium, tree, code_page));
  // A language's chain may reach menus whose variants bring more languages.
  std::set<LanguageTag> seen;
  for (std::size_t i = 0; i < sets.size() && seen.size() < kMaxLanguages; ++i) {
    for (const LanguageTag& tag : VariantLanguages(sets[i])) {
      // A tag is read once however many sets meet it, so the walk ends when no set brings a new
      // one.
      if (seen.size() >= kMaxLanguages || !seen.insert(tag).second) continue;
      sets.push_back(ReadMenuSet(medium, tree, code_page, {tag}));
    }
  }
  // Each set after [0] was read for exactly one tag, so front() exists.
  std::sort(sets.begin() + 1, sets.end(), [](const MenuSet& a, const MenuSet& b) {
    return a.languages.front() < b.languages.front();
  });
  return sets;
}

}  // namespace lumo::disc

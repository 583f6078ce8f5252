#include "disc/html_languages.h"

#include <map>
#include <set>

#include "disc/names.h"
#include "menu/menu_language.h"
#include "menu/name_fold.h"

namespace lumo::disc {

namespace {

// The list of languages: small, at the window's top left, over the dark
// background the menu stands on.
constexpr char kLanguagesStyle[] =
    "<style>\n"
    ".languages { position: fixed; left: 0; top: 0; margin: 0; padding: 4px 8px;"
    " font: 12px sans-serif; color: #fff; }\n"
    ".languages a, .languages span { margin-right: 8px; color: #fff; }\n"
    ".languages span { font-weight: bold; }\n"
    ".languages a:focus { outline: 2px solid #fff; }\n"
    "</style>\n";

// Which menu a page shows, the same in every language: its plain menu.
std::string MenuKey(const MenuSet& set, std::size_t index) {
  if (index == 0) return "";  // the start menu
  return FoldName(SplitMenuFileName(set.menus[index].name).plain);
}

// `to` from the folder of `from`, both pages inside the player's folder.
std::string UrlBetween(const std::string& from, const std::string& to) {
  const fs::path base = fs::u8path(from).parent_path();
  const std::string relative = fs::u8path(to).lexically_relative(base).generic_u8string();
  return UrlOfParts(NameParts(relative));
}

struct LanguagePage {
  std::string hreflang;  // "de", "x-default" for plain menus in no language
  std::string label;     // what the list shows
  std::string name;      // the page
};

}  // namespace

std::vector<Page> MakeLanguagePages(const Medium& medium, const std::vector<MenuSet>& sets,
                                    const std::string& plain_language) {
  std::set<std::string> taken;  // folded: a disc read on Windows has no case
  std::vector<std::vector<std::string>> names(sets.size());
  // Each menu's page in each language, by its plain menu.
  std::map<std::string, std::vector<LanguagePage>> pages_of;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    if (!sets[k].ok) continue;
    const bool plain = sets[k].languages.empty();
    const std::string tag = plain ? plain_language : sets[k].languages.front().Text();
    names[k] = PageNames(medium, sets[k], plain ? "" : "-" + tag, &taken);
    for (std::size_t i = 0; i < sets[k].menus.size(); ++i)
      pages_of[MenuKey(sets[k], i)].push_back(
          {tag.empty() ? "x-default" : tag, tag.empty() ? "default" : tag, names[k][i]});
  }
  std::vector<Page> pages;
  for (std::size_t k = 0; k < sets.size(); ++k) {
    if (!sets[k].ok) continue;
    PageLanguage language;
    language.lang = sets[k].languages.empty() ? plain_language : sets[k].languages.front().Text();
    for (std::size_t i = 0; i < sets[k].menus.size(); ++i) {
      const std::string& name = names[k][i];
      const std::vector<LanguagePage>& all = pages_of[MenuKey(sets[k], i)];
      language.head.clear();
      language.body.clear();
      // A page in one language only has no other to point to.
      if (all.size() > 1) {
        language.head = kLanguagesStyle;
        language.body = "<nav class=\"languages\" aria-label=\"Languages\">";
        for (const LanguagePage& other : all) {
          const std::string url = HtmlText(UrlBetween(name, other.name));
          language.head += "<link rel=\"alternate\" hreflang=\"" + HtmlText(other.hreflang) +
                           "\" href=\"" + url + "\">\n";
          const std::string lang =
              other.hreflang == "x-default" ? "" : " lang=\"" + HtmlText(other.hreflang) + "\"";
          language.body +=
              other.name == name
                  ? "<span aria-current=\"page\"" + lang + ">" + HtmlText(other.label) + "</span>"
                  : "<a href=\"" + url + "\" hreflang=\"" + HtmlText(other.hreflang) + "\"" + lang +
                        ">" + HtmlText(other.label) + "</a>";
        }
        language.body += "</nav>\n";
      }
      pages.push_back({name, MakePage(medium, sets[k], names[k], i, language)});
    }
  }
  return pages;
}

}  // namespace lumo::disc

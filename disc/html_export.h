// `lumo html`: a browser copy of a player's menus, for where the player
// cannot run. One page per menu ("lumoplay.ini" gives "index.html",
// "lumo2.ini" gives "lumo2.html"): the picture as a panel at its own pixel
// size, centred in the window, and each button a link at exactly the
// button's rectangle. No script. Every page lies inside the player's folder
// under a name of its own, and no link of a page leaves the medium's root.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "disc/medium.h"
#include "disc/menu_set.h"

namespace lumo::disc {

// The marker of a page this tool wrote, which it may replace.
inline constexpr char kPageGenerator[] = "<meta name=\"generator\" content=\"lumo html\">";

struct Page {
  std::string name;  // relative to the player's folder, "/" between parts
  std::string html;
};

std::vector<Page> MakePages(const Medium& medium, const MenuSet& set);

// What a page of one language's page set says of its language
// (html_languages.h).
struct PageLanguage {
  std::string lang;  // the page's lang attribute; none when empty
  std::string head;  // more of the head: the page's other languages
  std::string body;  // the start of the body: links to them
};

// The page of menu `index` of the set, named `page_names[index]`.
std::string MakePage(const Medium& medium, const MenuSet& set,
                     const std::vector<std::string>& page_names, std::size_t index,
                     const PageLanguage& language);

// The page's name for a menu file's name: "lumo2.ini" gives "lumo2.html".
std::string PageName(const std::string& menu_name, bool start_menu);

// The page of each menu of the set, in its order: "index.html" for the
// start menu; for a chained menu its own path inside the player's folder
// as PageName gives it ("lumo/de.html"), or its file's name alone for one
// that lies outside the folder. Two pages never share a name, not even in
// another case: a taken name gets "-2", "-3"... before ".html".
std::vector<std::string> PageNames(const Medium& medium, const MenuSet& set);
// The same for one language's set: each page named by its plain menu's
// name with `suffix` ("-de") before ".html" ("index-de.html" for the start
// menu, "lumo2-de.html" whether "lumo2.ini" or "lumo2-de.ini" is read),
// none of them in `taken` (folded names), which takes them.
std::vector<std::string> PageNames(const Medium& medium, const MenuSet& set,
                                   const std::string& suffix, std::set<std::string>* taken);

// Text for HTML content and attribute values: & < > " ' escaped, invalid
// UTF-8 as U+FFFD.
std::string HtmlText(std::string_view text);

// A relative URL of path parts: each part percent-encoded but for
// unreserved characters, "/" between them.
std::string UrlOfParts(const std::vector<std::string>& parts);

// Whether an address is one a page may link to as it is (http, https, ftp,
// mailto, news, tel, file): never "javascript:" or "data:".
bool IsSafeAddress(std::string_view address);

}  // namespace lumo::disc

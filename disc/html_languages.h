// `lumo html` in every language of a folder: one page set per language
// (disc/menu_languages.h), each page with its lang attribute (none for the
// plain menus unless the author says which language they are in), a
// <link rel="alternate" hreflang> to each of its other languages, and a
// short list of links to them on the page itself. No script.
#pragma once

#include <string>
#include <vector>

#include "disc/html_export.h"

namespace lumo::disc {

// The pages of every set that can be read: the plain set's as MakePages
// names them ("index.html", "lumo2.html"), each language's with its tag
// ("index-de.html", "lumo2-de.html"). `plain_language` ("en", or empty) is
// the language of the plain menus. A folder without variants gets the
// pages MakePages makes, with `plain_language` as their lang.
std::vector<Page> MakeLanguagePages(const Medium& medium, const std::vector<MenuSet>& sets,
                                    const std::string& plain_language);

}  // namespace lumo::disc

// lumo html on menus in several languages: one page set per language, each
// page with its lang, its alternates and the list of its other languages;
// a folder without variants as before.
#include <map>
#include <regex>

#include "disc/html_languages.h"
#include "disc/menu_languages.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

MenuDefinition Buttons(std::vector<MenuButton> buttons) {
  return test_menus::Menu(std::move(buttons));
}

class LanguagePages : public ::testing::Test {
 protected:
  // Writes no menus itself: a test writes them first, then calls this. Each call replaces order_
  // and plain_, so they describe the latest call.
  std::map<std::string, std::string> Make(const std::string& plain_language = "") {
    std::string why;
    const std::optional<Medium> medium = OpenMedium(
        fixture_.folder(), FindMediumRoot(fixture_.folder(), std::nullopt, fixture_.root()), &why);
    EXPECT_TRUE(medium) << why;
    MediumTree tree(medium->root, medium->links_within);
    const std::vector<MenuSet> sets = ReadLanguageSets(*medium, tree, code_page_);
    std::map<std::string, std::string> pages;
    order_.clear();
    for (const Page& page : MakeLanguagePages(*medium, sets, plain_language)) {
      // The map sorts by name and would hide a second page of the same name; order_ keeps the
      // sequence and any repeat.
      order_.push_back(page.name);
      pages[page.name] = page.html;
    }
    // The first set is that of the plain menus. Its pages are made here without any language, as
    // the measure for a folder that has no variants.
    plain_ = MakePages(*medium, sets.front());
    return pages;
  }

  // What of a page tells its language: the html tag, the alternates, the
  // list, and where each button leads.
  static std::string LanguageParts(const std::string& html) {
    std::string out;
    // The lookahead keeps only links followed by accesskey, which are the menu's buttons, and is
    // not part of the match, so a button's line ends after the href without ">". "." does not
    // cross a line break, so the nav element is matched only if it stands on one line. The regex
    // is a named object because the iterator keeps a pointer to it.
    const std::regex parts(
        "<html[^>]*>|<link rel=\"alternate\"[^>]*>|<nav[^>]*>.*</nav>|<a href=\"[^\"]*\"(?= "
        "accesskey)");
    for (std::sregex_iterator it(html.begin(), html.end(), parts), end; it != end; ++it)
      out += it->str() + "\n";
    return out;
  }

  MediumFixture fixture_;
  Windows1252CodePage code_page_;
  // Page names in the order in which they were made.
  std::vector<std::string> order_;
  std::vector<Page> plain_;
};

TEST_F(LanguagePages, OneSetPerLanguageEachPointingToTheOthers) {
  fixture_.WriteMenu("lumoplay.ini", Buttons({{"&Manual", "lumo2.ini"}, {"E&xit", ""}}));
  fixture_.WriteMenu("lumoplay-de.ini", Buttons({{"&Handbuch", "lumo2.ini"}, {"&Beenden", ""}}));
  // The file name is all capitals, yet the pages and their lang attributes must carry the code as
  // "pt-BR".
  fixture_.WriteMenu("LUMOPLAY-PT-BR.INI", Buttons({{"&Manual", "lumo2.ini"}, {"&Sair", ""}}));
  fixture_.WriteMenu("lumo2.ini", Buttons({{"&Back", "lumoplay.ini"}}));
  fixture_.WriteMenu("lumo2-de.ini", Buttons({{"&Zurück", "lumoplay.ini"}}));
  // "old" is no language, so no index-old.html may appear in the order below.
  fixture_.WriteMenu("lumoplay-old.ini", Buttons({{"&Old", ""}}));
  const auto pages = Make("en");
  // Sets follow one another whole, the start page first in each. lumo2-pt-BR.html is made although
  // no such menu file exists, so that each set is complete.
  EXPECT_EQ(order_,
            (std::vector<std::string>{"index.html", "lumo2.html", "index-de.html", "lumo2-de.html",
                                      "index-pt-BR.html", "lumo2-pt-BR.html"}));
  // The page lists itself among the alternates, but in the nav it is a span without a link. Only
  // one button line follows, as "&Beenden" has an empty link.
  EXPECT_EQ(LanguageParts(pages.at("index-de.html")),
            "<html lang=\"de\">\n"
            "<link rel=\"alternate\" hreflang=\"en\" href=\"index.html\">\n"
            "<link rel=\"alternate\" hreflang=\"de\" href=\"index-de.html\">\n"
            "<link rel=\"alternate\" hreflang=\"pt-BR\" href=\"index-pt-BR.html\">\n"
            "<nav class=\"languages\" aria-label=\"Languages\"><a href=\"index.html\" "
            "hreflang=\"en\" lang=\"en\">en</a><span aria-current=\"page\" lang=\"de\">de</span><a "
            "href=\"index-pt-BR.html\" hreflang=\"pt-BR\" lang=\"pt-BR\">pt-BR</a></nav>\n"
            "<a href=\"lumo2-de.html\"\n");
  // The Brazilian user's chained menu is the plain one, in the Brazilian
  // page set: its button back leads to the Brazilian start page.
  EXPECT_NE(pages.at("lumo2-pt-BR.html").find("<u>B</u>ack"), std::string::npos);
  EXPECT_EQ(LanguageParts(pages.at("lumo2-pt-BR.html")),
            "<html lang=\"pt-BR\">\n"
            "<link rel=\"alternate\" hreflang=\"en\" href=\"lumo2.html\">\n"
            "<link rel=\"alternate\" hreflang=\"de\" href=\"lumo2-de.html\">\n"
            "<link rel=\"alternate\" hreflang=\"pt-BR\" href=\"lumo2-pt-BR.html\">\n"
            "<nav class=\"languages\" aria-label=\"Languages\"><a href=\"lumo2.html\" "
            "hreflang=\"en\" lang=\"en\">en</a><a href=\"lumo2-de.html\" hreflang=\"de\" "
            "lang=\"de\">de</a><span aria-current=\"page\" lang=\"pt-BR\">pt-BR</span></nav>\n"
            "<a href=\"index-pt-BR.html\"\n");
  // The "&" of the caption turns into the underline of the next letter, and the "ü" must come
  // through the code page intact.
  EXPECT_NE(pages.at("lumo2-de.html").find("<u>Z</u>urück"), std::string::npos);
  EXPECT_NE(pages.at("index-pt-BR.html").find("<u>S</u>air"), std::string::npos);
  EXPECT_NE(pages.at("index.html").find("<html lang=\"en\">"), std::string::npos);
}

TEST_F(LanguagePages, PlainMenusClaimNoLanguageUnlessTold) {
  fixture_.WriteMenu("lumoplay-de.ini", Buttons({{"&Handbuch", ""}}));
  const auto pages = Make();
  // Seven characters are "<html>" and its line break; with a lang attribute the text would start
  // "<html l" instead.
  EXPECT_EQ(LanguageParts(pages.at("index.html")).substr(0, 7), "<html>\n");
  // With no language given, the plain page is offered as "x-default" and shown as "default" in the
  // other pages' lists.
  EXPECT_NE(pages.at("index.html").find("hreflang=\"x-default\" href=\"index.html\""),
            std::string::npos);
  EXPECT_NE(pages.at("index-de.html").find(">default</a>"), std::string::npos);
}

TEST_F(LanguagePages, AFolderWithoutVariantsGetsThePagesAsBefore) {
  fixture_.WriteMenu("lumoplay.ini", Buttons({{"&Manual", "lumo2.ini"}, {"E&xit", ""}}));
  fixture_.WriteMenu("lumo2.ini", Buttons({{"&Back", "lumoplay.ini"}}));
  fixture_.WriteMenu("lumoplay-old.ini", Buttons({{"&Old", ""}}));
  auto pages = Make();
  // The loop below looks up only the pages in plain_, so this size and the order are what rule out
  // additional ones.
  ASSERT_EQ(plain_.size(), 2u);
  EXPECT_EQ(order_, (std::vector<std::string>{"index.html", "lumo2.html"}));
  for (const Page& page : plain_) EXPECT_EQ(pages.at(page.name), page.html) << page.name;
  EXPECT_EQ(pages.at("index.html").find("languages"), std::string::npos);
  // Told the language: the same pages, with it.
  pages = Make("en-GB");
  // Make has refilled plain_, again without a language, so putting the lang attribute into its
  // html tag gives the full expected page. Six is the length of "<html>".
  std::string told = plain_[0].html;
  told.replace(told.find("<html>"), 6, "<html lang=\"en-GB\">");
  EXPECT_EQ(pages.at("index.html"), told);
}

TEST_F(LanguagePages, NamesNeverCollideAcrossTheSets) {
  // An old disc's menu of flags links to "lumo-de.ini", a name that is a
  // variant of "lumo.ini", exactly; the German set's start page is there too.
  fixture_.WriteMenu("lumoplay.ini",
                     Buttons({{"&Deutsch", "lumo2-de.ini"}, {"&Next", "lumo2.ini"}}));
  fixture_.WriteMenu("lumoplay-de.ini", Buttons({{"&Weiter", "lumo2.ini"}}));
  fixture_.WriteMenu("lumo2.ini", Buttons({{"&Back", "lumoplay.ini"}}));
  fixture_.WriteMenu("lumo2-de.ini", Buttons({{"&Zurück", "lumoplay.ini"}}));
  const auto pages = Make();
  // The plain set reaches lumo2-de.ini by its exact name and takes lumo2-de.html. The German set
  // reaches the same file as the variant of lumo2.ini and would want that name too, so its page
  // gets "-2". Within a set, pages follow the order of the buttons.
  EXPECT_EQ(order_, (std::vector<std::string>{"index.html", "lumo2-de.html", "lumo2.html",
                                              "index-de.html", "lumo2-de-2.html"}));
}

}  // namespace
}  // namespace lumo::disc::testing

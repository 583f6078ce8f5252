// `lumo html`: pages named after their menus, buttons at their rectangles,
// links resolved as the player resolves them, text that cannot inject.
#include "disc/cli/lumo_cli.h"
#include "disc/html_export.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

class Html : public ::testing::Test {
 protected:
  // The pages of the fixture's menus, by name.
  std::map<std::string, std::string> Pages() {
    std::string why;
    const std::optional<Medium> medium = OpenMedium(fixture_.folder(), fixture_.root(), &why);
    EXPECT_TRUE(medium) << why;
    MediumTree tree(medium->root);
    Windows1252CodePage code_page;
    const MenuSet set = ReadMenuSet(*medium, tree, code_page);
    EXPECT_TRUE(set.ok);
    std::map<std::string, std::string> pages;
    for (const Page& page : MakePages(*medium, set)) pages[page.name] = page.html;
    return pages;
  }
  void Menu(const std::vector<MenuButton>& buttons, const std::string& name = "lumoplay.ini") {
    MenuDefinition menu = BaseMenu();
    menu.buttons = buttons;
    fixture_.WriteMenu(name, menu);
  }
  static bool Has(const std::string& html, const std::string& part) {
    return html.find(part) != std::string::npos;
  }

  MediumFixture fixture_;
};

TEST_F(Html, OnePagePerReachableMenu) {
  Menu({{"&More", "lumo2.ini"}, {"&Sub", "lumo\\de.ini"}});
  Menu({{"&Back", "LUMOPLAY.INI"}}, "lumo2.ini");
  Menu({{"&Back", "lumoplay.ini"}}, "lumo/de.ini");
  Menu({{"&Unreached", ""}}, "lumo9.ini");
  const auto pages = Pages();
  std::vector<std::string> names;
  for (const auto& [name, html] : pages) names.push_back(name);
  EXPECT_EQ((std::vector<std::string>{"index.html", "lumo/de.html", "lumo2.html"}), names);
  EXPECT_TRUE(Has(pages.at("index.html"), "href=\"lumo2.html\""));
  EXPECT_TRUE(Has(pages.at("index.html"), "href=\"lumo/de.html\""));
  EXPECT_TRUE(Has(pages.at("lumo2.html"), "href=\"index.html\""));
  EXPECT_TRUE(Has(pages.at("lumo/de.html"), "href=\"../index.html\""));
}

TEST_F(Html, ButtonsAtTheirRectanglesOnThePictureAtItsSize) {
  MenuDefinition menu = BaseMenu();
  menu.orientation = 1;
  menu.button_gap = 7;
  fixture_.WriteMenu("lumoplay.ini", menu);
  const std::string html = Pages().at("index.html");
  EXPECT_TRUE(Has(html, "<main class=\"menu\" style=\"width:400px;height:300px\">"));
  EXPECT_TRUE(Has(html, "<img src=\"logo.bmp\" width=\"400\" height=\"300\" alt=\"\">"));
  EXPECT_TRUE(Has(html, "style=\"left:30px;top:40px;width:100px;height:25px\">"));
  EXPECT_TRUE(Has(html, "style=\"left:137px;top:40px;width:100px;height:25px\">"));
}

TEST_F(Html, LinksResolvedAsThePlayerDoes) {
  WriteFile(fixture_.root() / "setup" / "setup exe.exe", "MZ");
  struct Row {
    const char* link;
    const char* href;  // nullptr: shown disabled
  } rows[] = {
      {"%docs\\readme.txt", "docs/readme.txt"},
      {"%", "./"},
      {"%docs", "docs/"},
      {"%DOCS\\ReadMe.TXT", "docs/readme.txt"},  // the file as the medium names it
      {"\\setup\\setup exe.exe", "../setup/setup%20exe.exe"},
      {"C:\\Program Files\\x.exe", "file:///C:/Program%20Files/x.exe"},
      {"http://127.0.0.1/a?b=1&c=2", "http://127.0.0.1/a?b=1&amp;c=2"},
      {"mailto:a@example.com", "mailto:a@example.com"},
      {"%javascript:alert(1)", "javascript%3Aalert%281%29"},
      {"javascript:alert(1)", nullptr},
      {"data:text/html,<b>", nullptr},
      {"lumo7.ini", nullptr},  // missing: the player would end
      {"", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.link);
    Menu({{"&Go", row.link}});
    const std::string html = Pages().at("index.html");
    if (row.href) {
      EXPECT_TRUE(Has(html, std::string("<a href=\"") + row.href + "\" accesskey=\"g\"")) << html;
    } else {
      EXPECT_TRUE(Has(html, "<a class=\"off\" aria-disabled=\"true\"")) << html;
      EXPECT_FALSE(Has(html, "href=\"javascript")) << html;
      EXPECT_FALSE(Has(html, "href=\"data")) << html;
    }
  }
}

TEST_F(Html, CaptionsAndLinksAreText) {
  Menu({{"<b>\"x\"</b> &Tom && Jerry", "%a\"><script>alert(1)</script>"}});
  const std::string html = Pages().at("index.html");
  EXPECT_TRUE(
      Has(html, "><span>&lt;b&gt;&quot;x&quot;&lt;/b&gt; <u>T</u>om &amp; Jerry</span></a>"))
      << html;
  EXPECT_TRUE(Has(html, "accesskey=\"t\""));
  EXPECT_FALSE(Has(html, "<script"));
  EXPECT_FALSE(Has(html, "<b>"));
}

TEST_F(Html, TheHiddenLastButtonIsNotShown) {
  std::vector<std::string> lines = test_menus::Lines(BaseMenu());
  lines.resize(lines.size() - 2);
  WriteFile(fixture_.folder() / "lumoplay.ini", test_menus::Join(lines));
  const std::string html = Pages().at("index.html");
  EXPECT_TRUE(Has(html, "ead me</span></a>"));
  EXPECT_FALSE(Has(html, "it</span></a>"));
}

TEST_F(Html, PagesOfTheAuthorsAreKeptUnlessForced) {
  const TestPlatform platform(fixture_.root());
  const std::string folder = fixture_.folder().u8string();
  WriteFile(fixture_.folder() / "index.html", "<p>mine</p>");
  CommandResult result = RunLumo({"html", folder}, platform);
  EXPECT_EQ(1, result.exit_code);
  EXPECT_EQ("<p>mine</p>", ReadFile(fixture_.folder() / "index.html"));
  result = RunLumo({"html", folder, "--force"}, platform);
  EXPECT_EQ(0, result.exit_code) << result.err;
  EXPECT_EQ("wrote index.html\n", result.out);
  // A page of its own is replaced without asking.
  result = RunLumo({"html", folder}, platform);
  EXPECT_EQ(0, result.exit_code) << result.err;
}

TEST(HtmlNames, PageNamesAndUrls) {
  EXPECT_EQ("index.html", PageName("lumoplay.ini", true));
  EXPECT_EQ("lumo2.html", PageName("lumo2.ini", false));
  EXPECT_EQ("LUMO3.html", PageName("LUMO3.INI", false));
  EXPECT_EQ("lumoxini.html", PageName("lumoxini", false));
  EXPECT_EQ("sub/lumo4.html", PageName("sub/lumo4.ini", false));
  EXPECT_EQ("a%20b/caf%C3%A9/100%25/x%3Fy%23z",
            UrlOfParts({"a b", "caf\xC3\xA9", "100%", "x?y#z"}));
  EXPECT_TRUE(IsSafeAddress("HTTPS://example.com"));
  EXPECT_FALSE(IsSafeAddress("JavaScript:alert(1)"));
  EXPECT_FALSE(IsSafeAddress("vbscript:x"));
}

}  // namespace
}  // namespace lumo::disc::testing

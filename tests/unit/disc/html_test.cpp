// `lumo html`: pages named after their menus, buttons at their rectangles,
// links resolved as the player resolves them, text that cannot inject.
#include "disc/cli/lumo_cli.h"
#include "disc/html_export.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

// Tests write their menus first and then ask for the pages. Pages() opens and reads the medium
// anew at each call, so a menu rewritten within a test takes effect at the next call.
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
    // The map sorts names by byte, and the expected lists below rely on it: capitals come before
    // small letters, "-" before ".", and "/" before digits, so "index-2.html" precedes
    // "index.html".
    for (const Page& page : MakePages(*medium, set)) pages[page.name] = page.html;
    return pages;
  }
  // Replaces only the buttons of the base menu. Writing the same name again overwrites the file,
  // which lets a loop reuse the start menu.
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
  // The link is in capitals while the file is not; it must still lead to the start page, also on a
  // file system that tells them apart.
  Menu({{"&Back", "LUMOPLAY.INI"}}, "lumo2.ini");
  Menu({{"&Back", "lumoplay.ini"}}, "lumo/de.ini");
  // No menu links to this one, so it must get no page.
  Menu({{"&Unreached", ""}}, "lumo9.ini");
  const auto pages = Pages();
  std::vector<std::string> names;
  for (const auto& [name, html] : pages) names.push_back(name);
  EXPECT_EQ((std::vector<std::string>{"index.html", "lumo/de.html", "lumo2.html"}), names);
  EXPECT_TRUE(Has(pages.at("index.html"), "href=\"lumo2.html\""));
  EXPECT_TRUE(Has(pages.at("index.html"), "href=\"lumo/de.html\""));
  EXPECT_TRUE(Has(pages.at("lumo2.html"), "href=\"index.html\""));
  // Links are relative to the page that holds them: from the folder "lumo" the start page is one
  // level up.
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
  // Orientation 1 sets the buttons in a row: the second one's left edge is 30 + 100 + 7 = 137, and
  // its top stays at 40.
  EXPECT_TRUE(Has(html, "style=\"left:137px;top:40px;width:100px;height:25px\">"));
}

TEST_F(Html, LinksResolvedAsThePlayerDoes) {
  // These files lie beside the player's folder, not in it, so links to them have to climb out by
  // one level. The blank in the name must come out as %20.
  WriteFile(fixture_.root() / "setup" / "setup exe.exe", "MZ");
  WriteFile(fixture_.root() / "setup" / "x.txt", "x");
  constexpr const char* kOff = "it leads off the medium";
  // Take "%..\..\..\menu\docs\readme.txt": "%" starts in "menu", the first ".." reaches the root,
  // the next two stay there, and "menu\docs" leads back down. Seen from the page, that is
  // "docs/readme.txt".
  struct Row {
    const char* link;
    const char* href;           // nullptr: shown disabled
    const char* why = nullptr;  // the disabled one's title, when checked
  } rows[] = {
      {"%docs\\readme.txt", "docs/readme.txt"},
      {"%", "./"},
      {"%docs", "docs/"},
      {"%DOCS\\ReadMe.TXT", "docs/readme.txt"},  // the file as the medium names it
      // ".." stops at the medium's root, as the players take it.
      {"%..\\..\\..\\menu\\docs\\readme.txt", "docs/readme.txt"},
      {"\\..\\..\\menu\\docs\\readme.txt", "docs/readme.txt"},
      {"\\setup\\setup exe.exe", "../setup/setup%20exe.exe"},
      {"C:\\Program Files\\x.exe", "file:///C:/Program%20Files/x.exe"},
      {"http://127.0.0.1/a?b=1&c=2", "http://127.0.0.1/a?b=1&amp;c=2"},
      {"mailto:a@example.com", "mailto:a@example.com"},
      {"%javascript:alert(1)", "javascript%3Aalert%281%29"},
      {"javascript:alert(1)", nullptr},
      {"data:text/html,<b>", nullptr},
      {"lumo7.ini", nullptr},  // missing: the player would end
      {"", nullptr},
      // The player's folder is "menu" below the root: nothing above the
      // root. On the medium ".." stops at its root, as the players take it;
      // found from where the page is, a link above the root is disabled.
      {"\\..\\other\\secret.txt", "../other/secret.txt"},
      {"\\setup\\..\\..\\secret.txt", "../secret.txt"},
      {"%..\\..\\secret.txt", "../secret.txt"},
      {"%..\\..\\..\\..\\..\\..\\etc\\passwd", "../etc/passwd"},
      {"..\\..\\secret.txt", nullptr, kOff},
      {"..\\..\\..\\..\\etc\\passwd", nullptr, kOff},
      {"%..\\setup\\x.txt", "../setup/x.txt"},
      {"\\setup\\x.txt", "../setup/x.txt"},
      {"..\\setup\\x.txt", "../setup/x.txt"},
      {"%docs\\..\\docs\\readme.txt", "docs/readme.txt"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.link);
    Menu({{"&Go", row.link}});
    const std::string html = Pages().at("index.html");
    if (row.href) {
      // The href is matched together with the accesskey right after it, so a longer address that
      // merely begins as expected does not pass.
      EXPECT_TRUE(Has(html, std::string("<a href=\"") + row.href + "\" accesskey=\"g\"")) << html;
    } else {
      EXPECT_TRUE(Has(html, "<a class=\"off\" aria-disabled=\"true\"")) << html;
      EXPECT_FALSE(Has(html, "href=\"javascript")) << html;
      EXPECT_FALSE(Has(html, "href=\"data")) << html;
      if (row.why) {
        EXPECT_TRUE(Has(html, std::string("<a class=\"off\" aria-disabled=\"true\" title=\"") +
                                  row.why + "\" accesskey=\"g\""))
            << html;
      }
    }
    // The player's folder is one level below the root, so a single "../" reaches the root and a
    // second in a row would leave the medium. This holds for every row, enabled or disabled.
    EXPECT_FALSE(Has(html, "../..")) << html;
  }
}

TEST_F(Html, EveryPageLiesInsideTheFolderUnderANameOfItsOwn) {
  // "lumo" is a folder of the player's: the chained links below walk
  // through it and out again.
  Menu({{"&Out", "lumo\\..\\..\\o\\lumoX.ini"},
        {"&Index", "lumo\\..\\index.ini"},
        {"&De", "lumo\\de.ini"},
        {"&Two", "lumo2.ini"}});
  Menu({{"&Back", "lumoplay.ini"}}, "lumo/de.ini");
  Menu({{"&Start", "lumoplay.ini"}}, "index.ini");
  Menu({{"&Back", "lumoplay.ini"}}, "lumo2.ini");
  // Written directly because WriteMenu() places menus below the player's folder, and this one has
  // to lie outside it, where the first link leads: into "lumo", up twice to the root, then into
  // "o".
  WriteFile(fixture_.root() / "o" / "lumoX.ini", MenuFileText(BaseMenu()));
  std::vector<std::string> names;
  for (const auto& [name, html] : Pages()) names.push_back(name);
  // "index.ini" would give "index.html", which belongs to the start menu, so it becomes
  // "index-2.html". The menu from outside keeps only its file name, "lumoX.html".
  EXPECT_EQ((std::vector<std::string>{"index-2.html", "index.html", "lumo/de.html", "lumo2.html",
                                      "lumoX.html"}),
            names);
  const auto pages = Pages();
  const std::string& start = pages.at("index.html");
  EXPECT_TRUE(Has(start, "href=\"lumoX.html\""));
  EXPECT_TRUE(Has(start, "href=\"index-2.html\""));
  EXPECT_TRUE(Has(pages.at("index-2.html"), "href=\"index.html\""));
  EXPECT_TRUE(Has(pages.at("lumo/de.html"), "href=\"../index.html\""));

  // Written: the start page is the start menu's, nothing beside the folder.
  const TestPlatform platform(fixture_.root());
  // Pages() builds the pages in memory; the command writes them, so only now can the folders be
  // checked for files in wrong places.
  const CommandResult result = RunLumo({"html", fixture_.folder().u8string()}, platform);
  EXPECT_EQ(0, result.exit_code) << result.err;
  // The captions tell the two pages apart: "Out" is a button of the start menu, "Start" the one of
  // "index.ini".
  EXPECT_TRUE(Has(ReadFile(fixture_.folder() / "index.html"), "<u>O</u>ut"));
  EXPECT_TRUE(Has(ReadFile(fixture_.folder() / "index-2.html"), "<u>S</u>tart"));
  EXPECT_TRUE(fs::exists(fixture_.folder() / "lumoX.html"));
  EXPECT_FALSE(fs::exists(fixture_.root() / "o" / "lumoX.html"));
  EXPECT_FALSE(fs::exists(fixture_.root() / "lumoX.html"));
}

TEST_F(Html, MenusThatDifferOnlyInCaseGetPagesOfTheirOwn) {
  if (!PosixFiles()) GTEST_SKIP() << "one file for both names here";
  Menu({{"&Small", "lumo2.ini"}, {"&Large", "LUMO2.INI"}, {"&Next", "lumo2-2.ini"}});
  Menu({{"&Back", "lumoplay.ini"}}, "lumo2.ini");
  Menu({{"&Back", "lumoplay.ini"}}, "LUMO2.INI");
  // Its own page name is the one the second menu was given.
  Menu({{"&Back", "lumoplay.ini"}}, "lumo2-2.ini");
  std::vector<std::string> names;
  for (const auto& [name, html] : Pages()) names.push_back(name);
  // Names count as taken without regard to case, since two that differ only in case are one file
  // on some systems. "LUMO2" therefore becomes "LUMO2-2", which in turn takes the name of
  // "lumo2-2.ini", and that one moves on to "lumo2-2-2".
  EXPECT_EQ(
      (std::vector<std::string>{"LUMO2-2.html", "index.html", "lumo2-2-2.html", "lumo2.html"}),
      names);
  const std::string start = Pages().at("index.html");
  EXPECT_TRUE(Has(start, "href=\"lumo2.html\""));
  EXPECT_TRUE(Has(start, "href=\"LUMO2-2.html\""));
  EXPECT_TRUE(Has(start, "href=\"lumo2-2-2.html\""));
}

TEST_F(Html, APageNameFromTheMediumStaysOnItsLineOfTheOutput) {
  if (!PosixFiles()) GTEST_SKIP() << "no line feeds in names here";
  Menu({{"&Go", "lumo3.ini"}});
  Menu({{"&Back", "lumoplay.ini"}}, "x\ny/lumo3.ini");
  // A link's target is resolved from the link's own folder. The page is named after the file
  // behind the link, which is how the line feed gets into a page name though the menu's link has
  // none.
  fs::create_symlink("x\ny/lumo3.ini", fixture_.folder() / "lumo3.ini");
  const TestPlatform platform(fixture_.root());
  const CommandResult result = RunLumo({"html", fixture_.folder().u8string()}, platform);
  EXPECT_EQ(0, result.exit_code) << result.err;
  // The line feed is printed as \x0a, so each page takes one line of the output. The folder on the
  // disk keeps its real name, as the next check shows.
  EXPECT_EQ("wrote index.html\nwrote x\\x0ay/lumo3.html\n", result.out);
  EXPECT_TRUE(fs::exists(fixture_.folder() / "x\ny" / "lumo3.html"));
}

TEST_F(Html, CaptionsAndLinksAreText) {
  // One "&" marks the access key and "&&" stands for a plain "&", which becomes "&amp;". The link
  // holds a quote and ">" that would end the href attribute if they were copied as they are.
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
  // Without its last two lines the menu file still gives a page, with the first button but not the
  // last.
  lines.resize(lines.size() - 2);
  WriteFile(fixture_.folder() / "lumoplay.ini", test_menus::Join(lines));
  const std::string html = Pages().at("index.html");
  // The key's letter is wrapped in <u>, so the captions are searched by what follows it: "ead me"
  // for "&Read me" and "it" for "E&xit".
  EXPECT_TRUE(Has(html, "ead me</span></a>"));
  EXPECT_FALSE(Has(html, "it</span></a>"));
}

TEST_F(Html, PagesOfTheAuthorsAreKeptUnlessForced) {
  const TestPlatform platform(fixture_.root());
  const std::string folder = fixture_.folder().u8string();
  WriteFile(fixture_.folder() / "index.html", "<p>mine</p>");
  CommandResult result = RunLumo({"html", folder}, platform);
  // One page that the tool did not write is enough for a failure, and the page must stay as it
  // was.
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
  // The extension is cut in any case, while the rest of the name keeps its capitals.
  EXPECT_EQ("LUMO3.html", PageName("LUMO3.INI", false));
  // Without a dot, "ini" at the end is part of the name and stays.
  EXPECT_EQ("lumoxini.html", PageName("lumoxini", false));
  EXPECT_EQ("sub/lumo4.html", PageName("sub/lumo4.ini", false));
  // Each part is escaped byte by byte and then joined with "/". A "%" becomes %25 so that it is
  // not read as an escape, and "?" and "#" are escaped because they would start a query or a
  // fragment.
  EXPECT_EQ("a%20b/caf%C3%A9/100%25/x%3Fy%23z",
            UrlOfParts({"a b", "caf\xC3\xA9", "100%", "x?y#z"}));
  // The scheme is compared without regard to case, for those let through as for those refused.
  EXPECT_TRUE(IsSafeAddress("HTTPS://example.com"));
  EXPECT_FALSE(IsSafeAddress("JavaScript:alert(1)"));
  EXPECT_FALSE(IsSafeAddress("vbscript:x"));
}

}  // namespace
}  // namespace lumo::disc::testing

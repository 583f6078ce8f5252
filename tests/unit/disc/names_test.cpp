// The check against the one table of names the players decide, and
// symbolic links as a disc burned from the folder will hold them.
#include <algorithm>

#include "tests/support/name_cases.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

// A folder holding a medium "disc" (the player's folder "menu" in it) and
// what lies beside the medium.
class Disc {
 public:
  Disc() {
    WriteFile(Folder() / "logo.bmp", Bmp(400, 300));
    fs::create_directories(Folder() / "docs");
  }
  fs::path Outer() const { return temp_.path(); }
  fs::path Root() const { return temp_.path() / "disc"; }
  fs::path Folder() const { return Root() / name_cases::kPlayerFolder; }

  void Menu(const std::string& link) {
    WriteFile(Folder() / "lumoplay.ini", MenuFileText(test_menus::Menu({{"&Go", link}})));
  }
  void Plant(const std::string& from_root) {
    WriteFile(Root() / fs::u8path(from_root), name_cases::PlantedContent());
  }

  // The problems of the player's folder, the root found as `lumo check`
  // finds it with `explicit_root` as --root and Outer() as the mount point.
  std::vector<Problem> Check(const std::optional<fs::path>& explicit_root = std::nullopt) const {
    std::string why;
    const std::optional<Medium> medium =
        OpenMedium(Folder(), FindMediumRoot(Folder(), explicit_root, Outer()), &why);
    EXPECT_TRUE(medium) << why;
    if (!medium) return {};
    const CheckResult result = CheckPlayerFolder(*medium, code_page_);
    EXPECT_TRUE(result.readable) << result.failure;
    return result.problems;
  }

 private:
  TempFolder temp_;
  Windows1252CodePage code_page_;
};

const Problem* Find(const std::vector<Problem>& problems, const std::string& code) {
  auto it = std::find_if(problems.begin(), problems.end(),
                         [&](const Problem& p) { return p.code == code; });
  return it == problems.end() ? nullptr : &*it;
}

std::string Codes(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems)
    out += p.file + ":" + std::to_string(p.line) + " " + p.code + "; ";
  return out;
}

TEST(CheckNames, TheTableThePlayersDecide) {
  for (const name_cases::NameCase& row : name_cases::Cases()) {
    SCOPED_TRACE(row.what);
    Disc disc;
    WriteFile(disc.Root() / "autorun.inf", "[autorun]\r\nopen=menu\\LUMOplay.exe\r\n");
    disc.Menu(row.link);
    disc.Plant(row.file);
    const std::vector<Problem> problems = disc.Check();
    const Problem* missing = Find(problems, "link-missing");
    EXPECT_EQ(missing == nullptr, row.opened) << Codes(problems);
    if (missing) {
      EXPECT_EQ(missing->line, 13);
    }
  }
}

// A chained menu's ".." stops at the root too: the menu above the medium is
// never read.
TEST(CheckNames, AChainedMenuAboveTheRootIsNotRead) {
  Disc disc;
  WriteFile(disc.Root() / "autorun.inf", "[autorun]\r\n");
  disc.Menu("lumo\\..\\..\\..\\lumoX.ini");
  fs::create_directories(disc.Folder() / "lumo");
  WriteFile(disc.Outer() / "lumoX.ini", MenuFileText(test_menus::Menu({{"&A", "%gone"}})));
  const std::vector<Problem> problems = disc.Check();
  ASSERT_NE(Find(problems, "menu-missing"), nullptr) << Codes(problems);
  EXPECT_EQ(Find(problems, "link-missing"), nullptr) << Codes(problems);
  WriteFile(disc.Root() / "lumoX.ini", MenuFileText(test_menus::Menu({{"&A", "%gone"}})));
  const std::vector<Problem> found = disc.Check();
  EXPECT_EQ(Find(found, "menu-missing"), nullptr) << Codes(found);
  // The menu on the medium's root is read, with its own missing link.
  EXPECT_NE(Find(found, "link-missing"), nullptr) << Codes(found);
}

// Symbolic links are followed only while they stay inside the folder the
// disc is burned from: the medium's root when it is known (--root, or the
// folder holding autorun.inf), else the player's folder.
TEST(CheckNames, SymbolicLinksStayInsideTheFolderBurned) {
  if (!PosixFiles()) GTEST_SKIP() << "needs symbolic links";
  enum class Root { kAutorun, kGiven, kUnknown };
  struct Row {
    const char* what;
    Root root;
    const char* link_name;  // in the player's folder
    const char* target;     // from Outer()
    bool found;
    const char* leaves;  // what the message says the link leaves
  };
  const Row rows[] = {
      {"inside the player's folder", Root::kUnknown, "manual", "disc/menu/docs", true, ""},
      {"elsewhere on the medium, root from autorun.inf", Root::kAutorun, "manual", "disc/shared",
       true, ""},
      {"elsewhere on the medium, root given", Root::kGiven, "manual", "disc/shared", true, ""},
      {"elsewhere on the medium, no root known", Root::kUnknown, "manual", "disc/shared", false,
       "leaves the player's folder"},
      {"off the medium, root from autorun.inf", Root::kAutorun, "manual", "elsewhere", false,
       "leaves the medium's root"},
      {"off the medium, root given", Root::kGiven, "manual", "elsewhere", false,
       "leaves the medium's root"},
      {"off the medium, no root known", Root::kUnknown, "manual", "elsewhere", false,
       "leaves the player's folder"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Disc disc;
    if (row.root == Root::kAutorun) WriteFile(disc.Root() / "autorun.inf", "[autorun]\r\n");
    WriteFile(disc.Outer() / row.target / "readme.txt", "x");
    fs::create_symlink(disc.Outer() / row.target, disc.Folder() / row.link_name);
    disc.Menu(std::string("%") + row.link_name + "\\readme.txt");
    const std::vector<Problem> problems =
        disc.Check(row.root == Root::kGiven ? std::optional<fs::path>(disc.Root()) : std::nullopt);
    const Problem* missing = Find(problems, "link-missing");
    EXPECT_EQ(missing == nullptr, row.found) << Codes(problems);
    if (missing) {
      EXPECT_NE(missing->message.find(row.leaves), std::string::npos) << missing->message;
      EXPECT_NE(missing->message.find("symbolic link"), std::string::npos) << missing->message;
    }
  }
}

// A picture and a chained menu reached through a link that leaves the
// player's folder count as missing too when no root is known.
TEST(CheckNames, PicturesAndMenusThroughLinksThatLeave) {
  if (!PosixFiles()) GTEST_SKIP() << "needs symbolic links";
  Disc disc;
  WriteFile(disc.Root() / "shared" / "art.bmp", Bmp(400, 300));
  WriteFile(disc.Root() / "shared" / "lumo2.ini", MenuFileText(test_menus::Menu({{"&A", ""}})));
  fs::create_symlink(disc.Root() / "shared" / "art.bmp", disc.Folder() / "art.bmp");
  fs::create_symlink(disc.Root() / "shared" / "lumo2.ini", disc.Folder() / "lumo2.ini");
  MenuDefinition menu = test_menus::Menu({{"&More", "lumo2.ini"}}, "art.bmp");
  WriteFile(disc.Folder() / "lumoplay.ini", MenuFileText(menu));
  const std::vector<Problem> unknown = disc.Check();
  EXPECT_NE(Find(unknown, "picture-missing"), nullptr) << Codes(unknown);
  EXPECT_NE(Find(unknown, "menu-missing"), nullptr) << Codes(unknown);
  const std::vector<Problem> given = disc.Check(disc.Root());
  EXPECT_EQ(Find(given, "picture-missing"), nullptr) << Codes(given);
  EXPECT_EQ(Find(given, "menu-missing"), nullptr) << Codes(given);
}

// lumoplay finds names without regard to case as Windows does: the warning
// names who does not.
TEST(CheckNames, ACaseMismatchSaysWhoDoesNotFindTheName) {
  Disc disc;
  WriteFile(disc.Root() / "autorun.inf", "[autorun]\r\n");
  disc.Menu("%DOCS\\ReadMe.TXT");
  WriteFile(disc.Folder() / "docs" / "readme.txt", "x");
  WriteFile(disc.Folder() / "Start.WAV", Wav());
  const std::vector<Problem> problems = disc.Check();
  int seen = 0;
  for (const Problem& p : problems) {
    if (p.code != "case-mismatch") continue;
    ++seen;
    EXPECT_NE(p.message.find("both players find it"), std::string::npos) << p.message;
    EXPECT_NE(p.message.find("a disc burned without Joliet"), std::string::npos) << p.message;
    EXPECT_NE(p.message.find("programs that open the name as written"), std::string::npos)
        << p.message;
    EXPECT_EQ(p.message.find("Linux"), std::string::npos) << p.message;
  }
  EXPECT_EQ(seen, 2) << Codes(problems);
}

}  // namespace
}  // namespace lumo::disc::testing

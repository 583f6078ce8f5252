/*
 * Checks that a path written in the wrong case is led to the name really on the disc, and that
 * names are compared by character. TableLister plays the disc from a set of paths: the resolver
 * asks it through Exists and List, both of which bring paths to one form with Normal first, and
 * its two counters show how much was asked. One test sends links through ResolveLink before the
 * lookup, as a player would, and the last tries SameName alone.
 */
#include "desktop/case_insensitive_path.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "menu/link_rules.h"
#include "menu/name_fold.h"
#include "tests/support/name_cases.h"

namespace lumo {
namespace {

// A file system as a set of paths; folders are every prefix of them.
class TableLister : public DirectoryLister {
 public:
  // The search starts at 1 so that a leading slash does not give an empty folder:
  // "/m/Menu/logo.bmp" yields "/m" and "/m/Menu". The loop reads the member because the argument
  // has been moved from.
  explicit TableLister(std::set<std::string> paths) : paths_(std::move(paths)) {
    for (const std::string& p : paths_) {
      for (std::size_t cut = p.find('/', 1); cut != std::string::npos; cut = p.find('/', cut + 1))
        folders_.insert(p.substr(0, cut));
    }
  }
  bool Exists(const std::string& path) override {
    ++exists_calls;
    std::string p = path;
    if (p.size() > 1 && p.back() == '/') p.pop_back();
    p = Normal(p);
    // The root is tested by itself, as no path adds it to the folders.
    return paths_.count(p) > 0 || folders_.count(p) > 0 || p == "/";
  }
  std::vector<std::string> List(const std::string& folder) override {
    ++list_calls;
    std::set<std::string> names;
    const std::string normal = Normal(folder);
    // The current folder gets an empty prefix, which every path matches; absolute paths then drop
    // out below because their rest still holds a slash.
    const std::string prefix = normal == "/" ? "/" : normal == "." ? "" : normal + "/";
    for (const auto* set : {&paths_, &folders_}) {
      for (const std::string& p : *set) {
        if (p.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = p.substr(prefix.size());
        // Keeps direct children only: "/m/Sub/x" is passed over in "/m", while the folder "/m/Sub"
        // gives "Sub".
        if (!rest.empty() && rest.find('/') == std::string::npos) names.insert(rest);
      }
    }
    // Reverse byte order, so a resolver that took the first match would fail the test that expects
    // the smallest name.
    return {names.rbegin(), names.rend()};  // in no particular order
  }
  // ".." as the file system takes it: the folder above. By hand: the
  // library's paths would pass the bytes through the code page on Windows.
  static std::string Normal(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t end = path.find('/', start);
      if (end == std::string::npos) end = path.size();
      const std::string part = path.substr(start, end - start);
      start = end + 1;
      if (part.empty() || part == ".") continue;
      // At the root a ".." has nowhere to go and is dropped, so "/../a" becomes "/a". A relative
      // path keeps it, so "../../a" stays as it is.
      if (part == ".." && !parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (part != ".." || path[0] != '/') {
        parts.push_back(part);
      }
    }
    std::string normal = path[0] == '/' ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) normal += (i ? "/" : "") + parts[i];
    return normal.empty() ? "." : normal;
  }
  int exists_calls = 0;
  int list_calls = 0;

 private:
  std::set<std::string> paths_;
  std::set<std::string> folders_;
};

TEST(CaseInsensitivePathTest, ResolvesEachComponentThatDiffersInCase) {
  TableLister disc({"/media/DISC/Menu/LOGO.BMP", "/media/DISC/Menu/Docs/ReadMe.txt",
                    "/media/DISC/Menu/lumo2.ini", "/media/DISC/Setup/setup.exe",
                    "/media/DISC/Menu/Café/Ñandú.txt", "/media/DISC/Menu/ΑΡΧΕΙΟ.txt",
                    "/media/DISC/Menu/Файл.txt"});
  struct Case {
    const char* asked;
    const char* found;
  };
  const Case cases[] = {
      {"/media/DISC/Menu/LOGO.BMP", "/media/DISC/Menu/LOGO.BMP"},
      {"/media/DISC/Menu/logo.bmp", "/media/DISC/Menu/LOGO.BMP"},
      {"/media/DISC/Menu/docs/readme.TXT", "/media/DISC/Menu/Docs/ReadMe.txt"},
      {"/media/DISC/Menu/LUMO2.INI", "/media/DISC/Menu/lumo2.ini"},
      {"/media/DISC/SETUP/Setup.EXE", "/media/DISC/Setup/setup.exe"},
      {"/media/DISC/MENU/DOCS/", "/media/DISC/Menu/Docs/"},
      {"/media/DISC/Menu/CAFÉ/ñANDÚ.TXT", "/media/DISC/Menu/Café/Ñandú.txt"},
      {"/media/DISC/Menu/αρχειο.TXT", "/media/DISC/Menu/ΑΡΧΕΙΟ.txt"},
      {"/media/DISC/Menu/файл.txt", "/media/DISC/Menu/Файл.txt"},
      // Nothing to find: the path as written, for the message.
      {"/media/DISC/Menu/missing.txt", "/media/DISC/Menu/missing.txt"},
      {"/media/DISC/Nothing/logo.bmp", "/media/DISC/Nothing/logo.bmp"},
      // The medium's own folders keep what the system wrote.
      {"/media/disc/Menu/logo.bmp", "/media/DISC/Menu/LOGO.BMP"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveIgnoringCase(c.asked, disc), c.found) << c.asked;
}

TEST(CaseInsensitivePathTest, AnExactNameIsTakenWithoutListingItsFolder) {
  TableLister disc({"/m/Menu/logo.bmp"});
  EXPECT_EQ(ResolveIgnoringCase("/m/Menu/logo.bmp", disc), "/m/Menu/logo.bmp");
  EXPECT_EQ(disc.list_calls, 0);
  // One question about the whole path is enough; the folders are not walked.
  EXPECT_EQ(disc.exists_calls, 1);
}

TEST(CaseInsensitivePathTest, TheExactNameWinsOverOtherCases) {
  // A Linux folder may hold names that differ only in case.
  TableLister disc({"/m/README.TXT", "/m/ReadMe.txt", "/m/readme.txt", "/m/Sub/x", "/m/sub/x"});
  EXPECT_EQ(ResolveIgnoringCase("/m/ReadMe.txt", disc), "/m/ReadMe.txt");
  EXPECT_EQ(ResolveIgnoringCase("/m/SUB/x", disc), "/m/Sub/x");  // first in byte order
  // No name matches exactly, so the first in byte order wins, and capitals sort before small
  // letters.
  EXPECT_EQ(ResolveIgnoringCase("/m/readME.txt", disc), "/m/README.TXT");
}

TEST(CaseInsensitivePathTest, RelativePathsAreListedFromTheCurrentFolder) {
  TableLister here({"Docs/a.txt", "/Docs/b.txt"});
  EXPECT_EQ(ResolveIgnoringCase("docs/A.TXT", here), "Docs/a.txt");
  // The file of that name lies under the root, not here. The path comes back wholly as written,
  // without "docs" corrected to "Docs".
  EXPECT_EQ(ResolveIgnoringCase("docs/B.TXT", here), "docs/B.TXT");
}

// The one table of names, as lumoplay takes a link: the path made by the
// link rules on a disc mounted at /media/disc, then looked up without regard
// to case. A file beside the mount point is never reached.
TEST(CaseInsensitivePathTest, TheTableThePlayersDecide) {
  const ProgramFolder folder =
      LinuxProgramFolder("/media/disc", std::string("/media/disc/") + name_cases::kPlayerFolder);
  for (const name_cases::NameCase& row : name_cases::Cases()) {
    SCOPED_TRACE(row.what);
    const std::string planted = TableLister::Normal(std::string("/media/disc/") + row.file);
    // The other two files make sure the menu folders exist whatever the row plants.
    TableLister disc({planted, "/media/disc/menu/logo.bmp", "/media/disc/menu/docs/x"});
    const LinkAction action = ResolveLink(row.link, folder);
    ASSERT_EQ(action.kind, LinkAction::Kind::kOpen);
    const std::string resolved = ResolveIgnoringCase(action.target, disc);
    // Works both ways: a row that must not open fails if the lookup reaches the planted file.
    EXPECT_EQ(resolved == planted, row.opened) << resolved;
  }
}

TEST(CaseInsensitivePathTest, NamesCompareByCharacterNotByByte) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Folding is one character to one, so "ß" never equals "SS". The signs × and ÷ lie as far apart
  // as a capital and its small letter in that range but are no pair. Bytes that are not UTF-8 must
  // match exactly; their literals are split because "a" would be read as another hex digit.
  const Case cases[] = {
      {"logo.bmp", "LOGO.BMP", true},
      {"straße", "STRASSE", false},
      {"Œuvre", "œuvre", true},
      {"ŠKODA", "škoda", true},
      {"Ÿ", "ÿ", true},
      {"×", "÷", false},
      {"ĹŃ", "ĺń", true},
      {"Ζ", "ζ", true},
      {"ЁЖ", "ёж", true},
      {"a", "ab", false},
      {"\xff"
       "a",
       "\xff"
       "A",
       true},
      {"\xff", "\xfe", false},
      {"", "", true},
      {"İ", "i", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace lumo

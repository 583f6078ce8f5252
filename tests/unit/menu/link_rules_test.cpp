/*
 * Decides what a menu button's link text means, first as a yes or no for chained menus, then as a
 * full action. One table feeds single links to IsChainedMenuLink; the other sends each link
 * through ResolveLink twice, with a Windows and a Linux program folder, and compares kind, target
 * and folder. Both platforms share one expected kind, so they may differ in the form of a path but
 * not in what the link does.
 */
#include "menu/link_rules.h"

#include <gtest/gtest.h>

#include "menu/menu_paths.h"

namespace lumo {
namespace {

struct ChainCase {
  const char* link;
  bool chained;
};

// Has to stay in the namespace of ChainCase, where googletest finds it by argument-dependent
// lookup. The quotes PrintToString adds keep the leading and trailing spaces of some links
// visible.
void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << testing::PrintToString(c.link);
}

class ChainedLinkTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainedLinkTest, Recognises) {
  EXPECT_EQ(IsChainedMenuLink(GetParam().link), GetParam().chained) << GetParam().link;
}

// The start "lumo" and the end "ini" count in either case, and the two may not overlap: "lumoini"
// with 7 characters is the shortest link accepted, "lumoin" fails. No dot is needed before "ini",
// so "lumoXini" passes. Spaces are not trimmed, and "%" or a folder in front makes the link no
// chained menu.
INSTANTIATE_TEST_SUITE_P(
    Links, ChainedLinkTest,
    testing::Values(ChainCase{"LUMO2.INI", true}, ChainCase{"lumo2.ini", true},
                    ChainCase{"LuMoplay.Ini", true}, ChainCase{"lumoplay.ini", true},
                    ChainCase{"lumoXini", true}, ChainCase{"lumoini", true},
                    ChainCase{"%lumo2.ini", false}, ChainCase{"lum", false},
                    ChainCase{"lumo", false}, ChainCase{"lumo.in", false},
                    ChainCase{"lumoin", false}, ChainCase{"ini", false}, ChainCase{"", false},
                    ChainCase{" lumo2.ini", false}, ChainCase{"lumo2.ini ", false},
                    ChainCase{"sub\\lumo2.ini", false}, ChainCase{"lumo2.ini.txt", false},
                    ChainCase{"http://lumo.example/x.ini", false}));

// The same links on Windows (D:\MENU) and on Linux (a disc mounted at
// /media/disc, the player in its folder "menu"): file paths in each
// platform's form, addresses unchanged.
TEST(ResolveLinkTest, OnEachPlatform) {
  const ProgramFolder windows = WindowsProgramFolder("D:\\MENU");
  // The mount point comes first, then the folder; on Windows the root is taken from the path
  // itself.
  const ProgramFolder linux = LinuxProgramFolder("/media/disc", "/media/disc/menu");
  using Kind = LinkAction::Kind;
  struct Case {
    const char* link;
    Kind kind;
    const char* windows_target;
    const char* windows_folder;
    const char* linux_target;
    const char* linux_folder;
  };
  // For kOpen the folder is the target up to and including its last separator, and empty if it has
  // none, as for "notes.txt". Closing and loading a menu leave it empty. "lumo2.ini" and
  // "%lumo2.ini" reach the same file, but only the first loads it as a menu.
  const Case cases[] = {
      {"", Kind::kCloseMenu, "", "", "", ""},
      {"%docs\\a.txt", Kind::kOpen, "D:\\MENU\\docs\\a.txt", "D:\\MENU\\docs\\",
       "/media/disc/menu/docs/a.txt", "/media/disc/menu/docs/"},
      {"%", Kind::kOpen, "D:\\MENU\\", "D:\\MENU\\", "/media/disc/menu/", "/media/disc/menu/"},
      {"\\setup\\run.exe", Kind::kOpen, "D:\\setup\\run.exe", "D:\\setup\\",
       "/media/disc/setup/run.exe", "/media/disc/setup/"},
      {"lumo2.ini", Kind::kLoadMenu, "D:\\MENU\\lumo2.ini", "", "/media/disc/menu/lumo2.ini", ""},
      {"lumo\\de.ini", Kind::kLoadMenu, "D:\\MENU\\lumo\\de.ini", "",
       "/media/disc/menu/lumo/de.ini", ""},
      {"%lumo2.ini", Kind::kOpen, "D:\\MENU\\lumo2.ini", "D:\\MENU\\", "/media/disc/menu/lumo2.ini",
       "/media/disc/menu/"},
      // An address is left as written; its "folder" is what the shell ignores.
      {"http://127.0.0.1/a\\b", Kind::kOpen, "http://127.0.0.1/a\\b", "http://127.0.0.1/a\\",
       "http://127.0.0.1/a\\b", "http://127.0.0.1/a\\"},
      {"mailto:a@example.org", Kind::kOpen, "mailto:a@example.org", "", "mailto:a@example.org", ""},
      {"notes.txt", Kind::kOpen, "notes.txt", "", "notes.txt", ""},
      // ".." stops at the medium's root.
      {"%..\\..\\..\\etc\\hostname", Kind::kOpen, "D:\\etc\\hostname", "D:\\etc\\",
       "/media/disc/etc/hostname", "/media/disc/etc/"},
      {"%docs\\..\\a.txt", Kind::kOpen, "D:\\MENU\\a.txt", "D:\\MENU\\", "/media/disc/menu/a.txt",
       "/media/disc/menu/"},
      {"\\..\\other\\secret.txt", Kind::kOpen, "D:\\other\\secret.txt", "D:\\other\\",
       "/media/disc/other/secret.txt", "/media/disc/other/"},
      {"%..", Kind::kOpen, "D:\\", "D:\\", "/media/disc/", "/media/disc/"},
      {"lumo\\..\\..\\o\\lumoX.ini", Kind::kLoadMenu, "D:\\o\\lumoX.ini", "",
       "/media/disc/o/lumoX.ini", ""},
      // Off the medium ".." is the desktop's to take.
      {"C:\\a\\..\\b.txt", Kind::kOpen, "C:\\a\\..\\b.txt", "C:\\a\\..\\", "C:/a/../b.txt",
       "C:/a/../"},
  };
  for (const Case& c : cases) {
    const LinkAction w = ResolveLink(c.link, windows);
    const LinkAction l = ResolveLink(c.link, linux);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(w.kind, c.kind) << c.link;
    EXPECT_EQ(l.kind, c.kind) << c.link;
    EXPECT_EQ(w.target, c.windows_target) << c.link;
    EXPECT_EQ(w.folder, c.windows_folder) << c.link;
    EXPECT_EQ(l.target, c.linux_target) << c.link;
    EXPECT_EQ(l.folder, c.linux_folder) << c.link;
  }
}

}  // namespace
}  // namespace lumo

/*
 * Splits a program folder into the root of its medium and the part below it, then builds file
 * paths from the two. The part below is kept with backslashes on both platforms and takes the
 * platform's form only when a path is made. Names from a menu pass through the clamping of ".." on
 * the way, so they end up on the medium however many steps up they hold. Telling addresses from
 * drive letters is checked separately at the end.
 */
#include "menu/menu_paths.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

TEST(ProgramFolderTest, WindowsFoldersSplitAtTheirRoot) {
  struct Case {
    const char* folder;
    const char* root;
    const char* below;
    const char* path;
    const char* logo;
  };
  // The root has no trailing backslash, and the part below is empty or starts with one. FolderPath
  // adds a backslash at the root, because "R:" alone means the current folder of that drive to
  // Windows. For a network path the root is server and share together.
  const Case cases[] = {
      {"D:\\MENU", "D:", "\\MENU", "D:\\MENU", "D:\\MENU\\logo.bmp"},
      {"D:\\MENU\\", "D:", "\\MENU", "D:\\MENU", "D:\\MENU\\logo.bmp"},
      {"R:\\A", "R:", "\\A", "R:\\A", "R:\\A\\logo.bmp"},
      {"R:\\", "R:", "", "R:\\", "R:\\logo.bmp"},
      {"R:", "R:", "", "R:\\", "R:\\logo.bmp"},
      {"\\\\server\\share\\menu", "\\\\server\\share", "\\menu", "\\\\server\\share\\menu",
       "\\\\server\\share\\menu\\logo.bmp"},
      {"\\\\server\\share", "\\\\server\\share", "", "\\\\server\\share\\",
       "\\\\server\\share\\logo.bmp"},
  };
  for (const Case& c : cases) {
    const ProgramFolder f = WindowsProgramFolder(c.folder);
    EXPECT_EQ(f.root, c.root) << c.folder;
    EXPECT_EQ(f.below, c.below) << c.folder;
    EXPECT_EQ(f.IsMediumRoot(), std::string(c.below).empty()) << c.folder;
    EXPECT_EQ(FolderPath(f), c.path) << c.folder;
    EXPECT_EQ(InFolder(f, "logo.bmp"), c.logo) << c.folder;
  }
}

TEST(ProgramFolderTest, LinuxFoldersSplitAtTheirMountPoint) {
  struct Case {
    const char* mount;
    const char* folder;
    const char* below;
    const char* path;
    const char* picture;  // of the menu name "pics\logo.bmp"
  };
  // Trailing slashes of mount point and folder are dropped. With "/" as the mount point the whole
  // folder path lies below the root.
  const Case cases[] = {
      {"/media/disc", "/media/disc/menu", "\\menu", "/media/disc/menu",
       "/media/disc/menu/pics/logo.bmp"},
      {"/media/disc/", "/media/disc/menu/de/", "\\menu\\de", "/media/disc/menu/de",
       "/media/disc/menu/de/pics/logo.bmp"},
      {"/media/disc", "/media/disc", "", "/media/disc/", "/media/disc/pics/logo.bmp"},
      {"/", "/home/ann/menu", "\\home\\ann\\menu", "/home/ann/menu",
       "/home/ann/menu/pics/logo.bmp"},
  };
  for (const Case& c : cases) {
    const ProgramFolder f = LinuxProgramFolder(c.mount, c.folder);
    EXPECT_EQ(f.below, c.below) << c.folder;
    EXPECT_EQ(FolderPath(f), c.path) << c.folder;
    EXPECT_EQ(InFolder(f, "pics\\logo.bmp"), c.picture) << c.folder;
  }
}

// ".." as Windows takes it on a drive: up one folder, never above the root.
TEST(ClampToMediumRootTest, DotDotStopsAtTheRoot) {
  struct Case {
    const char* path;
    const char* clamped;
  };
  // In the first row the first ".." removes "MENU", the next two find nothing left to remove, and
  // "\etc\hostname" remains. The result starts with a backslash even for an empty path, and a
  // trailing one is kept.
  const Case cases[] = {
      {"\\MENU\\..\\..\\..\\etc\\hostname", "\\etc\\hostname"},
      {"\\MENU\\docs\\..\\a.txt", "\\MENU\\a.txt"},
      {"\\MENU\\lumo\\..\\..\\o\\lumoX.ini", "\\o\\lumoX.ini"},
      {"\\..\\other\\secret.txt", "\\other\\secret.txt"},
      {"\\a\\.\\b\\\\c", "\\a\\b\\c"},
      {"\\a/b/../c", "\\a\\c"},  // "/" separates as on Windows
      {"\\MENU\\", "\\MENU\\"},
      {"\\MENU\\docs\\..\\", "\\MENU\\"},
      {"\\MENU\\..", "\\"},
      {"\\..\\..", "\\"},
      {"\\", "\\"},
      {"", "\\"},
      {"MENU\\x", "\\MENU\\x"},
      {"\\...\\..x\\x..", "\\...\\..x\\x.."},  // names, not steps
      {"\\Ψ\\..\\日本\\ä.txt", "\\日本\\ä.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampToMediumRoot(c.path), c.clamped) << c.path;
    // Clamping a clamped path changes nothing, so it does no harm to apply it twice.
    EXPECT_EQ(ClampToMediumRoot(c.clamped), c.clamped) << c.path;
  }
}

TEST(ClampToMediumRootTest, NamesInTheFolderStayOnTheMedium) {
  const ProgramFolder windows = WindowsProgramFolder("D:\\MENU");
  const ProgramFolder linux = LinuxProgramFolder("/media/disc", "/media/disc/menu");
  EXPECT_EQ(InFolder(windows, "..\\..\\..\\x.bmp"), "D:\\x.bmp");
  EXPECT_EQ(InFolder(linux, "..\\..\\..\\x.bmp"), "/media/disc/x.bmp");
  // OnMedium starts at the medium's root, not in the program folder, so "menu" is missing from
  // this path.
  EXPECT_EQ(OnMedium(linux, "\\..\\etc\\hostname"), "/media/disc/etc/hostname");
  EXPECT_EQ(InFolder(linux, "pics/logo.bmp"), "/media/disc/menu/pics/logo.bmp");
  const ProgramFolder share = WindowsProgramFolder("\\\\server\\share\\menu");
  // The steps up stop at the share, not at the server.
  EXPECT_EQ(InFolder(share, "..\\..\\x"), "\\\\server\\share\\x");
}

TEST(IsAddressTest, SchemesButNotDrives) {
  // One letter before the colon is a drive, so a scheme needs at least two characters. It starts
  // with a letter and may hold "+" but no space.
  for (const char* link : {"http://a", "https://a/b", "mailto:x@y", "ftp://h", "news:x", "a+b:x"})
    EXPECT_TRUE(IsAddress(link)) << link;
  for (const char* link : {"C:\\x", "c:", "\\x", "%a", "lumo2.ini", "", ":x", "1a:b", "a b:c"})
    EXPECT_FALSE(IsAddress(link)) << link;
}

}  // namespace
}  // namespace lumo

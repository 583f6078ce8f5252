/*
 * Feeds tables of folder strings to the Windows and Linux splitters, then checks the pieces and
 * the paths that FolderPath and InFolder build from them. A folder is a root plus a part below it,
 * and that part is written with backslashes on both platforms. The last test tells links with a
 * scheme from drives, paths and plain file names.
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
  // A trailing backslash is dropped below the root but supplied at it: "D:\MENU\" gives the path
  // "D:\MENU", while "R:" gives "R:\", because a bare drive name means the current directory of
  // that drive.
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

TEST(IsAddressTest, SchemesButNotDrives) {
  for (const char* link : {"http://a", "https://a/b", "mailto:x@y", "ftp://h", "news:x", "a+b:x"})
    EXPECT_TRUE(IsAddress(link)) << link;
  // A single letter before the colon is a drive, so "c:" is no address. "1a:b" and "a b:c" fail
  // because a scheme starts with a letter and holds no blank.
  for (const char* link : {"C:\\x", "c:", "\\x", "%a", "lumo2.ini", "", ":x", "1a:b", "a b:c"})
    EXPECT_FALSE(IsAddress(link)) << link;
}

}  // namespace
}  // namespace lumo

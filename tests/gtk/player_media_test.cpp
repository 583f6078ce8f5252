// lumoplay on media as a Linux desktop mounts them: the root of a mount
// (a tmpfs, a bind mount) refused as the root of a drive is on Windows,
// links from the medium's root ("\...") on a bind mount, programs and
// scripts on a medium mounted noexec, and a desktop scale of 2. Mounts are made in a
// mount namespace of the test's own (unshare), so nothing outside sees
// them; without the right to make one the cases are skipped.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "driver/bitmaps.h"
#include "tests/gtk/support/player_menus.h"
#include "tests/support/name_cases.h"

namespace gtk_e2e {
namespace {

// Runs `script` (sh) in a new mount namespace, as root or through a user
// namespace; the script ends by exec-ing the player.
bool StartInMountNamespace(App& app, const std::string& script,
                           const std::vector<std::string>& env = {}) {
  const char* how = getuid() == 0 ? "--mount" : "--mount --map-root-user";
  int status = -1;
  RunCommand(std::string("unshare ") + how + " --propagation private true", &status);
  if (status != 0) return false;
  std::vector<std::string> args;
  args.push_back(getuid() == 0 ? "--mount" : "--map-root-user");
  if (getuid() != 0) args.push_back("--mount");
  args.insert(args.end(), {"--propagation", "private", "sh", "-c", script});
  return app.Start("/usr/bin/unshare", args, env, WorkFolder());
}

ReportLine BoxOf(const Report& r) {
  return r.First("box");
}

TEST(PlayerMediaTest, TheRootOfAMountIsRefused) {
  struct Case {
    const char* name;
    const char* mount;  // the command that mounts on $M
  };
  const Case cases[] = {
      {"tmpfs", "mount -t tmpfs -o size=8m lumo \"$M\""},
      {"bind mount", "mount --bind \"$S\" \"$M\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFolder source("root-source");
    source.Write("logo.bmp", SolidBmp(200, 100));
    WriteMenu(source, "lumoplay.ini", Menu({{"&A", ""}}));
    const std::string mount = WorkFolder() + "/root-mount";
    RemoveTree(mount);
    MakeFolders(mount);
    const std::string script = std::string("S=") + Quoted(source.path) + "; M=" + Quoted(mount) +
                               "; " + c.mount +
                               " && cp -n \"$S\"/* \"$M\"/ && exec \"$M/lumoplay\"";
    App app;
    if (!StartInMountNamespace(app, script)) GTEST_SKIP() << "no mount namespace here";
    Report r;
    ASSERT_TRUE(app.WaitReport([](const Report& now) { return !BoxOf(now).kind.empty(); }, &r));
    EXPECT_EQ(BoxOf(r).Get("title"), "Current Directory Sensed as: " + mount + "/");
    EXPECT_EQ(BoxOf(r).Get("text"),
              "This Software is not designed to run from the Root Directory\r"
              "Please place the program and its files in a subdirectory and try again");
    EXPECT_EQ(BoxOf(r).Get("type"), "error");
    PressKeys("Return");
    ClickAt(r.First("box_button").Int("x") + 5, r.First("box_button").Int("y") + 5);
    EXPECT_TRUE(app.WaitExit());
  }
}

TEST(PlayerMediaTest, ALinkFromTheRootOfABindMountStaysOnIt) {
  // The medium: a folder bound on another, the player in its "Menu"
  // subfolder; "\TOOLS\REC.SH" names <mount>/tools/rec.sh.
  MenuFolder medium("medium", false);
  medium.Write("tools/rec.sh", RecorderScript(), 0755);
  medium.Write("Menu/logo.bmp", SolidBmp(200, 100));
  std::string player;
  ReadFile(PlayerPath(), &player);
  medium.Write("Menu/lumoplay", player, 0755);
  WriteMenu(medium, "Menu/lumoplay.ini", Menu({{"&Setup", "\\TOOLS\\REC.SH"}}));
  const std::string mount = WorkFolder() + "/bound";
  RemoveTree(mount);
  MakeFolders(mount);
  const std::string record = WorkFolder() + "/bound-record.txt";
  unlink(record.c_str());
  App app;
  if (!StartInMountNamespace(app,
                             "mount --bind " + Quoted(medium.path) + " " + Quoted(mount) +
                                 " && exec " + Quoted(mount + "/Menu/lumoplay"),
                             {"LUMO_RECORD=" + record}))
    GTEST_SKIP() << "no mount namespace here";
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  ClickButton(r.VisibleButtons()[0]);
  std::vector<Record> records;
  ASSERT_TRUE(WaitRecords(record, 1, &records));
  EXPECT_EQ(records[0].arguments.substr(0, mount.size() + 13), mount + "/tools/rec.sh");
  EXPECT_EQ(records[0].folder, mount + "/tools");
}

// The one table of names on a medium bound on a mount point, as Windows
// decides each row: the box tells a found file ("no program" for a file of
// no known kind) from a missing one. "../" plants a file beside the mount
// point, which ".." must never reach.
TEST(PlayerMediaTest, TheTableOfNamesAsWindowsDecidesIt) {
  const std::string mount = WorkFolder() + "/names-bound";
  for (const name_cases::NameCase& row : name_cases::Cases()) {
    SCOPED_TRACE(row.what);
    MenuFolder medium("names-medium", false);
    const std::string menu = std::string(name_cases::kPlayerFolder) + "/";
    medium.Write(menu + "logo.bmp", SolidBmp(200, 100));
    std::string player;
    ReadFile(PlayerPath(), &player);
    medium.Write(menu + "lumoplay", player, 0755);
    WriteMenu(medium, menu + "lumoplay.ini", Menu({{"&Go", row.link}}));
    const std::string file = row.file;
    const bool beside = file.rfind("../", 0) == 0;
    const std::string planted = beside ? WorkFolder() + "/" + file.substr(3) : "";
    if (beside) {
      WriteFile(planted, name_cases::PlantedContent());
    } else {
      medium.Write(file, name_cases::PlantedContent());
    }
    RemoveTree(mount);
    MakeFolders(mount);
    App app;
    if (!StartInMountNamespace(app, "mount --bind " + Quoted(medium.path) + " " + Quoted(mount) +
                                        " && exec " + Quoted(mount + "/" + menu + "lumoplay")))
      GTEST_SKIP() << "no mount namespace here";
    Report r;
    ASSERT_TRUE(app.WaitShown(&r));
    ClickButton(r.VisibleButtons()[0]);
    ASSERT_TRUE(app.WaitReport([](const Report& now) { return !BoxOf(now).kind.empty(); }, &r));
    const std::string expected =
        row.opened ? "You do not appear to have a program able to open the file:\r\n"
                   : "LUMOmenu cannot find the specified file:\r\n";
    EXPECT_EQ(BoxOf(r).Get("text").substr(0, expected.size()), expected) << BoxOf(r).Get("text");
    app.Kill();
    if (beside) unlink(planted.c_str());
  }
}

TEST(PlayerMediaTest, ThePlayerRunsFromAReadOnlyFolderThatIsNotItsInstallLocation) {
  // A copy of the one file on a read-only bind mount, as on a disc.
  MenuFolder source("read-only-source");
  source.Write("menu/logo.bmp", SolidBmp(200, 100));
  std::string player;
  ReadFile(PlayerPath(), &player);
  source.Write("menu/lumoplay", player, 0755);
  WriteMenu(source, "menu/lumoplay.ini", Menu({{"&A", ""}, {"&B", ""}}));
  const std::string disc = WorkFolder() + "/read-only-disc";
  RemoveTree(disc);
  MakeFolders(disc);
  App app;
  if (!StartInMountNamespace(app, "mount --bind " + Quoted(source.path) + " " + Quoted(disc) +
                                      " && mount -o remount,ro,bind " + Quoted(disc) + " && exec " +
                                      Quoted(disc + "/menu/lumoplay")))
    GTEST_SKIP() << "no mount namespace here";
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  EXPECT_EQ(r.VisibleButtons().size(), 2u);
  EXPECT_EQ(r.First("client").Int("picture_width"), 200);
}

TEST(PlayerMediaTest, AProgramOnAMediumMountedNoexecCannotBeOpened) {
  MenuFolder f("noexec");
  f.Write("logo.bmp", SolidBmp(200, 100));
  const std::string mount = WorkFolder() + "/noexec";
  RemoveTree(mount);
  MakeFolders(mount);
  WriteMenu(f, "lumoplay.ini", Menu({{"&Run", mount + "/true"}}));
  App app;
  if (!StartInMountNamespace(app, "mount -t tmpfs -o noexec,size=8m lumo " + Quoted(mount) +
                                      " && cp /bin/true " + Quoted(mount) + "/ && exec " +
                                      Quoted(f.player)))
    GTEST_SKIP() << "no mount namespace here";
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  ClickButton(r.VisibleButtons()[0]);
  ASSERT_TRUE(app.WaitReport([](const Report& now) { return !BoxOf(now).kind.empty(); }, &r));
  EXPECT_EQ(BoxOf(r).Get("text"), "LUMOmenu could not open the file:\r\n" + mount + "/true");
  EXPECT_EQ(BoxOf(r).Get("title"), "LUMOmenu");
  EXPECT_EQ(BoxOf(r).Get("type"), "error");
}

TEST(PlayerMediaTest, OnAMediumMountedNoexecScriptsAreRefusedAsProgramsAre) {
  // Each program on the medium: a script with the execute bit, one
  // without (which would otherwise go to its interpreter), a program.
  struct Case {
    const char* name;
    const char* setup;  // copies the file onto the mount $M
  };
  const Case cases[] = {
      {"run.sh", "cp \"$S/rec.sh\" \"$M/run.sh\" && chmod 755 \"$M/run.sh\""},
      {"read.sh", "cp \"$S/rec.sh\" \"$M/read.sh\" && chmod 644 \"$M/read.sh\""},
      {"true", "cp /bin/true \"$M/true\""},
  };
  MenuFolder f("noexec-scripts");
  f.Write("logo.bmp", SolidBmp(200, 200));
  f.Write("rec.sh", RecorderScript(), 0755);
  const std::string mount = WorkFolder() + "/noexec-scripts";
  RemoveTree(mount);
  MakeFolders(mount);
  std::vector<lumo::MenuButton> buttons;
  std::string setup;
  for (const Case& c : cases) {
    buttons.push_back({std::string("&") + c.name, mount + "/" + c.name});
    setup += std::string(" && ") + c.setup;
  }
  WriteMenu(f, "lumoplay.ini", Menu(buttons));
  const std::string record = WorkFolder() + "/noexec-record.txt";
  unlink(record.c_str());
  App app;
  if (!StartInMountNamespace(app,
                             "S=" + Quoted(f.path) + "; M=" + Quoted(mount) +
                                 "; mount -t tmpfs -o noexec,size=8m lumo \"$M\"" + setup +
                                 " && exec " + Quoted(f.player),
                             {"LUMO_RECORD=" + record}))
    GTEST_SKIP() << "no mount namespace here";
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    ClickButton(r.VisibleButtons()[i]);
    ASSERT_TRUE(app.WaitReport([](const Report& now) { return !BoxOf(now).kind.empty(); }, &r));
    EXPECT_EQ(BoxOf(r).Get("text"),
              "LUMOmenu could not open the file:\r\n" + mount + "/" + cases[i].name);
    EXPECT_EQ(BoxOf(r).Get("type"), "error");
    const ReportLine ok = r.First("box_button");
    ClickAt(ok.Int("x") + ok.Int("width") / 2, ok.Int("y") + ok.Int("height") / 2);
    ASSERT_TRUE(app.WaitReport([](const Report& now) { return BoxOf(now).kind.empty(); }, &r));
  }
  // Nothing ran: the recorder wrote no line.
  EXPECT_TRUE(ReadRecords(record).empty());
}

TEST(PlayerMediaTest, AFileInAFolderThatCannotBeSearchedCannotBeOpenedRatherThanFound) {
  MenuFolder f("locked-folder");
  f.Write("logo.bmp", SolidBmp(200, 100));
  f.Write("locked/a.txt", "a");
  WriteMenu(f, "lumoplay.ini", Menu({{"&Open", "%locked\\a.txt"}}));
  ASSERT_EQ(chmod(f.At("locked").c_str(), 0), 0);
  // The superuser searches every folder: the player runs as nobody then,
  // with a report folder it may write.
  const std::string reports = f.At("reports");
  MakeFolders(reports);
  chmod(reports.c_str(), 0777);
  App app;
  const bool root = getuid() == 0;
  const bool started =
      root ? app.Start("/usr/bin/setpriv",
                       {"--reuid=65534", "--regid=65534", "--clear-groups", f.player}, {}, reports)
           : app.Start(f.player, {}, {}, reports);
  if (!started && root) GTEST_SKIP() << "cannot run the player as nobody here";
  ASSERT_TRUE(started);
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  ClickButton(r.VisibleButtons()[0]);
  ASSERT_TRUE(app.WaitReport([](const Report& now) { return !BoxOf(now).kind.empty(); }, &r));
  EXPECT_EQ(BoxOf(r).Get("text"),
            "LUMOmenu could not open the file:\r\n" + f.path + "/locked/a.txt");
  EXPECT_EQ(BoxOf(r).Get("type"), "error");
  chmod(f.At("locked").c_str(), 0755);
}

TEST(PlayerMediaTest, AtDesktopScaleTwoEverythingIsTwiceAsLargeAndThePictureSmooth) {
  MenuFolder f("scale2");
  // Vertical stripes one pixel wide: copied pixels would stay two colours.
  // Red at the top right and blue below, so that a flip or a mirror shows.
  f.Write("logo.bmp", e2e::Bmp24(200, 100, [](int x, int y) {
            if (y >= 75) return 0x2040E0u;
            if (x >= 180) return 0xE02020u;
            return x % 2 ? 0xFFFFFFu : 0x000000u;
          }));
  WriteMenu(f, "lumoplay.ini", Menu({{"&One", ""}, {"&Two", ""}}));
  App app;
  ASSERT_TRUE(app.Start(f.player, {}, {"GDK_SCALE=2"}));
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  EXPECT_EQ(r.First("window").Int("scale"), 2);
  const Geometry g = WindowGeometry(r.First("window").Get("xid"));
  // 202 x 102 of the window's pixels, each two device pixels wide, placed
  // on a screen of 512 x 384 such pixels.
  EXPECT_EQ(g.width, 2 * 202);
  EXPECT_EQ(g.height, 2 * 102);
  EXPECT_EQ(g.x, 2 * ((512 - 202) / 2));
  EXPECT_EQ(RectOf(r.ButtonLine(1)), (Rect{30, 70, 100, 25}));
  // On the screen beside the buttons: greys between the stripes, never
  // the pure black and white that copied pixels would show.
  const std::string crop =
      "40x40+" + std::to_string(g.x + 2 * 150) + "+" + std::to_string(g.y + 2 * 10);
  const std::string range =
      RunCommand("import -window root -crop " + crop +
                 " -format '%[fx:round(255*minima.r)] %[fx:round(255*maxima.r)]' info:");
  int darkest = -1;
  int lightest = -1;
  ASSERT_EQ(std::sscanf(range.c_str(), "%d %d", &darkest, &lightest), 2) << range;
  EXPECT_GT(darkest, 0);
  EXPECT_LT(lightest, 255);
  EXPECT_LT(darkest, lightest);
  // Upright and unmirrored: red at the top right, blue at the bottom (inside
  // the window's border, beside the buttons).
  ScreenArea red, blue;
  ASSERT_TRUE(ReadScreen(g.x + 2 * (1 + 190), g.y + 2 * (1 + 20), 1, 1, &red));
  ASSERT_TRUE(ReadScreen(g.x + 2 * (1 + 160), g.y + 2 * (1 + 90), 1, 1, &blue));
  EXPECT_EQ(0xE02020u, red.At(0, 0));
  EXPECT_EQ(0x2040E0u, blue.At(0, 0));
}

}  // namespace
}  // namespace gtk_e2e

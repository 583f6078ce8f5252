// lumoplay and lumoedit installed as the .deb installs them, on the author's
// own folders: the programs in a read-only "usr/bin" (a bind mount in a
// mount namespace of the test's own), the guide in
// "usr/share/doc/lumomenu", each started with the command its desktop entry
// gives (packaging/linux/*.desktop, "%f" expanded as a desktop expands it).
// Nothing of a menu lies beside the programs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

constexpr int kWaitMs = 60000;

// The installed tree, made once per test program.
struct Installed {
  std::string root, bin, doc;
};

const Installed& Install() {
  static const Installed tree = [] {
    Installed t;
    t.root = WorkFolder() + "/install";
    t.bin = t.root + "/usr/bin";
    t.doc = t.root + "/usr/share/doc/lumomenu";
    RemoveTree(t.root);
    MakeFolders(t.bin);
    MakeFolders(t.doc);
    std::string bytes;
    ReadFile(PlayerPath(), &bytes);
    WriteFile(t.bin + "/lumoplay", bytes, 0755);
    ReadFile(EditorPath(), &bytes);
    WriteFile(t.bin + "/lumoedit", bytes, 0755);
    ReadFile(std::string(LUMO_SOURCE_DIR) + "/packaging/lumoread.txt", &bytes);
    WriteFile(t.doc + "/lumoread.txt", bytes);
    return t;
  }();
  return tree;
}

// The command of a desktop entry with "%f" expanded: the file as one
// argument, or nothing when there is none ("%%" is one "%").
std::vector<std::string> EntryCommand(const std::string& entry, const std::string& file) {
  std::string text;
  ReadFile(std::string(LUMO_SOURCE_DIR) + "/packaging/linux/" + entry, &text);
  std::istringstream lines(text);
  std::string line;
  std::vector<std::string> words;
  while (std::getline(lines, line)) {
    if (line.rfind("Exec=", 0) != 0) continue;
    std::istringstream exec(line.substr(5));
    std::string word;
    while (exec >> word) {
      if (word == "%f") {
        if (!file.empty()) words.push_back(file);
      } else if (word == "%%") {
        words.push_back("%");
      } else {
        words.push_back(word);
      }
    }
  }
  return words;
}

// Starts the entry's command from `working_folder` with the installed
// "usr/bin" first on PATH and mounted read-only, as a package's is for a
// user; false when this machine gives no mount namespace.
bool StartEntry(App& app, const std::string& entry, const std::string& file,
                const std::string& working_folder, std::vector<std::string> env = {}) {
  const Installed& t = Install();
  const char* how = getuid() == 0 ? "--mount" : "--mount --map-root-user";
  int status = -1;
  RunCommand(std::string("unshare ") + how + " --propagation private true", &status);
  if (status != 0) return false;
  std::string script = "mount --bind " + Quoted(t.bin) + " " + Quoted(t.bin) +
                       " && mount -o remount,bind,ro " + Quoted(t.bin) + " && cd " +
                       Quoted(working_folder) + " && exec";
  for (const std::string& word : EntryCommand(entry, file)) script += " " + Quoted(word);
  std::vector<std::string> args;
  args.push_back(getuid() == 0 ? "--mount" : "--map-root-user");
  if (getuid() != 0) args.push_back("--mount");
  args.insert(args.end(), {"--propagation", "private", "sh", "-c", script});
  env.push_back("PATH=" + t.bin + ":/usr/bin:/bin");
  return app.Start("/usr/bin/unshare", args, env, WorkFolder());
}

// Ends the program and waits until the X server has taken its windows
// away, so that the next program's window is the one real input meets.
void EndAndWaitGone(App& app, const Report& last) {
  app.Kill();
  std::vector<std::string> xids;
  for (const char* kind : {"window", "panel", "preview"})
    if (!last.First(kind).Get("xid").empty()) xids.push_back(last.First(kind).Get("xid"));
  EXPECT_TRUE(WaitFor(
      [&xids] {
        for (const std::string& xid : xids) {
          int status = 0;
          RunCommand("xwininfo -id " + xid + " >/dev/null 2>&1", &status);
          if (status == 0) return false;
        }
        return true;
      },
      kWaitMs));
}

// The window shown with `count` buttons laid out on the screen, the first
// captioned `first` (any caption when empty).
bool ShownWith(const Report& r, std::size_t count, const std::string& first = "") {
  const auto buttons = r.VisibleButtons();
  return r.First("window").Int("visible") == 1 && r.First("window").Int("width") > 0 &&
         buttons.size() == count && buttons[0].Int("root_x") != 0 &&
         (first.empty() || buttons[0].Get("caption") == first);
}

// A folder of the author's, without any program in it: two menus on an
// asymmetric picture, a sound, and a link to a recorder script.
MenuFolder AuthorsFolder(const std::string& name) {
  MenuFolder f(name, false);
  f.Write("logo.bmp", SolidBmp(400, 300));
  f.Write("Übersicht.bmp", SolidBmp(320, 200, 0xA06030));
  lumo::MenuDefinition start = Menu({{"&Programm", "%tools\\rec.sh"}, {"&Mehr", "lumo2.ini"}});
  WriteMenu(f, "lumoplay.ini", start);
  lumo::MenuDefinition second = Menu({{"&Zurück", "lumoplay.ini"}}, "Übersicht.bmp");
  second.position_code = 1;
  WriteMenu(f, "lumo2.ini", second);
  f.Write("tools/rec.sh", RecorderScript(), 0755);
  return f;
}

TEST(InstalledTest, ThePlayersEntryPlaysTheFolderOrTheMenuFileItIsGiven) {
  MenuFolder f = AuthorsFolder("Meine Menüs");
  const std::string parent = f.path.substr(0, f.path.find_last_of('/'));
  struct Case {
    const char* name;
    std::string file;
    std::string working_folder;
    int width, height;  // the window, by the menu's picture
    const char* first_caption;
    std::size_t buttons;
  };
  const Case cases[] = {
      {"the folder", f.path, WorkFolder(), 402, 302, "&Programm", 2},
      {"the folder with its slash", f.path + "/", WorkFolder(), 402, 302, "&Programm", 2},
      {"a relative folder", "Meine Menüs", parent, 402, 302, "&Programm", 2},
      {"a menu file", f.At("lumo2.ini"), WorkFolder(), 322, 202, "&Zurück", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    App app;
    if (!StartEntry(app, "lumoplay.desktop", c.file, c.working_folder))
      GTEST_SKIP() << "no mount namespace here";
    Report r;
    ASSERT_TRUE(
        app.WaitReport([&c](const Report& now) { return ShownWith(now, c.buttons); }, &r, kWaitMs));
    EXPECT_TRUE(r.All("box").empty()) << r.First("box").Get("text");
    const Geometry g = WindowGeometry(r.First("window").Get("xid"));
    EXPECT_EQ(g.width, c.width);
    EXPECT_EQ(g.height, c.height);
    EXPECT_EQ(r.ButtonLine(0).Get("caption"), c.first_caption);
    EndAndWaitGone(app, r);
  }
}

// The folder given stands for the program's own: a chained menu, its
// picture and a "%" link are the folder's.
TEST(InstalledTest, ChainedMenusAndLinksAreTheFolders) {
  MenuFolder f = AuthorsFolder("chained");
  const std::string record = WorkFolder() + "/chained-record.txt";
  RemoveTree(record);
  App app;
  if (!StartEntry(app, "lumoplay.desktop", f.path, WorkFolder()))
    GTEST_SKIP() << "no mount namespace here";
  Report r;
  ASSERT_TRUE(app.WaitReport([](const Report& now) { return ShownWith(now, 2); }, &r, kWaitMs));
  ClickButton(r.ButtonLine(1));
  ASSERT_TRUE(
      app.WaitReport([](const Report& now) { return ShownWith(now, 1, "&Zurück"); }, &r, kWaitMs))
      << r.VisibleButtons().size() << " " << r.First("box").Get("text") << " "
      << r.ButtonLine(0).Get("caption") << " " << r.ButtonLine(0).Int("root_x");
  const Geometry g = WindowGeometry(r.First("window").Get("xid"));
  EXPECT_EQ(g.width, 322);
  EXPECT_EQ(g.x, 0);  // the chained menu's own position code
  ClickButton(r.ButtonLine(0));
  ASSERT_TRUE(app.WaitReport([](const Report& now) { return ShownWith(now, 2); }, &r, kWaitMs));
  EndAndWaitGone(app, r);

  // The program of the "%" link starts in its folder below the menu's.
  App again;
  ASSERT_TRUE(
      StartEntry(again, "lumoplay.desktop", f.path, WorkFolder(), {"LUMO_RECORD=" + record}));
  ASSERT_TRUE(again.WaitReport([](const Report& now) { return ShownWith(now, 2); }, &r, kWaitMs));
  ClickButton(r.ButtonLine(0));
  std::vector<Record> records;
  ASSERT_TRUE(WaitRecords(record, 1, &records));
  EXPECT_EQ(records[0].folder, f.At("tools"));
  EndAndWaitGone(again, r);
}

// "LUMOmenu Programmer" from the applications menu gets no file; from a
// file manager, the menu file or the folder.
TEST(InstalledTest, TheDesignersEntryEditsTheMenuInItsOwnFolder) {
  MenuFolder f = AuthorsFolder("designed");
  // Line 6 as no designer writes it: WRITE gives "40".
  std::string menu;
  ReadFile(f.At("lumoplay.ini"), &menu);
  const std::size_t top = menu.find("\r\n40\r\n");
  ASSERT_NE(top, std::string::npos);
  menu.replace(top, 6, "\r\n40.0\r\n");
  f.Write("lumoplay.ini", menu);
  const std::string flag = ConfigHome() + "/lumomenu/LUMOedit.ini";
  RemoveTree(ConfigHome() + "/lumomenu");
  RemoveTree(WorkFolder() + "/LUMOedit.ini");

  struct Case {
    const char* name;
    std::string file, working_folder, written;
    const char* name_box;
    int picture_width;
  };
  const Case cases[] = {
      {"the menu file", f.At("lumoplay.ini"), WorkFolder(), f.At("lumoplay.ini"), "lumoplay.ini",
       400},
      {"a chained menu file", f.At("lumo2.ini"), WorkFolder(), f.At("lumo2.ini"), "lumo2.ini", 320},
      {"the folder", f.path, WorkFolder(), f.At("lumoplay.ini"), "lumoplay.ini", 400},
      {"no file: the current folder", "", f.path, f.At("lumoplay.ini"), "lumoplay.ini", 400},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignerApp d;
    if (!StartEntry(d.app, "lumoedit.desktop", c.file, c.working_folder))
      GTEST_SKIP() << "no mount namespace here";
    Report r;
    if (first) {
      // The first use: the notice, and the flag in the user's settings
      // folder, since the program's own takes no file.
      ASSERT_TRUE(d.WaitBox(&r, "Please Note"));
      ASSERT_TRUE(d.Answer(r, kOk));
      ASSERT_TRUE(WaitFor([&] { return access(flag.c_str(), F_OK) == 0; }, kWaitMs));
      EXPECT_NE(access((c.working_folder + "/LUMOedit.ini").c_str(), F_OK), 0);
      // The information frame lies over WRITE until it is read.
      ASSERT_TRUE(d.WaitReady(&r));
      ClickMiddle(ControlLine(r, lumo::PanelControl::kDoneReadingButton));
      ASSERT_TRUE(d.WaitReport(
          [](const Report& now) {
            return ControlLine(now, lumo::PanelControl::kInformationFrame).Int("visible") == 0;
          },
          &r));
      first = false;
    }
    ASSERT_TRUE(d.WaitReady(&r));
    EXPECT_TRUE(r.All("box").empty());
    EXPECT_EQ(r.First("client").Int("placeholder"), 0);
    EXPECT_EQ(r.First("client").Int("picture_width"), c.picture_width);
    EXPECT_EQ(ControlLine(r, lumo::PanelControl::kMenuNameBox).Get("text"), c.name_box);

    unlink(c.written.c_str());
    ClickMiddle(ControlLine(r, lumo::PanelControl::kWriteButton));
    ASSERT_TRUE(WaitFor([&] { return access(c.written.c_str(), F_OK) == 0; }, kWaitMs));
    std::string written;
    ASSERT_TRUE(WaitFor(
        [&] {
          return ReadFile(c.written, &written) && written.find("\r\n\r\n\r\n") != std::string::npos;
        },
        kWaitMs));
    if (c.written == f.At("lumoplay.ini")) {
      EXPECT_NE(written.find("\r\n40\r\n"), std::string::npos);
      EXPECT_EQ(written.find("40.0"), std::string::npos);
    }
    EndAndWaitGone(d.app, r);
  }
}

// "View Readme File" of an installed designer opens the installed guide.
TEST(InstalledTest, TheInstalledDesignerOpensTheInstalledGuide) {
  const std::string record = WorkFolder() + "/guide-record.txt";
  RegisterRecorderApplication({"text/plain"}, record);
  MenuFolder f = AuthorsFolder("guide");
  WriteFile(ConfigHome() + "/lumomenu/LUMOedit.ini", "flag\r\n");
  DesignerApp d;
  if (!StartEntry(d.app, "lumoedit.desktop", f.path, WorkFolder()))
    GTEST_SKIP() << "no mount namespace here";
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  // The readme button lies in the information frame.
  ClickMiddle(ControlLine(r, lumo::PanelControl::kMoreInfoLink));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        // Shown and laid out (no longer at GTK's 1 x 1 placeholder).
        const ReportLine readme = ControlLine(now, lumo::PanelControl::kReadmeButton);
        return readme.Int("visible") == 1 && readme.Int("width") > 1;
      },
      &r));
  ClickMiddle(ControlLine(r, lumo::PanelControl::kReadmeButton));
  std::vector<Record> records;
  ASSERT_TRUE(WaitRecords(record, 1, &records)) << BoxLine(d.app.Ask()).Get("text");
  EXPECT_NE(records[0].arguments.find(Install().doc + "/lumoread.txt"), std::string::npos)
      << records[0].arguments;
  EndAndWaitGone(d.app, r);
}

}  // namespace
}  // namespace gtk_e2e

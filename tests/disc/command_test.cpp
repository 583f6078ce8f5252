// The built `lumo` as a user runs it: the demo passes, the exit codes and
// streams, and autorun.sh run by the shell in each of its three cases.
#include <sys/wait.h>
#include <unistd.h>

#include "tests/disc/tool_runner.h"

namespace lumo::disc::testing {
namespace {

// The built tool checks the demo folder of the source tree. The summary is compared whole, so even
// one added note in the demo fails the test; a clean run still prints its counts to the output and
// leaves the error stream empty.
TEST(Command, TheDemoPasses) {
  TempFolder temp;
  const Ran ran = Shell(Word(Lumo()) + " check " + Word(LUMO_SOURCE_DIR "/demo"), temp.path());
  EXPECT_EQ(0, ran.exit_code) << ran.err;
  EXPECT_EQ("0 errors, 0 warnings, 0 notes\n", ran.out);
  EXPECT_EQ("", ran.err);
}

TEST(Command, ExitCodesAndStreams) {
  MediumFixture fixture;
  fixture.WriteMenu("lumo2.ini", BaseMenu());
  MenuDefinition broken = BaseMenu();
  // Menu lumo2.ini is written but lumo3.ini is not, so this link gives the check its one intended
  // error: exit code 1, and the "menu-missing" entry searched for in the JSON.
  broken.buttons[0].link = "lumo3.ini";
  fixture.WriteMenu("lumoplay.ini", broken);
  const std::string dir = Word(fixture.folder().u8string());
  struct Row {
    std::string args;
    // Whether the stream must hold text; false demands that it stays empty. A finding in a menu is
    // a result, on the output with code 1, while a missing folder or argument is a failed call, on
    // the error stream with code 2.
    int exit_code;
    bool out;
    bool err;
  } rows[] = {
      {"check " + dir, 1, true, false},
      {"check --json " + dir, 1, true, false},
      {"check " + Word((fixture.root() / "none").u8string()), 2, false, true},
      {"check --json " + Word((fixture.root() / "none").u8string()), 2, false, true},
      {"check", 2, false, true},
      {"--help", 0, true, false},
      {"check --help", 0, true, false},
      {"iso --help", 0, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args);
    const Ran ran = Shell(Word(Lumo()) + " " + row.args, fixture.root() / "scratch");
    EXPECT_EQ(row.exit_code, ran.exit_code);
    EXPECT_EQ(row.out, !ran.out.empty()) << ran.out;
    EXPECT_EQ(row.err, !ran.err.empty()) << ran.err;
  }
  const Ran json = Shell(Word(Lumo()) + " check --json " + dir, fixture.root() / "scratch");
  // The JSON report is one array closed by a newline, so its first character and its last two are
  // fixed whatever stands between them.
  EXPECT_EQ('[', json.out.front());
  EXPECT_EQ("]\n", json.out.substr(json.out.size() - 2));
  EXPECT_NE(std::string::npos, json.out.find("\"code\": \"menu-missing\""));
}

// A folder in three languages as the user runs the check on it: the
// translations' problems at their own files, each language's chain.
TEST(Command, TheCheckReadsEveryLanguage) {
  MediumFixture fixture;
  MenuDefinition start = BaseMenu();
  // The plain menu and the German one both lead to lumo2.ini, which has no German form: hence the
  // note for de. The Greek menu leads to lumo3.ini instead, so the note doesn't name el.
  start.buttons[0].link = "lumo2.ini";
  fixture.WriteMenu("lumoplay.ini", start);
  fixture.WriteMenu("lumo2.ini", BaseMenu());
  MenuDefinition german = start;
  // Three buttons against the plain menu's two bring the warning, and docs/hilfe.txt is never
  // written, which brings the error.
  german.buttons = {{"&Weiter", "lumo2.ini"}, {"&Hilfe", "%docs\\hilfe.txt"}, {"&Beenden", ""}};
  fixture.WriteMenu("lumoplay-de.ini", german);
  MenuDefinition greek = start;
  greek.buttons = {{"&Επόμενο", "lumo3.ini"}, {"Έ&ξοδος", ""}};
  fixture.WriteMenu("lumoplay-el.ini", greek);
  // This copy of the start menu must add nothing: the expected report has no line for it and no
  // language "old".
  fixture.WriteMenu("lumoplay-old.ini", start);
  const std::string dir = Word(fixture.folder().u8string());
  const Ran ran = Shell(Word(Lumo()) + " check " + dir, fixture.root() / "scratch");
  EXPECT_EQ(1, ran.exit_code) << ran.err;
  // Comparing the whole text also fixes the order of the findings: by file, then by rising line
  // within lumoplay-de.ini.
  EXPECT_EQ(
      "lumo2.ini:0: note: no translation for de, which the start menu has: its users see this "
      "menu (the player finds no \"lumo2-de.ini\") [translation-missing]\n"
      "lumoplay-de.ini:15: error: link \"%docs\\hilfe.txt\" names docs/hilfe.txt in the player's "
      "folder, which does not exist: the player says \"LUMOmenu cannot find the specified "
      "file\" [link-missing]\n"
      "lumoplay-de.ini:16: warning: this translation has 3 buttons, its plain menu "
      "\"lumoplay.ini\" 2 buttons [translation-differs]\n"
      "lumoplay-el.ini:13: error: chained menu \"lumo3.ini\" does not exist in the player's "
      "folder: the player stops with \"That INI File does not exist...\" and the whole menu "
      "closes [menu-missing]\n"
      "2 errors, 1 warnings, 1 notes\n",
      ran.out);
}

// A stub program that writes its name and arguments, then its current
// folder, to `log`.
void Stub(const fs::path& path, const fs::path& log) {
  // The log is appended to, so a test must remove it between runs to see one start alone. Without
  // arguments the first line still ends in the space before $*, as in "lumoplay ". The stub itself
  // needs basename on the PATH.
  WriteFile(path, "#!/bin/sh\n{ echo \"$(basename \"$0\") $*\"; pwd; } >> " + Word(log.u8string()) +
                      "\n");
  // Without the execute right the shell would not start the stub.
  fs::permissions(path, fs::perms::owner_all);
}

// Text without a newline comes back whole, since find then gives npos.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST(Command, AutorunShStartsTheBestPlayerThere) {
  TempFolder temp;
  // The spaces in both folder names make the script prove its quoting too.
  const fs::path root = temp.path() / "My Disc";
  const fs::path folder = root / "the menu";
  const fs::path bin = temp.path() / "bin";
  const fs::path log = temp.path() / "log.txt";
  WriteFile(folder / "LUMOplay.exe", "MZ");
  ASSERT_EQ(0, Shell(Word(Lumo()) + " autorun " + Word(root.u8string()), temp.path()).exit_code);
  // Only the stubs and the few tools the script needs are on the PATH.
  fs::create_directories(bin);
  // The PATH is replaced, not extended, so a Wine or file manager installed on the machine can't
  // be picked up in place of a stub.
  for (const char* tool : {"dirname", "basename"})
    fs::create_symlink(fs::path("/usr/bin") / tool, bin / tool);
  Stub(bin / "xdg-open", log);
  const std::string run =
      "PATH=" + Word(bin.u8string()) + " /bin/sh " + Word((root / "autorun.sh").u8string());

  // No Linux player and no Wine: the folder in the file manager.
  ASSERT_EQ(0, Shell(run, temp.path()).exit_code);
  EXPECT_EQ("xdg-open " + folder.u8string(), FirstLine(ReadFile(log)));
  fs::remove(log);
  // Wine: the Windows player, in its folder.
  Stub(bin / "wine", log);
  ASSERT_EQ(0, Shell(run, temp.path()).exit_code);
  // The second line shows that the script entered the menu's folder first, which the relative
  // ./LUMOplay.exe depends on.
  EXPECT_EQ("wine ./LUMOplay.exe\n" + folder.u8string() + "\n", ReadFile(log));
  fs::remove(log);
  // A Linux player that cannot run is passed over; one that can is started.
  WriteFile(folder / "lumoplay", "#!/bin/sh\n");
  ASSERT_EQ(0, Shell(run, temp.path()).exit_code);
  EXPECT_EQ("wine ./LUMOplay.exe\n" + folder.u8string() + "\n", ReadFile(log));
  fs::remove(log);
  Stub(folder / "lumoplay", log);
  ASSERT_EQ(0, Shell(run, temp.path()).exit_code);
  // The wine and xdg-open stubs are still there, so this also shows that the Linux player goes
  // first.
  EXPECT_EQ("lumoplay \n" + folder.u8string() + "\n", ReadFile(log));
}

TEST(Command, AFolderThatCannotBeReadIsNotCalledMissing) {
  MediumFixture fixture;
  MenuDefinition menu = BaseMenu();
  menu.buttons[0].link = "%locked\\a.txt";
  menu.buttons[1].link = "lumo\\locked\\lumo2.ini";
  fixture.WriteMenu("lumoplay.ini", menu);
  WriteFile(fixture.folder() / "locked" / "a.txt", "a");
  WriteFile(fixture.folder() / "lumo" / "locked" / "lumo2.ini", MenuFileText(BaseMenu()));
  // Locked only after the files inside are written. Both targets exist, but with no rights on
  // their folders the check can't see them.
  fs::permissions(fixture.folder() / "locked", fs::perms::none);
  fs::permissions(fixture.folder() / "lumo" / "locked", fs::perms::none);
  // The superuser reads every folder: the check runs as nobody then.
  const std::string as =
      geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  if (!as.empty() && !HaveProgram("setpriv")) GTEST_SKIP() << "no setpriv to run as nobody";
  // The copy stands beside the fixture's root, not in it: a root "x" gives "x-lumo". The other
  // user can then run it even where the build folder is closed to them.
  const fs::path lumo =
      fixture.root().parent_path() / (fixture.root().filename().u8string() + "-lumo");
  fs::copy_file(Lumo(), lumo, fs::copy_options::overwrite_existing);
  const Ran ran = Shell(as + Word(lumo.u8string()) + " check " + Word(fixture.folder().u8string()),
                        fixture.root() / "scratch");
  // The rights come back before the results are compared, so the folders can be emptied and
  // removed again.
  fs::permissions(fixture.folder() / "locked", fs::perms::owner_all);
  fs::permissions(fixture.folder() / "lumo" / "locked", fs::perms::owner_all);
  fs::remove(lumo);
  EXPECT_EQ(1, ran.exit_code) << ran.err;
  // Both messages say that the folder can't be read, but the codes differ: a plain link is
  // link-unreadable, a chained menu stays menu-missing because the player stops there all the
  // same.
  EXPECT_EQ(
      "lumoplay.ini:13: error: link \"%locked\\a.txt\" lies in \"locked\" in the player's folder, "
      "which cannot be read: the player says \"LUMOmenu could not open the file\" "
      "[link-unreadable]\n"
      "lumoplay.ini:15: error: chained menu \"lumo\\locked\\lumo2.ini\" lies in \"lumo/locked\" in "
      "the player's folder, which cannot be read: the player stops with \"That INI File does "
      "not exist...\" and the whole menu closes [menu-missing]\n"
      "2 errors, 0 warnings, 0 notes\n",
      ran.out);
}

TEST(Command, AutorunShRunsNoPartOfANameAsACommand) {
  TempFolder temp;
  const fs::path root = temp.path() / "disc $(touch INJECTED1)";
  // Each probe has its own digit, so a file left behind tells which one ran. The apostrophe would
  // end a single-quoted string early and expose the commands after it.
  const std::string name = "m $(touch INJECTED2) `touch INJECTED3` it's; touch INJECTED4 &&";
  const fs::path folder = root / name;
  const fs::path bin = temp.path() / "bin";
  const fs::path log = temp.path() / "log.txt";
  WriteFile(folder / "LUMOplay.exe", "MZ");
  const Ran wrote = Shell(
      Word(Lumo()) + " autorun " + Word(root.u8string()) + " --label " + Word("$(touch INJECTED5)"),
      temp.path());
  ASSERT_EQ(0, wrote.exit_code) << wrote.err;
  fs::create_directories(bin);
  // Here touch must be on the PATH; without it a command that did run would leave no file and the
  // test would pass for nothing.
  for (const char* tool : {"dirname", "basename", "touch"})
    fs::create_symlink(fs::path("/usr/bin") / tool, bin / tool);
  Stub(bin / "wine", log);
  const Ran ran =
      Shell("PATH=" + Word(bin.u8string()) + " /bin/sh " + Word((root / "autorun.sh").u8string()),
            temp.path());
  ASSERT_EQ(0, ran.exit_code) << ran.err;
  // The folder's name must also arrive unchanged, not merely unexecuted.
  EXPECT_EQ("wine ./LUMOplay.exe\n" + folder.u8string() + "\n", ReadFile(log));
  // None of the files a "touch" would have made, anywhere.
  for (const auto& entry : fs::recursive_directory_iterator(temp.path())) {
    const std::string file = entry.path().filename().u8string();
    // Nine characters are the eight of INJECTED and one digit; rfind from position 0 tests the
    // start of the name.
    EXPECT_FALSE(file.size() == 9 && file.rfind("INJECTED", 0) == 0) << entry.path();
  }
}

}  // namespace
}  // namespace lumo::disc::testing

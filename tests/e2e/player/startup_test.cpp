// How the real player starts, or refuses to.
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

// The player's windows of a process (hidden ones too).
bool HasMenuWindow(DWORD pid) {
  // The match is by window class, so a message box of the same process does not count here.
  return !e2e::TopWindows(pid, kWindowClass).empty();
}

}  // namespace

E2E_CASE(slash_r_shows_nothing_and_ends) {
  NeedPlayer();
  MenuFolder f("slash_r");
  // A complete menu and bitmap are in place, so the silent end cannot come from a refusal over a
  // missing file.
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.WriteMenu("lumoplay.ini", Menu({{"&A", ""}}));
  e2e::Process proc;
  REQUIRE(proc.Start(f.exe, "/R", f.path));
  // Starts at a value other than 0, so an exit code that is never filled in fails the check below.
  DWORD code = 99;
  CHECK(proc.WaitExit(e2e::kDefaultTimeoutMs, &code));
  CHECK_EQ(0u, code);
  CHECK(!HasMenuWindow(proc.pid()));
}

E2E_CASE(second_instance_ends_silently) {
  NeedPlayer();
  MenuFolder f("second");
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.WriteMenu("lumoplay.ini", Menu({{"&A", ""}}));
  RunningPlayer first;
  // Returns once the first window is visible, so the second player starts while the first is
  // certainly up.
  REQUIRE(first.Start(f));
  e2e::Process second;
  // Started as a bare process, because RunningPlayer::Start would wait for a window that must not
  // appear.
  REQUIRE(second.Start(f.exe, "", f.path));
  CHECK(second.WaitExit());
  CHECK(!HasMenuWindow(second.pid()));
  CHECK(e2e::FindMessageBox(second.pid()) == nullptr);
  CHECK(first.process.Running());
  CHECK(first.Close());
}

// Start-up refusals with a message: the text, the icon, the title.
E2E_CASE(refusals_show_their_message_and_end) {
  NeedPlayer();
  // The same place as R:\player_startup_root.exe, the path the first row starts.
  const std::string root_exe = e2e::Join(e2e::Paths().rdrive, "player_startup_root.exe");
  REQUIRE(e2e::CopyTo(e2e::Paths().player, root_exe));
  MenuFolder no_menu("no_menu");
  MenuFolder no_bitmap("no_bitmap");
  // The menu names gone.bmp, which is never written to the folder.
  no_bitmap.WriteMenu("lumoplay.ini", Menu({{"&A", ""}}, "gone.bmp"));
  // A menu of 1 GB, a hole after its lines: it costs no disk.
  MenuFolder huge_menu("huge_menu");
  huge_menu.Write("logo.bmp", SolidBmp(300, 200));
  huge_menu.WriteMenu("lumoplay.ini", Menu({{"&A", ""}}));
  {
    // OPEN_EXISTING keeps the menu lines just written, so the menu must be written first. Share
    // mode 0 shuts out other opens until CloseHandle, which therefore comes before the player
    // starts.
    HANDLE file = CreateFileA(huge_menu.At("lumoplay.ini").c_str(), GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    REQUIRE(file != INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    size.QuadPart = 1024ll * 1024 * 1024;
    // SetEndOfFile puts the end at the current position, so the pointer has to move to
    // 1,073,741,824 first.
    CHECK(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);
  }
  struct Row {
    std::string name, exe, text, title;
    e2e::BoxIcon icon;
  };
  const Row rows[] = {
      {"root folder", "R:\\player_startup_root.exe",
       "This Software is not designed to run from the Root Directory\r"
       "Please place the program and its files in a subdirectory and try again",
       "Current Directory Sensed as: R:\\", e2e::BoxIcon::Stop},
      {"no lumoplay.ini", no_menu.exe,
       "Initialisation File \"lumoplay.ini\" is missing, Exiting...", "LUMOplay",
       e2e::BoxIcon::None},
      {"no bitmap", no_bitmap.exe,
       "Logo Image \"" + no_bitmap.At("gone.bmp") + "\" is missing, Exiting...", "LUMOplay",
       e2e::BoxIcon::None},
      {"menu file too large", huge_menu.exe,
       "Initialisation File \"lumoplay.ini\" is too large to read, Exiting...", "LUMOplay",
       e2e::BoxIcon::None},
  };
  for (const Row& row : rows) {
    e2e::Scope s(row.name);
    e2e::Process proc;
    REQUIRE(proc.Start(row.exe, "", e2e::FolderOf(row.exe)));
    // BoxIcon::None is a result of its own, distinct from the Unknown that ReadBox waits out, so
    // rows without an icon are compared exactly too.
    const e2e::MessageBoxInfo box = WaitBox(proc.pid());
    CHECK_EQ(row.text, box.text);
    CHECK_EQ(row.title, box.title);
    CHECK_EQ(row.icon, box.icon);
    // The player ends only after its box is answered, so this comes before WaitExit.
    CHECK(e2e::AnswerMessageBox(box.hwnd, IDOK));
    CHECK(proc.WaitExit());
  }
}

// A link that begins with a backslash is taken on the drive of the player's
// folder: R:\player_startup\menu\LUMOplay.exe runs \player_startup\tools\rec.exe
// as R:\player_startup\tools\rec.exe, in that folder.
E2E_CASE(backslash_link_is_taken_on_the_program_drive) {
  NeedPlayer();
  const std::string base = e2e::Join(e2e::Paths().rdrive, "player_startup");
  // Also clears an earlier run's records.txt, whose old entry would satisfy WaitRecords before the
  // click does anything.
  e2e::RemoveTree(base);
  REQUIRE(e2e::MakeFolders(e2e::Join(base, "tools")));
  REQUIRE(e2e::CopyTo(e2e::Paths().recorder, e2e::Join(base, "tools\\rec.exe")));
  const std::string records = e2e::Join(base, "records.txt");
  // A child process gets its environment when it is created, so this is set before the player
  // starts; the recorder then inherits it through the player.
  SetEnvironmentVariableA("LUMO_RECORD", records.c_str());
  REQUIRE(e2e::MakeFolders(e2e::Join(base, "menu")));
  const std::string exe = "R:\\player_startup\\menu\\LUMOplay.exe";
  REQUIRE(e2e::CopyTo(e2e::Paths().player, exe));
  REQUIRE(e2e::WriteText("R:\\player_startup\\menu\\logo.bmp", SolidBmp(300, 200)));
  REQUIRE(
      e2e::WriteText("R:\\player_startup\\menu\\lumoplay.ini",
                     lumo::WriteMenuText(Menu({{"&Tool", "\\player_startup\\tools\\rec.exe"}}))));
  RunningPlayer p;
  REQUIRE(p.process.Start(exe, "", "R:\\player_startup\\menu"));
  p.window = e2e::WaitTopWindow(p.process.pid(), kWindowClass);
  REQUIRE(p.window != nullptr);
  e2e::Click(ButtonsOf(p.window)[0]);
  std::vector<e2e::Record> r;
  REQUIRE(e2e::WaitRecords(records, 1, &r));
  CHECK(r[0].command_line.find("R:\\player_startup\\tools\\rec.exe") != std::string::npos);
  // The recorder runs in its own folder, not in R:\player_startup\menu, where the player was
  // started.
  CHECK_EQ(std::string("R:\\player_startup\\tools"), r[0].folder);
  CHECK(p.Close());
}

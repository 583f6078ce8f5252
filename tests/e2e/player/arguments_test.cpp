// LUMOplay.exe given a folder or a menu file on its command line, from a
// folder of its own that holds no menu: the menu named, with that folder for
// its picture, its chained menus, its links and the drive of "\" links.
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

constexpr int kWaitMs = 60000;

// One argument quoted so that the system gives it back whole (a trailing
// backslash doubled before the closing quote).
std::string Quoted(const std::string& s) {
  std::size_t trailing = 0;
  while (trailing < s.size() && s[s.size() - 1 - trailing] == '\\') ++trailing;
  return "\"" + s + std::string(trailing, '\\') + "\"";
}

// A player in a folder of its own, as an installed copy lies.
std::string InstalledPlayer() {
  const std::string folder = e2e::Join(e2e::Paths().work, "installed");
  e2e::MakeFolders(folder);
  const std::string exe = e2e::Join(folder, "LUMOplay.exe");
  if (!e2e::FileExists(exe)) REQUIRE(e2e::CopyTo(e2e::Paths().player, exe));
  return exe;
}

// The author's folder, no player in it: "&Program" and "&More" on a 400 x 300
// picture, and lumo2.ini with "&Back" on a 320 x 200 one at the top left.
void WriteAuthorsMenus(const std::string& folder, const std::string& program_link) {
  REQUIRE(e2e::MakeFolders(folder));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "logo.bmp"), SolidBmp(400, 300)));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "small.bmp"), SolidBmp(320, 200, 0x3060A0)));
  REQUIRE(e2e::WriteText(
      e2e::Join(folder, "lumoplay.ini"),
      lumo::WriteMenuText(Menu({{"&Program", program_link}, {"&More", "lumo2.ini"}}))));
  lumo::MenuDefinition second = Menu({{"&Back", "lumoplay.ini"}}, "small.bmp");
  second.position_code = 1;
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumo2.ini"), lumo::WriteMenuText(second)));
}

HWND WaitMenu(const e2e::Process& p, std::size_t buttons, const std::string& first) {
  HWND found = nullptr;
  e2e::WaitFor(
      [&] {
        const std::vector<HWND> windows = e2e::TopWindows(p.pid(), kWindowClass);
        found = windows.empty() ? nullptr : windows[0];
        if (found == nullptr) return false;
        const std::vector<HWND> shown = VisibleButtons(found);
        return shown.size() == buttons && e2e::TextOf(shown[0]) == first;
      },
      kWaitMs);
  return found;
}

}  // namespace

E2E_CASE(a_folder_or_a_menu_file_on_the_command_line_is_played) {
  NeedPlayer();
  const std::string exe = InstalledPlayer();
  const std::string menus = e2e::Join(e2e::Paths().work, "my menus");
  WriteAuthorsMenus(menus, "%readme.txt");
  struct Row {
    const char* name;
    std::string args, working_folder;
    int width, height;
    std::size_t buttons;
    const char* first;
  } rows[] = {
      {"a folder", Quoted(menus), "", 402, 302, 2, "&Program"},
      {"a folder with its backslash", Quoted(menus + "\\"), "", 402, 302, 2, "&Program"},
      {"a relative folder", Quoted("my menus"), e2e::Paths().work, 402, 302, 2, "&Program"},
      {"a menu file", Quoted(e2e::Join(menus, "lumo2.ini")), "", 322, 202, 1, "&Back"},
      {"another argument first", "-x " + Quoted(menus), "", 402, 302, 2, "&Program"},
  };
  for (const Row& row : rows) {
    e2e::Scope s(row.name);
    e2e::Process p;
    REQUIRE(p.Start(exe, row.args, row.working_folder));
    HWND w = WaitMenu(p, row.buttons, row.first);
    REQUIRE(w != nullptr);
    CHECK(e2e::FindMessageBox(p.pid()) == nullptr);
    CHECK_EQ(row.width, Width(e2e::WindowRect(w)));
    CHECK_EQ(row.height, Height(e2e::WindowRect(w)));
    CHECK(e2e::IsTopmost(w));
    PostMessageA(w, WM_CLOSE, 0, 0);
    CHECK(p.WaitExit(kWaitMs));
  }
}

// The chained menu is the folder's; a menu file named that is not there is
// named in the message.
E2E_CASE(the_folders_chained_menu_and_a_missing_menu_file) {
  NeedPlayer();
  const std::string exe = InstalledPlayer();
  const std::string menus = e2e::Join(e2e::Paths().work, "chained");
  WriteAuthorsMenus(menus, "");
  {
    e2e::Process p;
    REQUIRE(p.Start(exe, Quoted(menus)));
    HWND w = WaitMenu(p, 2, "&Program");
    REQUIRE(w != nullptr);
    e2e::Click(VisibleButtons(w)[1]);
    REQUIRE(WaitMenu(p, 1, "&Back") != nullptr);
    // The window moves to the new menu's place once its buttons are there.
    e2e::WaitFor([&] { return e2e::WindowRect(w).left == 0 && Width(e2e::WindowRect(w)) == 322; });
    CHECK_EQ(0, e2e::WindowRect(w).left);  // lumo2.ini's own place
    CHECK_EQ(322, Width(e2e::WindowRect(w)));
    e2e::Click(VisibleButtons(w)[0]);
    REQUIRE(WaitMenu(p, 2, "&Program") != nullptr);
    PostMessageA(w, WM_CLOSE, 0, 0);
    CHECK(p.WaitExit(kWaitMs));
  }
  e2e::Process p;
  REQUIRE(p.Start(exe, Quoted(e2e::Join(menus, "lumo9.ini"))));
  const e2e::MessageBoxInfo box = WaitBox(p.pid());
  CHECK_EQ(std::string("Initialisation File \"lumo9.ini\" is missing, Exiting..."), box.text);
  CHECK_EQ(std::string("LUMOplay"), box.title);
  CHECK(e2e::AnswerMessageBox(box.hwnd, IDOK));
  CHECK(p.WaitExit(kWaitMs));
}

// The folder stands for the program's: on R:, its "\" links are R:'s and
// R:\ itself is refused, wherever the program lies.
E2E_CASE(the_folders_drive_and_root) {
  NeedPlayer();
  const std::string exe = InstalledPlayer();
  const std::string base = e2e::Join(e2e::Paths().rdrive, "player_arguments");
  e2e::RemoveTree(base);
  REQUIRE(e2e::MakeFolders(e2e::Join(base, "tools")));
  REQUIRE(e2e::CopyTo(e2e::Paths().recorder, e2e::Join(base, "tools\\rec.exe")));
  const std::string records = e2e::Join(base, "records.txt");
  SetEnvironmentVariableA("LUMO_RECORD", records.c_str());
  WriteAuthorsMenus(e2e::Join(base, "menu"), "\\player_arguments\\tools\\rec.exe");
  {
    e2e::Process p;
    REQUIRE(p.Start(exe, Quoted("R:\\player_arguments\\menu")));
    HWND w = WaitMenu(p, 2, "&Program");
    REQUIRE(w != nullptr);
    e2e::Click(VisibleButtons(w)[0]);
    std::vector<e2e::Record> r;
    REQUIRE(e2e::WaitRecords(records, 1, &r));
    CHECK(r[0].command_line.find("R:\\player_arguments\\tools\\rec.exe") != std::string::npos);
    CHECK_EQ(std::string("R:\\player_arguments\\tools"), r[0].folder);
    PostMessageA(w, WM_CLOSE, 0, 0);
    CHECK(p.WaitExit(kWaitMs));
  }
  SetEnvironmentVariableA("LUMO_RECORD", nullptr);

  e2e::Process p;
  REQUIRE(p.Start(exe, "R:\\"));
  const e2e::MessageBoxInfo box = WaitBox(p.pid());
  CHECK_EQ(std::string("Current Directory Sensed as: R:\\"), box.title);
  CHECK_EQ(e2e::BoxIcon::Stop, box.icon);
  CHECK(e2e::AnswerMessageBox(box.hwnd, IDOK));
  CHECK(p.WaitExit(kWaitMs));
  e2e::RemoveTree(base);
}

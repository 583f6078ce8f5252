// What the buttons of the real player do: launches through the shell,
// failures, chained menus and the exit button.
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

// A menu folder with the recorder as tools\rec.exe, its records going to
// records.txt of the folder.
struct RecorderMenu {
  MenuFolder folder;
  std::string records;
  explicit RecorderMenu(const std::string& name) : folder(name) {
    REQUIRE(e2e::MakeFolders(folder.At("tools")));
    REQUIRE(e2e::CopyTo(e2e::Paths().recorder, folder.At("tools\\rec.exe")));
    records = folder.At("records.txt");
    SetEnvironmentVariableA("LUMO_RECORD", records.c_str());
  }
};

// Presses button `index` and waits for a message box of the player.
e2e::MessageBoxInfo PressAndReadBox(RunningPlayer& p, int index) {
  const auto buttons = ButtonsOf(p.window);
  REQUIRE(static_cast<int>(buttons.size()) > index);
  e2e::Click(buttons[index]);
  return WaitBox(p.process.pid());
}

}  // namespace

// "%" names a program of the menu folder; it starts in its own folder.
// ExitIt 1 ends the player, 0 keeps it open out of the topmost layer.
E2E_CASE(percent_link_starts_the_program_in_its_folder) {
  NeedPlayer();
  for (int exit_it : {1, 0}) {
    e2e::Scope s("ExitIt " + std::to_string(exit_it));
    RecorderMenu r("percent" + std::to_string(exit_it));
    r.folder.Write("logo.bmp", SolidBmp(300, 200));
    lumo::MenuDefinition m = Menu({{"&Run", "%tools\\rec.exe"}, {"E&xit", ""}});
    m.exit_after_launch = exit_it;
    r.folder.WriteMenu("lumoplay.ini", m);
    RunningPlayer p;
    REQUIRE(p.Start(r.folder));
    CHECK(e2e::IsTopmost(p.window));
    e2e::Click(ButtonsOf(p.window)[0]);
    std::vector<e2e::Record> records;
    REQUIRE(e2e::WaitRecords(r.records, 1, &records));
    CHECK_EQ(r.folder.At("tools"), records[0].folder);
    CHECK(records[0].command_line.find(r.folder.At("tools\\rec.exe")) != std::string::npos);
    if (exit_it == 1) {
      DWORD code = 99;
      CHECK(p.process.WaitExit(e2e::kDefaultTimeoutMs, &code));
      CHECK_EQ(0u, code);
    } else {
      CHECK(e2e::WaitFor([&] { return !e2e::IsTopmost(p.window); }));
      CHECK(p.process.Running());
      CHECK(e2e::IsVisible(p.window));
      // A second launch leaves it out of the topmost layer.
      e2e::Click(ButtonsOf(p.window)[0]);
      CHECK(e2e::WaitRecords(r.records, 2, &records));
      CHECK(!e2e::IsTopmost(p.window));
      CHECK(p.Close());
    }
  }
}

// A missing file and a file with no program: a message each; the player
// stays open and topmost even with ExitIt 1.
E2E_CASE(shell_failures_are_reported_and_the_window_stays) {
  NeedPlayer();
  MenuFolder f("failures");
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.Write("docs\\odd.lumoxyz", "no program opens this");
  lumo::MenuDefinition m = Menu({{"&Missing", "%docs\\gone.txt"}, {"&Odd", "%docs\\odd.lumoxyz"}});
  m.exit_after_launch = 1;
  f.WriteMenu("lumoplay.ini", m);
  RunningPlayer p;
  REQUIRE(p.Start(f));
  struct Row {
    int button;
    std::string text;
    e2e::BoxIcon icon;
  };
  const Row rows[] = {
      {0, "LUMOmenu cannot find the specified file:\r\n" + f.At("docs\\gone.txt"),
       e2e::BoxIcon::Stop},
      {1,
       "You do not appear to have a program able to open the file:\r\n" + f.At("docs\\odd.lumoxyz"),
       e2e::BoxIcon::Exclamation},
  };
  for (const Row& row : rows) {
    e2e::Scope s("button " + std::to_string(row.button));
    const e2e::MessageBoxInfo box = PressAndReadBox(p, row.button);
    CHECK_EQ(row.text, box.text);
    CHECK_EQ(std::string("LUMOmenu"), box.title);
    CHECK_EQ(row.icon, box.icon);
    CHECK(e2e::AnswerMessageBox(box.hwnd, IDOK));
    CHECK(e2e::WaitGone(box.hwnd));
    CHECK(p.process.Running());
    CHECK(e2e::IsTopmost(p.window));
  }
  CHECK(p.Close());
}

// A chained menu replaces the buttons, the bitmap and the size; a link back
// to lumoplay.ini restores the first menu; the topmost state stays.
E2E_CASE(chained_menu_loads_into_the_same_window) {
  NeedPlayer();
  MenuFolder f("chained");
  f.Write("logo.bmp", SolidBmp(400, 300));
  f.Write("small.bmp", SolidBmp(250, 180, 0x20A040));
  f.WriteMenu("lumoplay.ini", Menu({{"&A", ""}, {"&More", "LUMO2.INI"}, {"&C", ""}}));
  lumo::MenuDefinition second = Menu({{"&Back", "lumoplay.ini"}}, "small.bmp");
  second.position_code = 1;
  second.first_left = 12;
  second.first_top = 14;
  second.button_width = 80;
  f.WriteMenu("lumo2.ini", second);
  RunningPlayer p;
  REQUIRE(p.Start(f));
  e2e::Click(ButtonsOf(p.window)[1]);
  CHECK(e2e::WaitFor([&] {
    const RECT w = e2e::WindowRect(p.window);
    return Width(w) == 252 && Height(w) == 182 && w.left == 0 && w.top == 0;
  }));
  CHECK(e2e::WaitFor([&] { return VisibleButtons(p.window).size() == 1; }));
  const auto buttons = VisibleButtons(p.window);
  REQUIRE(!buttons.empty());
  CHECK_EQ(std::string("&Back"), e2e::TextOf(buttons[0]));
  const RECT b = InClient(p.window, buttons[0]);
  CHECK_EQ(12, static_cast<int>(b.left));
  CHECK_EQ(14, static_cast<int>(b.top));
  CHECK_EQ(80, Width(b));
  CHECK(e2e::IsTopmost(p.window));
  CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);

  e2e::Click(buttons[0]);
  CHECK(e2e::WaitFor([&] { return VisibleButtons(p.window).size() == 3; }));
  CHECK(e2e::WaitFor([&] { return Width(e2e::WindowRect(p.window)) == 402; }));
  CHECK(p.Close());
}

E2E_CASE(missing_chained_menu_ends_the_player_after_its_message) {
  NeedPlayer();
  MenuFolder f("chained_missing");
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.WriteMenu("lumoplay.ini", Menu({{"&Gone", "lumo9.ini"}}));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  const e2e::MessageBoxInfo box = PressAndReadBox(p, 0);
  CHECK_EQ(std::string("That INI File does not exist..."), box.text);
  CHECK_EQ(e2e::BoxIcon::None, box.icon);
  e2e::AnswerMessageBox(box.hwnd, IDOK);
  CHECK(p.process.WaitExit());
}

E2E_CASE(blank_link_closes_the_player) {
  NeedPlayer();
  MenuFolder f("blank");
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.WriteMenu("lumoplay.ini", Menu({{"&Open", "%x.txt"}, {"E&xit", ""}}));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  e2e::Click(ButtonsOf(p.window)[1]);
  DWORD code = 99;
  CHECK(p.process.WaitExit(e2e::kDefaultTimeoutMs, &code));
  CHECK_EQ(0u, code);
}

// An access key presses its button (real keyboard input, needs the focus).
E2E_CASE(access_key_presses_its_button) {
  NeedPlayer();
  MenuFolder f("access_key");
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.WriteMenu("lumoplay.ini", Menu({{"&Stay", "lumo2.ini"}, {"E&xit", ""}}));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  SetForegroundWindow(p.window);
  e2e::WaitFor([&] { return GetForegroundWindow() == p.window; });
  e2e::PressKey('X');
  DWORD code = 99;
  CHECK(p.process.WaitExit(e2e::kDefaultTimeoutMs, &code));
}

// After a launch took the window out of the topmost layer, a chained menu
// whose bitmap is missing: its message, the new buttons on the old bitmap
// at the old size, and still not topmost.
E2E_CASE(chained_menu_with_missing_bitmap_after_a_launch) {
  NeedPlayer();
  RecorderMenu r("chained_no_bitmap");
  r.folder.Write("logo.bmp", SolidBmp(300, 200));
  r.folder.WriteMenu("lumoplay.ini", Menu({{"&Run", "%tools\\rec.exe"}, {"&Next", "lumo2.ini"}}));
  r.folder.WriteMenu("lumo2.ini",
                     Menu({{"&One", ""}, {"&Two", ""}, {"&Three", ""}}, "missing.bmp"));
  RunningPlayer p;
  REQUIRE(p.Start(r.folder));
  e2e::Click(ButtonsOf(p.window)[0]);
  std::vector<e2e::Record> records;
  REQUIRE(e2e::WaitRecords(r.records, 1, &records));
  REQUIRE(e2e::WaitFor([&] { return !e2e::IsTopmost(p.window); }));

  const e2e::MessageBoxInfo box = PressAndReadBox(p, 1);
  CHECK_EQ("Logo image: \r\n" + r.folder.At("missing.bmp") +
               "\r\n is missing, background image cannot be changed...",
           box.text);
  CHECK_EQ(e2e::BoxIcon::None, box.icon);
  CHECK(e2e::AnswerMessageBox(box.hwnd, IDOK));
  CHECK(e2e::WaitFor([&] { return VisibleButtons(p.window).size() == 3; }));
  const RECT w = e2e::WindowRect(p.window);
  CHECK_EQ(302, Width(w));
  CHECK_EQ(202, Height(w));
  CHECK(!e2e::IsTopmost(p.window));
  CHECK(p.process.Running());
  CHECK(p.Close());
}

// Alt+F4 closes the menu as the system's close does (real keyboard input).
E2E_CASE(alt_f4_closes_the_menu) {
  NeedPlayer();
  MenuFolder f("alt_f4");
  f.Write("logo.bmp", SolidBmp(300, 200));
  f.WriteMenu("lumoplay.ini", Menu({{"&Stay", "lumo2.ini"}}));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  SetForegroundWindow(p.window);
  e2e::WaitFor([&] { return GetForegroundWindow() == p.window; });
  keybd_event(VK_MENU, 0, 0, 0);
  e2e::PressKey(VK_F4);
  keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
  DWORD code = 99;
  CHECK(p.process.WaitExit(e2e::kDefaultTimeoutMs, &code));
  CHECK_EQ(0u, code);
}

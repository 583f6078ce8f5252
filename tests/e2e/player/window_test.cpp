// The player's window on the real program: size, place, style, buttons.
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

// The two-button example on a 400 x 300 bitmap.
E2E_CASE(two_button_example_is_centred_topmost_and_chained) {
  NeedPlayer();
  MenuFolder f("example");
  f.Write("logo.bmp", SolidBmp(400, 300));
  lumo::MenuDefinition m = Menu({{"&Install", "%setup.exe"}, {"E&xit", ""}});
  m.exit_after_launch = 1;
  f.WriteMenu("lumoplay.ini", m);
  RunningPlayer p;
  REQUIRE(p.Start(f));

  const RECT w = e2e::WindowRect(p.window);
  // The frame adds one pixel on each side, so the 400 x 300 bitmap gives a 402 x 302 window whose
  // client area is exactly the bitmap.
  CHECK_EQ(402, Width(w));
  CHECK_EQ(302, Height(w));
  // These places hold only on a 1024 x 768 screen: left is (1024 - 402) / 2 = 311 and top is (768
  // - 302) / 2 = 233.
  CHECK_EQ((1024 - 402) / 2, static_cast<int>(w.left));
  CHECK_EQ((768 - 302) / 2, static_cast<int>(w.top));
  const RECT c = e2e::ClientRect(p.window);
  CHECK_EQ(400, Width(c));
  CHECK_EQ(300, Height(c));
  CHECK(e2e::IsTopmost(p.window));
  const LONG style = e2e::StyleOf(p.window);
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. A plain border sets one of them, so the
  // test compares against the whole mask; a test for non-zero would take the border for a caption.
  CHECK((style & WS_CAPTION) != WS_CAPTION);
  CHECK((style & WS_BORDER) != 0);
  CHECK((style & WS_THICKFRAME) == 0);
  CHECK((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU)) == 0);

  const auto buttons = VisibleButtons(p.window);
  REQUIRE_EQ(static_cast<size_t>(2), buttons.size());
  CHECK_EQ(std::string("&Install"), e2e::TextOf(buttons[0]));
  CHECK_EQ(std::string("E&xit"), e2e::TextOf(buttons[1]));
  const RECT b0 = InClient(p.window, buttons[0]);
  const RECT b1 = InClient(p.window, buttons[1]);
  CHECK_EQ(30, static_cast<int>(b0.left));
  CHECK_EQ(40, static_cast<int>(b0.top));
  CHECK_EQ(100, Width(b0));
  CHECK_EQ(25, Height(b0));
  CHECK_EQ(30, static_cast<int>(b1.left));
  // One button height and a gap of 5 below the first: 40 + 25 + 5 = 70.
  CHECK_EQ(70, static_cast<int>(b1.top));
  // Button 0 has the focus.
  GUITHREADINFO gui = {};
  // GetGUIThreadInfo fails unless cbSize is set beforehand.
  gui.cbSize = sizeof gui;
  const DWORD thread = GetWindowThreadProcessId(p.window, nullptr);
  // The focus belongs to the player's thread, and GetFocus would report only the calling thread's,
  // so it is read through the thread id. It is polled because the focus may arrive after the
  // window is found.
  CHECK(
      e2e::WaitFor([&] { return GetGUIThreadInfo(thread, &gui) && gui.hwndFocus == buttons[0]; }));
  // A system close runs the window's Unload and ends the program.
  CHECK(p.Close());
}

// The 300 x 250 bitmap makes a 302 x 252 window, which on a 1024 x 768 screen gives every number
// in the table: centred at (1024 - 302) / 2 = 361 and (768 - 252) / 2 = 258, against the far edges
// at 1024 - 302 = 722 and 768 - 252 = 516. Code 9 is expected to centre just as 0 does.
E2E_CASE(each_position_code_places_the_window) {
  NeedPlayer();
  struct Row {
    int code, left, top;
  };
  const Row rows[] = {{0, 361, 258}, {1, 0, 0},     {2, 722, 0},
                      {3, 0, 516},   {4, 722, 516}, {9, 361, 258}};
  for (const Row& r : rows) {
    e2e::Scope s("code " + std::to_string(r.code));
    MenuFolder f("position" + std::to_string(r.code));
    f.Write("logo.bmp", SolidBmp(300, 250));
    lumo::MenuDefinition m = Menu({{"&One", ""}});
    m.position_code = r.code;
    f.WriteMenu("lumoplay.ini", m);
    RunningPlayer p;
    REQUIRE(p.Start(f));
    const RECT w = e2e::WindowRect(p.window);
    CHECK_EQ(r.left, static_cast<int>(w.left));
    CHECK_EQ(r.top, static_cast<int>(w.top));
    CHECK_EQ(302, Width(w));
    CHECK(p.Close());
  }
}

E2E_CASE(orientation_one_makes_a_row) {
  NeedPlayer();
  MenuFolder f("row");
  f.Write("logo.bmp", SolidBmp(400, 100));
  lumo::MenuDefinition m = Menu({{"&A", ""}, {"&B", ""}, {"&C", ""}});
  m.orientation = 1;
  m.first_top = 10;
  m.first_left = 20;
  f.WriteMenu("lumoplay.ini", m);
  RunningPlayer p;
  REQUIRE(p.Start(f));
  const auto buttons = VisibleButtons(p.window);
  REQUIRE_EQ(static_cast<size_t>(3), buttons.size());
  for (int i = 0; i < 3; ++i) {
    e2e::Scope s("button " + std::to_string(i));
    const RECT b = InClient(p.window, buttons[i]);
    // Each step is the button width of 100 plus a gap of 5, so the lefts are 20, 125 and 230 while
    // the top stays at 10.
    CHECK_EQ(20 + i * 105, static_cast<int>(b.left));
    CHECK_EQ(10, static_cast<int>(b.top));
  }
  CHECK(p.Close());
}

// Twenty buttons all show; a 21st entry stops the player with a message.
E2E_CASE(twenty_buttons_show_and_a_twenty_first_is_refused) {
  NeedPlayer();
  std::vector<lumo::MenuButton> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back({"B" + std::to_string(i), ""});
  {
    MenuFolder f("twenty");
    f.Write("logo.bmp", SolidBmp(400, 700));
    lumo::MenuDefinition m = Menu(twenty);
    // With 25-pixel buttons a gap of 8 makes a pitch of 33. The last button then starts at 5 + 19
    // * 33 = 632 and ends at 657, inside the 700-pixel bitmap.
    m.button_gap = 8;
    m.first_top = 5;
    f.WriteMenu("lumoplay.ini", m);
    RunningPlayer p;
    REQUIRE(p.Start(f));
    const auto buttons = VisibleButtons(p.window);
    CHECK_EQ(static_cast<size_t>(20), buttons.size());
    // Index 19 exists only when all twenty were found.
    if (buttons.size() == 20) {
      CHECK_EQ(5 + 19 * 33, static_cast<int>(InClient(p.window, buttons[19]).top));
      CHECK_EQ(std::string("B19"), e2e::TextOf(buttons[19]));
    }
    CHECK(e2e::FindMessageBox(p.process.pid()) == nullptr);
    CHECK(p.Close());
  }
  {
    MenuFolder f("twentyone");
    f.Write("logo.bmp", SolidBmp(400, 300));
    // Extends the list the first block used, so this block has to come second.
    twenty.push_back({"B20", ""});
    f.WriteMenu("lumoplay.ini", Menu(twenty));
    // Started as a bare process, because what is awaited here is a message box and not the menu
    // window.
    e2e::Process proc;
    REQUIRE(proc.Start(f.exe, "", f.path));
    const e2e::MessageBoxInfo info = WaitBox(proc.pid());
    CHECK_EQ(std::string("No more than 20 buttons allowed. Please define fewer and restart"),
             info.text);
    CHECK_EQ(std::string("LUMOplay"), info.title);
    CHECK_EQ(e2e::BoxIcon::None, info.icon);
    // The box is modal, so it must be answered before the exit can be awaited.
    e2e::AnswerMessageBox(info.hwnd, IDOK);
    CHECK(proc.WaitExit());
  }
}

// The window goes back to normal from minimised or maximised.
E2E_CASE(minimised_or_maximised_window_returns_to_normal) {
  NeedPlayer();
  MenuFolder f("resize");
  f.Write("logo.bmp", SolidBmp(200, 150));
  f.WriteMenu("lumoplay.ini", Menu({{"&Exit", ""}}));
  RunningPlayer p;
  REQUIRE(p.Start(f));
  // Both commands go to the same player, so the maximise round also relies on the window having
  // recovered from the minimise round.
  for (WPARAM command : {static_cast<WPARAM>(SC_MINIMIZE), static_cast<WPARAM>(SC_MAXIMIZE)}) {
    e2e::Scope s(command == SC_MINIMIZE ? "minimise" : "maximise");
    // Sent, not posted: once it returns the window has been minimised or
    // maximised, and what follows sees the guard's work, not the old state.
    SendMessageA(p.window, WM_SYSCOMMAND, command, 0);
    CHECK(e2e::WaitFor([&] {
      const RECT w = e2e::WindowRect(p.window);
      // Size is checked along with state: 200 x 150 plus the border is 202 x 152.
      return !IsIconic(p.window) && !IsZoomed(p.window) && Width(w) == 202 && Height(w) == 152;
    }));
  }
  CHECK(p.Close());
}

// The player's own message boxes stand above its topmost menu window: owned
// by it, in the topmost layer, and on the screen over it. Run as the harness
// runs every program (no window manager) and with openbox managing
// LUMOplay.exe's windows (e2e_player_boxes_openbox). The menu shows a large
// magenta picture, so that a box it covered shows magenta where it should
// show itself.
#include "driver/managed_windows.h"
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

constexpr COLORREF kMagenta = RGB(0xFF, 0x00, 0xFF);

bool UnderWindowManager() {
  return e2e::Arg("managed") == "1";
}

// How many of the sampled screen pixels inside `area` are magenta.
int MagentaPixels(const RECT& area) {
  HDC screen = GetDC(nullptr);
  int magenta = 0;
  for (int y = area.top; y < area.bottom; y += 4)
    for (int x = area.left; x < area.right; x += 4)
      if (GetPixel(screen, x, y) == kMagenta) ++magenta;
  ReleaseDC(nullptr, screen);
  return magenta;
}

void CheckStandsAbove(const RunningPlayer& p, const e2e::MessageBoxInfo& box) {
  REQUIRE(box.hwnd != nullptr);
  CHECK(GetWindow(box.hwnd, GW_OWNER) == p.window);
  CHECK(e2e::IsTopmost(box.hwnd));
  // Its client area: under a window manager the frame may be the manager's.
  const RECT shown = e2e::ClientRect(box.hwnd);
  const RECT menu = e2e::WindowRect(p.window);
  RECT over = {};
  // A box beside the menu proves nothing about which of them is on top.
  REQUIRE(IntersectRect(&over, &shown, &menu));
  const bool on_top = e2e::WaitFor([&] { return MagentaPixels(over) == 0; });
  if (!on_top)
    std::printf("    the box (%ld,%ld %ldx%ld) shows %d magenta pixels of the menu\n", shown.left,
                shown.top, shown.right - shown.left, shown.bottom - shown.top, MagentaPixels(over));
  CHECK(on_top);
}

// A centred 900 x 650 magenta menu whose buttons lead to a missing file and
// to a missing chained menu.
MenuFolder MagentaMenu(const std::string& name) {
  MenuFolder f(name);
  f.Write("logo.bmp", SolidBmp(900, 650, 0xFF00FF));
  f.WriteMenu("lumoplay.ini", Menu({{"&File", "%docs\\gone.txt"}, {"&Menu", "lumo9.ini"}}));
  return f;
}

}  // namespace

E2E_CASE(a_missing_file_message_stands_over_the_menu) {
  NeedPlayer();
  const e2e::ManagedWindows managed("LUMOplay.exe", UnderWindowManager());
  const MenuFolder f = MagentaMenu("box_file");
  RunningPlayer p;
  REQUIRE(p.Start(f));
  e2e::Click(VisibleButtons(p.window)[0]);
  const e2e::MessageBoxInfo box = WaitBox(p.process.pid());
  CHECK_EQ("LUMOmenu cannot find the specified file:\r\n" + f.At("docs\\gone.txt"), box.text);
  CheckStandsAbove(p, box);
  CHECK(e2e::AnswerMessageBox(box.hwnd, IDOK));
  CHECK(e2e::WaitGone(box.hwnd));
  CHECK(p.Close());
}

E2E_CASE(a_missing_chained_menu_message_stands_over_the_menu) {
  NeedPlayer();
  const e2e::ManagedWindows managed("LUMOplay.exe", UnderWindowManager());
  const MenuFolder f = MagentaMenu("box_menu");
  RunningPlayer p;
  REQUIRE(p.Start(f));
  e2e::Click(VisibleButtons(p.window)[1]);
  const e2e::MessageBoxInfo box = WaitBox(p.process.pid());
  CHECK_EQ(std::string("That INI File does not exist..."), box.text);
  CheckStandsAbove(p, box);
  CHECK(e2e::AnswerMessageBox(box.hwnd, IDOK));
  CHECK(p.process.WaitExit());
}

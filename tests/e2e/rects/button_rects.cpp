// e2e_button_rects --folder=<menu folder> --out=<file>: starts the
// LUMOplay.exe of a menu folder, waits for its window and writes what the
// Linux player's same-rectangles test compares (tests/gtk/same_rectangles.sh):
//   window <outer width> <outer height> <left> <top>
//   button <index> <left> <top> <width> <height> <caption>
// for every visible button, relative to the client area, in index order.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

E2E_CASE(write_the_rectangles) {
  const std::string folder = e2e::Arg("folder");
  const std::string out = e2e::Arg("out");
  if (folder.empty() || out.empty()) e2e::Skip("needs --folder and --out");
  e2e::Process player;
  REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
  HWND window = e2e::WaitTopWindow(player.pid(), kWindowClass);
  REQUIRE(window != nullptr);
  // The buttons of the menu are all there once the last one is visible;
  // the window is shown after its buttons are placed.
  REQUIRE(e2e::WaitFor([&] { return e2e::IsVisible(window) && !VisibleButtons(window).empty(); }));
  const RECT w = e2e::WindowRect(window);
  std::string text = "window " + std::to_string(w.right - w.left) + " " +
                     std::to_string(w.bottom - w.top) + " " + std::to_string(w.left) + " " +
                     std::to_string(w.top) + "\n";
  const std::vector<HWND> buttons = ButtonsOf(window);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i] == nullptr || !e2e::IsVisible(buttons[i])) continue;
    const RECT r = InClient(window, buttons[i]);
    text += "button " + std::to_string(i) + " " + std::to_string(r.left) + " " +
            std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
            std::to_string(r.bottom - r.top) + " " + e2e::TextOf(buttons[i]) + "\n";
  }
  REQUIRE(e2e::WriteText(out, text));
  PostMessageA(window, WM_CLOSE, 0, 0);
  CHECK(player.WaitExit());
}

// e2e_button_rects --folder=<menu folder> --out=<file> [--clicks=<i,j,...>]:
// starts the LUMOplay.exe of a menu folder, waits for its window and writes
// what the Linux player's same-rectangles test compares
// (tests/gtk/same_rectangles.sh):
//   window <outer width> <outer height> <left> <top>
//   button <index> <left> <top> <width> <height> <caption>
// for every visible button, relative to the client area, in index order;
// then, for each index of --clicks, clicks that button (a chained menu)
// and writes the same lines of the menu it loads.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

std::string Shown(HWND window) {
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
  return text;
}

std::vector<int> Clicks() {
  std::vector<int> clicks;
  const std::string list = e2e::Arg("clicks");
  for (std::size_t from = 0; from < list.size();) {
    const std::size_t comma = list.find(',', from);
    clicks.push_back(std::atoi(list.substr(from, comma - from).c_str()));
    from = comma == std::string::npos ? list.size() : comma + 1;
  }
  return clicks;
}

}  // namespace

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
  std::string text = Shown(window);
  for (int index : Clicks()) {
    const std::string before = Shown(window);
    const std::vector<HWND> buttons = ButtonsOf(window);
    REQUIRE(index >= 0 && index < static_cast<int>(buttons.size()) && buttons[index] != nullptr);
    e2e::Click(buttons[index]);
    REQUIRE(
        e2e::WaitFor([&] { return !VisibleButtons(window).empty() && Shown(window) != before; }));
    // The player takes messages sent to it while the load waits on the
    // system, but a posted one only back in its message loop, once the load
    // is done: button 0 (which every menu keeps) pushed by a posted message
    // says so.
    HWND first = ButtonsOf(window)[0];
    REQUIRE(PostMessageA(first, BM_SETSTATE, TRUE, 0));
    REQUIRE(
        e2e::WaitFor([&] { return (SendMessageA(first, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }));
    text += Shown(window);
    PostMessageA(first, BM_SETSTATE, FALSE, 0);
    REQUIRE(
        e2e::WaitFor([&] { return (SendMessageA(first, BM_GETSTATE, 0, 0) & BST_PUSHED) == 0; }));
  }
  REQUIRE(e2e::WriteText(out, text));
  PostMessageA(window, WM_CLOSE, 0, 0);
  CHECK(player.WaitExit());
}

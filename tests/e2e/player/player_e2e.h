// Helpers of the player's end-to-end tests: a menu folder with LUMOplay.exe
// beside its files, generated bitmaps, and the running player's window.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "driver/bitmaps.h"
#include "driver/driver.h"
#include "menu/menu_definition.h"
#include "menu/menu_writer.h"
#include "tests/support/test_menus.h"

namespace player_e2e {

constexpr const char* kWindowClass = "LUMOplayMenu";
constexpr int kFirstButtonId = 100;

using e2e::SolidBmp;

// A menu as the designer writes it: buttons 100 x 25, gap 5, button 0 at
// left 30 and top 40, in a column, centred.
using lumo::test_menus::Menu;

// A folder holding a copy of the player: work\<name>, emptied first.
struct MenuFolder {
  std::string path;
  std::string exe;

  explicit MenuFolder(const std::string& name, const std::string& under = "") {
    path = e2e::Join(under.empty() ? e2e::Paths().work : under, name);
    e2e::RemoveTree(path);
    REQUIRE(e2e::MakeFolders(path));
    exe = e2e::Join(path, "LUMOplay.exe");
    REQUIRE(e2e::CopyTo(e2e::Paths().player, exe));
  }
  std::string At(const std::string& name) const { return e2e::Join(path, name); }
  void Write(const std::string& name, const std::string& bytes) const {
    const std::string full = At(name);
    e2e::MakeFolders(e2e::FolderOf(full));
    REQUIRE(e2e::WriteText(full, bytes));
  }
  void WriteMenu(const std::string& name, const lumo::MenuDefinition& m) const {
    Write(name, lumo::WriteMenuText(m));
  }
};

// Skips the case when the build has no player.
inline void NeedPlayer() {
  if (e2e::Paths().player.empty()) e2e::Skip("no LUMOplay.exe in this build");
}

// The player's buttons by index (WM_COMMAND id - 100), visible or not.
inline std::vector<HWND> ButtonsOf(HWND window) {
  std::vector<HWND> out;
  for (HWND b : e2e::Children(window, "Button")) {
    const int index = GetDlgCtrlID(b) - kFirstButtonId;
    if (index < 0 || index > 20) continue;
    if (static_cast<int>(out.size()) <= index) out.resize(index + 1, nullptr);
    out[index] = b;
  }
  return out;
}

inline std::vector<HWND> VisibleButtons(HWND window) {
  std::vector<HWND> out;
  for (HWND b : ButtonsOf(window))
    if (b != nullptr && e2e::IsVisible(b)) out.push_back(b);
  return out;
}

// A child's rectangle relative to its parent's client area.
inline RECT InClient(HWND parent, HWND child) {
  RECT r = e2e::WindowRect(child);
  const RECT c = e2e::ClientRect(parent);
  return {r.left - c.left, r.top - c.top, r.right - c.left, r.bottom - c.top};
}

inline int Width(const RECT& r) {
  return r.right - r.left;
}
inline int Height(const RECT& r) {
  return r.bottom - r.top;
}

// A message box of the player, read once it has painted its icon (the
// driver tells the icon from the pixels on the screen).
inline e2e::MessageBoxInfo ReadBox(HWND box) {
  e2e::MessageBoxInfo info;
  e2e::WaitFor([&] {
    info = e2e::ReadMessageBox(box);
    return info.icon != e2e::BoxIcon::Unknown;
  });
  return info;
}

// Waits for a message box of the process and reads it; REQUIREs one.
inline e2e::MessageBoxInfo WaitBox(DWORD pid) {
  HWND box = e2e::WaitMessageBox(pid);
  REQUIRE(box != nullptr);
  return ReadBox(box);
}

// A running player and its window.
struct RunningPlayer {
  e2e::Process process;
  HWND window = nullptr;

  // Starts the player of the folder and waits for its visible window.
  bool Start(const MenuFolder& folder, const std::string& args = "") {
    if (!process.Start(folder.exe, args, folder.path)) return false;
    window = e2e::WaitTopWindow(process.pid(), kWindowClass);
    return window != nullptr;
  }
  // Closes the window as the system would and waits for the end.
  bool Close() {
    if (window != nullptr && IsWindow(window)) PostMessageA(window, WM_CLOSE, 0, 0);
    return process.WaitExit();
  }
};

}  // namespace player_e2e

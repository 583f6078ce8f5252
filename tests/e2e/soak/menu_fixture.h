// Fixtures shared by the soak and bad-input tests: menu files and bitmaps
// written by the test itself, the player's menu window as seen from outside,
// and the resource use of a running program.
#pragma once

#include <windows.h>
// psapi.h needs the types of windows.h first.
#include <psapi.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "driver/bitmaps.h"
#include "driver/driver.h"
#include "tests/support/test_menus.h"

namespace fixture {

constexpr const char* kPlayerClass = "LUMOplayMenu";
constexpr const char* kPanelTitle = "LUMOmenu Programmer";

// The lines of a menu file, each to be followed by a line end.
using Lines = std::vector<std::string>;

// A well-formed menu: the eleven header lines, then `count` entries captioned
// "<prefix> &i" with `link`, then the two closing empty lines.
inline Lines MenuLines(const std::string& logo, int count, const std::string& prefix,
                       const std::string& link) {
  lumo::MenuDefinition m =
      lumo::test_menus::Menu(lumo::test_menus::Buttons(count, prefix + " &", link, false), logo);
  m.button_gap = 3;
  m.button_height = 20;
  m.first_top = 10;
  m.reserved1 = "reserved one";
  m.reserved2 = "reserved two";
  return lumo::test_menus::Lines(m);
}

using lumo::test_menus::Join;

// A 24-bit BMP of one colour.
inline bool WriteBmp(const std::string& path, int width, int height, COLORREF colour) {
  const std::uint32_t rgb =
      (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  return e2e::WriteText(path, e2e::SolidBmp(width, height, rgb));
}

// The buttons of a window that are visible.
inline std::vector<HWND> VisibleButtons(HWND window) {
  std::vector<HWND> shown;
  for (HWND b : e2e::Children(window, "Button")) {
    if (e2e::IsVisible(b)) shown.push_back(b);
  }
  return shown;
}

// A visible window whose visible buttons are exactly `count`, each captioned
// "<prefix> &i" in some order.
inline bool ShowsMenu(HWND window, const std::string& prefix, size_t count) {
  if (!window || !e2e::IsVisible(window)) return false;
  const auto shown = VisibleButtons(window);
  if (shown.size() != count) return false;
  for (HWND b : shown) {
    if (e2e::TextOf(b).rfind(prefix + " &", 0) != 0) return false;
  }
  return true;
}

inline HWND ButtonCaptioned(HWND window, const std::string& caption) {
  auto found = e2e::Children(window, "Button", caption);
  return found.empty() ? nullptr : found.front();
}

// What a click on the button sends its window. Posted, and independent of the
// button's size (a button of width 0 takes no BM_CLICK).
inline void PostClicked(HWND button) {
  PostMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

// The window still handles messages.
inline bool Responds(HWND window, UINT timeout_ms = e2e::kDefaultTimeoutMs) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeout_ms, &result) != 0;
}

// An exit code that is an exception code (0xC0000005 and its kind): the
// program faulted.
inline bool IsFault(DWORD code) {
  return code >= 0xC0000000u;
}

static BOOL CALLBACK FindCrashDialog(HWND w, LPARAM found) {
  if (e2e::ClassOf(w) == "#32770" && IsWindowVisible(w)) {
    char title[256] = {};
    GetWindowTextA(w, title, sizeof title);
    if (std::string(title).find("Program Error") != std::string::npos) {
      *reinterpret_cast<bool*>(found) = true;
    }
  }
  return TRUE;
}

// A Wine crash dialog ("Program Error"), of any process.
inline bool CrashDialogShown() {
  bool found = false;
  EnumWindows(FindCrashDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Resource use of a running program.
struct Usage {
  SIZE_T working_set = 0;    // bytes
  SIZE_T private_bytes = 0;  // committed private memory, bytes
  DWORD gdi = 0, user = 0;   // GetGuiResources; 0 where the system does not count
  size_t windows = 0;        // the process's windows, top-level and children
};

inline size_t CountWindows(DWORD pid) {
  size_t n = 0;
  for (HWND top : e2e::TopWindows(pid, "", "", false)) n += 1 + e2e::Children(top).size();
  return n;
}

inline Usage Measure(const e2e::Process& p) {
  Usage u;
  PROCESS_MEMORY_COUNTERS pmc = {};
  pmc.cb = sizeof pmc;
  if (GetProcessMemoryInfo(p.handle(), &pmc, sizeof pmc)) {
    u.working_set = pmc.WorkingSetSize;
    u.private_bytes = pmc.PagefileUsage;
  }
  u.gdi = GetGuiResources(p.handle(), GR_GDIOBJECTS);
  u.user = GetGuiResources(p.handle(), GR_USEROBJECTS);
  u.windows = CountWindows(p.pid());
  return u;
}

}  // namespace fixture

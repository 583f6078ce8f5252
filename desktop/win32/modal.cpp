#include "desktop/win32/modal.h"

namespace lumo::win32 {
namespace {

BOOL CALLBACK CollectVisible(HWND w, LPARAM lp) {
  if (IsWindowVisible(w)) reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
  return TRUE;
}

std::vector<HWND> VisibleThreadWindows() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool IsTopmostWindow(HWND w) {
  return (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

}  // namespace

HWND PickBoxOwner(HWND main_window) {
  if (main_window && IsWindowVisible(main_window) && IsWindowEnabled(main_window))
    return main_window;
  HWND active = GetActiveWindow();
  if (active && IsWindowVisible(active)) return active;
  HWND any = nullptr;
  for (HWND w : VisibleThreadWindows()) {
    if (!IsWindowEnabled(w)) continue;
    if (IsTopmostWindow(w)) return w;
    if (!any) any = w;
  }
  return any;
}

bool ThreadHasTopmostWindow() {
  for (HWND w : VisibleThreadWindows()) {
    if (IsTopmostWindow(w)) return true;
  }
  return false;
}

bool BoxMustBeTopmost(HWND owner) {
  return owner ? IsTopmostWindow(owner) : ThreadHasTopmostWindow();
}

DisableOtherWindows::DisableOtherWindows(HWND keep) {
  for (HWND w : VisibleThreadWindows()) {
    // Windows already disabled are left out, so a nested box does not enable what an outer one
    // disabled.
    if (w != keep && IsWindowEnabled(w)) disabled_.push_back(w);
  }
  for (HWND w : disabled_) EnableWindow(w, FALSE);
}

void DisableOtherWindows::Restore() {
  for (HWND w : disabled_) {
    // A window may have been destroyed while the box was open.
    if (IsWindow(w)) EnableWindow(w, TRUE);
  }
  disabled_.clear();
}

}  // namespace lumo::win32

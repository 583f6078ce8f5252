// Application-modal boxes: while a message or input box is open, every
// other window of the program is disabled, so no click on a menu button or
// panel control runs inside the box's message loop.
#pragma once

#include <windows.h>

#include <vector>

namespace lumo::win32 {

// The window a modal box belongs to: `main_window` (the program's main
// window, when it has one that owns its boxes) while it is visible and takes
// input; else, and while a box of the program is open over it, the active
// window, else a visible window of this thread (a topmost one first);
// nullptr if none.
HWND PickBoxOwner(HWND main_window = nullptr);

// Whether some visible window of this thread is in the topmost layer: an
// unowned box then joins that layer too, so it is not hidden behind it.
bool ThreadHasTopmostWindow();

// Whether a box with this owner (maybe null) must be in the topmost layer
// to stand above the program's windows: its owner is there, or it has none
// and some window of the program is.
bool BoxMustBeTopmost(HWND owner);

// Disables the enabled, visible top-level windows of this thread except
// `keep` while it lives, and enables exactly those again at the end.
class DisableOtherWindows {
 public:
  explicit DisableOtherWindows(HWND keep);
  ~DisableOtherWindows() { Restore(); }
  // Enables the windows again now (the destructor then does nothing).
  void Restore();
  DisableOtherWindows(const DisableOtherWindows&) = delete;
  DisableOtherWindows& operator=(const DisableOtherWindows&) = delete;

 private:
  std::vector<HWND> disabled_;
};

}  // namespace lumo::win32

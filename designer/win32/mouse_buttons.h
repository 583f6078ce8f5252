// The mouse as a control of the designer holds it: which button a message
// names, when the control lets go of the mouse, and when it lost it.
#pragma once

#include <windows.h>

#include "designer/mouse_rules.h"

namespace lumo {

inline MouseButton ButtonOf(UINT msg) {
  switch (msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return MouseButton::kRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return MouseButton::kMiddle;
    default:
      return MouseButton::kLeft;
  }
}

// After a button-up message: a control that holds the mouse lets go of it
// once no mouse button is down any more.
inline void LetGoOnceNoButtonIsDown(HWND control, WPARAM button_state) {
  if (GetCapture() == control && (button_state & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0)
    ReleaseCapture();
}

// WM_CAPTURECHANGED: the control lost the mouse to another window (the
// message also comes when a control takes the mouse it already holds).
inline bool LostTheMouse(HWND control, LPARAM new_holder) {
  return reinterpret_cast<HWND>(new_holder) != control;
}

}  // namespace lumo

/*
 * Ends the process, and changes a window's layer, size or place through SetWindowPos, whose flags
 * hold back whatever must stay as it is.
 */
#include "desktop/win32/win32_desktop.h"

#include <windows.h>

namespace lumo::win32 {

void EndProgramNow() {
  ExitProcess(0);
}

void SetTopmost(WindowRef window, bool topmost) {
  HWND w = static_cast<HWND>(window);
  RECT r{};
  // A null or already destroyed window is left alone.
  if (!w || !GetWindowRect(w, &r)) return;
  SetWindowPos(w, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, r.left, r.top, r.right - r.left,
               r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void SetOuterSize(WindowRef window, PixelSize outer) {
  // The zeros are no position: SWP_NOMOVE makes the system ignore them.
  SetWindowPos(static_cast<HWND>(window), nullptr, 0, 0, outer.width, outer.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MoveWindowTo(WindowRef window, int left, int top) {
  SetWindowPos(static_cast<HWND>(window), nullptr, left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace lumo::win32

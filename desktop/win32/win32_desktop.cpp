#include "desktop/win32/win32_desktop.h"

#include <windows.h>

namespace lumo::win32 {

void EndProgramNow() {
  ExitProcess(0);
}

void SetTopmost(WindowRef window, bool topmost) {
  HWND w = static_cast<HWND>(window);
  RECT r{};
  if (!w || !GetWindowRect(w, &r)) return;
  SetWindowPos(w, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, r.left, r.top, r.right - r.left,
               r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

}  // namespace lumo::win32

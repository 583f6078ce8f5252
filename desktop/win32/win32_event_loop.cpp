#include "desktop/win32/win32_event_loop.h"

#include <windows.h>

namespace lumo::win32 {

void Win32EventLoop::RunPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Not ours to take: the program's own loop must still see it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    // Keyboard navigation and access keys work as in the program's own loop.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && IsDialogMessageW(root, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace lumo::win32

/*
 * Fills in a window class and registers it, so that calling again for the same class does no harm.
 */
#include "desktop/win32/window_class.h"

namespace lumo::win32 {

bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, bool with_icon,
                         HBRUSH background) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = with_icon ? LoadIconW(instance, MAKEINTRESOURCEW(1)) : nullptr;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A system colour stands in for a brush as its index plus one, which keeps index 0 apart from
  // null.
  wc.hbrBackground = background ? background : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace lumo::win32

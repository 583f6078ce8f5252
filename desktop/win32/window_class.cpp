#include "desktop/win32/window_class.h"

namespace lumo::win32 {

bool RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC proc, bool with_icon,
                         HBRUSH background) {
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hIcon = with_icon ? LoadIconA(instance, MAKEINTRESOURCEA(1)) : nullptr;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = background ? background : reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  return RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace lumo::win32

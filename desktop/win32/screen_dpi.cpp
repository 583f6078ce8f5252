#include "desktop/win32/screen_dpi.h"

#include "menu/layout.h"

namespace lumo::win32 {

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kBaseDpi;
}

int WindowDpi(HWND window) {
  // Looked up, not imported: older systems have no such call and the
  // program must still start there.
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpi_for_window = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (window != nullptr && dpi_for_window != nullptr) {
    const UINT dpi = dpi_for_window(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

HFONT DefaultFontFor(int dpi, bool struck) {
  LOGFONTW face = {};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face) != sizeof face)
    return nullptr;
  // The stock font is made for the system's dpi.
  const int system_dpi = SystemDpi();
  if (dpi > 0 && dpi != system_dpi) {
    face.lfHeight = MulDivRound(face.lfHeight, dpi, system_dpi);
    face.lfWidth = MulDivRound(face.lfWidth, dpi, system_dpi);
  }
  face.lfStrikeOut = struck ? TRUE : FALSE;
  return CreateFontIndirectW(&face);
}

}  // namespace lumo::win32

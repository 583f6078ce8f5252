#include "designer/win32/window_dpi.h"

namespace lumo {

int SystemScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

int ScreenDpiOf(HWND window) {
  // Looked up, not imported: a system without per-monitor dpi must still
  // start the program.
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpi_for_window = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (window && dpi_for_window) {
    const UINT dpi = dpi_for_window(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return SystemScreenDpi();
}

HFONT CreateDefaultFontFor(int dpi, bool struck) {
  LOGFONTW face = {};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face) != sizeof face)
    return nullptr;
  // The stock font is made for the system's dpi.
  const int system_dpi = SystemScreenDpi();
  if (dpi > 0 && dpi != system_dpi) {
    face.lfHeight = MulDiv(face.lfHeight, dpi, system_dpi);
    face.lfWidth = MulDiv(face.lfWidth, dpi, system_dpi);
  }
  face.lfStrikeOut = struck ? TRUE : FALSE;
  return CreateFontIndirectW(&face);
}

}  // namespace lumo

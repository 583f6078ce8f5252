// The nudge pad's picture as a GDI bitmap at the screen's dpi, from
// designer/nudge_pad.h.
#include "designer/nudge_pad.h"

#include "designer/win32/pictures.h"

namespace lumo {

HBITMAP CreatePixelBitmap(int width, int height, const std::vector<Colour>& pixels) {
  if (pixels.size() != static_cast<std::size_t>(width) * height) return nullptr;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  auto* out = static_cast<DWORD*>(bits);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Colour& c = pixels[i];
    // 0x00RRGGBB in a 32-bit DIB.
    out[i] = static_cast<DWORD>(c.red) << 16 | static_cast<DWORD>(c.green) << 8 | c.blue;
  }
  return bitmap;
}

HBITMAP CreateNudgePadBitmap(int dpi) {
  const int side = NudgePadSideAt(dpi);
  return CreatePixelBitmap(side, side, NudgePadPixels(dpi));
}

}  // namespace lumo

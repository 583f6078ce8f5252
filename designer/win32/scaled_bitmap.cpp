/*
 * Reads a bitmap's pixels into memory, has ResampleSmooth scale them and puts the result into a
 * new DIB section. Each step that fails ends in null, and the source is only read.
 */
#include "designer/win32/scaled_bitmap.h"

#include <cstring>

#include "desktop/picture_pixels.h"

namespace lumo {
namespace {

BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

HBITMAP SmoothlyScaledCopy(HBITMAP source, int width, int height, int to_width, int to_height) {
  if (!source || width <= 0 || height <= 0 || to_width <= 0 || to_height <= 0) return nullptr;
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  // Widened before the multiplication, so that the product is not computed in int.
  pixels.bgra.resize(static_cast<std::size_t>(width) * height);
  BITMAPINFO info = TopDown32(width, height);
  HDC screen = GetDC(nullptr);
  // Asking for 32 bits makes GDI convert any source depth. Fewer rows than asked for count as
  // failure.
  const int rows = GetDIBits(screen, source, 0, static_cast<UINT>(height), pixels.bgra.data(),
                             &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != height) return nullptr;
  // A BMP is opaque; the unused byte of its rows reads as any value.
  for (std::uint32_t& p : pixels.bgra) p |= 0xFF000000u;

  const Pixels scaled = ResampleSmooth(pixels, to_width, to_height);
  if (scaled.bgra.empty()) return nullptr;
  BITMAPINFO out_info = TopDown32(to_width, to_height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &out_info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  // One copy is enough: 32-bit rows need no padding, and both sides have the top row first.
  std::memcpy(bits, scaled.bgra.data(), scaled.bgra.size() * sizeof(std::uint32_t));
  return bitmap;
}

}  // namespace lumo

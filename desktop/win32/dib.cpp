/*
 * Carries pictures between GDI bitmaps and plain arrays of 32-bit pixels. One header layout serves
 * both the bitmaps made here and the system's conversion, and its rows are width * 4 bytes without
 * padding, so DibOf fills a bitmap with a single copy. PixelsOf reads the bitmap's own memory when
 * the format is plain enough and otherwise has GDI convert it. Failure shows as a null bitmap or
 * an empty Pixels; a bitmap handed out is the caller's to delete.
 */
#include "desktop/win32/dib.h"

#include <cstring>
#include <new>

namespace lumo::win32 {

namespace {

BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top line first in memory; a positive one would turn the pictures
  // upside down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

HBITMAP NewDib(int width, int height, std::uint32_t** bits) {
  if (width < 1 || height < 1) return nullptr;
  const BITMAPINFO info = TopDown32(width, height);
  void* memory = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  if (bitmap == nullptr || memory == nullptr) {
    if (bitmap != nullptr) DeleteObject(bitmap);
    return nullptr;
  }
  *bits = static_cast<std::uint32_t*>(memory);
  return bitmap;
}

Pixels PixelsOf(HBITMAP bitmap, int width, int height, RowOrder rows) {
  Pixels pixels;
  if (bitmap == nullptr || width < 1 || height < 1) return pixels;
  try {
    pixels.bgra.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    return Pixels{};
  }
  pixels.width = width;
  pixels.height = height;
  // The decoders' bitmaps are DIB sections of 24 or 32 bits: their rows are
  // read as they are, without a round trip through the system, in the order
  // their maker wrote them.
  DIBSECTION dib = {};
  // Only a DIB section fills the whole structure; for a device bitmap GetObjectW returns a smaller
  // size, and the conversion below takes over.
  if (GetObjectW(bitmap, sizeof dib, &dib) == sizeof dib && dib.dsBm.bmBits != nullptr &&
      dib.dsBm.bmWidth == width && dib.dsBm.bmHeight == height &&
      dib.dsBmih.biCompression == BI_RGB &&
      (dib.dsBm.bmBitsPixel == 24 || dib.dsBm.bmBitsPixel == 32)) {
    const auto* bits = static_cast<const unsigned char*>(dib.dsBm.bmBits);
    const std::size_t stride = static_cast<std::size_t>(dib.dsBm.bmWidthBytes);
    const bool bottom_up = rows == RowOrder::kBottomUp;
    std::uint32_t* to = pixels.bgra.data();
    for (int y = 0; y < height; ++y) {
      // 24-bit rows are padded to 4 bytes, so 5 pixels take 16 bytes, not 15. Bottom-up with
      // height 3, y = 0 reads stored row 2.
      const unsigned char* from =
          bits + stride * static_cast<std::size_t>(bottom_up ? height - 1 - y : y);
      if (dib.dsBm.bmBitsPixel == 32) {
        std::memcpy(to, from, static_cast<std::size_t>(width) * 4);
        to += width;
      } else {
        // Memory holds blue, green, red: the bytes 10 20 30 (hex) become 0xFF302010.
        for (int x = 0; x < width; ++x, from += 3)
          *to++ =
              0xFF000000u | from[0] | (from[1] << 8) | (static_cast<std::uint32_t>(from[2]) << 16);
      }
    }
    return pixels;
  }
  BITMAPINFO info = TopDown32(width, height);
  HDC screen = GetDC(nullptr);
  const int lines = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.bgra.data(),
                              &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (lines != height) return Pixels{};
  return pixels;
}

HBITMAP DibOf(const Pixels& pixels) {
  // The count must match the size exactly, as the copy below trusts it.
  if (pixels.width < 1 || pixels.height < 1 ||
      pixels.bgra.size() != static_cast<std::size_t>(pixels.width) * pixels.height)
    return nullptr;
  std::uint32_t* bits = nullptr;
  HBITMAP bitmap = NewDib(pixels.width, pixels.height, &bits);
  if (bitmap == nullptr) return nullptr;
  std::memcpy(bits, pixels.bgra.data(), pixels.bgra.size() * sizeof(std::uint32_t));
  return bitmap;
}

std::uint32_t ButtonFaceRgb() {
  // COLORREF keeps red in the lowest byte, so 0x00C8D0D4 comes out as 0xD4D0C8.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  return (static_cast<std::uint32_t>(GetRValue(face)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(face)) << 8) | GetBValue(face);
}

}  // namespace lumo::win32

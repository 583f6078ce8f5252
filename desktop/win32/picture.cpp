#include "desktop/win32/picture.h"

#include <cstring>
#include <vector>

#include "desktop/bmp_header.h"
#include "desktop/win32/file_io.h"

namespace lumo {

namespace {

// Uncompressed 24- and 32-bit files, the common case, keep their own pixel
// rows: one copy into a DIB section of the file's format. Converting them
// (below) cost the player a tenth of each chained switch under Wine.
bool CopyUncompressed(const std::string& bytes, const BmpCheck& check, Picture* picture) {
  BITMAPINFOHEADER header;
  if (bytes.size() < sizeof(BITMAPFILEHEADER) + sizeof header) return false;
  std::memcpy(&header, bytes.data() + sizeof(BITMAPFILEHEADER), sizeof header);
  if (header.biSize < sizeof header || header.biCompression != BI_RGB ||
      (header.biBitCount != 24 && header.biBitCount != 32)) {
    return false;
  }
  DWORD offset = 0;
  std::memcpy(&offset, bytes.data() + 10, sizeof offset);
  const unsigned long long stride =
      (static_cast<unsigned long long>(check.width) * header.biBitCount + 31) / 32 * 4;
  const unsigned long long size = stride * static_cast<unsigned long long>(check.height);
  if (offset > bytes.size() || size > bytes.size() - offset) return false;

  BITMAPINFO own = {};
  own.bmiHeader = header;
  own.bmiHeader.biSize = sizeof header;
  own.bmiHeader.biSizeImage = 0;
  own.bmiHeader.biClrUsed = 0;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &own, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return false;
  std::memcpy(bits, bytes.data() + offset, static_cast<std::size_t>(size));
  picture->bitmap = bitmap;
  picture->width = check.width;
  picture->height = check.height;
  return true;
}

}  // namespace

bool LoadBmpPicture(const std::string& path, Picture* picture) {
  // More than any picture within the check's limits needs.
  constexpr unsigned long long kMaxFileBytes = 512ull * 1024 * 1024;
  std::string bytes;
  if (!win32::ReadWholeFile(path, kMaxFileBytes, &bytes)) return false;
  const BmpCheck check =
      CheckBmp(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (!check.ok) return false;
  if (CopyUncompressed(bytes, check, picture)) return true;

  BITMAPINFO target = {};
  target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  target.bmiHeader.biWidth = check.width;
  target.bmiHeader.biHeight = -check.height;  // top-down
  target.bmiHeader.biPlanes = 1;
  target.bmiHeader.biBitCount = 32;
  target.bmiHeader.biCompression = BI_RGB;
  void* target_bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &target_bits, nullptr, 0);
  if (bitmap == nullptr) return false;

  // The system draws every variant the check lets through (palettes, bit
  // fields, RLE, top-down, the old core header) from the file's own header.
  bool drawn = false;
  if (HDC dc = CreateCompatibleDC(nullptr)) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Pixels that an RLE picture skips stay black.
    PatBlt(dc, 0, 0, check.width, check.height, BLACKNESS);
    // The info header starts 14 bytes into the file; move it to an aligned
    // place for the system.
    DWORD offset = 0;
    std::memcpy(&offset, bytes.data() + 10, sizeof offset);
    std::vector<unsigned char> dib(bytes.begin() + sizeof(BITMAPFILEHEADER), bytes.end());
    const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
    const unsigned char* bits = dib.data() + (offset - sizeof(BITMAPFILEHEADER));
    const int lines = StretchDIBits(dc, 0, 0, check.width, check.height, 0, 0, check.width,
                                    check.height, bits, info, DIB_RGB_COLORS, SRCCOPY);
    drawn = lines > 0;
    GdiFlush();
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  if (!drawn) {
    DeleteObject(bitmap);
    return false;
  }
  picture->bitmap = bitmap;
  picture->width = check.width;
  picture->height = check.height;
  return true;
}

void DrawPicture(HDC dc, const Picture& picture, int x, int y) {
  if (picture.bitmap == nullptr) return;
  HDC memory = CreateCompatibleDC(dc);
  if (memory == nullptr) return;
  HGDIOBJ old = SelectObject(memory, picture.bitmap);
  BitBlt(dc, x, y, picture.width, picture.height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
}

}  // namespace lumo

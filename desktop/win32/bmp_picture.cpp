// BMP files through the system's own drawing of DIBs: every variant the
// check lets through (palettes, bit fields, RLE, top-down, the old core
// header) is drawn from the file's own header.
#include <cstring>
#include <vector>

#include "desktop/win32/dib.h"
#include "desktop/win32/picture_decode.h"

namespace lumo::win32 {

namespace {

// Uncompressed 24- and 32-bit files, the common case, keep their own pixel
// rows: one copy into a DIB section of the file's format. Converting them
// (below) cost the player a tenth of each chained switch under Wine.
HBITMAP CopyUncompressed(const std::string& bytes, const PictureCheck& check, RowOrder* rows) {
  BITMAPINFOHEADER header;
  if (bytes.size() < sizeof(BITMAPFILEHEADER) + sizeof header) return nullptr;
  std::memcpy(&header, bytes.data() + sizeof(BITMAPFILEHEADER), sizeof header);
  if (header.biSize < sizeof header || header.biCompression != BI_RGB ||
      (header.biBitCount != 24 && header.biBitCount != 32)) {
    return nullptr;
  }
  DWORD offset = 0;
  std::memcpy(&offset, bytes.data() + 10, sizeof offset);
  const unsigned long long stride =
      (static_cast<unsigned long long>(check.width) * header.biBitCount + 31) / 32 * 4;
  const unsigned long long size = stride * static_cast<unsigned long long>(check.height);
  if (offset > bytes.size() || size > bytes.size() - offset) return nullptr;

  BITMAPINFO own = {};
  own.bmiHeader = header;
  own.bmiHeader.biSize = sizeof header;
  own.bmiHeader.biSizeImage = 0;
  own.bmiHeader.biClrUsed = 0;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &own, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  std::memcpy(bits, bytes.data() + offset, static_cast<std::size_t>(size));
  // A positive height is the file's (and the copy's) bottom-up row order.
  *rows = header.biHeight > 0 ? RowOrder::kBottomUp : RowOrder::kTopDown;
  return bitmap;
}

}  // namespace

HBITMAP DecodeBmp(const std::string& bytes, const PictureCheck& check, RowOrder* rows) {
  if (HBITMAP copied = CopyUncompressed(bytes, check, rows)) return copied;
  *rows = RowOrder::kTopDown;  // NewDib's

  std::uint32_t* target_bits = nullptr;
  HBITMAP bitmap = NewDib(check.width, check.height, &target_bits);
  if (bitmap == nullptr) return nullptr;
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
    return nullptr;
  }
  return bitmap;
}

}  // namespace lumo::win32

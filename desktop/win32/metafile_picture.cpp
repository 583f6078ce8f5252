// Metafile pictures through GDI: an enhanced metafile as it is, a placeable
// Windows metafile converted to one, so that both are played alike, as
// vectors, at whatever size they are shown.
#include <cstdint>

#include "desktop/win32/dib.h"
#include "desktop/win32/picture_decode.h"

namespace lumo::win32 {

namespace {

constexpr std::size_t kPlaceableHeader = 22;
constexpr int kHundredthsMmPerInch = 2540;

std::uint32_t U32le(const std::string& bytes, std::size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

HENHMETAFILE DecodeMetafile(const std::string& bytes, const PictureCheck& check) {
  const auto* data = reinterpret_cast<const BYTE*>(bytes.data());
  if (check.kind == PictureKind::Emf)
    return SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), data);
  if (check.kind != PictureKind::Wmf || bytes.size() < kPlaceableHeader + 10) return nullptr;
  // After the placeable header: the metafile itself, its size in 16-bit
  // words at offset 6 of its header (inside the file: the check saw to it).
  const std::uint64_t meta_bytes = 2ull * U32le(bytes, kPlaceableHeader + 6);
  if (meta_bytes > bytes.size() - kPlaceableHeader) return nullptr;
  // The placeable header's box gives the picture's size; the metafile's own
  // window records map its drawing into it.
  METAFILEPICT picture = {};
  picture.mm = MM_ANISOTROPIC;
  picture.xExt = MulDivRound(check.width, kHundredthsMmPerInch, kBaseDpi);
  picture.yExt = MulDivRound(check.height, kHundredthsMmPerInch, kBaseDpi);
  return SetWinMetaFileBits(static_cast<UINT>(meta_bytes), data + kPlaceableHeader, nullptr,
                            &picture);
}

HBITMAP DrawMetafile(HENHMETAFILE metafile, int width, int height) {
  std::uint32_t* bits = nullptr;
  HBITMAP bitmap = NewDib(width, height, &bits);
  if (bitmap == nullptr) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) {
    DeleteObject(bitmap);
    return nullptr;
  }
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all = {0, 0, width, height};
  // What the metafile leaves undrawn shows the window's face, as around the
  // picture.
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  // A record the system cannot play leaves the rest drawn.
  PlayEnhMetaFile(dc, metafile, &all);
  GdiFlush();
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

}  // namespace lumo::win32

#include "desktop/win32/scaled_picture.h"

#include "desktop/picture_pixels.h"
#include "desktop/win32/dib.h"

namespace lumo {

ScaledPicture::~ScaledPicture() {
  FreeShown();
  win32::FreeDecoded(source_);
}

bool ScaledPicture::Load(const std::string& path) {
  win32::DecodedPicture loaded;
  if (!win32::DecodePictureFile(path, &loaded)) return false;
  // The old picture goes only after the new one has decoded, so a failed load changes nothing.
  FreeShown();
  win32::FreeDecoded(source_);
  // Copies the bare handles; DecodedPicture has no destructor, so source_ is now their one owner.
  source_ = loaded;
  MakeShown();
  return true;
}

void ScaledPicture::SetDpi(int dpi) {
  dpi = dpi > 0 ? dpi : kBaseDpi;
  if (dpi == dpi_) return;
  // Set before MakeShown, which reads it through shown_size().
  dpi_ = dpi;
  FreeShown();
  MakeShown();
}

void ScaledPicture::FreeShown() {
  if (shown_ != nullptr) DeleteObject(shown_);
  shown_ = nullptr;
}

void ScaledPicture::MakeShown() {
  const PixelSize size = shown_size();
  if (source_.metafile != nullptr) {
    shown_ = win32::DrawMetafile(source_.metafile, size.width, size.height);
  } else if (source_.bitmap != nullptr && size != natural_size()) {
    const Pixels natural =
        win32::PixelsOf(source_.bitmap, source_.width, source_.height, source_.rows);
    if (natural.bgra.empty()) return;
    // Straight into the bitmap that is shown.
    std::uint32_t* bits = nullptr;
    shown_ = win32::NewDib(size.width, size.height, &bits);
    if (shown_ != nullptr && !ResampleSmooth(natural, size.width, size.height, bits)) {
      FreeShown();
      return;  // stretched at each paint
    }
  }
  // Otherwise, at 96 dpi, the decoded bitmap itself is shown: no copy, no
  // time spent.
  if (repaints_ == Repaints::kOften) MakeScreenCopy();
}

void ScaledPicture::MakeScreenCopy() {
  HBITMAP from = shown_ != nullptr ? shown_ : source_.bitmap;
  if (from == nullptr) return;
  const PixelSize size = shown_size();
  HDC screen = GetDC(nullptr);
  // Made from the screen's DC because a fresh memory DC holds a monochrome bitmap, and a copy
  // compatible with that would lose the colours.
  HBITMAP copy = CreateCompatibleBitmap(screen, size.width, size.height);
  if (copy != nullptr) {
    HDC from_dc = CreateCompatibleDC(screen);
    HDC to_dc = CreateCompatibleDC(screen);
    HGDIOBJ old_from = SelectObject(from_dc, from);
    HGDIOBJ old_to = SelectObject(to_dc, copy);
    BitBlt(to_dc, 0, 0, size.width, size.height, from_dc, 0, 0, SRCCOPY);
    SelectObject(from_dc, old_from);
    SelectObject(to_dc, old_to);
    DeleteDC(from_dc);
    DeleteDC(to_dc);
    // Waits until the old bitmap has been copied and selected out of its DC. If the copy came from
    // the source, shown_ is null here and the source stays for later dpi changes.
    FreeShown();
    shown_ = copy;
  }
  ReleaseDC(nullptr, screen);
}

void ScaledPicture::Draw(HDC dc, int x, int y) const {
  HBITMAP bitmap = shown_ != nullptr ? shown_ : source_.bitmap;
  const PixelSize size = shown_size();
  if (bitmap == nullptr) {
    // Too large to draw into a bitmap of its own: the metafile straight onto the window.
    if (source_.metafile == nullptr) return;
    RECT all = {x, y, x + size.width, y + size.height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    PlayEnhMetaFile(dc, source_.metafile, &all);
    return;
  }
  HDC memory = CreateCompatibleDC(dc);
  if (memory == nullptr) return;
  HGDIOBJ old = SelectObject(memory, bitmap);
  // shown_ already has the shown size, and so does the source when no scaling is needed; a plain
  // copy is then enough.
  if (bitmap == shown_ || size == natural_size()) {
    BitBlt(dc, x, y, size.width, size.height, memory, 0, 0, SRCCOPY);
  } else {
    // No scaled copy could be made: the system blends while it stretches.
    const int mode = SetStretchBltMode(dc, HALFTONE);
    POINT origin;
    // HALFTONE needs the brush origin set after the mode to keep its pattern aligned. Both
    // settings are put back below, since the DC is the caller's.
    SetBrushOrgEx(dc, 0, 0, &origin);
    StretchBlt(dc, x, y, size.width, size.height, memory, 0, 0, source_.width, source_.height,
               SRCCOPY);
    SetBrushOrgEx(dc, origin.x, origin.y, nullptr);
    SetStretchBltMode(dc, mode);
  }
  SelectObject(memory, old);
  DeleteDC(memory);
}

}  // namespace lumo

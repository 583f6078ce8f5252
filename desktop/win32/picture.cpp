/*
 * Turns a decoded picture of either form into one plain bitmap, and copies such a bitmap to a
 * window through a memory DC.
 */
#include "desktop/win32/picture.h"

#include "desktop/win32/picture_decode.h"

namespace lumo {

bool LoadPictureFile(const std::string& path, Picture* picture) {
  win32::DecodedPicture decoded;
  if (!win32::DecodePictureFile(path, &decoded)) return false;
  HBITMAP bitmap = decoded.bitmap;
  if (bitmap == nullptr) {
    bitmap = win32::DrawMetafile(decoded.metafile, decoded.width, decoded.height);
    // The metafile is no longer needed whether or not the drawing worked.
    DeleteEnhMetaFile(decoded.metafile);
    if (bitmap == nullptr) return false;
  }
  // Written only after every step that can fail, so *picture stays untouched on failure.
  picture->bitmap = bitmap;
  picture->width = decoded.width;
  picture->height = decoded.height;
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

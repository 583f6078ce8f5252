// Loading a BMP file into a bitmap that any window can draw, for the player
// and the designer. The file is checked first (desktop/bmp_header.h), so a
// damaged file is refused before the system's decoder sees it.
#pragma once

#include <windows.h>

#include <string>

namespace lumo {

struct Picture {
  HBITMAP bitmap = nullptr;  // owned by the caller: DeleteObject when done
  int width = 0;             // pixels
  int height = 0;
};

// Reads the BMP file at `path` into a DIB section of the picture's size:
// uncompressed 24- and 32-bit files keep their own rows, every other kind
// is converted to 32-bit top-down. Returns false, with *picture untouched and
// nothing to free, when the file cannot be read or is not a picture that
// the check accepts.
bool LoadBmpPicture(const std::string& path, Picture* picture);

// Draws the picture at its own size with its top-left corner at (x, y).
void DrawPicture(HDC dc, const Picture& picture, int x, int y);

}  // namespace lumo

// Loading a picture file into a bitmap that any window can draw, for the
// player and the designer: BMP, enhanced and placeable Windows metafiles,
// PNG, JPEG and GIF, the kind decided by the file's content. The file is
// checked first (desktop/picture_format.h), so a damaged file or one too
// large to show is refused before a system decoder sees it.
#pragma once

#include <windows.h>

#include <string>

namespace lumo {

struct Picture {
  HBITMAP bitmap = nullptr;  // owned by the caller: DeleteObject when done
  int width = 0;             // pixels
  int height = 0;
};

// Reads the picture file at `path` into a bitmap of its natural size at 96
// dpi: a BMP's uncompressed 24- and 32-bit rows as they are and every other
// BMP converted to 32-bit top-down; a PNG, JPEG or GIF decoded, turned
// upright, its first frame on its canvas and over the button face where it
// is transparent; a metafile drawn over the button face at its frame's or
// bounding box's size. Returns false, with *picture untouched and nothing to
// free, when the file cannot be read or is not a picture that the check and
// the decoder accept.
bool LoadPictureFile(const std::string& path, Picture* picture);

// Draws the picture at its own size with its top-left corner at (x, y).
void DrawPicture(HDC dc, const Picture& picture, int x, int y);

}  // namespace lumo

// Reading a picture file of any kind the menu can show, after the portable
// check (desktop/picture_format.h) has passed it: the kind is the file's
// content, never its name.
#pragma once

#include <windows.h>

#include <string>

#include "desktop/picture_format.h"
#include "desktop/win32/dib.h"

namespace lumo::win32 {

// A decoded picture before it is shown: a raster picture as a bitmap of its
// natural size, a metafile as the vector picture itself, to be drawn at the
// size it is shown at.
struct DecodedPicture {
  HBITMAP bitmap = nullptr;            // BMP, PNG, JPEG, GIF
  RowOrder rows = RowOrder::kTopDown;  // how the bitmap's maker laid out its rows
  HENHMETAFILE metafile = nullptr;     // EMF and placeable WMF
  int width = 0;                       // natural size, in pixels at 96 dpi
  int height = 0;
};

// Reads, checks and decodes the file at `path`: a BMP's uncompressed 24- and
// 32-bit rows as they are and every other BMP converted to 32-bit top-down;
// a PNG, JPEG or GIF decoded, turned upright, its first frame on its canvas
// and over the button face where it is transparent; a metafile as it is,
// with its frame's or bounding box's size. False, with nothing to free, when
// it cannot be read or is no picture that the check and the decoder accept.
bool DecodePictureFile(const std::string& path, DecodedPicture* picture);

// Frees what a decoded picture holds and empties it.
void FreeDecoded(DecodedPicture& picture);

// The decoders, each on a whole file in memory that the check passed as its
// kind; nullptr when the decoder refuses it. The BMP decoder keeps a file's
// bottom-up rows as they are and says so in *rows; the others' bitmaps are
// top-down.
HBITMAP DecodeBmp(const std::string& bytes, const PictureCheck& check, RowOrder* rows);
HBITMAP DecodeWithWic(const std::string& bytes, const PictureCheck& check);
HENHMETAFILE DecodeMetafile(const std::string& bytes, const PictureCheck& check);

// The metafile drawn over the button face into a new bitmap of width x
// height; nullptr when the bitmap cannot be made.
HBITMAP DrawMetafile(HENHMETAFILE metafile, int width, int height);

}  // namespace lumo::win32

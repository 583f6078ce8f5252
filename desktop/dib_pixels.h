// A device-independent bitmap as a metafile's records carry it: a
// BITMAPINFO (the header, its colour masks and palette) and the pixel bits
// apart from it, decoded to the portable top-down pixels. Every read stays
// inside the two blocks, whatever their fields say.
#pragma once

#include <cstddef>

#include "desktop/picture_pixels.h"

namespace lumo {

// Whether a 32-bit bitmap's fourth byte is alpha: GDI draws bitmaps opaque,
// but the alpha-blending record takes it as alpha (premultiplied).
enum class DibAlpha { kOpaque, kFromPixels };

// Decodes the bitmap: the core (12-byte) header and the 40, 52, 56, 108 and
// 124-byte ones; 1, 4 and 8 bits with a palette, 16 and 32 bits with or
// without colour masks, 24 bits, RLE8 and RLE4 (pixels an RLE bitmap skips
// stay transparent); bottom-up and top-down rows. False, with *out empty,
// when the header is no bitmap GDI draws, the size is beyond the BMP limits,
// or the bits are too short for the rows.
bool DecodeDib(const unsigned char* info, std::size_t info_size, const unsigned char* bits,
               std::size_t bits_size, DibAlpha alpha, Pixels* out);

}  // namespace lumo

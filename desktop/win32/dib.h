// 32-bit bitmaps that the picture decoders write into and the windows draw
// from, and the pixels going between them and the portable pixel routines.
#pragma once

#include <windows.h>

#include <cstdint>

#include "desktop/picture_pixels.h"

namespace lumo::win32 {

// A top-down 32-bit DIB section of width x height, laid out as Pixels::bgra
// (0xAARRGGBB per pixel); *bits points at its pixels. nullptr when the size
// is empty or memory runs out.
HBITMAP NewDib(int width, int height, std::uint32_t** bits);

// Which way a bitmap's rows lie in its memory. The system's description of
// a DIB section cannot tell (Wine reports every one as bottom-up), so the
// code that makes a bitmap records it beside the bitmap.
enum class RowOrder { kTopDown, kBottomUp };

// The bitmap's pixels, of any format, as 32-bit top-down values (24-bit
// ones opaque); `rows` is how its maker laid it out. Empty when it cannot.
Pixels PixelsOf(HBITMAP bitmap, int width, int height, RowOrder rows);

// A new bitmap holding the pixels; nullptr when it cannot be made.
HBITMAP DibOf(const Pixels& pixels);

// The system's button-face colour as 0xRRGGBB: what shows through a
// transparent picture and around a metafile's drawing.
std::uint32_t ButtonFaceRgb();

}  // namespace lumo::win32

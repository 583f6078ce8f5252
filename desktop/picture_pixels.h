// What both front ends do to a decoded picture before it is shown, since the
// platform decoders cannot be relied on for it: turning a photo upright by its
// EXIF orientation, resampling smoothly for a high-dpi screen, and putting a
// transparent picture over an opaque background.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "menu/layout.h"  // MulDivRound and ScaleForDpi: sizes for a dpi

namespace lumo {

// A decoded picture, top-down, one 32-bit value per pixel: 0xAARRGGBB with the
// colour premultiplied by alpha (so a little-endian machine stores the bytes
// B, G, R, A, the layout of WIC's 32bppPBGRA). bgra holds width * height values.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> bgra;
};

// The picture as a photo viewer shows it for EXIF orientation 1 to 8:
// 2 mirrored, 3 turned half way, 4 flipped, 5 transposed, 6 turned a quarter
// clockwise, 7 transposed the other way, 8 turned a quarter anticlockwise.
// Orientations 5 to 8 swap width and height; any other value copies.
// Empty when the source is empty or its bgra is not width * height long, or
// when memory runs out.
Pixels ApplyExifOrientation(const Pixels& source, int orientation);

// The picture at width x height: each axis by area averaging when it
// shrinks and bilinear interpolation when it grows, on the premultiplied
// values so that transparent edges do not darken. An unchanged size is an
// exact copy. Empty when either size is below 1, when the source is empty or
// its bgra is not width * height long, or when memory runs out.
Pixels ResampleSmooth(const Pixels& source, int width, int height);
// The same written into `out`, width * height values of that layout (such as
// the bits of a bitmap, so that no copy is made); false, with `out` as it
// was, where the other gives nothing.
bool ResampleSmooth(const Pixels& source, int width, int height, std::uint32_t* out);

// Makes every pixel opaque as if drawn over the colour 0xRRGGBB.
void CompositeOver(Pixels& pixels, std::uint32_t rgb);
// The same on `count` pixels of that layout in place, such as the bits of a
// bitmap the platform decoded into, so that no copy is made.
void CompositeOver(std::uint32_t* pixels, std::size_t count, std::uint32_t rgb);

}  // namespace lumo

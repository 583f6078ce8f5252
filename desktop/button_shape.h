// The pixels of a styled button's rounded shapes, worked out once so that
// the Win32 and the GTK drawing fill exactly the same pixels: no smoothing,
// so every edge stays crisp at every dpi, and the same geometry everywhere.
//
// A shape is returned as rectangles to fill (rows of equal extent merged),
// in the device pixels of the box itself: a box at 10, 20 gives rectangles
// from 10, 20 on.
#pragma once

#include <string>
#include <vector>

#include "menu/layout.h"  // PixelRect

namespace lumo {

// The radius a box of that size can take: at most half its shorter side,
// never negative.
int ClampedRadius(const PixelRect& box, int radius);

// How many pixels row `row` (0 = the box's top row) leaves out at each end
// of a box with corners of `radius`: a pixel belongs to the shape when its
// centre lies inside the corner's circle.
int RowInset(const PixelRect& box, int radius, int row);

// The whole rounded box.
std::vector<PixelRect> RoundedBoxArea(const PixelRect& box, int radius);

// A band `thickness` wide along the inside of the box's edge: the box less
// the box `thickness` inside it, whose corners have radius - thickness
// (and square ones once that reaches 0).
std::vector<PixelRect> RoundedRingArea(const PixelRect& box, int radius, int thickness);

// The box `by` pixels inside `box` on every side (empty when too small).
PixelRect Inset(const PixelRect& box, int by);

// A caption as it is shown: the text without its "&" marks ("&&" shows one
// "&") and the byte range of its access key (the character after the first
// lone "&"), key_size 0 when it has none.
struct ShownCaption {
  std::string text;
  std::size_t key_start = 0;
  std::size_t key_size = 0;
};
ShownCaption ShowCaption(const std::string& caption);

}  // namespace lumo

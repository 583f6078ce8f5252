// The pixels of a styled button's rounded shapes, worked out once so that
// the Win32 and the GTK drawing fill exactly the same pixels: no smoothing,
// so every edge stays crisp at every dpi, and the same geometry everywhere.
//
// A shape is returned as rectangles to fill (rows of equal extent merged),
// in device pixels relative to the box's own origin.
#pragma once

#include <string>
#include <vector>

namespace lumo {

struct ShapeRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ShapeRect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
};

struct ShapeBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The radius a box of that size can take: at most half its shorter side,
// never negative.
int ClampedRadius(const ShapeBox& box, int radius);

// How many pixels row `row` (0 = the box's top row) leaves out at each end
// of a box with corners of `radius`: a pixel belongs to the shape when its
// centre lies inside the corner's circle.
int RowInset(const ShapeBox& box, int radius, int row);

// The whole rounded box.
std::vector<ShapeRect> RoundedBoxArea(const ShapeBox& box, int radius);

// A band `thickness` wide along the inside of the box's edge: the box less
// the box `thickness` inside it, whose corners have radius - thickness
// (and square ones once that reaches 0).
std::vector<ShapeRect> RoundedRingArea(const ShapeBox& box, int radius, int thickness);

// The box `by` pixels inside `box` on every side (empty when too small).
ShapeBox Inset(const ShapeBox& box, int by);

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

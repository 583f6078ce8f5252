// Plain geometry (beside menu/layout.h's) and colour for the designer's layout tables and pictures,
// in pixels at 96 dots per inch.
#pragma once

#include <cstdint>

#include "menu/layout.h"  // PixelRect, PixelSize

namespace lumo {

// A rectangle by its first and last pixel in each direction, both included.
struct PixelCorners {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Colour& o) const {
    return red == o.red && green == o.green && blue == o.blue;
  }
  bool operator!=(const Colour& o) const { return !(*this == o); }
};

inline constexpr Colour kBlack{0, 0, 0};

}  // namespace lumo

// Bitmaps that tests write for the programs under test: 24-bit bottom-up
// BMP files made in memory, one colour or a pattern.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace e2e {

// The colour of the pixel at (x, y), y counted from the top, as 0xRRGGBB.
using PixelColour = std::function<std::uint32_t(int x, int y)>;

// The bytes of a 24-bit BMP of width x height pixels.
std::string Bmp24(int width, int height, const PixelColour& colour);

// The bytes of a 24-bit BMP of one colour (0xRRGGBB).
inline std::string SolidBmp(int width, int height, std::uint32_t rgb = 0x3060A0) {
  return Bmp24(width, height, [rgb](int, int) { return rgb; });
}

}  // namespace e2e

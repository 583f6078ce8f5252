/*
 * Builds a 24-bit BMP in one zero-filled string: headers first, then a callback's colour for each
 * pixel.
 */
#include "driver/bitmaps.h"

namespace e2e {

std::string Bmp24(int width, int height, const PixelColour& colour) {
  // BMP rows are padded to a multiple of 4 bytes: width 3 needs 9, and (9 + 3) / 4 * 4 gives 12.
  const int row = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(row) * static_cast<std::uint32_t>(height);
  const std::uint32_t offset = 14 + 40;  // file header, then the info header
  std::string b(offset + pixels, '\0');
  auto put = [&](std::uint32_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, offset + pixels, 4);
  put(10, offset, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);  // positive: bottom-up rows
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, pixels, 4);
  for (int y = 0; y < height; ++y) {
    // The top row, y = 0, lands last in the file.
    const std::uint32_t start = offset + static_cast<std::uint32_t>((height - 1 - y) * row);
    for (int x = 0; x < width; ++x) put(start + static_cast<std::uint32_t>(x * 3), colour(x, y), 3);
  }
  return b;
}

}  // namespace e2e

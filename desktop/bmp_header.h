// A check of a whole BMP file in memory before it is handed to the platform's
// picture loader: the file header, the info header, the palette, the pixel
// data and, for RLE files, every run. A file that passes can be decoded
// without reading outside the file or writing outside the picture.
#pragma once

#include <cstddef>

namespace lumo {

// The largest picture accepted: per side and in all.
constexpr int kMaxBmpSide = 16384;
constexpr long long kMaxBmpPixels = 64LL * 1024 * 1024;

struct BmpCheck {
  bool ok = false;
  int width = 0;   // pixels
  int height = 0;  // pixels, always positive (top-down files too)
  // Why the file was refused (for tests and diagnostics); empty when ok.
  const char* problem = "";
};

BmpCheck CheckBmp(const unsigned char* data, std::size_t size);

}  // namespace lumo

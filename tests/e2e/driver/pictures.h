// Picture files of every kind that tests write for the programs under test,
// made in memory (the metafiles drawn by GDI), and damaged ones that the
// programs must refuse as they refuse a broken BMP.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

// The colour of the pixel at (x, y) as 0xAARRGGBB, alpha not premultiplied.
using RgbaColour = std::function<std::uint32_t(int x, int y)>;

// A PNG of width x height (colour type 6, stored deflate blocks).
std::string Png(int width, int height, const RgbaColour& colour);

// Metafiles of width x height pixels at 96 dpi: the left half red
// (0xFF0000), the right half white, split at width / 2, but for its bottom
// quarter (from height * 3 / 4 down), blue (0x0000FF).
std::string HalvesEmf(int width, int height);
// The same as a placeable Windows metafile (96 units per inch).
std::string HalvesWmf(int width, int height);

// A GIF89a canvas of width x height whose first of three frames, all of
// colour white on a black-and-white global table, is frame_width x
// frame_height at (left, top); frame f stands at (left + f, top + f).
std::string AnimatedGif(int width, int height, int left, int top, int frame_width,
                        int frame_height);

// A JPEG with an EXIF orientation segment added right after its SOI.
std::string WithExifOrientation(const std::string& jpeg, int orientation);

// Every kind and depth with a colour of its own in each quadrant
// (tests/support/quadrant_pictures.h), each at a size of its own.
struct QuadrantPicture {
  std::string name;  // also fit for a file name
  std::string bytes;
  int width, height;  // as shown at 96 dpi
  std::array<std::uint32_t, 4>
      colours;    // 0xAARRGGBB, top-left, top-right, bottom-left, bottom-right
  int tolerance;  // per channel
};
std::vector<QuadrantPicture> QuadrantPictures();

// Waits until the four quadrants' middles of the picture, shown at width x
// height screen pixels with its top-left corner at `origin` on the screen,
// have its colours (a translucent one over `background`). Empty when they
// do; else what the screen showed last, quadrant by quadrant.
std::string WaitQuadrants(POINT origin, int width, int height, const QuadrantPicture& picture,
                          COLORREF background, int timeout_ms = 60000);

struct NamedPicture {
  std::string name;  // what it is, also fit for a file name
  std::string bytes;
};

// Pictures of every kind that must be refused: cut short at several
// places, a PNG chunk with a wrong checksum, headers that ask for more than
// 16384 pixels a side or 64 Mi pixels, and files that only start like one.
std::vector<NamedPicture> DamagedPictures();

}  // namespace e2e

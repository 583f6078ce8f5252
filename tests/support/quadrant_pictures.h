// Pictures of every kind and depth with a colour of their own in each
// quadrant, for the tests that a picture is shown upright, unmirrored and in
// place at every scale: a flip, a mirror or a turn moves a colour into
// another quadrant, where vertical stripes or a flat colour would look the
// same. Each is made from picture_files.h's builders, and each has a size of
// its own, so that a test which loads them one after another sees when the
// next one has arrived.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/picture_files.h"

namespace lumo::test {

// Top-left, top-right, bottom-left and bottom-right as shown, 0xAARRGGBB;
// an alpha below 255 is shown over the window's background.
using QuadrantColours = std::array<std::uint32_t, 4>;
inline constexpr QuadrantColours kQuadrants = {0xFFE02020u, 0xFF20C040u, 0xFF2040E0u, 0xFFF0D020u};

struct QuadrantPicture {
  std::string name;  // the kind and depth, fit for a file name
  Bytes bytes;
  int width = 0;  // as shown (a JPEG upright), in pixels at 96 dpi
  int height = 0;
  QuadrantColours colours = kQuadrants;
  int tolerance = 10;  // per channel: the decoders' rounding
};

// 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
inline int QuadrantOf(int x, int y, int width, int height) {
  return (2 * y >= height ? 2 : 0) + (2 * x >= width ? 1 : 0);
}

// The middle of quadrant q of a picture shown at width x height: far from
// every edge, so that smooth resampling leaves its colour alone.
struct QuadrantPoint {
  int x, y;
};
inline QuadrantPoint QuadrantMiddle(int q, int width, int height) {
  return {(q % 2 == 0 ? width : 3 * width) / 4, (q < 2 ? height : 3 * height) / 4};
}

// The colour over the background 0xRRGGBB, as 0xRRGGBB.
inline std::uint32_t OverBackground(std::uint32_t colour, std::uint32_t background) {
  const std::uint32_t alpha = colour >> 24;
  std::uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    const std::uint32_t c = (colour >> shift) & 0xFF, b = (background >> shift) & 0xFF;
    out |= ((c * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

// Where the stored pixel (x, y) of a picture stored at width x height shows
// once turned upright by EXIF orientation 1 to 8 (a viewer's turn).
inline QuadrantPoint ShownPlace(int orientation, int x, int y, int width, int height) {
  switch (orientation) {
    case 2:
      return {width - 1 - x, y};
    case 3:
      return {width - 1 - x, height - 1 - y};
    case 4:
      return {x, height - 1 - y};
    case 5:
      return {y, x};
    case 6:
      return {height - 1 - y, x};
    case 7:
      return {height - 1 - y, width - 1 - x};
    case 8:
      return {y, width - 1 - x};
    default:
      return {x, y};
  }
}

// The enhanced metafile of the quadrants, each drawn by another kind of
// record through a window of 200 x 200 logical units at (1000, 2000) on a
// viewport of the picture's size: a 16-bit polygon, a rectangle, a 32-bit
// polygon after its brush's slot was freed and used again, and a path.
inline Bytes QuadrantEmf(int width, int height, const QuadrantColours& c = kQuadrants) {
  EmfBuilder e(width, height);
  auto colourref = [](std::uint32_t argb) {
    return static_cast<std::int32_t>((argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16);
  };
  auto points16 = [](std::initializer_list<int> xy) {
    Bytes b;
    for (int v : {0, 0, 0, 0}) Put32le(b, static_cast<std::uint32_t>(v));  // bounds
    Put32le(b, static_cast<std::uint32_t>(xy.size() / 2));
    for (int v : xy) Put16le(b, static_cast<std::uint32_t>(v) & 0xFFFF);
    return b;
  };
  e.Add(17, {8});                                       // SETMAPMODE MM_ANISOTROPIC
  e.Add(10, {1000, 2000});                              // SETWINDOWORGEX
  e.Add(9, {200, 200});                                 // SETWINDOWEXTEX
  e.Add(12, {0, 0});                                    // SETVIEWPORTORGEX
  e.Add(11, {width, height});                           // SETVIEWPORTEXTEX
  e.Add(37, {static_cast<std::int32_t>(0x80000008u)});  // SELECTOBJECT NULL_PEN
  e.Add(39, {1, 0, colourref(c[0]), 0});                // CREATEBRUSHINDIRECT 1
  e.Add(37, {1});
  e.Add(86, points16({1000, 2000, 1100, 2000, 1100, 2100, 1000, 2100}));  // POLYGON16
  e.Add(39, {2, 0, colourref(c[1]), 0});
  e.Add(37, {2});
  e.Add(43, {1100, 2000, 1201, 2101});  // RECTANGLE: a null pen leaves its far edges
  e.Add(37, {static_cast<std::int32_t>(0x80000000u)});  // WHITE_BRUSH, so 1 can go
  e.Add(40, {1});                                       // DELETEOBJECT
  e.Add(39, {1, 0, colourref(c[2]), 0});
  e.Add(37, {1});
  e.Add(3, {0, 0, 0, 0, 4, 1000, 2100, 1100, 2100, 1100, 2200, 1000, 2200});  // POLYGON
  e.Add(39, {3, 0, colourref(c[3]), 0});
  e.Add(37, {3});
  e.Add(59, {});                                              // BEGINPATH
  e.Add(27, {1100, 2100});                                    // MOVETOEX
  e.Add(89, points16({1200, 2100, 1200, 2200, 1100, 2200}));  // POLYLINETO16
  e.Add(61, {});                                              // CLOSEFIGURE
  e.Add(60, {});                                              // ENDPATH
  e.Add(62, {0, 0, 0, 0});                                    // FILLPATH
  return e.Finish();
}

// The placeable metafile of the quadrants in twips (1440 units per inch):
// a null pen, then each quadrant a polygon or a rectangle with a brush of
// its own, the slot of the one before freed first.
inline Bytes QuadrantWmf(int width, int height, const QuadrantColours& c = kQuadrants) {
  const int w = 15 * width, h = 15 * height;
  WmfBuilder m(w, h, 1440);
  auto colourref = [](std::uint32_t argb, int word) {
    const std::uint32_t ref = (argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16;
    return static_cast<std::int32_t>(word == 0 ? ref & 0xFFFF : ref >> 16);
  };
  m.Add(0x02FA, {5, 0, 0, 0, 0});  // CREATEPENINDIRECT PS_NULL: object 0
  m.Add(0x012D, {0});              // SELECTOBJECT
  for (int q = 0; q < 4; ++q) {
    m.Add(0x02FC, {0, colourref(c[q], 0), colourref(c[q], 1), 0});  // CREATEBRUSHINDIRECT: 1
    m.Add(0x012D, {1});
    const int left = q % 2 ? w / 2 : 0, top = q < 2 ? 0 : h / 2;
    const int right = q % 2 ? w : w / 2, bottom = q < 2 ? h / 2 : h;
    if (q % 2 == 0) {
      m.Add(0x0324, {4, left, top, right, top, right, bottom, left, bottom});  // POLYGON
    } else {
      m.Add(0x041B, {bottom + 15, right + 15, top, left});  // RECTANGLE b, r, t, l
    }
    m.Add(0x01F0, {1});  // DELETEOBJECT
  }
  return m.Finish();
}

// Every kind and depth once, each at a size of its own.
inline std::vector<QuadrantPicture> QuadrantPictures() {
  std::vector<QuadrantPicture> out;
  int next = 0;  // the other kinds' sizes: 70 + 2n by 50 + 2n
  auto add = [&](const std::string& name, auto make, QuadrantColours colours = kQuadrants,
                 int tolerance = 10) {
    const int width = 70 + 2 * next, height = 50 + 2 * next;
    ++next;
    const ColourAt colour = [colours, width, height](int x, int y) {
      return colours[QuadrantOf(x, y, width, height)];
    };
    out.push_back({name, make(width, height, colour), width, height, colours, tolerance});
  };
  const QuadrantColours two_colours = {kQuadrants[0], kQuadrants[3], kQuadrants[3], kQuadrants[3]};
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    for (bool top_down : {false, true}) {
      const std::string name =
          "bmp-" + std::to_string(bits) + "-bit-" + (top_down ? "top-down" : "bottom-up");
      add(
          name,
          [bits, top_down](int w, int h, const ColourAt& colour) {
            BmpParts parts;
            parts.width = w;
            parts.height = h;
            parts.bits = bits;
            parts.top_down = top_down;
            return BmpPicture(parts, colour);
          },
          bits == 1 ? two_colours : kQuadrants);
    }
  }
  for (int bits : {16, 32}) {
    add("bmp-" + std::to_string(bits) + "-bit-bit-fields",
        [bits](int w, int h, const ColourAt& colour) {
          BmpParts parts;
          parts.width = w;
          parts.height = h;
          parts.bits = bits;
          parts.bit_fields = true;
          return BmpPicture(parts, colour);
        });
  }
  for (int bits : {4, 8}) {
    add("bmp-rle" + std::to_string(bits), [bits](int w, int h, const ColourAt& colour) {
      BmpParts parts;
      parts.width = w;
      parts.height = h;
      parts.bits = bits;
      parts.rle = true;
      return BmpPicture(parts, colour);
    });
  }
  add("png-rgb", [](int w, int h, const ColourAt& colour) {
    return PngPixels(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), colour, false);
  });
  // Half transparent at the top right, wholly at the bottom right.
  add("png-alpha",
      [](int w, int h, const ColourAt& colour) {
        return PngPixels(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), colour,
                         true);
      },
      {kQuadrants[0], (kQuadrants[1] & 0xFFFFFF) | 0x80000000u, kQuadrants[2], 0x00000000u});
  add("gif", [](int w, int h, const ColourAt& colour) { return GifColours(w, h, colour); });
  add(
      "emf", [](int w, int h, const ColourAt&) { return QuadrantEmf(w, h); }, kQuadrants, 0);
  add(
      "wmf", [](int w, int h, const ColourAt&) { return QuadrantWmf(w, h); }, kQuadrants, 0);
  // JPEG: stored turned the other way, so that each shows the quadrants once
  // turned upright; 8 x 8 blocks, so the sides are multiples of 16.
  for (int orientation = 1; orientation <= 8; ++orientation) {
    const int width = 32 + 16 * orientation, height = 16 + 16 * orientation;  // upright
    const bool turned = orientation >= 5;
    const int stored_width = turned ? height : width, stored_height = turned ? width : height;
    const ColourAt stored = [=](int x, int y) {
      const QuadrantPoint shown = ShownPlace(orientation, x, y, stored_width, stored_height);
      return kQuadrants[QuadrantOf(shown.x, shown.y, width, height)] & 0xFFFFFF;
    };
    out.push_back({"jpeg-exif-" + std::to_string(orientation),
                   JpegBlocks(stored_width, stored_height, stored, orientation), width, height,
                   kQuadrants, 12});
  }
  return out;
}

}  // namespace lumo::test

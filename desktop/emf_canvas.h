// What an enhanced metafile's records come to once their state is applied
// (desktop/emf_player.h): outlines, strokes, text runs and pictures in the
// target's own pixels, for a platform's drawing library to put on a
// surface. Coordinates are those of the target surface: pixel (i, j)
// covers [i, i + 1) x [j, j + 1). The player has already turned GDI's
// integer device points into these (a fill's edge on the point, a thin
// line through the pixel's middle), so a canvas draws exactly what it is
// given, without antialiasing except for text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/picture_pixels.h"

namespace lumo::emf {

struct Point {
  double x = 0;
  double y = 0;
};

// One outline of figures: a move starts a figure, lines and cubic curves
// continue it, a close joins it back to its start.
struct PathStep {
  enum class Kind { kMove, kLine, kCurve, kClose };
  Kind kind = Kind::kMove;
  Point to;          // the end point (a curve's last point)
  Point via1, via2;  // a curve's two control points
};
using Path = std::vector<PathStep>;

enum class FillRule { kAlternate, kWinding };

// What fills an outline: a solid colour, a hatch of 8 x 8 pixels, or a
// picture repeated from the target's top-left corner.
struct Brush {
  enum class Kind { kSolid, kHatch, kPattern };
  Kind kind = Kind::kSolid;
  std::uint32_t colour = 0;  // 0xRRGGBB: the solid colour, or the hatch's lines
  int hatch = 0;             // HS_HORIZONTAL 0 to HS_DIAGCROSS 5
  // Behind a hatch's lines when the background mode is opaque.
  bool opaque_background = false;
  std::uint32_t background = 0xFFFFFF;
  Pixels pattern;  // kPattern, opaque
};

struct Pen {
  std::uint32_t colour = 0;  // 0xRRGGBB
  double width = 1;          // in target pixels, at least 1
  enum class Cap { kRound, kSquare, kFlat };
  enum class Join { kRound, kBevel, kMiter };
  Cap cap = Cap::kRound;
  Join join = Join::kRound;
  double miter_limit = 10;
  std::vector<double> dashes;  // on, off, ... in target pixels; empty: solid
  // Under the gaps of a dashed line when the background mode is opaque.
  bool opaque_background = false;
  std::uint32_t background = 0xFFFFFF;
};

// The clip region: the intersection of outlines, each filled by its rule.
// Empty: nothing clipped.
struct ClipShape {
  Path path;
  FillRule rule = FillRule::kWinding;
};
using Clip = std::vector<ClipShape>;

// A run of text at a reference point, turned by `angle` (radians,
// anticlockwise on the screen, as a font's escapement).
struct TextRun {
  std::u32string text;
  Point origin;
  double angle = 0;
  std::string face;  // UTF-8; empty: the desktop's sans-serif
  // The font's size in target pixels: its em (a negative LOGFONT height) or
  // its whole cell, ascent and descent (a positive one).
  double height = 16;
  bool height_is_cell = false;
  double width = 0;  // the average character width asked for; 0: the font's own
  int weight = 400;
  bool italic = false, underline = false, strikeout = false;
  std::uint32_t colour = 0;
  // Where the reference point is on the run: its left, centre or right end
  // along the baseline, and its top, baseline or bottom across.
  enum class Along { kLeft, kCentre, kRight };
  enum class Across { kTop, kBaseline, kBottom };
  Along along = Along::kLeft;
  Across across = Across::kTop;
  // Each character's advance along the baseline in target pixels, when the
  // record gives them (one per character of `text`); else the font's own.
  std::vector<double> advances;
  // The run's box filled first when the background mode is opaque.
  bool opaque_background = false;
  std::uint32_t background = 0xFFFFFF;
};

// How a picture is combined with what is under it, as the raster operations
// a drawing program uses: a copy, or the mask operations of transparent
// icons drawn in two steps.
enum class Blend { kCopy, kAnd, kOr, kXor, kOver };

// Whether pixel (x, y) of GDI's 8 x 8 hatch `hatch` (HS_HORIZONTAL 0,
// HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS 5) is a
// line's, the pattern starting at the target's top-left corner.
inline bool HatchLineAt(int hatch, int x, int y) {
  static const unsigned char kRows[6][8] = {{0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},
                                            {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
                                            {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
                                            {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
                                            {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},
                                            {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}};
  if (hatch < 0 || hatch > 5) hatch = 0;
  return (kRows[hatch][y & 7] >> (7 - (x & 7))) & 1;
}

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Fill(const Path& path, FillRule rule, const Brush& brush, const Clip& clip) = 0;
  virtual void Stroke(const Path& path, const Pen& pen, const Clip& clip) = 0;
  virtual void Text(const TextRun& run, const Clip& clip) = 0;
  // The picture's pixels onto the parallelogram whose corners are `origin`
  // (the picture's top-left), origin + across (its top-right) and
  // origin + down (its bottom-left); a negative side mirrors. Stretched by
  // the nearest pixel, as GDI stretches by default, or `smooth`ly (the
  // halftone mode a record may choose).
  virtual void Picture(const Pixels& pixels, Point origin, Point across, Point down, Blend blend,
                       bool smooth, const Clip& clip) = 0;
};

}  // namespace lumo::emf

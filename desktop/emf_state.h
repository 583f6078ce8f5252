// What a device context holds while an enhanced metafile plays: the objects
// the records make (pens, brushes, fonts) and the state that SAVEDC saves
// and RESTOREDC brings back, with their defaults as GDI gives them to a new
// context. Used by the player (emf_player.cpp) alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/emf_canvas.h"
#include "desktop/emf_geometry.h"

namespace lumo::emf {

struct PenObject {
  std::uint32_t style = 0;  // the whole style word: line style, caps, joins, type
  double width = 0;         // logical units; 0 with a cosmetic pen: one pixel
  bool geometric = false;   // widened by the transform
  std::uint32_t colour = 0;
  std::vector<double> user_dashes;  // PS_USERSTYLE, logical units
};

struct BrushObject {
  enum class Kind { kSolid, kNull, kHatch, kPattern };
  Kind kind = Kind::kSolid;
  std::uint32_t colour = 0xFFFFFF;
  int hatch = 0;
  Pixels pattern;
};

struct FontObject {
  // Logical units: negative the em, positive the cell; the system font's
  // cell by default.
  double height = 16;
  double width = 0;
  double escapement = 0;  // tenths of a degree, anticlockwise
  int weight = 400;
  bool italic = false, underline = false, strikeout = false;
  std::string face;  // UTF-8
};

// A slot of the metafile's object table.
struct ObjectSlot {
  enum class Kind { kEmpty, kPen, kBrush, kFont, kOther };
  Kind kind = Kind::kEmpty;
  PenObject pen;
  BrushObject brush;
  FontObject font;
};

enum MapMode {
  kText = 1,
  kLoMetric,
  kHiMetric,
  kLoEnglish,
  kHiEnglish,
  kTwips,
  kIsotropic,
  kAnisotropic
};

struct DcState {
  int map_mode = kText;
  Point window_org, window_ext{1, 1}, viewport_org, viewport_ext{1, 1};
  Matrix world;
  PenObject pen;      // BLACK_PEN
  BrushObject brush;  // WHITE_BRUSH
  FontObject font;    // the system font
  std::uint32_t text_colour = 0, background = 0xFFFFFF;
  bool opaque_background = true;
  FillRule fill_rule = FillRule::kAlternate;
  std::uint32_t text_align = 0;  // TA_LEFT | TA_TOP
  bool halftone = false;
  bool clockwise_arcs = false;
  double miter_limit = 10;
  Point position;  // the current position, in logical units
  Clip clip;       // in the target's pixels; empty: none
};

}  // namespace lumo::emf

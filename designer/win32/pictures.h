// The pictures the designer draws at run time instead of shipping them, from
// their portable descriptions: the preview's placeholder (placeholder.h) and
// the nudge pad (nudge_pad.h).
#pragma once

#include <windows.h>

#include <vector>

#include "designer/geometry.h"
#include "designer/placeholder.h"

namespace lumo {

inline COLORREF ColourRef(Colour c) {
  return RGB(c.red, c.green, c.blue);
}

// Paints the placeholder for a screen of `dpi`, with its top-left corner at
// (x, y) and `notice` in its lower box. Nothing is painted outside its
// striped frame, so whatever lies there shows through.
void DrawPlaceholder(HDC dc, int x, int y, int dpi, const PlaceholderNotice& notice);

// A bitmap of width x height pixels, given row by row from the top.
HBITMAP CreatePixelBitmap(int width, int height, const std::vector<Colour>& pixels);

// The nudge pad's picture for a screen of `dpi` as one bitmap; each key
// shows its part of it, from the scaled corner of its NudgeCell. Null when
// it cannot be made.
HBITMAP CreateNudgePadBitmap(int dpi);

}  // namespace lumo

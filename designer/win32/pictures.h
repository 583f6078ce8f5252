// The pictures the designer draws at run time instead of shipping them, from
// their portable descriptions: the preview's placeholder (placeholder.h) and
// the nudge pad (nudge_pad.h).
#pragma once

#include <windows.h>

#include <vector>

#include "designer/geometry.h"

namespace lumo {

inline COLORREF ColourRef(Colour c) {
  return RGB(c.red, c.green, c.blue);
}

// Paints the placeholder with its top-left corner at (x, y). Nothing is
// painted outside its striped frame, so whatever lies there shows through.
void DrawPlaceholder(HDC dc, int x, int y);

// A bitmap of width x height pixels, given row by row from the top.
HBITMAP CreatePixelBitmap(int width, int height, const std::vector<Colour>& pixels);

// The nudge pad's picture as one bitmap; each key shows its part of it
// (NudgeCell). Null when it cannot be made.
HBITMAP CreateNudgePadBitmap();

}  // namespace lumo

// Pictures the designer draws at run time instead of shipping them: the
// nudge pad's nine keys and the preview's placeholder.
#pragma once

#include <windows.h>

namespace lumo {

// Size of the preview's placeholder picture.
constexpr int kPlaceholderWidth = 269;
constexpr int kPlaceholderHeight = 221;

// Paints the placeholder with its top-left corner at (x, y). Nothing is
// painted outside its striped frame, so whatever lies there shows through.
void DrawPlaceholder(HDC dc, int x, int y);

// The nudge pad as one 49 x 49 bitmap: black lines at 0, 16, 32 and 48 in
// both directions around nine orange keys with their arrows and the centre's
// question mark. Each Nudge cell shows its part of it (NudgeCell).
HBITMAP CreateNudgePad();

struct CellRect {
  int left, top, width, height;
};

// The part of the pad that Nudge picture `index` (0 to 8) shows: the first
// row and column are 17 pixels, the others 16, so the cells touch.
CellRect NudgeCell(int index);

}  // namespace lumo

// The designer's pixels on a screen of any dpi. The menu file and the panel's
// layout hold pixels at 96 dots per inch; on another screen each value is
// scaled on its own by the core's one scaling (ScaleForDpi), as the player
// scales the menu, so that the preview shows every button on the pixels
// where the player will show it. The mouse's screen pixels come back the
// other way with the same rounding.
#pragma once

#include "designer/geometry.h"
#include "menu/layout.h"

namespace lumo {

// (A rectangle, each value on its own: ScaledRect of menu/layout.h; a size:
// ScaleForDpi.)

// A preview button on the screen. Its stored left and top may carry a
// fraction, which the menu file keeps and its readers drop: the whole pixel
// below is scaled, as the player scales what it reads.
PixelRect ButtonOnScreen(double left, double top, int width, int height, int dpi);

// The stored pixel under screen pixel `on_screen` (a coordinate inside the
// preview's client area): MulDiv(on_screen, 96, dpi), the way back of
// ScaleForDpi. A dpi of 0 or less counts as 96; far off the window the
// result saturates at the range of int.
int StoredFromScreen(int on_screen, int dpi);

// The stored pixels `first` to `last` (both included) on the screen: from
// the scaled edge of the first to the scaled edge after the last, so that
// neighbouring stored pixels cover the screen without gap or overlap.
PixelCorners ScaledCorners(const PixelCorners& stored, int dpi);

}  // namespace lumo

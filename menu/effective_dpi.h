// The dpi a menu window is shown at: the screen's, unless the whole window
// would then not fit the work area of its monitor. The player's window and
// the designer's preview both take their scale from here, so that the
// preview shows a menu on the same pixels as the player on the same monitor.
#pragma once

#include "menu/layout.h"

namespace lumo {

// The monitor a menu window stands on, in the pixels the window is placed
// in.
struct MenuMonitor {
  // The screen's dots per inch (96 is 100 %).
  int dpi = kBaseDpi;
  // The work area: the monitor less the task bars and docks. An empty one
  // is not known, and every window fits it.
  PixelRect work_area;
  // The dpi at which a picture shows at its own size in the device's pixels:
  // 96 where the window's pixels are the device's; where the toolkit itself
  // scales every window by a whole factor (GTK's desktop scale), 96 divided
  // by that factor, rounded up.
  int own_size_dpi = kBaseDpi;
};

// The dpi at which a menu window whose client area is `client` pixels of the
// menu (96 dpi) is shown on `monitor`: the monitor's dpi; or, where the whole
// window (each side of the client area by ScaleForDpi, plus the border on
// both sides) would not fit the work area at that dpi, the largest whole dpi
// at which it fits, but never below own_size_dpi, so that a menu larger than
// the screen at its own size keeps that size. A dpi of 0 or less counts as
// 96.
int EffectiveDpi(PixelSize client, const MenuMonitor& monitor);

// Whether the window of that client area, shown at `dpi`, fits `work_area`.
bool FitsWorkArea(PixelSize client, int dpi, const PixelRect& work_area);

}  // namespace lumo

// The dots per inch of the screen that a designer window is on, and the
// toolkit's default font made for a screen of a given dpi.
#pragma once

#include <windows.h>

namespace lumo {

// The dpi that the system's stock fonts and metrics are made for; 96 when
// the system tells none.
int SystemScreenDpi();

// The dpi of the monitor the window is on; the system's where the system has
// no per-monitor dpi or for no window.
int ScreenDpiOf(HWND window);

// The toolkit's default font (DEFAULT_GUI_FONT) for a screen of `dpi`, plain
// or struck through; owned by the caller. Null when it cannot be made.
HFONT CreateDefaultFontFor(int dpi, bool struck);

}  // namespace lumo

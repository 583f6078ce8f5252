// The dots per inch of the screen, as the system tells a dpi-aware program,
// and the toolkit's default font made for a screen of a given dpi.
#pragma once

#include <windows.h>

namespace lumo::win32 {

// The system's dpi: what the stock fonts and the system metrics are made
// for. 96 when the system tells none.
int SystemDpi();

// The dpi of the monitor the window is on; the system's where the system
// has no per-monitor dpi (before Windows 10 1607) or for no window.
int WindowDpi(HWND window);

// The toolkit's default font (DEFAULT_GUI_FONT) at its size for a screen of
// `dpi`, plain or struck through; owned by the caller. Null when it cannot
// be made.
HFONT DefaultFontFor(int dpi, bool struck);

}  // namespace lumo::win32

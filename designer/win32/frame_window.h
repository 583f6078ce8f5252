// A frame: a group box that also holds its controls, so that showing,
// hiding or raising it takes its controls along. It passes its controls'
// notifications on to its own parent, the panel.
#pragma once

#include <windows.h>

namespace lumo {

// Registers the window class once; returns false when it cannot.
bool RegisterFrameClass(HINSTANCE instance);

// A frame at (x, y) of size w x h inside parent, with its caption.
HWND CreateFrame(HWND parent, const char* caption, int x, int y, int w, int h, int id, HFONT font);

// Once the frame's controls exist: the group box goes under them (a new
// child window comes below its older siblings).
void FinishFrame(HWND frame);

}  // namespace lumo

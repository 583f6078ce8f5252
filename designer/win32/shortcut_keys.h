// The designer's shortcuts (designer/shortcuts.h) from the key messages of
// the panel and the preview, before the dialog manager and the control with
// the focus see them.
#pragma once

#include <windows.h>

namespace lumo {

class Designer;

// True when `msg` was one of the designer's shortcut keys, given to
// `designer`; the message loop then drops it.
bool ForwardShortcutKey(const MSG& msg, HWND panel, HWND preview, Designer& designer);

}  // namespace lumo

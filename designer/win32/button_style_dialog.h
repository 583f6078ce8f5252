// The "Button Style..." dialog on Win32: built in code, each colour chosen
// through the system's colour dialog and the font through its font dialog;
// what each choice does is decided by lumo::ButtonStyleEditor.
#pragma once

#include <windows.h>

#include "menu/button_look.h"

namespace lumo {

class Designer;

// Runs the dialog over `owner` until OK or Cancel, beside `preview` where
// there is room. `system` gives what the dialog shows for the keys a style
// leaves out.
void RunButtonStyleDialog(HINSTANCE instance, HWND owner, HWND preview, Designer& designer,
                          const SystemLook& system);

}  // namespace lumo

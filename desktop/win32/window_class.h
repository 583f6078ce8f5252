// Registering the programs' own window classes (wide: their windows take
// text in every script).
#pragma once

#include <windows.h>

namespace lumo::win32 {

// Registers a class named `name` with procedure `proc`, the arrow cursor,
// the system's button-face background unless `background` is given, and
// the program's icon (resource 1) when `with_icon`. A class that is
// already registered counts as done.
bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, bool with_icon,
                         HBRUSH background = nullptr);

}  // namespace lumo::win32

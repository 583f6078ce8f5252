// A window of the program as the front end knows it (an HWND on Win32, a
// GtkWindow on Linux). Portable code only passes it on.
#pragma once

namespace lumo {

using WindowRef = void*;

}  // namespace lumo

// The "Languages..." dialog on Win32: the plain menu and its translations
// in the folder, the menu in hand selected; "Open" (or a double click) opens
// the one selected, "Add a language" adds one. It only chooses: the
// Designer carries the choice out once the dialog has closed.
#pragma once

#include <windows.h>

#include "designer/language_editing.h"

namespace lumo {

class Designer;

// Runs the dialog over `owner` until a choice or Close, then hands the
// choice to the Designer (Designer::OnLanguageChosen).
void RunLanguageDialog(HINSTANCE instance, HWND owner, Designer& designer);

}  // namespace lumo

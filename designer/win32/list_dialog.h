// The list dialog (designer/list_dialog.h) on Win32: a dialog built in code
// over the panel, its controls placed at their 96-dpi places scaled to the
// dialog's screen.
#pragma once

#include <windows.h>

namespace lumo {

class ListDialog;

// Shows `dialog` modal over `owner` until it calls Close.
void RunListDialog(HINSTANCE instance, HWND owner, ListDialog& dialog);

}  // namespace lumo

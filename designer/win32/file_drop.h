// Files dropped from Explorer on the panel and the preview (WM_DROPFILES),
// forwarded to the Designer with the place they landed on.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace lumo {

class Designer;

namespace win32 {

// The full paths of a drop, in UTF-8 (read wide, so any name comes
// through); the drop is released. A handle that holds no file list (a
// message another program made up) gives none and is left alone.
std::vector<std::string> TakeDroppedPaths(HDROP drop);

// A WM_DROPFILES of the panel: the files go to the Designer as dropped on
// the panel, wherever on it they landed.
void ForwardPanelDrop(Designer& designer, HDROP drop);

// A WM_DROPFILES of the preview `window`: dropped on the visible preview
// button under the drop's point, or on the preview itself.
void ForwardPreviewDrop(Designer& designer, HWND window, HDROP drop);

}  // namespace win32
}  // namespace lumo

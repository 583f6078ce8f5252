#include "designer/win32/file_drop.h"

#include <shlobj.h>

#include <string_view>
#include <vector>

#include "designer/designer.h"
#include "designer/file_drop.h"
#include "designer/win32/control_ids.h"
#include "desktop/win32/ansi_code_page.h"
#include "menu/menu_definition.h"

namespace lumo::win32 {
namespace {

// Whether `drop` holds a file list the system can read: a message from
// another program may carry any number, and reading a handle that is none,
// or a list without its end, would fault.
bool HoldsFileList(HDROP drop) {
  const SIZE_T size = drop ? GlobalSize(drop) : 0;
  if (size < sizeof(DROPFILES)) return false;
  const auto* files = static_cast<const DROPFILES*>(GlobalLock(drop));
  if (!files) return false;
  bool ended = false;
  if (files->pFiles >= sizeof(DROPFILES) && files->pFiles < size) {
    // The list ends with an empty name: two zero characters in a row.
    const auto* bytes = reinterpret_cast<const unsigned char*>(files);
    const SIZE_T unit = files->fWide ? sizeof(wchar_t) : 1;
    SIZE_T zeros = 0;
    for (SIZE_T at = files->pFiles; at + unit <= size && !ended; at += unit) {
      const bool zero = bytes[at] == 0 && (unit == 1 || bytes[at + 1] == 0);
      zeros = zero ? zeros + 1 : 0;
      ended = zeros == 2 || (zero && at == files->pFiles);
    }
  }
  GlobalUnlock(drop);
  return ended;
}

}  // namespace

std::vector<std::string> TakeDroppedPaths(HDROP drop) {
  std::vector<std::string> paths;
  // Not the system's drop: nothing to read, nothing to release.
  if (!HoldsFileList(drop)) return paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    // A vector, not a std::wstring: the library's wide string would add 35 KB.
    std::vector<wchar_t> path(length + 1, L'\0');
    const UINT got = DragQueryFileW(drop, i, path.data(), length + 1);
    if (got > 0) paths.push_back(Narrow(std::wstring_view(path.data(), got)));
  }
  DragFinish(drop);
  return paths;
}

void ForwardPanelDrop(Designer& designer, HDROP drop) {
  designer.OnFilesDropped(DropTarget::Panel(), TakeDroppedPaths(drop));
}

void ForwardPreviewDrop(Designer& designer, HWND window, HDROP drop) {
  // The point is in the client area of the window that accepted the drop:
  // the preview, since its buttons take none themselves.
  if (!HoldsFileList(drop)) return;
  POINT point{};
  DragQueryPoint(drop, &point);
  DropTarget target = DropTarget::Preview();
  // The topmost visible child there; the picture's window is hidden.
  HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
  if (child && child != window) {
    const int index = GetDlgCtrlID(child) - ids::kPreviewButtonFirst;
    if (index >= 0 && index < kMaxButtons) target = DropTarget::PreviewButton(index);
  }
  designer.OnFilesDropped(target, TakeDroppedPaths(drop));
}

}  // namespace lumo::win32

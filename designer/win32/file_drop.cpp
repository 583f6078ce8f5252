#include "designer/win32/file_drop.h"

#include "designer/designer.h"
#include "designer/win32/control_ids.h"
#include "desktop/win32/ansi_code_page.h"

namespace lumo::win32 {

std::vector<std::string> TakeDroppedPaths(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    const UINT got = DragQueryFileW(drop, i, path.data(), length + 1);
    path.resize(got);
    if (!path.empty()) paths.push_back(Narrow(path));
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

// LUMOedit.exe: the menu designer. The panel and the preview are Win32
// windows; what they do is decided by lumo::Designer.
#include <windows.h>

#include <commctrl.h>

#include "designer/designer.h"
#include "designer/win32/panel_view.h"
#include "designer/win32/preview_view.h"
#include "desktop/win32/win32_desktop.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  lumo::Win32PanelView panel;
  if (!panel.Create(instance)) return 1;
  lumo::Win32PreviewView preview(instance);
  lumo::win32::Win32Desktop desktop("LUMOedit");
  // Every box stands over the panel, never behind the preview.
  desktop.SetBoxOwner(panel.hwnd());
  lumo::Designer designer(desktop.services(), panel, preview);
  panel.Connect(&designer);
  preview.Connect(&designer);

  designer.OnPanelLoad();
  // Shown as the program's main window: the panel takes the keyboard.
  if (IsWindowVisible(panel.hwnd())) SetForegroundWindow(panel.hwnd());
  panel.ReportFirstShowing();

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Tab, Enter (the default button WRITE) and the access keys work as in a
    // dialog on both windows.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && (root == panel.hwnd() || root == preview.hwnd()) && IsDialogMessageW(root, &msg))
      continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

// LUMOplay.exe: the menu player's Win32 entry point.
#include <windows.h>

#include <commctrl.h>

#include "desktop/win32/win32_desktop.h"
#include "player/player.h"
#include "player/win32/player_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  lumo::win32::Win32Desktop desktop("LUMOplay");
  lumo::Win32PlayerWindow window;
  if (!window.Create(instance)) return 1;
  lumo::Player player(window, desktop.services());
  window.Attach(&player);
  if (player.Start() == lumo::AfterEvent::kEndProgram) lumo::win32::EndProgramNow();

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab, the arrow keys and the buttons' "&" access keys, in any script.
    if (window.hwnd() != nullptr && IsDialogMessageW(window.hwnd(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

// LUMOplay.exe: the menu player's Win32 entry point.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>

#include "desktop/win32/win32_desktop.h"
#include "player/player.h"
#include "player/win32/main_window.h"

// The standard library's verbose handler prints a demangled type name and
// drags the demangler into the program; a plain abort is enough here.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  lumo::Win32Desktop desktop("LUMOplay");
  lumo::MainWindow window;
  if (!window.Create(instance)) return 1;
  lumo::Player player(window, desktop);
  window.Attach(&player);
  player.Start();
  // A start that hid the window ("/R") shows no menu and reads nothing;
  // a hidden player would only hold the instance lock, so it ends here,
  // without the window's Unload and without a sound.
  if (window.hidden()) return 0;

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Tab, the arrow keys and the buttons' "&" access keys.
    if (window.hwnd() != nullptr && IsDialogMessageA(window.hwnd(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

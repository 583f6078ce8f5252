// Every desktop service of a Win32 program, made once at start-up on the
// user-interface thread and used only there. Making it claims the
// program's instance lock.
#pragma once

#include <string>

#include "desktop/desktop.h"
#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/win32_dialogs.h"
#include "desktop/win32/win32_environment.h"
#include "desktop/win32/win32_event_loop.h"
#include "desktop/win32/win32_files.h"
#include "desktop/win32/win32_instance_lock.h"
#include "desktop/win32/win32_launcher.h"
#include "desktop/win32/win32_sounds.h"

namespace lumo::win32 {

class Win32Desktop {
 public:
  // program_name: the default title of message and input boxes ("LUMOplay")
  // and the name of the instance lock shared by all copies of the program.
  explicit Win32Desktop(const std::string& program_name)
      : dialogs_(program_name), instance_(program_name) {}

  // The main window owns the program's boxes (see Win32Dialogs::SetOwner).
  void SetBoxOwner(HWND main_window) { dialogs_.SetOwner(main_window); }

  Desktop services() {
    return Desktop{launcher_, sounds_,      dialogs_, files_,
                   instance_, environment_, events_,  code_page_};
  }

 private:
  Win32Launcher launcher_;
  Win32Sounds sounds_;
  Win32Dialogs dialogs_;
  Win32Files files_;
  Win32InstanceLock instance_;
  Win32Environment environment_;
  Win32EventLoop events_;
  AnsiCodePage code_page_;
};

// Ends the program at once, as a handler's AfterEvent::kEndProgram asks: no
// window's closing runs, nothing plays.
[[noreturn]] void EndProgramNow();

// Puts a window into or out of the always-on-top layer, keeping its place
// and size, showing it and not activating it.
void SetTopmost(WindowRef window, bool topmost);

// The window's outer size (border included), keeping its place; and its
// outer top-left corner moved, keeping its size. Neither activates it.
void SetOuterSize(WindowRef window, PixelSize outer);
void MoveWindowTo(WindowRef window, int left, int top);

}  // namespace lumo::win32

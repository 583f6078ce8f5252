// Every desktop service of a GTK program, made once on the user-interface
// thread after gtk_init and used only there. Making it claims the
// program's instance lock. Menus in 8-bit text are read as Windows-1252.
#pragma once

#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/gtk/gtk_dialogs.h"
#include "desktop/gtk/gtk_environment.h"
#include "desktop/gtk/gtk_event_loop.h"
#include "desktop/gtk/gtk_files.h"
#include "desktop/gtk/gtk_instance_lock.h"
#include "desktop/gtk/gtk_launcher.h"
#include "desktop/gtk/gtk_sounds.h"
#include "menu/text_encoding.h"

namespace lumo::gtk {

class GtkDesktop {
 public:
  // program_name: the default title of the boxes ("LUMOplay") and the name
  // of the instance lock; arguments: main()'s, after the program's name.
  GtkDesktop(const std::string& program_name, std::vector<std::string> arguments)
      : dialogs_(program_name), instance_(program_name), environment_(std::move(arguments)) {}

  Desktop services() {
    return Desktop{launcher_, sounds_,      dialogs_, files_,
                   instance_, environment_, events_,  code_page_};
  }
  GtkDialogs& dialogs() { return dialogs_; }
  GtkFiles& files() { return files_; }

 private:
  GtkLauncher launcher_;
  GtkSounds sounds_;
  GtkDialogs dialogs_;
  GtkFiles files_;
  GtkInstanceLock instance_;
  GtkEnvironment environment_;
  GtkEventLoop events_;
  Windows1252CodePage code_page_;
};

// Before gtk_init: the programs place their windows themselves, which only
// X11 allows, so with a DISPLAY they take GDK's X11 backend (XWayland
// under a Wayland session), as GDK_BACKEND=x11 would, without passing that
// choice on to the programs a menu starts. A GDK_BACKEND the user set wins.
void ChooseX11Backend();

// Ends the program at once, as a handler's AfterEvent::kEndProgram asks: no
// window's closing runs, nothing plays.
[[noreturn]] void EndProgramNow();

}  // namespace lumo::gtk

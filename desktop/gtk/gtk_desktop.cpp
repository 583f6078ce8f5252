/*
 * Settles GDK's backend before a display is opened, and ends the process without destructors or
 * exit handlers running.
 */
#include "desktop/gtk/gtk_desktop.h"

#include <gtk/gtk.h>
#include <unistd.h>

namespace lumo::gtk {

void ChooseX11Backend() {
  if (g_getenv("DISPLAY") != nullptr && g_getenv("GDK_BACKEND") == nullptr)
    gdk_set_allowed_backends("x11");
}

void EndProgramNow() {
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_flush(display);
  ::_exit(0);
}

}  // namespace lumo::gtk

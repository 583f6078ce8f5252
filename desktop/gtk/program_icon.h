// A program's window icon from the Windows icon file built into it, so
// that both platforms show the same art and the Linux program needs no file
// beside it.
#pragma once

#include <gtk/gtk.h>

#include <cstddef>

namespace lumo::gtk {

// Decodes the .ico bytes (gdk-pixbuf reads them) and gives the window that
// icon at the sizes desktops ask for, each an exact multiple of the
// drawn pixels. False when the bytes cannot be read.
bool SetProgramIcon(GtkWindow* window, const unsigned char* ico, std::size_t size);

// The icon at `pixels` square (a multiple of its own size, each pixel
// repeated), for the desktop's icon theme; null when it cannot be read.
GdkPixbuf* ProgramIconAt(const unsigned char* ico, std::size_t size, int pixels);

}  // namespace lumo::gtk

/*
 * Enlarges an icon without blurring it and hands a window the copies at three sizes, decoding the
 * bytes anew for each.
 */
#include "desktop/gtk/program_icon.h"

#include <initializer_list>

namespace lumo::gtk {

GdkPixbuf* ProgramIconAt(const unsigned char* ico, std::size_t size, int pixels) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  const bool read = gdk_pixbuf_loader_write(loader, ico, size, nullptr) &&
                    gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* drawn = read ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  GdkPixbuf* scaled = nullptr;
  // Pixel art: each drawn pixel becomes a square of pixels, not a blur.
  if (drawn != nullptr) scaled = gdk_pixbuf_scale_simple(drawn, pixels, pixels, GDK_INTERP_NEAREST);
  // The loader owns drawn, while scaled is a separate pixbuf that the caller must release.
  g_object_unref(loader);
  return scaled;
}

bool SetProgramIcon(GtkWindow* window, const unsigned char* ico, std::size_t size) {
  GList* icons = nullptr;
  for (int pixels : {32, 64, 128}) {
    if (GdkPixbuf* icon = ProgramIconAt(ico, size, pixels)) icons = g_list_append(icons, icon);
  }
  if (icons == nullptr) return false;
  gtk_window_set_icon_list(window, icons);
  // The window holds its own references, so the list and the ones made here are released.
  g_list_free_full(icons, g_object_unref);
  return true;
}

}  // namespace lumo::gtk

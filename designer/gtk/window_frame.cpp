/*
 * Asks the X server how wide the borders around a window are and returns them in GTK's logical
 * pixels. The property is read first; only if it is absent and the window is unmapped does the
 * code request an estimate and poll for it. Windows without an X11 GdkWindow, and requests that
 * get no answer, yield zeros.
 */
#include "designer/gtk/window_frame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <chrono>

namespace lumo {
namespace {

// How long a window manager may take to answer the request.
constexpr auto kAnswerWait = std::chrono::milliseconds(500);

// Leaves `extents` untouched on failure, so the caller's zeros survive every failed poll.
bool ReadExtents(Display* display, Window window, FrameExtents* extents) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  const bool read = XGetWindowProperty(display, window, name, 0, 4, False, XA_CARDINAL, &type,
                                       &format, &count, &after, &data) == Success;
  // A missing property still returns Success, with type None, so the type, format and count must
  // be checked too.
  const bool found = read && type == XA_CARDINAL && format == 32 && count == 4;
  if (found) {
    // Format 32 comes as longs, whatever their size.
    const auto* v = reinterpret_cast<const long*>(data);
    *extents = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                static_cast<int>(v[3])};
  }
  if (data != nullptr) XFree(data);
  return found;
}

}  // namespace

FrameExtents WindowFrameExtents(GtkWidget* widget) {
  FrameExtents extents;
  GdkWindow* gdk = gtk_widget_get_window(widget);
  if (gdk == nullptr || !GDK_IS_X11_WINDOW(gdk)) return extents;
  Display* display = GDK_WINDOW_XDISPLAY(gdk);
  const Window window = GDK_WINDOW_XID(gdk);
  bool found = ReadExtents(display, window, &extents);
  if (!found && !gtk_widget_get_mapped(widget) &&
      gdk_x11_screen_supports_net_wm_hint(
          gdk_window_get_screen(gdk),
          gdk_atom_intern_static_string("_NET_REQUEST_FRAME_EXTENTS"))) {
    // The window manager's estimate for a window not yet mapped.
    XEvent request = {};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
    const auto end = std::chrono::steady_clock::now() + kAnswerWait;
    // Blocks the calling thread, reading again about every 2 ms until the property appears or the
    // wait runs out.
    while (!(found = ReadExtents(display, window, &extents)) &&
           std::chrono::steady_clock::now() < end)
      g_usleep(2000);
  }
  // X counts device pixels.
  const int scale = gtk_widget_get_scale_factor(widget);
  // Integer division drops remainders: at scale 2, a top of 75 becomes 37.
  if (scale > 1) {
    extents.left /= scale;
    extents.right /= scale;
    extents.top /= scale;
    extents.bottom /= scale;
  }
  return extents;
}

}  // namespace lumo

// The frame a window manager puts around a decorated window (its title bar
// and border), which a window's outer size includes.
#pragma once

#include <gtk/gtk.h>

namespace lumo {

struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The frame around `window` (a realized toplevel), in the window's pixels:
// as the window manager has set it once the window is framed, or, before
// the window is first shown, as a window manager that answers
// _NET_REQUEST_FRAME_EXTENTS will set it. None without a window manager.
FrameExtents WindowFrameExtents(GtkWidget* window);

}  // namespace lumo

// The designer's shortcuts (designer/shortcuts.h) from the key presses of
// the panel and the preview, before the widget with the focus sees them.
#pragma once

#include <gtk/gtk.h>

#include <functional>

namespace lumo {

class Designer;

// Every key pressed in `window` goes to the Designer first; one of its
// shortcuts goes no further. `focused_button` tells which preview button has
// the focus (-1 for none).
void ForwardShortcutKeys(GtkWidget* window, Designer& designer,
                         std::function<int()> focused_button);

}  // namespace lumo

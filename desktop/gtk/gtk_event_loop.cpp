#include "desktop/gtk/gtk_event_loop.h"

#include <gtk/gtk.h>

namespace lumo::gtk {

void GtkEventLoop::RunPending() {
  // Bounded: a source that keeps itself ready must not hold the handler.
  constexpr int kMostEvents = 1000;
  for (int i = 0; i < kMostEvents && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
}

}  // namespace lumo::gtk

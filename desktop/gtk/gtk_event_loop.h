// The GTK main loop's pending events, run inside a handler.
#pragma once

#include "desktop/event_loop.h"

namespace lumo::gtk {

class GtkEventLoop : public EventLoop {
 public:
  void RunPending() override;
};

}  // namespace lumo::gtk

#include "desktop/gtk/session_end.h"

#include <glib-unix.h>

#include <csignal>

#include "desktop/gtk/gtk_desktop.h"

namespace lumo::gtk {

namespace {

struct SessionEnd {
  std::function<void()> close;
  bool ending = false;
};

gboolean OnSessionEnd(gpointer data) {
  auto* end = static_cast<SessionEnd*>(data);
  if (end->ending) return G_SOURCE_CONTINUE;
  end->ending = true;
  if (end->close) end->close();
  EndProgramNow();
}

}  // namespace

void EndProgramAtSessionEnd(std::function<void()> close) {
  // Lives as long as the program: the signals can come at any time.
  auto* end = new SessionEnd{std::move(close)};
  g_unix_signal_add(SIGTERM, &OnSessionEnd, end);
  g_unix_signal_add(SIGHUP, &OnSessionEnd, end);
}

}  // namespace lumo::gtk

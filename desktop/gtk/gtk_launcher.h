// Opening a link on Linux. A program (told by its content, not by the
// execute bit) is started in the link's folder; a script without the bit
// through the interpreter it names. A document, a folder or an address
// opens with the desktop's default application for its type (GIO, with the
// desktop's own associations).
#pragma once

#include <string>

#include "desktop/launcher.h"

namespace lumo::gtk {

class GtkLauncher : public Launcher {
 public:
  LaunchOutcome Open(WindowRef owner, const std::string& target, const std::string& folder,
                     WindowShow show) override;
  // lumoplay beside the running program, else the one on the PATH.
  std::string FindPlayer() override;
  // g_spawn_async, and a child watch (g_child_watch_add) of the main loop.
  bool StartAndWatch(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder, std::function<void()> ended) override;

 private:
  LaunchOutcome OpenAddress(const std::string& address);
  LaunchOutcome OpenFile(const std::string& path, const std::string& folder);
};

}  // namespace lumo::gtk

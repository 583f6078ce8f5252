// Opening a link's target with the shell's default action.
#pragma once

#include "desktop/launcher.h"

namespace lumo::win32 {

class Win32Launcher : public Launcher {
 public:
  LaunchOutcome Open(WindowRef owner, const std::string& target, const std::string& folder,
                     WindowShow show) override;
  // LUMOplay.exe beside the running program.
  std::string FindPlayer() override;
  // CreateProcessW, and a wait on the process (RegisterWaitForSingleObject)
  // that posts its end to a message-only window of this thread.
  bool StartAndWatch(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& folder, std::function<void()> ended) override;
};

}  // namespace lumo::win32

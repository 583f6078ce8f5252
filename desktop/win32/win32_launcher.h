// Opening a link's target with the shell's default action.
#pragma once

#include "desktop/launcher.h"

namespace lumo::win32 {

class Win32Launcher : public Launcher {
 public:
  LaunchOutcome Open(WindowRef owner, const std::string& target, const std::string& folder,
                     WindowShow show) override;
};

}  // namespace lumo::win32

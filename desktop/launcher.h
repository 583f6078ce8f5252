// Opening what a button's link names: a document or folder with the program
// the desktop associates with it, a program itself, or an address.
#pragma once

#include <string>

#include "desktop/window_ref.h"

namespace lumo {

enum class LaunchResult {
  kStarted,
  kFileNotFound,
  kPathNotFound,
  kNoProgram,  // the file exists, but nothing on this desktop opens its kind
  kFailed,     // any other failure; LaunchOutcome::platform_code tells which
};

struct LaunchOutcome {
  LaunchResult result = LaunchResult::kStarted;
  // The platform's own code for a failure (0 when started), for diagnostics.
  int platform_code = 0;
};

// How the opened program's first window is shown.
enum class WindowShow { kNormal, kMaximized };

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Opens `target` as the desktop's default action does. A program started
  // this way runs in `folder` ("" leaves that to the desktop). `owner` is
  // the window on whose behalf it is opened (may be null).
  virtual LaunchOutcome Open(WindowRef owner, const std::string& target, const std::string& folder,
                             WindowShow show) = 0;
};

}  // namespace lumo

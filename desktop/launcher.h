// Opening what a button's link names: a document or folder with the program
// the desktop associates with it, a program itself, or an address.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

  // The player program of this kit beside the running program (Linux: else
  // the "lumoplay" on the PATH); "" when there is none.
  virtual std::string FindPlayer() = 0;

  // Starts the program file `program` itself (not through the desktop's
  // associations) with `arguments`, each passed as one, in `folder`, and
  // calls `ended` once it has ended, on the user-interface thread between
  // events (also inside a box's loop), without holding the event loop up
  // meanwhile. False when it could not be started; `ended` then never
  // comes.
  virtual bool StartAndWatch(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& folder, std::function<void()> ended) = 0;
};

}  // namespace lumo

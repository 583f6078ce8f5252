// One copy of a program per session: a lock file in the session's runtime
// folder (XDG_RUNTIME_DIR), so that two sessions, or two test runs with
// folders of their own, on one machine do not see each other.
#pragma once

#include <string>

#include "desktop/instance_lock.h"

namespace lumo::gtk {

class GtkInstanceLock : public InstanceLock {
 public:
  // Claims the lock of `program_name` at once; held until the program ends.
  explicit GtkInstanceLock(const std::string& program_name);
  ~GtkInstanceLock() override;
  GtkInstanceLock(const GtkInstanceLock&) = delete;
  GtkInstanceLock& operator=(const GtkInstanceLock&) = delete;

  bool AnotherInstanceRunning() override { return another_; }

 private:
  int fd_ = -1;
  bool another_ = false;
};

}  // namespace lumo::gtk

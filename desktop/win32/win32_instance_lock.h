// One copy of a program per session: a named mutex, held while it runs.
#pragma once

#include <string>

#include "desktop/instance_lock.h"

namespace lumo::win32 {

class Win32InstanceLock : public InstanceLock {
 public:
  // Claims the lock named after the program ("LUMOplay").
  explicit Win32InstanceLock(const std::string& program_name);
  ~Win32InstanceLock() override;
  Win32InstanceLock(const Win32InstanceLock&) = delete;
  Win32InstanceLock& operator=(const Win32InstanceLock&) = delete;

  bool AnotherInstanceRunning() override { return another_; }

 private:
  void* mutex_ = nullptr;
  bool another_ = false;
};

}  // namespace lumo::win32

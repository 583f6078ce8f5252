// One copy of a program at a time: the lock is claimed when the program
// starts and held until it ends.
#pragma once

namespace lumo {

class InstanceLock {
 public:
  virtual ~InstanceLock() = default;

  // Whether another copy of the same program already held the lock when
  // this one started.
  virtual bool AnotherInstanceRunning() = 0;
};

}  // namespace lumo

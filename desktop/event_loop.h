// The user-interface thread's queue of window events.
#pragma once

namespace lumo {

class EventLoop {
 public:
  virtual ~EventLoop() = default;

  // Lets the window events that are waiting run now, inside the handler
  // that calls this (repaints, a click queued meanwhile).
  virtual void RunPending() = 0;
};

}  // namespace lumo

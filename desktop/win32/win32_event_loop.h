// Letting waiting window events run inside a handler.
#pragma once

#include "desktop/event_loop.h"

namespace lumo::win32 {

class Win32EventLoop : public EventLoop {
 public:
  void RunPending() override;
};

}  // namespace lumo::win32

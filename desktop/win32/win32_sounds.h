// Wave files through the system's sound calls.
#pragma once

#include "desktop/sounds.h"

namespace lumo::win32 {

class Win32Sounds : public Sounds {
 public:
  void Play(const std::string& path, SoundMode mode) override;
};

}  // namespace lumo::win32

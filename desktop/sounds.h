// Playing the menu's wave files.
#pragma once

#include <string>

namespace lumo {

enum class SoundMode {
  kSync,   // returns when the sound has ended
  kAsync,  // returns at once; the sound plays on
};

class Sounds {
 public:
  virtual ~Sounds() = default;

  // Plays the wave file at `path`. A file that cannot be played, or a
  // machine without a sound device, stays silent: no message, no beep.
  virtual void Play(const std::string& path, SoundMode mode) = 0;
};

}  // namespace lumo

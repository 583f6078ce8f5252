// Wave sounds through libcanberra, the desktop's event-sound library. It is
// loaded at the first sound, not with the program: a disc's player must
// start on a desktop that lacks it, and most menus have no sounds. No
// library, no sound device or a file that cannot be played: silence.
#pragma once

#include <string>

#include "desktop/sounds.h"

namespace lumo::gtk {

class GtkSounds : public Sounds {
 public:
  GtkSounds() = default;
  ~GtkSounds() override;
  GtkSounds(const GtkSounds&) = delete;
  GtkSounds& operator=(const GtkSounds&) = delete;

  void Play(const std::string& path, SoundMode mode) override;

 private:
  struct Library;
  bool Ready();

  Library* library_ = nullptr;
  bool tried_ = false;
};

}  // namespace lumo::gtk

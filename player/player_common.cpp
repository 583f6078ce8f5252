// Helpers shared by the player's handlers, the window size, Resize, Unload.
#include <algorithm>

#include "menu/layout.h"
#include "player/player.h"

namespace lumo {

namespace {

// Smallest client area of a window that has no picture to show.
constexpr int kMinClientWidth = 120;
constexpr int kMinClientHeight = 40;
constexpr int kMaxClientSide = 16384;

}  // namespace

std::string Player::InProgramFolder(const std::string& name) const {
  return folder_ + "\\" + name;
}

void Player::PlayIfPresent(const std::string& name, SoundMode mode) {
  const std::string path = InProgramFolder(name);
  if (desktop_.FileExists(path)) desktop_.PlaySound(path, mode);
}

void Player::SizeAndPlaceWindow() {
  int client_width = picture_.width;
  int client_height = picture_.height;
  if (!has_picture_) {
    // No bitmap of this run could be read as a picture. A window the size of
    // nothing would hide the buttons, so the client area holds all of them:
    // their bounding box, with the offset of button 0 as margin on the far
    // side too, never less than a small minimum and never more than the
    // largest picture. Wide arithmetic: a damaged file may hold any number.
    const long long last = std::max<int>(ButtNo, 0);
    const long long wide = ButtonWide, high = ButtonHigh, gap = ButtonGap;
    long long right = BLeft + wide, bottom = BTop + high;
    if (AlignVal == 0) {
      bottom += last * (high + gap);
    } else {
      right += last * (wide + gap);
    }
    right += std::max(BLeft, 0);
    bottom += std::max(BTop, 0);
    client_width = static_cast<int>(std::clamp<long long>(right, kMinClientWidth, kMaxClientSide));
    client_height =
        static_cast<int>(std::clamp<long long>(bottom, kMinClientHeight, kMaxClientSide));
  }
  const int width = client_width + 2;
  const int height = client_height + 2;
  window_.SetOuterSize(width, height);
  const ScreenSize screen = desktop_.Screen();
  const ScreenPlace place = PlaceOnScreen(DisplayPos, width, height, screen.width, screen.height);
  window_.MoveTo(place.left, place.top);
}

void Player::Resize(bool minimised_or_maximised) {
  if (minimised_or_maximised) window_.RestoreNormal();
}

void Player::Unload() {
  desktop_.RunPendingEvents();
  // Synchronous, so the window closes only once the sound has ended.
  PlayIfPresent("exit.wav", SoundMode::Sync);
  desktop_.RunPendingEvents();
}

}  // namespace lumo

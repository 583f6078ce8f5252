// The player's window as the portable player sees it: a menu window
// (desktop/menu_window.h) with what only the player asks of it. player/win32
// and player/gtk adapt their platform's menu window to it; the unit tests
// use a recording fake.
//
// The window forwards its events to the Player (player.h) and decides
// nothing itself.
#pragma once

#include <functional>

#include "desktop/desktop.h"
#include "desktop/menu_window.h"
#include "desktop/window_ref.h"

namespace lumo {

class PlayerWindow : public virtual MenuWindow {
 public:
  // Puts the window into or out of the always-on-top layer, showing it
  // without activating it.
  virtual void SetTopmost(bool topmost) = 0;

  // Removes button `index` (i >= 1) again; button 0 is never destroyed.
  virtual void DestroyButton(int index) = 0;

  // Calls Player::RunClick(index) once the event being handled now has
  // returned (a click must not run inside the button's own handling: a
  // chained load may destroy that very button).
  virtual void PostClick(int index) = 0;
  // Runs `continuation` once the event being handled now has returned and
  // the window shows what it was told so far; its end of the program is
  // carried out as a handler's. Continuations run in the order posted; none
  // runs once the window is gone.
  virtual void Post(std::function<AfterEvent()> continuation) = 0;

  // Removes the window; the program's message loop then ends.
  virtual void Destroy() = 0;
  // Puts a minimised or maximised window back to its normal state.
  virtual void RestoreNormal() = 0;

  // The window, for the desktop calls that need an owner.
  virtual WindowRef Ref() = 0;
};

}  // namespace lumo

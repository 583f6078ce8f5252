// The player's window as the portable player sees it: the background
// picture, the menu's buttons and the window itself. player/win32 and
// player/gtk implement it; the unit tests use a recording fake.
//
// The window forwards its events to the Player (player.h) and decides
// nothing itself.
#pragma once

#include <optional>
#include <string>

#include "desktop/window_ref.h"
#include "menu/button_style.h"
#include "menu/layout.h"

namespace lumo {

class PlayerWindow {
 public:
  virtual ~PlayerWindow() = default;

  // Loads the picture file at `path` as the window's background, at the
  // top-left corner of the client area, shown for the dpi SetDpi gave last.
  // Returns true and the picture's natural size, in the menu's pixels (at
  // 96 dpi), when the file was read as a picture; on false the window keeps
  // the picture it had (if any) and `size` is untouched.
  virtual bool LoadBackground(const std::string& path, PixelSize* size) = 0;

  // The dots per inch of the screen the window is on (96 is 100 %). The
  // player lays the menu out in the menu file's pixels and scales every
  // place and size by it (ScaleForDpi) before it reaches the window.
  virtual int Dpi() { return kBaseDpi; }
  // Shows the background and the buttons' captions for a screen of `dpi`:
  // the picture at ScaleForDpi of its natural size (a raster picture
  // resampled smoothly, a metafile drawn at that size, not stretched), the
  // captions in the font for that dpi. The player calls it before it loads
  // the first picture and again whenever the dpi changes.
  virtual void SetDpi(int dpi) { (void)dpi; }

  // How every button is drawn from now on, those made later by CreateButton
  // too: with a style the window draws them itself (each state's look from
  // LookFor, menu/button_look.h), at the same rectangles and with the same
  // captions; with none they are the system's own push buttons, exactly as
  // a window that never had a style shows them. The player calls it with
  // each menu it loads, before the menu's buttons are placed.
  virtual void SetButtonStyle(const std::optional<ButtonStyle>& style) { (void)style; }

  // Sets the outer size of the window (its thin border included), keeping
  // its place. Places and sizes from here on are the screen's pixels.
  virtual void SetOuterSize(PixelSize outer) = 0;
  // Moves the window's outer top-left corner to (left, top) on the screen.
  virtual void MoveTo(int left, int top) = 0;
  // Puts the window into or out of the always-on-top layer, showing it
  // without activating it.
  virtual void SetTopmost(bool topmost) = 0;

  // Button `index`. Button 0 exists with the window and is never destroyed.
  // CreateButton(i) makes button i (i >= 1) as a copy of button 0: the same
  // size, place, font and caption, not visible. DestroyButton(i) removes it
  // again (i >= 1). The other calls act on an existing button.
  virtual void CreateButton(int index) = 0;
  virtual void DestroyButton(int index) = 0;
  // "&" before a character marks the access key; "&&" shows one "&".
  virtual void SetButtonCaption(int index, const std::string& caption) = 0;
  // Left and top relative to the client area (the picture's top-left corner).
  virtual void SetButtonRect(int index, int left, int top, int width, int height) = 0;
  virtual void ShowButton(int index) = 0;
  virtual void FocusButton(int index) = 0;
  // The button that has the keyboard focus; -1 when none has.
  virtual int FocusedButton() = 0;

  // Calls Player::RunClick(index) once the event being handled now has
  // returned (a click must not run inside the button's own handling: a
  // chained load may destroy that very button).
  virtual void PostClick(int index) = 0;

  // Removes the window; the program's message loop then ends.
  virtual void Destroy() = 0;
  // Hides the window; nothing else changes.
  virtual void Hide() = 0;
  // Puts a minimised or maximised window back to its normal state.
  virtual void RestoreNormal() = 0;

  // The window, for the desktop calls that need an owner.
  virtual WindowRef Ref() = 0;
};

}  // namespace lumo

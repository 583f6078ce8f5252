// The player's window as the portable player sees it: the background picture
// `Image1`, the `LButton` array and the window itself. The Win32 front end
// implements it; the unit tests use a recording fake.
#pragma once

#include <string>

#include "desktop/desktop.h"

namespace lumo {

// Size of a picture in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
};

class PlayerWindow {
 public:
  virtual ~PlayerWindow() = default;

  // Loads the bitmap file at `path` into `Image1`, at the top-left corner of
  // the client area. Returns true and the picture's size when the file was
  // read as a picture; on false `Image1` keeps the picture it had (if any)
  // and `size` is untouched.
  virtual bool LoadBackground(const std::string& path, PictureSize* size) = 0;

  // Sets the outer size of the window (border included), keeping its place.
  virtual void SetOuterSize(int width, int height) = 0;
  // Moves the window's outer top-left corner to (left, top) on the screen.
  virtual void MoveTo(int left, int top) = 0;

  // `LButton` i. Button 0 exists with the window and is never destroyed.
  // CreateButton(i) makes button i (i >= 1) as a copy of button 0: the same
  // size, place, font and caption, not visible. DestroyButton(i) removes it
  // again (i >= 1). The other calls act on an existing button.
  virtual void CreateButton(int index) = 0;
  virtual void DestroyButton(int index) = 0;
  virtual void SetButtonCaption(int index, const std::string& caption) = 0;
  // Left and top relative to the client area (the picture's top-left corner).
  virtual void SetButtonRect(int index, int left, int top, int width, int height) = 0;
  virtual void ShowButton(int index) = 0;
  virtual void FocusButton(int index) = 0;

  // Closes the window. Its Unload (Player::Unload) runs before this returns.
  virtual void Close() = 0;
  // Hides the window; nothing else changes.
  virtual void Hide() = 0;
  // Puts a minimised or maximised window back to its normal state.
  virtual void RestoreNormal() = 0;

  // The window, for the desktop calls that need it (shell owner, topmost).
  virtual WindowRef Ref() = 0;
};

}  // namespace lumo

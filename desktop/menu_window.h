// A menu window as the portable code sees it: the player's window and the
// designer's preview are both one, a thin-bordered window without title bar
// showing a picture at the top-left of its client area and the menu's
// buttons over it. PlayerWindow (player/player_window.h) and PreviewView
// (designer/preview_view.h) add their few extras; desktop/win32/menu_window
// and desktop/gtk/menu_window are the one implementation on each platform.
//
// Places and sizes are in the pixels the window is placed in: the portable
// code scales the menu's 96-dpi pixels by the dpi it gave SetDpi
// (ScaleForDpi) before they reach the window, so the window only shows them.
#pragma once

#include <optional>
#include <string>

#include "menu/button_style.h"
#include "menu/effective_dpi.h"
#include "menu/layout.h"
#include "menu/menu_definition.h"

namespace lumo {

// A menu window as it is created, hidden: its client area, and button 0 at
// the client's corner with its caption.
struct MenuWindowStart {
  PixelSize client;
  const char* caption;
  PixelSize button;
};

class MenuWindow {
 public:
  // Buttons 0 to 20: the player's slot 20 only holds a 21st caption.
  static constexpr int kButtonSlots = kLinkSlots;

  virtual ~MenuWindow() = default;

  // The monitor the window stands on: its dpi and its work area, from which
  // the portable code chooses the dpi the menu is shown at (EffectiveDpi).
  virtual MenuMonitor Monitor() = 0;

  // Shows the picture and the buttons' captions for a screen of `dpi`: the
  // picture at ScaleForDpi of its natural size (a raster picture resampled
  // smoothly, a metafile drawn again at that size), the captions in the
  // font for that dpi, a styled button's look for it.
  virtual void SetDpi(int dpi) = 0;

  // Loads the picture file at `path`, shown at the dpi SetDpi gave. Returns
  // its natural size in the menu's pixels (at 96 dpi), or nullopt when the
  // file cannot be read as a picture; the picture shown so far then stays.
  virtual std::optional<PixelSize> LoadPicture(const std::string& path) = 0;

  // How every button is drawn from now on, those created later too: with a
  // style the window draws them itself (each state's look from LookFor,
  // menu/button_look.h), at the same rectangles and with the same captions;
  // with none they are the system's own push buttons, exactly as in a
  // window that never had a style.
  virtual void SetButtonStyle(const std::optional<ButtonStyle>& style) = 0;

  // The window's outer size (its thin border included), keeping its place.
  virtual void SetOuterSize(PixelSize outer) = 0;
  // Moves the window's outer top-left corner to (left, top) on the screen.
  virtual void MoveTo(int left, int top) = 0;
  // Shows the window without activating it, or hides it; either may come
  // when the window is already so.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  // Button `index`: button 0 exists with the window. CreateButton(i) makes
  // button i (i >= 1) as a hidden copy of button 0: the same caption,
  // rectangle and font. The other calls act on an existing button and
  // ignore any other index.
  virtual void CreateButton(int index) = 0;
  // "&" before a character marks the access key; "&&" shows one "&".
  virtual void SetButtonCaption(int index, const std::string& caption) = 0;
  // Inside the client area (the picture's top-left corner is 0, 0). A
  // negative size is an empty button.
  virtual void SetButtonRect(int index, const PixelRect& rect) = 0;
  virtual void SetButtonVisible(int index, bool visible) = 0;
  // The caption struck through (the designer's mark of an exit button) or
  // plain.
  virtual void SetButtonStruck(int index, bool struck) = 0;
  // Gives button `index` the keyboard focus.
  virtual void FocusButton(int index) = 0;
  // The button that has the keyboard focus; -1 when none has.
  virtual int FocusedButton() = 0;
};

}  // namespace lumo

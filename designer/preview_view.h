// The preview window as the Designer sees it. A front end implements it and
// forwards the events of its buttons and of the window to the Designer's
// handlers (designer.h).
//
// Places and sizes are the screen's pixels: the Designer scales the menu's
// 96-dpi pixels to the dpi the window reports, as the player does, so the
// view only shows them. Picture sizes are the picture's natural size at 96
// dpi.
#pragma once

#include <optional>
#include <string>

#include "designer/geometry.h"
#include "designer/placeholder.h"
#include "menu/button_style.h"
#include "menu/layout.h"

namespace lumo {

class PreviewView {
 public:
  virtual ~PreviewView() = default;

  // Creates the window, not shown: the menu window's thin border, no title
  // bar; at the client's top-left corner the picture, holding the
  // placeholder (placeholder.h) with kMissingFileNotice, and above it button
  // 0, kBlankCaption, visible on the hidden window, in the toolkit's default
  // font. Called once, first; right after it the Designer asks Dpi(), calls
  // SetDpi and gives the window and button 0 their sizes at that dpi.
  virtual void Create() = 0;

  // The dots per inch of the screen the window is on (96 is 100 %).
  virtual int Dpi() = 0;
  // Shows the picture (a loaded one, or the placeholder) at ScaleForDpi of
  // its natural size, drawn for that dpi (a raster picture resampled
  // smoothly, the placeholder drawn again at the scale), and the buttons'
  // captions in the font for that dpi.
  virtual void SetDpi(int dpi) = 0;

  // Loads the file at `path` as the picture, shown at the dpi SetDpi gave.
  // Returns its natural size in the menu's pixels (at 96 dpi), or nullopt
  // when the file cannot be read as a picture; then the picture stays as it
  // was.
  virtual std::optional<PixelSize> LoadPicture(const std::string& path) = 0;
  // The notice that the placeholder shows in its lower box.
  virtual void SetPlaceholderNotice(const PlaceholderNotice& notice) = 0;
  // The placeholder again in place of a loaded picture (another menu was
  // opened), with the notice given last; the window keeps its size until
  // SetOuterSize.
  virtual void ShowPlaceholder() = 0;

  // The window's outer size (border included) in screen pixels, keeping its
  // place.
  virtual void SetOuterSize(PixelSize outer) = 0;
  // Moves the window's outer top-left corner to (left, top) on the screen.
  virtual void MoveTo(int left, int top) = 0;
  // Shows the window without activating it, or hides it. Either may come
  // when the window is already in that state.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  // Creates button `index` (1 to 19) as a hidden copy of button 0: same
  // caption, size, place and font. Called once for each, right after
  // Create.
  virtual void CreateButton(int index) = 0;
  // "&" in the caption marks the access key.
  virtual void SetButtonCaption(int index, const std::string& caption) = 0;
  // Inside the client area, in screen pixels.
  virtual void SetButtonRect(int index, const PixelRect& on_screen) = 0;
  virtual void SetButtonVisible(int index, bool visible) = 0;
  // The caption's font struck through (an exit button) or plain.
  virtual void SetButtonStruck(int index, bool struck) = 0;
  // Every button drawn in `style` (menu/button_look.h's LookFor for each
  // state, as the player draws it), or as the system's buttons again.
  virtual void SetButtonStyle(const std::optional<ButtonStyle>& style) = 0;
};

}  // namespace lumo

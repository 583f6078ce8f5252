// The preview window as the Designer sees it: a menu window
// (desktop/menu_window.h), as the player shows the menu, that holds the
// placeholder until a picture is loaded. A front end adapts its platform's
// menu window to it and forwards the events of its buttons and of the window
// to the Designer's handlers (designer.h).
//
// Places and sizes are the screen's pixels: the Designer scales the menu's
// 96-dpi pixels to the dpi it chose for the window's monitor, as the player
// does, so the view only shows them. Picture sizes are the picture's natural
// size at 96 dpi.
#pragma once

#include "designer/placeholder.h"
#include "desktop/menu_window.h"

namespace lumo {

class PreviewView : public virtual MenuWindow {
 public:
  // Creates the window, not shown: the menu window's thin border, no title
  // bar; at the client's top-left corner the picture, holding the
  // placeholder (placeholder.h) with kMissingFileNotice, and above it button
  // 0, kBlankCaption, visible on the hidden window, in the toolkit's default
  // font. Called once, first; right after it the Designer asks Monitor(),
  // calls SetDpi and gives the window and button 0 their sizes at that dpi.
  // The picture shown while none is loaded is the placeholder, drawn for the
  // dpi SetDpi gave.
  virtual void Create() = 0;

  // The notice that the placeholder shows in its lower box.
  virtual void SetPlaceholderNotice(const PlaceholderNotice& notice) = 0;
  // The placeholder again in place of a loaded picture (another menu was
  // opened), with the notice given last; the window keeps its size until
  // SetOuterSize.
  virtual void ShowPlaceholder() = 0;
};

}  // namespace lumo

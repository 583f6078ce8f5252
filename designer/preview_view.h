// The preview window as the Designer sees it. A front end implements it and
// forwards the events of its buttons and of the window to the Designer's
// handlers (designer.h).
//
// Sizes are the menu's own pixels, whatever the screen.
#pragma once

#include <optional>
#include <string>

#include "menu/layout.h"

namespace lumo {

class PreviewView {
 public:
  virtual ~PreviewView() = default;

  // Creates the window, not shown: the menu window's thin border, no title
  // bar, client area kPreviewFirstClient (preview_layout.h); at the client's
  // top-left corner the picture, holding the placeholder (placeholder.h),
  // and above it button 0, kBlankCaption, kFirstButtonSize at (0, 0),
  // visible on the hidden window, in the toolkit's default font. Called
  // once, first.
  virtual void Create() = 0;

  // Loads the file at `path` as the picture, which takes the picture's
  // size. Returns that size, or nullopt when the file cannot be read as a
  // picture; then the picture stays as it was.
  virtual std::optional<PixelSize> LoadPicture(const std::string& path) = 0;

  // The window's outer size (border included), keeping its place.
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
  // Inside the client area. Left and top may carry a fraction of a pixel
  // (button 0 after a drag); the player drops it, so draw at the floor.
  virtual void SetButtonRect(int index, double left, double top, int width, int height) = 0;
  virtual void SetButtonVisible(int index, bool visible) = 0;
  // The caption's font struck through (an exit button) or plain.
  virtual void SetButtonStruck(int index, bool struck) = 0;
};

}  // namespace lumo

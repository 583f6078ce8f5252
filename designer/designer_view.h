// The designer's two windows as its portable behaviour sees them: the
// settings panel `Form2` and the preview `Form1`.
//
// The behaviour (designer/designer.h) keeps every setting itself and pushes
// each change to these views; a view shows what it is told and forwards the
// user's events to the Designer's handlers. A view never changes a value on
// its own: a call here is the only way a control changes. The Win32 front end
// implements both interfaces; the unit tests use recording fakes.
//
// All positions and sizes are pixels at 96 dots per inch; a view on another
// screen scales them itself.
#pragma once

#include <optional>
#include <string>

#include "desktop/window_ref.h"
#include "menu/layout.h"

namespace lumo {

// The settings panel `Form2`.
class PanelView {
 public:
  virtual ~PanelView() = default;

  // The panel window, for the desktop calls that need an owner.
  virtual WindowRef Handle() = 0;
  // Puts the panel into the always-on-top layer (or out), showing it
  // without activating it.
  virtual void SetTopmost(bool topmost) = 0;

  // The panel's outer size, border and title bar included.
  virtual PixelSize OuterSize() = 0;
  // Moves the panel's outer top-left corner to (left, top) on the screen.
  virtual void MoveTo(int left, int top) = 0;
  // Puts a maximised panel back to its normal size.
  virtual void RestoreNormal() = 0;

  // Slider k (1 to 4 for `HScroll1` to `HScroll4`): shows the thumb at
  // `value`, which always lies in the slider's range. Raises nothing.
  virtual void SetSliderValue(int k, int value) = 0;
  // The value label of slider k (1: `Label2`, 2: `Label4`, 3: `Label6`,
  // 4: `Label12`) shows `text`.
  virtual void SetValueLabel(int k, const std::string& text) = 0;

  // The bitmap-name box `Text1` shows `text`. If the view's edit control
  // reports this as a change (EN_CHANGE), forwarding it is harmless: the
  // Designer ignores a text equal to its own.
  virtual void SetText1(const std::string& text) = 0;
  // The menu-file-name box `Text5`, as SetText1.
  virtual void SetText5(const std::string& text) = 0;
  virtual void SetText5Enabled(bool enabled) = 0;

  // Exactly the `Option1` button `index` (0 to 4) is shown selected.
  virtual void SetOption1Selected(int index) = 0;
  // Exactly the `Option2` button `index` (0 "Horizontal", 1 "Vertical") is
  // shown selected.
  virtual void SetOption2Selected(int index) = 0;

  // `Check1` "Exit when any button is clicked": 0 unchecked, 1 checked,
  // 2 greyed.
  virtual void SetCheck1(int value) = 0;
  // `Check2` "Default": 0 unchecked, 1 checked.
  virtual void SetCheck2(int value) = 0;

  // The information frame `Frame4`: shown over the other controls, or hidden.
  virtual void ShowInformation(bool shown) = 0;
  // Moves `Frame4` to (left, top) inside the panel.
  virtual void MoveInformation(int left, int top) = 0;

  // Nudge picture k (0 to 8) with or without its single-line border.
  virtual void SetNudgeBorder(int k, bool on) = 0;
  // `Timer1`: from now on calls Designer::OnTimer1Timer every `ms`
  // milliseconds; 0 stops it. Setting a period restarts the count of the
  // period.
  virtual void SetTimerPeriod(int ms) = 0;

  // Gives the keyboard focus back to the panel, whose active control is
  // `Text1`: typing goes on in `Text1`, the caret where it was.
  virtual void FocusText1() = 0;
};

// The preview window `Form1`.
class PreviewView {
 public:
  virtual ~PreviewView() = default;

  // Creates the window, not shown: thin fixed border, no title bar, client
  // area 268 x 220; `Image1` at the client's top-left corner holding the
  // placeholder picture (269 x 221); `LButton` 0 "Blank Button", 73 x 25 at
  // (0, 0), visible on the (hidden) window, default font. Called once, first.
  virtual void Create() = 0;

  // The outer size that the window has for a client area of the given size
  // (the client plus the thin border).
  virtual PixelSize OuterSizeFor(PixelSize client) = 0;

  // Loads the file at `path` as the picture of `Image1`, which takes the
  // picture's size. Returns that size, or nullopt when the file cannot be
  // read as a picture; then `Image1` keeps the picture that it had.
  virtual std::optional<PixelSize> LoadPicture(const std::string& path) = 0;

  // The window's outer size (border included), keeping its place.
  virtual void SetOuterSize(PixelSize outer) = 0;
  // Moves the window's outer top-left corner to (left, top) on the screen.
  virtual void MoveTo(int left, int top) = 0;
  // Shows the window without activating it, or hides it. Either may come
  // when the window is already in that state.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  // Creates `LButton` index (1 to 19) as a hidden copy of button 0: same
  // caption, size, place and font. Called once for each, right after Create.
  virtual void CreateButton(int index) = 0;
  // "&" in the caption marks the access key.
  virtual void SetButtonCaption(int index, const std::string& caption) = 0;
  // Inside the client area. Left and top may carry a fraction of a pixel
  // (button 0 after a drag); round to the nearest pixel to draw.
  virtual void SetButtonRect(int index, double left, double top, int width, int height) = 0;
  virtual void SetButtonVisible(int index, bool visible) = 0;
  // The caption's font struck through (an exit button) or plain.
  virtual void SetButtonStruck(int index, bool struck) = 0;
};

}  // namespace lumo

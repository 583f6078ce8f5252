// The settings panel as the Designer sees it. A front end implements it and
// forwards the user's events to the Designer's handlers (designer.h).
//
// The Designer keeps every setting itself and pushes each change here; the
// view shows what it is told and never changes a value on its own. Showing a
// value raises nothing back, except that a name box may report its new text
// as an edit: the Designer ignores a text equal to its own.
//
// Positions and sizes are pixels at 96 dots per inch; a view on another
// screen scales them itself, each value by ScaledRect (screen_scale.h).
#pragma once

#include <string>

#include "designer/list_dialog.h"
#include "designer/panel_layout.h"
#include "desktop/window_ref.h"
#include "menu/layout.h"

namespace lumo {

class PanelView {
 public:
  virtual ~PanelView() = default;

  // The panel window, for the desktop calls that need an owner.
  virtual WindowRef Ref() = 0;
  // Puts the panel into the always-on-top layer (or out), showing it
  // without activating it.
  virtual void SetTopmost(bool topmost) = 0;

  // The panel's outer size, border and title bar included.
  virtual PixelSize OuterSize() = 0;
  // What it would be when laid out at `dpi` (LayOut).
  virtual PixelSize OuterSizeAt(int dpi) = 0;
  // The dots per inch of the screen the panel is on (96 is 100 %), which
  // its layout starts at.
  virtual int Dpi() = 0;
  // The work area of the monitor the panel is on (its screen without the
  // taskbar or docks), in the pixels windows are placed in.
  virtual PixelRect WorkArea() = 0;
  // Moves the panel's outer top-left corner to (left, top) on the screen.
  virtual void MoveTo(int left, int top) = 0;
  // Puts a maximised panel back to its normal size.
  virtual void RestoreNormal() = 0;
  // Lays the panel out again for a screen of `dpi`: its client area and
  // every control of PanelLayout() at ScaledRect of their places, the
  // fonts and the nudge pad's picture (NudgePadPixels) for that dpi. The
  // controls keep their values, texts, visibility and borders; a control
  // that the Designer moved goes back to its layout place until the
  // Designer moves it again.
  virtual void LayOut(int dpi) = 0;

  // The slider's thumb at `value`, which always lies in its range.
  virtual void SetSliderValue(Slider slider, int value) = 0;
  // The slider's value label shows `text`.
  virtual void SetValueLabel(Slider slider, const std::string& text) = 0;

  // The name box shows `text`.
  virtual void SetNameBoxText(NameBox box, const std::string& text) = 0;
  // The menu-file name box takes input, or is greyed.
  virtual void SetMenuNameEnabled(bool enabled) = 0;

  // Exactly the position option `code` (0 to 4) is shown selected.
  virtual void SetPositionSelected(int code) = 0;
  // Exactly the orientation option `index` (0 "Horizontal", 1 "Vertical")
  // is shown selected; -1: neither (none chosen yet, as an undo may bring
  // back).
  virtual void SetOrientationSelected(int index) = 0;

  // "Exit when any button is clicked": unchecked, checked or greyed.
  virtual void SetExitAfterLaunch(CheckState state) = 0;
  // "Default": checked or not.
  virtual void SetDefaultName(bool checked) = 0;

  // The information frame: shown over the other controls, or hidden.
  virtual void ShowInformation(bool shown) = 0;
  // Moves the information frame to (left, top) inside the panel.
  virtual void MoveInformation(int left, int top) = 0;

  // Nudge key `index` (0 to 8) with or without its single-line border.
  virtual void SetNudgeKeyBorder(int index, bool on) = 0;
  // The nudge timer: from now on calls Designer::OnNudgeTimerTick every
  // `ms` milliseconds; 0 stops it. Setting a period restarts its count.
  virtual void SetNudgeTimerPeriod(int ms) = 0;

  // The line that says which language the menu in hand is
  // (language_editing.h) shows `text`.
  virtual void SetLanguageText(const std::string& text) = 0;

  // Gives the keyboard focus back to the panel, into the bitmap-name box:
  // typing goes on there, the caret where it was.
  virtual void FocusBitmapName() = 0;

  // Shows `dialog` (list_dialog.h) over the panel, modal, and returns once
  // the dialog has called ListDialogView::Close and is gone.
  virtual void RunListDialog(ListDialog& dialog) = 0;

  // The problems line (a push button) shows `text`.
  virtual void SetProblemsLine(const std::string& text) = 0;
  // The pause timer: calls Designer::OnPauseTimerElapsed once, `ms`
  // milliseconds from now; a new period starts the count again, 0 stops it.
  virtual void SetPauseTimer(int ms) = 0;
  // Activates the panel and gives the keyboard focus to `control` (member
  // `index` of its group), which is shown with its focus mark.
  virtual void FocusControl(PanelControl control, int index) = 0;
  // "&Play" takes clicks, or is greyed while the player runs.
  virtual void SetPlayEnabled(bool enabled) = 0;
  // The panel to the front and active, its preview with it, as after the
  // player's window went.
  virtual void BringToFront() = 0;
};

}  // namespace lumo

// The menu designer's behaviour: the settings panel `Form2`, the live
// preview `Form1`, editing and dragging buttons, the nudge pad and the
// writer.
//
// Designer holds every setting of the menu being designed (the panel's
// controls and variables, the preview's buttons) and is the only place that
// decides what an event does. It shows its state through PanelView and
// PreviewView and reaches the platform through Desktop. A front end creates
// one Designer, calls OnForm2Load once, and then forwards each user event to
// the matching handler below.
//
// The toolkit's event rules are modelled here, once: a slider raises Change
// only when its value changes, whether the user or the program moves it, and
// refuses a value outside its range; an option button raises Click only when
// it was not selected; `Text1` raises Change only when its text changes.
//
// Choices where the behaviour leaves room:
// - A dragged button 0 keeps the half pixel of an odd size; the file holds
//   fractions on its position lines.
// - Pulling button 0 back onto the preview cuts each quotient to whole
//   pixels; a negative coordinate is never changed.
// - A bitmap that exists but is no picture keeps the old picture and the
//   window's size, and leaves NoImage true: the next redraw tries it again,
//   so a repaired file shows without retyping its name. No message: the
//   redraw comes at every slider step.
// - The close box asks the question of E&XIT when the design changed.
// - An empty menu-file name fails the write at once (it would name the
//   program folder itself).
// - The nudge counter stops at 32767 and still counts as a later tick; the
//   move counter of button 0 is 64 bits wide and stops at its top.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "designer/designer_view.h"
#include "desktop/desktop.h"
#include "menu/menu_definition.h"

namespace lumo {

// Number of sliders (`HScroll1` to `HScroll4`) and their roles.
constexpr int kSliderCount = 1;   // HScroll1, shown in Label2
constexpr int kSliderGap = 2;     // HScroll2, shown in Label4
constexpr int kSliderWidth = 3;   // HScroll3, shown in Label6
constexpr int kSliderHeight = 4;  // HScroll4, shown in Label12

constexpr int kNudgePictures = 9;
constexpr int kNudgeCentre = 4;
constexpr int kNudgePeriodMs = 40;

// One horizontal slider.
struct SliderState {
  int min = 0;
  int max = 0;
  int large_step = 1;
  int value = 0;
};

// What a slider was asked to do, as scroll bars report it.
enum class ScrollAction {
  LineLeft,       // left arrow: value - 1
  LineRight,      // right arrow: value + 1
  PageLeft,       // track left of the thumb: value - large step
  PageRight,      // track right of the thumb: value + large step
  ToMin,          // Home key
  ToMax,          // End key
  ThumbTrack,     // thumb being dragged to `position`: shown, no Change
  ThumbPosition,  // thumb released at `position`
};

enum class TextBox { Text1, Text5 };

enum class PanelWindowState { Normal, Minimized, Maximized };

// The settings panel `Form2`: its controls' values and its variables.
struct PanelState {
  // Index 0 unused; 1 to 4 are HScroll1 to HScroll4.
  std::array<SliderState, 5> HScroll{
      {{0, 0, 1, 0}, {1, 20, 2, 1}, {0, 100, 5, 5}, {20, 500, 20, 100}, {15, 100, 5, 25}}};
  // The value labels' texts, index as HScroll: Label2, Label4, Label6, Label12.
  std::array<std::string, 5> ValueLabel{{"", "1", "5", "100", "25"}};

  std::string Text1 = "logo.bmp";
  std::string Text5 = "lumoplay.ini";
  bool Text5Enabled = true;
  int Option1 = 0;             // index of the selected position option
  std::optional<int> Option2;  // index of the selected orientation option
  int Check1 = 0;              // 0 unchecked, 1 checked, 2 greyed
  int Check2 = 0;              // "Default"
  bool Frame4Visible = false;  // the information frame
  int Frame4Left = 224;
  int Frame4Top = 8;
  int Left = 0;  // outer place on the screen
  int Top = 0;

  std::optional<int> AlignVal;  // unset counts as 0
  int Dirty = 0;                // -1 changed since read or written, 0 not
  std::array<std::string, kLinkSlots> ButtonLinks;
  // The two reserved lines, kept from the file read; empty when none was.
  std::string Reserved1;
  std::string Reserved2;
  bool NoImage = false;

  // The nudge pad.
  std::optional<int> Indexnudge;  // the picture pressed last
  std::int16_t L = 0;             // tick counter; stops at 32767
  int Timer1Period = 0;           // ms; 0 stopped
  std::array<bool, kNudgePictures> NudgeBorder{};
};

// One `LButton` of the preview.
struct PreviewButton {
  std::string Caption = "Blank Button";
  double Left = 0;  // inside the client area; button 0 may hold a fraction
  double Top = 0;
  int Width = 73;
  int Height = 25;
  bool Visible = false;
  bool Struck = false;  // caption font struck through
};

// The preview window `Form1`.
struct PreviewState {
  std::array<PreviewButton, kMaxButtons> LButton;
  PixelSize Outer;  // outer size, border included
  int Left = 0;     // outer place on the screen
  int Top = 0;
  bool Shown = false;
  PixelSize Image1{269, 221};  // the placeholder's size until a bitmap loads
  int DisplayPos = 0;          // position code applied last by RelayoutPreview
  std::int64_t XCount = 0;     // moves over button 0 since the last release
  std::int16_t MDown = 0;      // 2 while a mouse button is held on a button
  std::int16_t MovedIt = 0;    // -1 once a drag moved button 0
};

class Designer {
 public:
  Designer(const Desktop& desktop, PanelView& panel, PreviewView& preview);

  Designer(const Designer&) = delete;
  Designer& operator=(const Designer&) = delete;

  const PanelState& panel() const { return panel_; }
  const PreviewState& preview() const { return preview_; }

  // ---- The panel `Form2` ----

  // The start-up: command line, preview, place, topmost, the menu file, the
  // first-use notice. Call once, with both views ready to be created/shown.
  void OnForm2Load();
  // The panel was minimised, restored or maximised (and once after
  // OnForm2Load, for the panel's first showing).
  void OnForm2Resize(PanelWindowState state);
  // The close box. Asks the question of E&XIT when the design changed;
  // kEndProgram unless the panel must stay open.
  AfterEvent OnForm2CloseRequest();

  // A slider's scroll bar reported `action` (`position` for the thumb
  // actions). The slider's value changes as the action says, held in its
  // range; its Change follows when the value changed.
  void OnHScroll(int k, ScrollAction action, int position);
  // A click on `Option1` button i or `Option2` button k.
  void OnOption1Click(int index);
  void OnOption2Click(int index);
  // A click on a check box: checked becomes unchecked, unchecked or greyed
  // becomes checked.
  void OnCheck1Click();
  void OnCheck2Click();

  // The user changed the text of a box (each keystroke, a paste). A text
  // equal to the one held raises nothing.
  void OnText1Edited(const std::string& text);
  void OnText5Edited(const std::string& text);
  // A character typed into `Text1` or `Text5`, before the box takes it.
  // A path character (\ / :) is refused: the message is shown and true is
  // returned; the box then drops the key and deletes its selection, as if
  // the key had been typed and erased with one Backspace.
  bool OnTextKeyPress(TextBox box, char key);

  void OnLabel8Click();          // "More Info": show the information frame
  void OnCommand4Click();        // "Thanks, I'm done reading this...": hide it
  void OnCommand6Click();        // "View Readme File"
  AfterEvent OnCommand1Click();  // "E&XIT"
  void OnCommand2Click();        // "&WRITE" (also the Enter key)

  // The nudge pad: a press or release of picture k with any mouse button,
  // and a tick of `Timer1`.
  void OnNudgeMouseDown(int k);
  void OnNudgeMouseUp(int k);
  void OnTimer1Timer();

  // ---- The preview `Form1` ----

  // Mouse events of `LButton` index, any mouse button; (x, y) from the
  // button's top-left corner. A move counts whether or not a button is held.
  void OnLButtonMouseDown(int index);
  void OnLButtonMouseMove(int index, int x, int y);
  void OnLButtonMouseUp(int index);
  // The button's Click: after a press and release, or from the keyboard.
  void OnLButtonClick(int index);

  // ---- Routines that other parts of the designer call ----

  void RefreshPreview();
  void RelayoutPreview();
  void FitButtonsOnPreview();

 private:
  // The toolkit's rules for a program that sets a control.
  void SetSlider(int k, int value);
  void SelectOption1(int index);
  void SelectOption2(int index);
  void SetText1(const std::string& text);

  // Events.
  void HScrollChange(int k);
  void Option1Click();
  void Option2Click(int index);
  void Text1Change();
  void Check2Click();
  void PreviewLoad();

  // Start-up pieces.
  void ReadMenuIntoPanel(const std::string& path);
  void FirstUseNotice();

  std::string InProgramFolder(const std::string& name) const;
  void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title);
  MessageAnswer Ask(const std::string& text, const std::string& title);

  // Preview pieces.
  std::string BitmapPath() const;
  int LabelNumber(int k) const;
  void ChainButtons(bool set_height);
  void PlacePreview(int position_code);
  void SetButtonPosition(int index, double left, double top);
  void PushButtonRect(int index);

  Desktop desktop_;
  PanelView& panel_view_;
  PreviewView& preview_view_;
  PanelState panel_;
  PreviewState preview_;
};

// The name part of a designer command line: the text after its last
// backslash or colon, or the whole text when it holds neither.
std::string MenuNameFromCommandLine(const std::string& command_line);

}  // namespace lumo

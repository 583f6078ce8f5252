// The menu designer's behaviour: the settings panel, the live preview,
// editing and dragging buttons, the nudge pad and the writer.
//
// Designer holds every setting of the menu being designed (designer_state.h)
// and is the only place that decides what an event does. It shows its state
// through PanelView and PreviewView and reaches the platform through
// Desktop. A front end creates one Designer, calls OnPanelLoad once, reports
// the panel's first showing through OnPanelResized, and then forwards each
// user event to the matching handler below, raw: which presses, releases and
// texts count is decided here.
//
// The toolkit's event rules are modelled here, once: a slider raises Change
// only when its value changes, whether the user or the program moves it, and
// refuses a value outside its range; an option button raises Click only when
// it was not selected; a name box raises Change only when its text changes.
//
// On a screen of another dpi the preview shows the menu as the player does:
// laid out in the file's 96-dpi pixels, then each place and size scaled
// (screen_scale.h); the window's outer size is the picture's scaled size, so
// the thin border stays one pixel as in the player. A drag puts button 0's
// centre on the stored pixel under the pointer, and a nudge step is one
// stored pixel.
//
// Choices where the behaviour leaves room:
// - A dragged button 0 keeps the half pixel of an odd size; the file holds
//   fractions on its position lines.
// - Pulling button 0 back onto the preview cuts each quotient to whole
//   pixels; a negative coordinate is never changed.
// - A bitmap that exists but is no picture keeps the old picture and the
//   window's size, and leaves the reload flag set: the next redraw tries it
//   again, so a repaired file shows without retyping its name. No message:
//   the redraw comes at every slider step. While the placeholder shows, its
//   notice says that the file is there but is no picture the menu can show
//   (and the "not found" notice again once the file is missing).
// - The panel's close box asks the question of E&XIT when the design
//   changed; the preview's close request is ignored.
// - An empty menu-file name fails the write at once (it would name the
//   program folder itself).
// - The nudge counter stops at 32767 and still counts as a later tick; the
//   move counter of button 0 is 64 bits wide and stops at its top.
//
// This header names the handlers and little else, so that a file which
// calls them is not rebuilt for every change of the menu's geometry or the
// designer's state: the state lives in designer_state.h, the views in
// panel_view.h and preview_view.h, which the Designer's own files include.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/language_editing.h"
#include "designer/mouse_rules.h"
#include "designer/panel_values.h"
#include "desktop/after_event.h"

namespace lumo {

class DiscFolder;
class EditHistory;
class PanelView;
class PreviewView;
struct DesignSnapshot;
struct KeyChord;
struct MenuDefinition;
struct MenuOfFolder;
struct NudgeStep;
enum class ChangeKind;
namespace disc {
struct Problem;
}
using FolderProblem = disc::Problem;
struct ButtonStyle;
struct Desktop;
struct DropTarget;
struct PanelState;
struct PreviewState;
struct PixelRect;
struct PixelSize;
struct PlaceholderText;
struct ScreenPlace;
struct ProgramFolder;
enum class MessageIcon;
enum class MessageAnswer;
// As placeholder.h has it.
using PlaceholderNotice = std::array<PlaceholderText, 5>;

// What a slider was asked to do, as scroll bars report it.
enum class ScrollAction {
  kLineLeft,       // left arrow: value - 1
  kLineRight,      // right arrow: value + 1
  kPageLeft,       // track left of the thumb: value - large step
  kPageRight,      // track right of the thumb: value + large step
  kToMin,          // Home key
  kToMax,          // End key
  kThumbTrack,     // thumb being dragged to `position`: shown, no Change
  kThumbPosition,  // thumb released at `position`
};

// The panel's state as a resize reports it.
enum class WindowSizeState { kNormal, kMinimised, kMaximised };

class Designer {
 public:
  Designer(const Desktop& desktop, PanelView& panel, PreviewView& preview);
  // With the folder's menus and problems from `disc_folder` (the tests'),
  // not from the file system.
  Designer(const Desktop& desktop, PanelView& panel, PreviewView& preview, DiscFolder& disc_folder);

  ~Designer();
  Designer(const Designer&) = delete;
  Designer& operator=(const Designer&) = delete;

  const PanelState& panel() const { return panel_; }
  const PreviewState& preview() const { return preview_; }
  const EditHistory& history() const { return history_; }
  // The folder worked in: the one "--edit" named (designer_arguments.h),
  // else the designer's own. The menu file, its picture and the files
  // dropped on it lie there.
  ProgramFolder MenuFolder() const;

  // ---- The settings panel ----

  // The start-up: command line, preview, place, topmost, the menu file, the
  // first-use notice. Call once, with both views ready to be created/shown.
  void OnPanelLoad();
  // The panel was shown, minimised, restored or maximised. Reports that
  // come before OnPanelLoad has returned are dropped: the panel's first
  // showing, which the front end reports once the load has returned, shows
  // the preview.
  void OnPanelResized(WindowSizeState state);
  // The panel's close box. Asks the question of E&XIT when the design
  // changed; kEndProgram unless the panel must stay open.
  AfterEvent OnPanelCloseRequested();
  // The panel is now on a screen of `dpi` (moved to a monitor of another
  // scale, or the monitor's scale changed): it is laid out again at that
  // scale, with its outer top-left corner at `suggested`, where the system
  // puts it on that screen.
  void OnPanelDpiChanged(int dpi, ScreenPlace suggested);

  // A slider's scroll bar reported `action` (`position` for the thumb
  // actions). The slider's value changes as the action says, held in its
  // range; its Change follows when the value changed.
  void OnSliderScrolled(Slider slider, ScrollAction action, int position);
  // A click on position option `code` (0 to 4) or orientation option
  // `index` (0, 1).
  void OnPositionOptionClicked(int code);
  void OnOrientationOptionClicked(int index);
  // A click on a check box: checked becomes unchecked, unchecked or greyed
  // becomes checked.
  void OnExitAfterLaunchClicked();
  void OnDefaultNameClicked();

  // The text of a name box changed (each keystroke, a paste, or the view
  // showing a text the Designer set). A text equal to the one held raises
  // nothing.
  void OnNameEdited(NameBox box, const std::string& text);
  // A character typed into a name box, before the box takes it. A path
  // character (\ / :) is refused: the message is shown and true is
  // returned; the box then drops the key and deletes its selection, as if
  // the key had been typed and erased with one Backspace.
  bool OnNameKeyTyped(NameBox box, char32_t key);

  void OnMoreInfoClicked();     // show the information frame
  void OnDoneReadingClicked();  // "Thanks, I'm done reading this...": hide it
  void OnViewReadmeClicked();
  AfterEvent OnExitClicked();  // "E&XIT"
  void OnWriteClicked();       // "&WRITE" (also the Enter key)

  // The nudge pad: `button` went down or up on key `index`, the key lost
  // the mouse, and a tick of the nudge timer.
  void OnNudgeKeyPressed(int index, MouseButton button);
  void OnNudgeKeyReleased(int index, MouseButton button);
  void OnNudgeKeyLostMouse(int index);
  void OnNudgeTimerTick();
  // An arrow key down or up (not its repeats) while the nudge pad has the
  // keyboard focus: the nudge key that steps that way is pressed or
  // released, as with the left mouse button.
  void OnNudgeArrowPressed(NudgeStep step);
  void OnNudgeArrowReleased(NudgeStep step);

  // ---- The preview ----

  // Mouse events of preview button `index`; (x, y) in screen pixels from
  // the button's top-left corner. A move counts whether or not a mouse
  // button is held.
  void OnPreviewButtonPressed(int index, MouseButton button);
  void OnPreviewPointerMoved(int index, int x, int y);
  void OnPreviewButtonReleased(int index, MouseButton button);
  void OnPreviewButtonLostMouse(int index);
  // The button's Click: after a press and release, or from the keyboard.
  void OnPreviewButtonClicked(int index);
  // The same with the state of the Ctrl key then: held, it is a Ctrl+click
  // (OnPreviewButtonControlClicked), unless the click ends a drag.
  void OnPreviewButtonClicked(int index, bool with_control);
  // The program itself clicks a button (the access key of a preview button
  // is pressed through the button): the mouse events that the toolkit
  // makes up between these two calls are not the user's.
  void OnProgramClickBegins();
  void OnProgramClickEnds();
  // The preview's close request; the preview lasts as long as the program.
  AfterEvent OnPreviewCloseRequested();
  // The preview is now on a screen of `dpi`: the picture, the buttons and
  // the window's size at that scale, and the window placed again by the
  // position code it was placed by, with its new size against the screen.
  void OnPreviewDpiChanged(int dpi);

  // ---- Drag and drop ----

  // Files (full paths in the platform's form) were dropped on `target`: a
  // picture on the panel or the preview becomes the menu's picture, any
  // file on a visible preview button that button's link (file_drop.h). A
  // folder or several files at once are refused with a message. A drop that
  // comes while the boxes of another are open is ignored.
  void OnFilesDropped(DropTarget target, const std::vector<std::string>& paths);

  // ---- Routines that other parts of the designer call ----

  void RefreshPreview();
  void RelayoutPreview();
  void FitButtonsOnPreview();

  // ---- The button style (button_style_editing.h runs its dialog) ----

  // The style that line 10 holds; nullopt for the system's buttons.
  std::optional<ButtonStyle> ButtonStyleOfMenu() const;
  // The preview's buttons drawn in `style`, line 10 left as it is: the
  // dialog's live preview, and its Cancel.
  void PreviewButtonStyle(const std::optional<ButtonStyle>& style);
  // The dialog's OK: line 10 holds `style` (written by WRITE) and the
  // preview shows it; a style other than the menu's is a change for the
  // exit question. No style on a menu that had one empties line 10.
  void SetButtonStyle(const std::optional<ButtonStyle>& style);

  // ---- Undo and redo (undo_redo.cpp; the history is edit_history.h) ----

  // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, from the panel or the preview: the
  // design as it was before the last change, or after the one undone. The
  // panel and the preview show it as they showed it then; back at the state
  // last written or read, the menu is unchanged. Nothing while a button of
  // the preview or a nudge key is held.
  void OnUndoPressed();
  void OnRedoPressed();
  // A slider's scroll is over (its mouse button or key went up): the steps
  // of a held arrow or a thumb's drag are one change until then.
  void OnSliderScrollEnded(Slider slider);
  // A name box lost the keyboard focus: what was typed into it since it
  // had it is one change.
  void OnNameBoxLeft(NameBox box);

  // ---- The keyboard (keyboard.cpp; the keys are shortcuts.h's) ----

  // A key went down on the panel or the preview, before the control with the
  // focus takes it; `preview_button` is the preview button that has the
  // focus, -1 when none has. True when it was one of the designer's
  // shortcuts, which the control then does not see.
  bool OnKeyPressed(const KeyChord& chord, int preview_button);

  // ---- The menus of the folder (menu_set_editing.cpp) ----

  // "&Menus...": the list of the folder's menus (PanelView::RunListDialog),
  // where one is opened or renamed.
  void OnMenusClicked();
  // Ctrl+click on preview button `index` (or Ctrl+Enter on it): the
  // chained menu its link loads is opened; a button whose link loads no menu
  // of the folder is offered a new one.
  void OnPreviewButtonControlClicked(int index);
  // Alt+Left: the menu opened before this one again.
  void OnPreviousMenuPressed();

  // The name the menu in hand is written under: the name box's, or
  // "lumoplay.ini" with "Default".
  std::string MenuInHandName() const;
  // The menus of the folder (disc_folder.h), the menu in hand as it is now.
  std::vector<MenuOfFolder> MenusOfFolder();
  // Opens menu `name` of the folder in place of the menu in hand, after the
  // question of E&XIT when the design changed; WRITE then writes it back
  // under its own name. False (with a message when the file is gone) when it
  // stays with the menu in hand.
  bool OpenMenuOfFolder(const std::string& name);
  // Writes a new chained menu (the first free lumoN.ini) made from the menu
  // in hand, one "&Back" button linking back, and links button `index` to
  // it; false (with a message) when it cannot be written.
  bool NewChainedMenuFor(int index);
  // Asks for the new name of menu `from` until it is one a menu can take;
  // "" on Cancel.
  std::string AskNewMenuName(const std::string& from);
  // Renames menu file `from` to `to` and every link to it in the folder's
  // menus and the menu in hand; each file written safely, the old one
  // removed last. On a failure every file is as it was (message, false).
  bool RenameMenuOfFolder(const std::string& from, const std::string& to);

  // ---- Problems while editing (live_problems.cpp) ----

  // The pause timer (PanelView::SetPauseTimer) elapsed: the checks run, and
  // the problems line shows what they found.
  void OnPauseTimerElapsed();
  // The problems line: the list of the problems (checked again now); the
  // one chosen selects its control, or opens its button's boxes.
  void OnProblemsLineClicked();
  // The errors and warnings the checks found last.
  const std::vector<FolderProblem>& problems() const;

  // ---- Play (play.cpp) ----

  // "&Play": the real player on the menu in hand, written first (asked when
  // it has changes); the designer comes back to the front when it ends.
  void OnPlayClicked();

  // ---- The menu's languages (language_editing.h) ----

  // The entries of the "Languages..." dialog: the plain menu and each of
  // its translations in the folder, the menu in hand marked.
  std::vector<MenuLanguageChoice> LanguageChoices();
  // What the dialog's user chose, once the dialog has closed.
  void OnLanguageChosen(const LanguageChoice& choice);
  // "Add a language": asks for the tag, writes a copy of the menu in hand
  // under the plain name's variant in that language (asking before it
  // replaces a file) and opens it.
  void AddLanguage();

 private:
  // The toolkit's rules for a program that sets a control.
  void SetSlider(Slider slider, int value);
  void SelectPositionOption(int code);
  void SelectOrientationOption(int index);
  void SetBitmapName(const std::string& text);

  // Events.
  void SliderChanged(Slider slider);
  void PositionOptionChanged();
  void OrientationOptionChanged();
  void BitmapNameChanged();
  void DefaultNameChanged();
  void PreviewLoaded();

  // Drag and drop pieces.
  void DropFiles(DropTarget target, const std::vector<std::string>& paths);
  void PictureFileDropped(const std::string& path);
  void LinkFileDropped(int index, const std::string& path);
  // Shows why one of `names` (of the dropped `path`) cannot be a name of
  // the menu, when one cannot; true then.
  bool RefusedName(const std::string& path, const std::vector<std::string>& names);
  // Asks whether `path` may be copied into the menu's folder as `name`,
  // and whether a file of that name there may be replaced.
  bool AgreeToCopy(const char* head, const std::string& path, const std::string& name);

  // Start-up pieces.
  void ReadMenuIntoPanel(const std::string& path);

  // Leaving the menu in hand: true when it has no changes, or the author
  // agrees to lose them (the question of E&XIT).
  bool MayLeaveMenu();
  // The panel's line for the language of MenuInHandName().
  void MenuNameChanged();
  // The panel's scale for a screen of `screen_dpi`: the largest at which it
  // fits its work area (panel_place.h).
  int FittedPanelDpiFor(int screen_dpi);
  // The panel at the edge of its work area that leaves the preview's place
  // free; moved only when that edge changes, so a panel the author moved
  // stays where it is.
  void PlacePanel(bool first);
  void FirstUseNotice();

  // A name of the menu in the folder worked in.
  std::string InMenuFolder(const std::string& name) const;
  void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title);
  MessageAnswer Ask(const std::string& text, const std::string& title);

  // Preview pieces.
  std::string BitmapPath() const;
  bool BitmapExists();
  int SliderValue(Slider slider) const;
  void ChainButtons(bool set_height);
  void PlacePreview(int position_code);
  // The window's outer size, in the menu's pixels, shown scaled.
  void SetPreviewOuter(PixelSize outer);
  // The placeholder's notice, while it is the picture shown.
  void SetPlaceholderNotice(const PlaceholderNotice& notice);
  // The preview at the dpi at which the player shows the picture on the
  // window's monitor: laid out again there when that dpi changes.
  void FitPreviewToMonitor();
  // The whole preview laid out again at preview_.dpi.
  void ShowPreviewAtDpi();
  void SetButtonPosition(int index, double left, double top);
  // Where button `index` stands on the screen: its stored place and size
  // at the preview's dpi, as the view was last told.
  PixelRect ShownRect(int index) const;
  // Button `index` shown at ShownRect.
  void PushButtonRect(int index);
  void SetButtonStruck(int index);

  // The history's pieces (undo_redo.cpp).
  DesignSnapshot Capture() const;
  // The author's change of `kind` is made: it goes into the history.
  void Recorded(ChangeKind kind);
  // The change of `kind` that went on over several events is over.
  void ChangeEnded(ChangeKind kind);
  bool GestureUnderWay() const;
  void Restore(const DesignSnapshot& state);

  // The menus' pieces (menu_set_editing.cpp).
  MenuDefinition MenuInHand() const;
  // The bytes WRITE writes for `menu`, in the encoding of the file read.
  std::string MenuBytesOf(const MenuDefinition& menu) const;
  std::string FreeMenuName();
  // Every setting back to its start value, shown; the placeholder.
  void ResetDesign();
  // Menu `name` of the folder read into the panel, as at the start-up.
  void LoadMenu(const std::string& name);

  // The problems' pieces (live_problems.cpp).
  void CheckProblemsSoon();
  void CheckProblemsNow();
  void GoToProblem(const FolderProblem& problem);
  // The player ended (play.cpp).
  void OnPlayerEnded();

  Designer(const Desktop& desktop, PanelView& panel, PreviewView& preview, DiscFolder* disc_folder);

  // The desktop and the settings, held here (designer.cpp) so that this
  // header needs neither; the references below name them.
  struct State;
  std::unique_ptr<State> state_;
  Desktop& desktop_;
  PanelView& panel_view_;
  PreviewView& preview_view_;
  PanelState& panel_;
  PreviewState& preview_;
  EditHistory& history_;
  DiscFolder& disc_folder_;
  bool load_returned_ = false;
  bool restoring_ = false;  // an undo or redo puts a state back
  PressRules preview_presses_;
  PressRules nudge_presses_;
  int program_clicks_ = 0;                   // program clicks under way
  bool drop_under_way_ = false;              // its boxes open
  std::vector<std::string> previous_menus_;  // opened before, the last on top
  std::vector<FolderProblem>& problems_;     // the errors and warnings found last
  std::string problems_line_;                // as the panel shows it
  bool player_running_ = false;
};

}  // namespace lumo

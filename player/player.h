// The menu player: its start-up, loading a menu into the window (the first
// load and chained loads), a button's click, and the window's events.
//
// Every handler runs in continue-on-error mode: a step that cannot be done
// is skipped and the next one runs, so a damaged menu file never stops the
// player with a fault. A handler that must end the program returns
// AfterEvent::kEndProgram; the front end then ends it at once.
//
// Every handler runs to its end without letting other events in. Where the
// window must show something before the next step (the menu painted before
// the start sound, the window repainted before the click sound), the rest
// runs as a continuation the window posts (PlayerWindow::Post), after the
// events that were waiting.
//
// A front end creates one Player for its window, calls Start once, and
// forwards the window's events to the On... handlers.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "menu/menu_definition.h"
#include "menu/menu_language.h"
#include "menu/menu_paths.h"
#include "menu/player_menu.h"
#include "player/player_window.h"

namespace lumo {

class Player {
 public:
  Player(PlayerWindow& window, const Desktop& desktop) : window_(window), desktop_(desktop) {}
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // The start-up: checks the program folder, the other instance and the
  // command line, loads "lumoplay.ini", sizes and places the window at the
  // dpi that fits its monitor, then (posted) makes it topmost and focuses
  // button 0, and (posted again, once it shows) plays "start.wav". A start
  // with "/R" hides the window and ends the program without reading
  // anything.
  AfterEvent Start();

  // ---- Events of the window ----

  // A button was clicked (with the mouse, its access key or Space): its
  // click runs once this event has returned (PlayerWindow::PostClick).
  void OnButtonClicked(int index);
  // Enter clicks the focused button.
  void OnEnterPressed();
  // A click posted by OnButtonClicked: runs unless the menu has closed or
  // the button is gone meanwhile.
  AfterEvent RunClick(int index);
  // The window was deactivated, or it took the focus itself: the button
  // that had the focus gets it back (button 0 the first time).
  void OnDeactivated();
  void OnWindowFocused();
  // The window was minimised or maximised: it goes back to normal.
  void OnMinimisedOrMaximised();
  // The system asks the window to close (Alt+F4, the end of the session):
  // the exit sound plays while the menu is still shown, then it goes.
  void OnCloseRequest();
  // The session ends: the program ends once this returns, so the menu closes
  // at once, as the Unload closes it (the exit sound to its end, then the
  // window goes), nothing posted. A close under way finishes so.
  void OnSessionEnd();
  // The window is now on a screen of `dpi` (moved to another monitor, or
  // the monitor's scale changed): the window's outer top-left corner goes
  // to `suggested`, where the system puts it on that screen, and the menu is
  // laid out again at the dpi that fits that monitor.
  void OnDpiChanged(int dpi, ScreenPlace suggested);

  // ---- The steps themselves, for the tests ----

  // What the button's link does (the click proper). A launch's click sound
  // and what follows it run posted, once the window has repainted.
  AfterEvent Click(int index);
  // Loads the chained menu file at `path` into the open window, or ends
  // the program when it is missing.
  AfterEvent LoadMenuFile(const std::string& path);

  // What the player holds of the current menu.
  const std::string& picture_path() const { return picture_path_; }
  const PlayerMenu& menu() const { return menu_; }
  int last_button() const { return last_button_; }  // -1 when the menu has none
  const std::string& button_link(int index) const { return button_links_.at(index); }
  bool closed() const { return closed_; }
  // The dpi the menu is shown at: the screen's, or less where the window
  // would not fit its monitor's work area.
  int dpi() const { return dpi_; }

 private:
  std::string InProgramFolder(const std::string& name) const;
  // The file a menu path names for this user: its variant in the first of
  // the user's languages that has one, else the path itself
  // (menu/menu_language.h); player_language.cpp.
  std::string MenuForUser(const std::string& path);
  void PlayIfPresent(const std::string& name, SoundMode mode);
  void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title = "");
  // The header of a menu into the player and onto button 0.
  void ApplyHeader(const MenuText& text);
  // The list of buttons into the window. kEndProgram for a refused menu.
  AfterEvent ApplyButtonList();
  // A button's place and size in the menu's pixels, kept for a later change
  // of dpi, and shown scaled to the current one.
  void PlaceButton(int index, const PixelRect& in_menu);
  // The start-up's steps once the window is sized and placed.
  AfterEvent ShowMenu();
  // A launch's steps after the shell's answer; then whether the player ends.
  AfterEvent AfterLaunch(const LaunchOutcome& outcome, const std::string& target,
                         bool exit_after_launch);
  // Posts `step`, which is skipped if the menu has closed by then.
  void ThenIfOpen(std::function<AfterEvent()> step);
  // The client area in the menu's pixels: the picture's size, or the
  // buttons' box when no picture could be read at all.
  PixelSize MenuClientSize() const;
  // The menu shown at `dpi`: the window told, every button placed again.
  void ShowAtDpi(int dpi);
  // Sets the window's outer size from the client area at the dpi that fits
  // the monitor (the menu laid out again when that dpi changes), and
  // returns it.
  PixelSize SizeWindow();
  // SizeWindow, then the window's place by the position code.
  void SizeAndPlaceWindow();
  // Loads the picture named by the header; false when the file is missing.
  void LoadPicture();
  // Closes the window through its Unload (the exit sound, synchronous, once
  // the window shows its last state), posted; `after` is the end of the
  // program the close carries out then. A second close does nothing.
  void CloseMenu(AfterEvent after);
  // The Unload's sound, once: "exit.wav" to its end.
  void Unload();

  PlayerWindow& window_;
  Desktop desktop_;
  ProgramFolder folder_;
  std::vector<LanguageTag> languages_;  // the user's, the most preferred first
  PlayerMenu menu_;
  std::string picture_path_;  // the current menu's picture, in the program folder
  int last_button_ = 0;       // index of the current menu's last button
  std::array<std::string, kLinkSlots> button_links_;
  std::array<bool, kLinkSlots> button_exists_{{true}};
  std::array<PixelRect, kLinkSlots> button_rects_{};  // in the menu's pixels
  MenuMonitor monitor_;       // the window's monitor, as last asked; its dpi is the screen's
  int dpi_ = kBaseDpi;        // the scale the window shows the menu at
  PixelSize picture_;         // natural size of the picture shown, in the menu's pixels
  bool has_picture_ = false;  // whether the window shows a picture at all
  int remembered_focus_ = 0;  // the button that had the focus when the window was left
  // The menu has closed (its Unload under way or done): nothing of it runs
  // any more, whatever event or continuation comes after.
  bool closed_ = false;
  bool unloaded_ = false;  // the exit sound has had its turn
};

}  // namespace lumo

// The player's start-up, step by step.
#include "player/player.h"
#include "player/player_arguments.h"

namespace lumo {

AfterEvent Player::Start() {
  // A menu named on the command line brings its folder, which then stands
  // for the program's own from the refusal of a root on.
  const PlayerStart start = ReadPlayerArguments(desktop_.environment, desktop_.files);
  folder_ = start.folder;
  // A program in the root of its medium would spread its files over the
  // whole disc; refuse it.
  if (folder_.IsMediumRoot()) {
    ShowMessage(
        "This Software is not designed to run from the Root Directory\r"
        "Please place the program and its files in a subdirectory and try again",
        MessageIcon::kStop, "Current Directory Sensed as: " + FolderPath(folder_));
    return AfterEvent::kEndProgram;
  }
  // One menu at a time.
  if (desktop_.instance.AnotherInstanceRunning()) return AfterEvent::kEndProgram;
  // "/R": hidden, nothing read, nothing played; a hidden player would only
  // hold the instance lock, so it ends.
  if (start.hidden) {
    window_.Hide();
    return AfterEvent::kEndProgram;
  }
  languages_ = desktop_.environment.PreferredLanguages();
  const std::string menu_path = MenuForUser(InProgramFolder(start.menu_file));
  if (!desktop_.files.Exists(menu_path)) {
    ShowMessage("Initialisation File \"" + start.menu_file + "\" is missing, Exiting...",
                MessageIcon::kNone);
    return AfterEvent::kEndProgram;
  }
  // Read as empty, it would only send the user looking for a picture.
  if (desktop_.files.TooLargeToRead(menu_path)) {
    ShowMessage("Initialisation File \"" + start.menu_file + "\" is too large to read, Exiting...",
                MessageIcon::kNone);
    return AfterEvent::kEndProgram;
  }
  // A file that cannot be read counts as an empty one: every header step
  // and the list then find nothing. Only the lines the player reads are
  // kept.
  const MenuText text =
      ReadMenuFile(desktop_.files, menu_path, desktop_.code_page, kPlayerMenuLines).text;
  // The menu's pixels are 96-dpi pixels: the window shows them at its
  // screen's scale, from the first button on, and at a smaller one once the
  // menu's size shows that the window would not fit its monitor.
  monitor_ = window_.Monitor();
  dpi_ = KnownDpi(monitor_.dpi);
  window_.SetDpi(dpi_);
  ApplyHeader(text);
  if (ApplyButtonList() == AfterEvent::kEndProgram) return AfterEvent::kEndProgram;
  // A picture that exists but cannot be read leaves the window without one;
  // it is then sized to its buttons.
  if (!desktop_.files.Exists(picture_path_)) {
    ShowMessage("Logo Image \"" + picture_path_ + "\" is missing, Exiting...", MessageIcon::kNone);
    CloseMenu(AfterEvent::kEndProgram);
    return AfterEvent::kKeepRunning;
  }
  LoadPicture();
  SizeAndPlaceWindow();
  // Shown once the window has taken its size and place.
  ThenIfOpen([this] { return ShowMenu(); });
  return AfterEvent::kKeepRunning;
}

AfterEvent Player::ShowMenu() {
  window_.SetTopmost(true);
  window_.FocusButton(0);
  // The start sound once the menu shows.
  ThenIfOpen([this] {
    PlayIfPresent("start.wav", SoundMode::kAsync);
    return AfterEvent::kKeepRunning;
  });
  return AfterEvent::kKeepRunning;
}

}  // namespace lumo

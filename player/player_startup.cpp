// The Load event of the player's window: the start-up, step by step.
#include "menu/text_lines.h"
#include "player/player.h"

namespace lumo {

void Player::Start() {
  // 1. A program in the root of a drive would spread its files over the
  // whole disc; refuse it.
  folder_ = desktop_.ProgramFolder();
  if (folder_.size() < 4) {
    desktop_.MessageBox(
        "This Software is not designed to run from the Root Directory\r"
        "Please place the program and its files in a subdirectory and try again",
        kMessageStop, "Current Directory Sensed as: " + folder_);
    desktop_.EndProgram();
    return;
  }
  // 2. One menu at a time.
  if (desktop_.PreviousInstance()) {
    desktop_.EndProgram();
    return;
  }
  // 3. "/R": hidden, nothing read, nothing played.
  if (desktop_.CommandLine() == "/R") {
    window_.Hide();
    return;
  }
  // 4.
  DriveLoc = folder_ + "\\";
  const std::string menu_path = DriveLoc + "lumoplay.ini";
  // 5.
  if (!desktop_.FileExists(menu_path)) {
    desktop_.MessageBox("Initialisation File \"lumoplay.ini\" is missing, Exiting...",
                        kMessagePlain);
    desktop_.EndProgram();
    return;
  }
  // 6. A file that cannot be read counts as an empty one: every header step
  // and the list then find nothing.
  std::string text;
  if (!desktop_.ReadFile(menu_path, &text)) text.clear();
  LineReader lines(text);
  ReadHeader(lines);
  if (!ReadButtonList(lines)) return;
  // 7. A bitmap that exists but is no picture leaves Image1 empty; the
  // window is then sized to its buttons.
  if (!desktop_.FileExists(NewLogo)) {
    desktop_.MessageBox("Logo Image \"" + NewLogo + "\" is missing, Exiting...", kMessagePlain);
    window_.Close();
    desktop_.EndProgram();
    return;
  }
  PictureSize size;
  if (window_.LoadBackground(NewLogo, &size)) {
    picture_ = size;
    has_picture_ = true;
  }
  // 8, 9.
  SizeAndPlaceWindow();
  // 10 to 13.
  desktop_.RunPendingEvents();
  desktop_.SetTopmost(window_.Ref(), true);
  window_.FocusButton(0);
  desktop_.RunPendingEvents();
  // 14.
  PlayIfPresent("start.wav", SoundMode::Async);
}

}  // namespace lumo

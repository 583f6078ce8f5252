// The Click event of the LButton array: what a button's link does.
#include <algorithm>

#include "menu/menu_file.h"
#include "menu/number_text.h"
#include "player/player.h"

namespace lumo {

namespace {

// The shell's results that name a failure of their own.
constexpr int kShellFileNotFound = 2;
constexpr int kShellPathNotFound = 3;
constexpr int kShellNoAssociation = 31;
constexpr int kShellLastFailure = 32;  // above: success

}  // namespace

void Player::Click(int index) {
  if (index < 0 || index >= kMaxButtons) return;
  // 1.
  ActionStr = ButtonLinks[index];
  std::string target = ActionStr;
  // 2. An exit button: the window's Unload plays the exit sound.
  if (target.empty()) {
    window_.Close();
    desktop_.EndProgram();
    return;
  }
  // 3. "%": relative to the program folder; the drive comes back in step 6.
  if (target[0] == '%')
    target = folder_.substr(std::min<std::size_t>(2, folder_.size())) + "\\" + target.substr(1);
  // 4. The test sees the expanded target, but the load takes the raw link.
  if (IsChainedMenuLink(target)) {
    NewINI = ActionStr;
    LoadMenuFile();
    return;
  }
  // 5.
  const std::size_t last_separator = target.find_last_of("\\/");
  std::string directory =
      last_separator == std::string::npos ? std::string() : target.substr(0, last_separator + 1);
  // 6.
  if (target[0] == '\\') {
    const std::string drive = DriveLoc.substr(0, 2);
    target = drive + target;
    directory = drive + directory;
  }
  // 7 to 9.
  const int result = desktop_.ShellExecute(window_.Ref(), target, directory, ShowState::Normal);
  desktop_.RunPendingEvents();
  PlayIfPresent("click.wav", SoundMode::Sync);
  // 10. Every result up to 32 is a failure and is reported; the window then
  // stays as it is.
  if (result <= kShellLastFailure) {
    if (result == kShellFileNotFound || result == kShellPathNotFound) {
      desktop_.MessageBox("LUMOmenu cannot find the specified file:\r\n" + target, kMessageStop,
                          "LUMOmenu");
    } else if (result == kShellNoAssociation) {
      desktop_.MessageBox("You do not appear to have a program able to open the file:\r\n" + target,
                          kMessageExclamation, "LUMOmenu");
    } else {
      desktop_.MessageBox("LUMOmenu could not open the file:\r\n" + target, kMessageStop,
                          "LUMOmenu");
    }
    return;
  }
  // 11, 12. A text that is no number at all ends the program too.
  desktop_.RunPendingEvents();
  const std::optional<double> exit_value = ReadNumber(ExitIt);
  if (!exit_value || *exit_value == 1) {
    desktop_.EndProgram();
    return;
  }
  // 13.
  desktop_.SetTopmost(window_.Ref(), false);
}

}  // namespace lumo

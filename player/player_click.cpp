// A button's click: what its link does.
#include "menu/link_rules.h"
#include "player/player.h"

namespace lumo {

AfterEvent Player::Click(int index) {
  if (index < 0 || index >= kMaxButtons) return AfterEvent::kKeepRunning;
  const LinkAction action = ResolveLink(button_links_[index], folder_);
  switch (action.kind) {
    case LinkAction::Kind::kCloseMenu:
      // The window's closing plays the exit sound, then ends the program.
      CloseMenu(AfterEvent::kEndProgram);
      return AfterEvent::kKeepRunning;
    case LinkAction::Kind::kLoadMenu:
      return LoadMenuFile(MenuForUser(action.target));
    case LinkAction::Kind::kOpen:
      break;
  }
  const LaunchOutcome outcome =
      desktop_.launcher.Open(window_.Ref(), action.target, action.folder, WindowShow::kNormal);
  // The click sound holds the program: the window repaints before it. The
  // menu that launched decides whether the player ends.
  ThenIfOpen([this, outcome, target = action.target, exit = menu_.exit_after_launch] {
    return AfterLaunch(outcome, target, exit);
  });
  return AfterEvent::kKeepRunning;
}

AfterEvent Player::AfterLaunch(const LaunchOutcome& outcome, const std::string& target,
                               bool exit_after_launch) {
  PlayIfPresent("click.wav", SoundMode::kSync);
  // A failure is reported and the window stays as it is.
  switch (outcome.result) {
    case LaunchResult::kStarted:
      break;
    case LaunchResult::kFileNotFound:
    case LaunchResult::kPathNotFound:
      ShowMessage("LUMOmenu cannot find the specified file:\r\n" + target, MessageIcon::kStop,
                  "LUMOmenu");
      return AfterEvent::kKeepRunning;
    case LaunchResult::kNoProgram:
      ShowMessage("You do not appear to have a program able to open the file:\r\n" + target,
                  MessageIcon::kExclamation, "LUMOmenu");
      return AfterEvent::kKeepRunning;
    case LaunchResult::kFailed:
      ShowMessage("LUMOmenu could not open the file:\r\n" + target, MessageIcon::kStop, "LUMOmenu");
      return AfterEvent::kKeepRunning;
  }
  ThenIfOpen([this, exit_after_launch] {
    if (exit_after_launch) return AfterEvent::kEndProgram;
    // The menu stays, but no longer over what it opened.
    window_.SetTopmost(false);
    return AfterEvent::kKeepRunning;
  });
  return AfterEvent::kKeepRunning;
}

}  // namespace lumo

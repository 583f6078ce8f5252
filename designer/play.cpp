// Play: the real player on the menu in hand, from its folder, written first;
// the designer waits for it on the event loop and comes back to the front.
#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/panel_view.h"
#include "designer/preview_view.h"
#include "desktop/desktop.h"

namespace lumo {
namespace {

constexpr char kPlayTitle[] = "Play";
constexpr char kWriteFirstText[] =
    "The player shows the menu as it is written, and this menu has changes that are not "
    "written.\r\n\r\nWRITE it now and play it?";
constexpr char kNotWrittenText[] =
    "The player shows the menu as it is written, and this menu is not written yet.\r\n\r\n"
    "WRITE it now and play it?";
constexpr char kNoPlayerText[] =
    "LUMOmenu cannot find the player: copy it beside the designer (LUMOplay.exe beside "
    "LUMOedit.exe; on Linux lumoplay beside lumoedit or on the PATH).";
constexpr char kNotStartedText[] = "LUMOmenu could not start the player:\r\n";

}  // namespace

void Designer::OnPlayClicked() {
  if (player_running_) return;
  const std::string name = MenuInHandName();
  const std::string path = InMenuFolder(name);
  const bool written = !name.empty() && desktop_.files.Exists(path);
  if (panel_.dirty || !written) {
    if (Ask(written ? kWriteFirstText : kNotWrittenText, kPlayTitle) != MessageAnswer::kYes) return;
    OnWriteClicked();
    // Nothing is played that is not written.
    if (panel_.dirty || !desktop_.files.Exists(path)) return;
  }
  const std::string player = desktop_.launcher.FindPlayer();
  if (player.empty()) {
    ShowMessage(kNoPlayerText, MessageIcon::kExclamation, kPlayTitle);
    return;
  }
  const bool started = desktop_.launcher.StartAndWatch(player, {path}, FolderPath(MenuFolder()),
                                                       [this] { OnPlayerEnded(); });
  if (!started) {
    ShowMessage(kNotStartedText + player, MessageIcon::kExclamation, kPlayTitle);
    return;
  }
  // The author sees the player alone, where the preview stood.
  player_running_ = true;
  panel_view_.SetPlayEnabled(false);
  panel_view_.SetTopmost(false);
  preview_view_.Hide();
}

void Designer::OnPlayerEnded() {
  player_running_ = false;
  panel_view_.SetPlayEnabled(true);
  panel_view_.SetTopmost(true);
  if (preview_.shown) preview_view_.Show();
  panel_view_.BringToFront();
  CheckProblemsSoon();
}

}  // namespace lumo

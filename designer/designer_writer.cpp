// WRITE: the menu file from the panel and the preview, into the program
// folder.
#include <algorithm>

#include "designer/designer.h"
#include "menu/menu_writer.h"

namespace lumo {
namespace {

constexpr char kWriteFailed[] = "Unable to write, please check filename entered and try again";

}  // namespace

void Designer::OnCommand2Click() {
  MenuDefinition menu;
  menu.picture = panel_.Text1;
  menu.position_code = panel_.Option1;
  menu.button_gap = LabelNumber(kSliderGap);
  menu.button_width = LabelNumber(kSliderWidth);
  menu.button_height = LabelNumber(kSliderHeight);
  menu.first_top = static_cast<float>(preview_.LButton[0].Top);
  menu.first_left = static_cast<float>(preview_.LButton[0].Left);
  menu.orientation = panel_.AlignVal;
  menu.exit_after_launch = panel_.Check1;
  menu.reserved1 = panel_.Reserved1;
  menu.reserved2 = panel_.Reserved2;
  const int count = std::clamp(LabelNumber(kSliderCount), 0, kMaxButtons);
  for (int i = 0; i < count; ++i)
    menu.buttons.push_back({preview_.LButton[i].Caption, panel_.ButtonLinks[i]});

  const std::string name = panel_.Check2 == 1 ? std::string(kDefaultMenuFileName) : panel_.Text5;
  // An empty name would name the program folder itself: never a file.
  const bool written =
      !name.empty() && desktop_.files.WriteSafely(InProgramFolder(name), WriteMenuText(menu));
  if (!written) {
    ShowMessage(kWriteFailed, MessageIcon::kNone, "");
    return;
  }
  panel_.Dirty = 0;
}

}  // namespace lumo

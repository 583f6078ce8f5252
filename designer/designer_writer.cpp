// WRITE: the menu file from the panel and the preview, into the program
// folder.
#include <algorithm>

#include "designer/designer.h"
#include "menu/menu_file.h"

namespace lumo {
namespace {

constexpr char kDefaultMenuName[] = "lumoplay.ini";
constexpr char kWriteFailed[] = "Unable to write, please check filename entered and try again";

}  // namespace

void Designer::OnCommand2Click() {
  MenuDefinition menu;
  menu.Logo = panel_.Text1;
  menu.DisplayPos = panel_.Option1;
  menu.ButtonGap = LabelNumber(kSliderGap);
  menu.ButtonWide = LabelNumber(kSliderWidth);
  menu.ButtonHigh = LabelNumber(kSliderHeight);
  menu.BTop = static_cast<float>(preview_.LButton[0].Top);
  menu.BLeft = static_cast<float>(preview_.LButton[0].Left);
  menu.AlignVal = panel_.AlignVal;
  menu.ExitIt = panel_.Check1;
  menu.Reserved1 = panel_.Reserved1;
  menu.Reserved2 = panel_.Reserved2;
  const int count = std::clamp(LabelNumber(kSliderCount), 0, kMaxButtons);
  for (int i = 0; i < count; ++i)
    menu.Buttons.push_back({preview_.LButton[i].Caption, panel_.ButtonLinks[i]});

  const std::string name = panel_.Check2 == 1 ? std::string(kDefaultMenuName) : panel_.Text5;
  // An empty name would name the program folder itself: never a file.
  const bool written =
      !name.empty() &&
      desktop_.WriteFile(InProgramFolder(desktop_.ProgramFolder(), name), WriteMenuText(menu));
  if (!written) {
    desktop_.MessageBox(kWriteFailed, kMessagePlain, "");
    return;
  }
  panel_.Dirty = 0;
}

}  // namespace lumo

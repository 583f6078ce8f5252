// WRITE: the menu file from the panel and the preview, into the program
// folder.
#include <algorithm>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/edit_history.h"
#include "desktop/desktop.h"
#include "menu/menu_writer.h"
#include "menu/text_encoding.h"

namespace lumo {
namespace {

constexpr char kWriteFailed[] = "Unable to write, please check filename entered and try again";

}  // namespace

std::string Designer::MenuInHandName() const {
  return panel_.default_name ? std::string(kDefaultMenuFileName) : panel_.menu_name;
}

MenuDefinition Designer::MenuInHand() const {
  MenuDefinition menu;
  menu.picture = panel_.bitmap_name;
  menu.position_code = panel_.position_code;
  menu.button_gap = SliderValue(Slider::kGap);
  menu.button_width = SliderValue(Slider::kWidth);
  menu.button_height = SliderValue(Slider::kHeight);
  menu.first_top = static_cast<float>(preview_.buttons[0].top);
  menu.first_left = static_cast<float>(preview_.buttons[0].left);
  menu.orientation = panel_.orientation;
  menu.exit_after_launch = static_cast<int>(panel_.exit_after_launch);
  menu.reserved1 = panel_.reserved1;
  menu.reserved2 = panel_.reserved2;
  const int count = std::clamp(SliderValue(Slider::kCount), 0, kMaxButtons);
  for (int i = 0; i < count; ++i)
    menu.buttons.push_back({preview_.buttons[i].caption, panel_.links[i]});
  return menu;
}

std::string Designer::MenuBytesOf(const MenuDefinition& menu) const {
  return EncodeMenuText(WriteMenuText(menu), panel_.file_encoding, desktop_.code_page);
}

void Designer::OnWriteClicked() {
  const std::string name = MenuInHandName();
  // An empty name would name the program folder itself: never a file.
  const bool written =
      !name.empty() && desktop_.files.WriteSafely(InMenuFolder(name), MenuBytesOf(MenuInHand()));
  if (!written) {
    ShowMessage(kWriteFailed, MessageIcon::kNone, "");
    return;
  }
  panel_.dirty = false;
  // The steps stay: the author may undo past what was written.
  history_.MarkSaved(Capture().content);
}

}  // namespace lumo

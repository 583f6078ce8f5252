// The Designer's start values and the helpers every part of it uses.
#include "designer/designer.h"

namespace lumo {

PanelState::PanelState() {
  for (Slider s : kAllSliders) {
    slider_values[SliderIndex(s)] = RangeOf(s).start;
    value_labels[SliderIndex(s)] = std::to_string(RangeOf(s).start);
  }
}

Designer::Designer(const Desktop& desktop, PanelView& panel, PreviewView& preview)
    : desktop_(desktop), panel_view_(panel), preview_view_(preview) {
  preview_.buttons[0].visible = true;
}

ProgramFolder Designer::MenuFolder() const {
  return menu_folder_ ? *menu_folder_ : desktop_.environment.ProgramLocation();
}

std::string Designer::InMenuFolder(const std::string& name) const {
  return InFolder(MenuFolder(), name);
}

void Designer::ShowMessage(const std::string& text, MessageIcon icon, const std::string& title) {
  (void)desktop_.dialogs.ShowMessage(text, icon, MessageButtons::kOk, title);
}

MessageAnswer Designer::Ask(const std::string& text, const std::string& title) {
  return desktop_.dialogs.ShowMessage(text, MessageIcon::kQuestion, MessageButtons::kYesNo, title);
}

}  // namespace lumo

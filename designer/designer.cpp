// The Designer's start values and the helpers every part of it uses.
#include "designer/designer.h"

#include "designer/designer_state.h"
#include "desktop/desktop.h"

namespace lumo {

// Holds the Designer's desktop, panel and preview settings in one heap object, which the class
// reaches through references, and gives the shared helpers for menu paths and messages. State is
// built first, since those references bind to its members.
struct Designer::State {
  Desktop desktop;
  PanelState panel;
  PreviewState preview;
};

PanelState::PanelState() {
  for (Slider s : kAllSliders) slider_values[SliderIndex(s)] = RangeOf(s).start;
}

Designer::Designer(const Desktop& desktop, PanelView& panel, PreviewView& preview)
    : state_(new State{desktop, {}, {}}),
      desktop_(state_->desktop),
      panel_view_(panel),
      preview_view_(preview),
      panel_(state_->panel),
      preview_(state_->preview) {
  // Button 0 is the one button made visible here.
  preview_.buttons[0].visible = true;
}

// Defined here because unique_ptr needs the complete State to delete it.
Designer::~Designer() = default;

// Without a chosen folder, the program's own location is asked for at each call.
ProgramFolder Designer::MenuFolder() const {
  return panel_.menu_folder ? *panel_.menu_folder : desktop_.environment.ProgramLocation();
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

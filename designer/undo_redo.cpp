// Undo and redo: the design captured after each change the author makes,
// and a state of the history put back on the panel and the preview, which
// follow it as they follow the change itself.
#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/edit_history.h"
#include "designer/panel_view.h"
#include "designer/preview_view.h"

namespace lumo {

DesignSnapshot Designer::Capture() const {
  const DesignSnapshot& was = history_.Present();
  DesignSnapshot now;
  MenuContent& c = now.content;
  c.sliders = panel_.slider_values;
  c.picture = ShareText(panel_.bitmap_name, was.content.picture);
  c.position_code = panel_.position_code;
  c.orientation = panel_.orientation;
  c.exit_after_launch = panel_.exit_after_launch;
  c.reserved1 = ShareText(panel_.reserved1, was.content.reserved1);
  c.reserved2 = ShareText(panel_.reserved2, was.content.reserved2);
  c.first_left = preview_.buttons[0].left;
  c.first_top = preview_.buttons[0].top;
  for (int i = 0; i < kMaxButtons; ++i)
    c.captions[i] = ShareText(preview_.buttons[i].caption, was.content.captions[i]);
  for (int i = 0; i < kLinkSlots; ++i)
    c.links[i] = ShareText(panel_.links[i], was.content.links[i]);
  now.menu_name = ShareText(panel_.menu_name, was.menu_name);
  now.default_name = panel_.default_name;
  return now;
}

void Designer::Recorded(ChangeKind kind) {
  // The start-up's own settings are no change of the author's, nor is what
  // an undo puts back.
  if (!load_returned_ || restoring_) return;
  history_.Record(Capture(), kind);
  CheckProblemsSoon();
}

void Designer::ChangeEnded(ChangeKind kind) {
  if (history_.Open() == kind) history_.End();
}

bool Designer::GestureUnderWay() const {
  // A button held on the preview or a nudge key held: what it moves is not
  // yet a change.
  return preview_.button_held || panel_.nudge.timer_period != 0;
}

void Designer::OnUndoPressed() {
  if (!load_returned_ || GestureUnderWay()) return;
  if (std::optional<DesignSnapshot> state = history_.Undo()) Restore(*state);
}

void Designer::OnRedoPressed() {
  if (!load_returned_ || GestureUnderWay()) return;
  if (std::optional<DesignSnapshot> state = history_.Redo()) Restore(*state);
}

void Designer::OnSliderScrollEnded(Slider slider) {
  ChangeEnded(SliderChange(slider));
}

void Designer::OnNameBoxLeft(NameBox box) {
  ChangeEnded(NameChange(box));
}

void Designer::Restore(const DesignSnapshot& state) {
  restoring_ = true;
  const MenuContent& c = state.content;
  bool redraw = false;    // as a slider, an option or the picture's name redraws
  bool relayout = false;  // as the release of a drag or a nudge key

  for (Slider s : kAllSliders) {
    const int value = c.sliders[SliderIndex(s)];
    if (panel_.slider_value(s) == value) continue;
    panel_.slider_values[SliderIndex(s)] = value;
    panel_view_.SetSliderValue(s, value);
    panel_view_.SetValueLabel(s, panel_.value_label(s));
    redraw = true;
  }
  if (panel_.position_code != c.position_code) {
    panel_.position_code = c.position_code;
    panel_view_.SetPositionSelected(c.position_code);
    redraw = true;
  }
  if (panel_.orientation != c.orientation) {
    panel_.orientation = c.orientation;
    panel_view_.SetOrientationSelected(c.orientation.value_or(-1));
    redraw = true;
  }
  if (panel_.bitmap_name != TextOf(c.picture)) {
    panel_.bitmap_name = TextOf(c.picture);
    panel_view_.SetNameBoxText(NameBox::kBitmap, panel_.bitmap_name);
    // Read again, as a name typed anew is.
    if (BitmapExists()) panel_.reload_bitmap = true;
    redraw = true;
  }
  if (panel_.exit_after_launch != c.exit_after_launch) {
    panel_.exit_after_launch = c.exit_after_launch;
    panel_view_.SetExitAfterLaunch(c.exit_after_launch);
  }
  const bool restyle = panel_.reserved1 != TextOf(c.reserved1);
  panel_.reserved1 = TextOf(c.reserved1);
  panel_.reserved2 = TextOf(c.reserved2);
  PreviewButton& first = preview_.buttons[0];
  if (first.left != c.first_left || first.top != c.first_top) {
    SetButtonPosition(0, c.first_left, c.first_top);
    relayout = true;
  }
  for (int i = 0; i < kMaxButtons; ++i) {
    if (preview_.buttons[i].caption == TextOf(c.captions[i])) continue;
    preview_.buttons[i].caption = TextOf(c.captions[i]);
    preview_view_.SetButtonCaption(i, preview_.buttons[i].caption);
  }
  // A link changes no button on the preview (an exit button's strike-through
  // follows at the next redraw), as when it was typed.
  for (int i = 0; i < kLinkSlots; ++i) panel_.links[i] = TextOf(c.links[i]);
  if (panel_.menu_name != TextOf(state.menu_name)) {
    panel_.menu_name = TextOf(state.menu_name);
    panel_view_.SetNameBoxText(NameBox::kMenuFile, panel_.menu_name);
    MenuNameChanged();
  }
  if (panel_.default_name != state.default_name) {
    panel_.default_name = state.default_name;
    panel_view_.SetDefaultName(panel_.default_name);
    DefaultNameChanged();
  }

  if (restyle) PreviewButtonStyle(ButtonStyleOfMenu());
  if (redraw) {
    RefreshPreview();
  } else if (relayout) {
    RelayoutPreview();
  }
  // Back at what was last written or read, the menu is unchanged again.
  panel_.dirty = !history_.IsSaved(c);
  restoring_ = false;
  CheckProblemsSoon();
}

}  // namespace lumo

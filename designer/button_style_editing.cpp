// The menu's button style on line 10, and the "Button Style..." dialog.
#include "designer/button_style_editing.h"

#include <algorithm>
#include <utility>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/preview_view.h"

namespace lumo {

std::string HexOf(std::uint32_t rgb) {
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) text += "0123456789ABCDEF"[(rgb >> shift) & 0xF];
  return text;
}

std::string FontSummary(const StyleFont& font) {
  return font.family + ", " + std::to_string(font.points) + " pt" + (font.bold ? ", bold" : "");
}

StyleShown ShownFor(const std::optional<ButtonStyle>& style, const SystemLook& system) {
  StyleShown shown;
  shown.system_buttons = !style;
  // No style becomes an empty one, so each value below falls back to its default.
  const ButtonStyle s = style.value_or(ButtonStyle{});
  // The fills of a filled button, even when this one is transparent: they
  // are what the hover and pressed colours default to.
  ButtonStyle filled = s;
  filled.transparent = false;
  const ButtonLook normal = LookFor(filled, system, ButtonState::kNormal, false, kBaseDpi);
  auto set = [&shown](StyleColour c, std::uint32_t rgb) {
    shown.colours[static_cast<int>(c)] = rgb;
  };
  set(StyleColour::kFace, normal.fill);
  set(StyleColour::kText, normal.text);
  set(StyleColour::kHover, LookFor(filled, system, ButtonState::kHover, false, kBaseDpi).fill);
  set(StyleColour::kPressed, LookFor(filled, system, ButtonState::kPressed, false, kBaseDpi).fill);
  set(StyleColour::kBorder, normal.border);
  shown.font = {normal.font_family, normal.font_points, normal.bold};
  shown.radius = s.radius.value_or(kMinButtonRadius);
  shown.transparent = s.transparent.value_or(false);
  return shown;
}

// shown_ is worked out from style_ and system_, so both must be declared before it in the class;
// the parameter `system` has been moved from by then.
ButtonStyleEditor::ButtonStyleEditor(Designer& designer, ButtonStyleDialogView& view,
                                     SystemLook system)
    : designer_(designer),
      view_(view),
      system_(std::move(system)),
      style_(designer.ButtonStyleOfMenu()),
      shown_(ShownFor(style_, system_)) {
  view_.ShowStyle(shown_);
}

// Starts an empty style on system buttons, so callers that compare take their copy of style_
// first.
ButtonStyle& ButtonStyleEditor::Edited() {
  if (!style_) style_.emplace();
  return *style_;
}

void ButtonStyleEditor::Changed() {
  shown_ = ShownFor(style_, system_);
  view_.ShowStyle(shown_);
  designer_.PreviewButtonStyle(style_);
}

void ButtonStyleEditor::OnColourChosen(StyleColour which, std::uint32_t rgb) {
  if (!open_) return;
  const std::optional<ButtonStyle> before = style_;
  ButtonStyle& s = Edited();
  // Only the low 24 bits count: 0xFF102030 is kept as 0x102030.
  rgb &= 0xFFFFFF;
  switch (which) {
    case StyleColour::kFace:
      s.face = rgb;
      break;
    case StyleColour::kText:
      s.text = rgb;
      break;
    case StyleColour::kHover:
      s.hover = rgb;
      break;
    case StyleColour::kPressed:
      s.pressed = rgb;
      break;
    case StyleColour::kBorder:
      s.border = rgb;
      break;
  }
  if (style_ != before) Changed();
}

void ButtonStyleEditor::OnFontChosen(const StyleFont& font) {
  // A refused family drops the whole choice, its size and bold included.
  if (!open_ || !IsWritableFontFamily(font.family)) return;
  const std::optional<ButtonStyle> before = style_;
  ButtonStyle& s = Edited();
  s.font = font.family;
  s.size = std::clamp(font.points, kMinButtonPoints, kMaxButtonPoints);
  s.bold = font.bold;
  if (style_ != before) Changed();
}

void ButtonStyleEditor::OnRadiusChanged(int radius) {
  if (!open_) return;
  const std::optional<ButtonStyle> before = style_;
  // 25 is held to 20, so raising it again to 30 changes nothing and the views are not told.
  Edited().radius = std::clamp(radius, kMinButtonRadius, kMaxButtonRadius);
  if (style_ != before) Changed();
}

void ButtonStyleEditor::OnTransparentClicked() {
  if (!open_) return;
  ButtonStyle& s = Edited();
  // An unset key counts as filled: the first click stores true, the next an explicit false, not
  // unset. Each click changes the style, so no comparison is needed.
  s.transparent = !s.transparent.value_or(false);
  Changed();
}

void ButtonStyleEditor::OnSystemButtonsClicked() {
  if (!open_ || !style_) return;
  style_.reset();
  Changed();
}

void ButtonStyleEditor::OnOkClicked() {
  if (!open_) return;
  // Cleared before the calls below, so an event raised while the dialog closes finds the editor
  // ended.
  open_ = false;
  designer_.SetButtonStyle(style_);
  view_.Close();
}

void ButtonStyleEditor::OnCancelClicked() {
  if (!open_) return;
  open_ = false;
  designer_.PreviewButtonStyle(designer_.ButtonStyleOfMenu());
  view_.Close();
}

// ---- The Designer's side ----

std::optional<ButtonStyle> Designer::ButtonStyleOfMenu() const {
  return ReadButtonStyle(panel_.reserved1);
}

void Designer::PreviewButtonStyle(const std::optional<ButtonStyle>& style) {
  if (preview_.button_style == style) return;
  preview_.button_style = style;
  preview_view_.SetButtonStyle(style);
}

void Designer::SetButtonStyle(const std::optional<ButtonStyle>& style) {
  PreviewButtonStyle(style);
  // The same style keeps its line as the author wrote it, and an ordinary
  // line stays when the menu keeps the system's buttons.
  if (style == ButtonStyleOfMenu()) return;
  panel_.reserved1 = style ? WriteButtonStyle(*style) : std::string();
  panel_.dirty = true;
}

}  // namespace lumo

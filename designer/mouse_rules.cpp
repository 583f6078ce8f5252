#include "designer/mouse_rules.h"

namespace lumo {
namespace {

std::size_t Slot(MouseButton button) {
  return static_cast<std::size_t>(button);
}

}  // namespace

void PressRules::Press(int index, MouseButton button) {
  // A press on another control starts afresh: the mouse went there, so what
  // was held before no longer belongs to any control.
  if (pressed_on_ != index) held_ = {};
  pressed_on_ = index;
  held_[Slot(button)] = true;
}

bool PressRules::Release(int index, MouseButton button) {
  if (pressed_on_ != index) return false;
  // Any button's release counts while the control holds the press, also one
  // that went down before the press (as the control that holds the mouse
  // receives it).
  held_[Slot(button)] = false;
  if (held_ == std::array<bool, 3>{}) pressed_on_.reset();
  return true;
}

void PressRules::LoseMouse(int index) {
  if (pressed_on_ != index) return;
  pressed_on_.reset();
  held_ = {};
}

}  // namespace lumo

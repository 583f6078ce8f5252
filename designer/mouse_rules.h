// Which mouse events on a group of controls (the preview's buttons, the
// nudge keys) are the user's presses and releases.
//
// Any mouse button presses a control. A release counts only when it ends a
// press that began on the same control: a release that arrives at a control
// after a press elsewhere is not the control's. The press lasts until its
// last mouse button is released, or until the control loses the mouse to
// another window (a box that opened meanwhile, another control's press).
#pragma once

#include <array>
#include <optional>

namespace lumo {

enum class MouseButton { kLeft, kRight, kMiddle };

class PressRules {
 public:
  // `button` went down on control `index`; the press now belongs to it.
  void Press(int index, MouseButton button);
  // `button` came up over control `index` (or at the control that holds the
  // mouse). True when it is the release of a press that began there.
  bool Release(int index, MouseButton button);
  // Control `index` no longer holds the mouse: no later release counts for
  // the press it had.
  void LoseMouse(int index);

 private:
  std::optional<int> pressed_on_;
  std::array<bool, 3> held_{};  // by MouseButton
};

}  // namespace lumo

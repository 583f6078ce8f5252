// The mouse buttons of GDK's events as the Designer names them.
#pragma once

#include <gdk/gdk.h>

#include <optional>

#include "designer/mouse_rules.h"

namespace lumo {

// Left, middle and right; none for the others (a mouse's back and forward
// buttons), which press no control.
inline std::optional<MouseButton> MouseButtonOf(guint button) {
  switch (button) {
    case GDK_BUTTON_PRIMARY:
      return MouseButton::kLeft;
    case GDK_BUTTON_MIDDLE:
      return MouseButton::kMiddle;
    case GDK_BUTTON_SECONDARY:
      return MouseButton::kRight;
    default:
      return std::nullopt;
  }
}

}  // namespace lumo

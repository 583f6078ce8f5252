// A virtual key and the modifiers held with it, as the designer's shortcuts
// name them.
#pragma once

#include <windows.h>

#include "designer/shortcuts.h"

namespace lumo::win32 {

inline KeyChord ChordOfKey(WPARAM virtual_key) {
  KeyChord chord;
  switch (virtual_key) {
    case 'Z':
      chord.key = KeyChord::Key::kZ;
      break;
    case 'Y':
      chord.key = KeyChord::Key::kY;
      break;
    case VK_LEFT:
      chord.key = KeyChord::Key::kLeft;
      break;
    case VK_RETURN:
      chord.key = KeyChord::Key::kReturn;
      break;
    default:
      break;
  }
  chord.ctrl = GetKeyState(VK_CONTROL) < 0;
  chord.shift = GetKeyState(VK_SHIFT) < 0;
  chord.alt = GetKeyState(VK_MENU) < 0;
  return chord;
}

}  // namespace lumo::win32

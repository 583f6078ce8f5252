/*
 * Matches modifiers exactly: Ctrl together with Alt, which Windows reports for AltGr, gives no
 * command, and Shift turns Ctrl+Z from undo into redo.
 */
#include "designer/shortcuts.h"

namespace lumo {

Shortcut ShortcutOf(const KeyChord& c) {
  using Key = KeyChord::Key;
  if (c.ctrl && !c.alt) {
    if (c.key == Key::kZ) return c.shift ? Shortcut::kRedo : Shortcut::kUndo;
    if (c.key == Key::kY && !c.shift) return Shortcut::kRedo;
    if (c.key == Key::kReturn && !c.shift) return Shortcut::kOpenChainedMenu;
  }
  if (c.alt && !c.ctrl && !c.shift && c.key == Key::kLeft) return Shortcut::kPreviousMenu;
  return Shortcut::kNone;
}

}  // namespace lumo

// The designer's keyboard shortcuts, the same on every platform: a key with
// its modifiers, as a front end reads it, and the command it gives.
#pragma once

namespace lumo {

struct KeyChord {
  enum class Key { kOther, kZ, kY, kLeft, kReturn };
  Key key = Key::kOther;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

enum class Shortcut {
  kNone,
  kUndo,             // Ctrl+Z
  kRedo,             // Ctrl+Y, Ctrl+Shift+Z
  kPreviousMenu,     // Alt+Left: back to the menu opened before this one
  kOpenChainedMenu,  // Ctrl+Enter on a preview button: the menu its link loads
};

// The command a key gives on the panel or the preview; kNone for every other
// key, which the control with the focus takes as usual.
Shortcut ShortcutOf(const KeyChord& chord);

}  // namespace lumo

// The designer's shortcuts (shortcuts.h), from the panel and the preview.
#include "designer/designer.h"
#include "designer/shortcuts.h"

namespace lumo {

bool Designer::OnKeyPressed(const KeyChord& chord, int preview_button) {
  switch (ShortcutOf(chord)) {
    case Shortcut::kUndo:
      OnUndoPressed();
      return true;
    case Shortcut::kRedo:
      OnRedoPressed();
      return true;
    case Shortcut::kPreviousMenu:
    case Shortcut::kOpenChainedMenu:
    case Shortcut::kNone:
      break;
  }
  (void)preview_button;
  return false;
}

}  // namespace lumo

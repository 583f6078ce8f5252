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
      OnPreviousMenuPressed();
      return true;
    case Shortcut::kOpenChainedMenu:
      // Only on a preview button: on the panel Enter still writes.
      if (preview_button < 0) return false;
      OnPreviewButtonControlClicked(preview_button);
      return true;
    case Shortcut::kNone:
      break;
  }
  return false;
}

}  // namespace lumo

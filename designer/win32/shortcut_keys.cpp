/*
 * Turns a key press in the panel, the preview or their controls into a chord and lets the Designer
 * decide whether it is used up.
 */
#include "designer/win32/shortcut_keys.h"

#include "designer/designer.h"
#include "designer/shortcuts.h"
#include "designer/win32/control_ids.h"
#include "designer/win32/win32_keys.h"
#include "menu/menu_definition.h"

namespace lumo {

bool ForwardShortcutKey(const MSG& msg, HWND panel, HWND preview, Designer& designer) {
  // With Alt held, keys arrive as WM_SYSKEYDOWN.
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  if (!root || (root != panel && root != preview)) return false;
  const KeyChord chord = win32::ChordOfKey(msg.wParam);
  if (chord.key == KeyChord::Key::kOther) return false;
  // The preview button with the focus, for the keys that act on one.
  int button = -1;
  HWND focus = GetFocus();
  if (focus && GetParent(focus) == preview) {
    const int index = GetDlgCtrlID(focus) - ids::kPreviewButtonFirst;
    // Other children of the preview fail this range check and leave -1; the first button's id
    // gives 0.
    if (index >= 0 && index < kMaxButtons) button = index;
  }
  return designer.OnKeyPressed(chord, button);
}

}  // namespace lumo

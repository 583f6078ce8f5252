/*
 * Turns key presses in a window into KeyChords and offers them to the Designer; returning TRUE
 * ends the signal there, while FALSE lets the key travel on to the widget with the focus.
 */
#include "designer/gtk/shortcut_keys.h"

#include <gdk/gdkkeysyms.h>

#include <utility>

#include "designer/designer.h"
#include "designer/shortcuts.h"

namespace lumo {
namespace {

// Owned by one signal connection; `designer` is only borrowed and must outlive it.
struct Forwarding {
  Designer* designer;
  std::function<int()> focused_button;
};

KeyChord ChordOf(const GdkEventKey& event) {
  KeyChord chord;
  // Shift and Caps Lock change the keyval: Ctrl+Shift+Z arrives as GDK_KEY_Z, is lowered to
  // GDK_KEY_z and gives kZ with ctrl and shift set.
  switch (gdk_keyval_to_lower(event.keyval)) {
    case GDK_KEY_z:
      chord.key = KeyChord::Key::kZ;
      break;
    case GDK_KEY_y:
      chord.key = KeyChord::Key::kY;
      break;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      chord.key = KeyChord::Key::kLeft;
      break;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
      chord.key = KeyChord::Key::kReturn;
      break;
    default:
      break;
  }
  chord.ctrl = (event.state & GDK_CONTROL_MASK) != 0;
  chord.shift = (event.state & GDK_SHIFT_MASK) != 0;
  chord.alt = (event.state & GDK_MOD1_MASK) != 0;
  return chord;
}

gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer data) {
  auto* forwarding = static_cast<Forwarding*>(data);
  const KeyChord chord = ChordOf(*event);
  // Leaves before `focused_button` is called, so ordinary typing never asks for the focus.
  if (chord.key == KeyChord::Key::kOther) return FALSE;
  return forwarding->designer->OnKeyPressed(chord, forwarding->focused_button()) ? TRUE : FALSE;
}

// GLib runs this once the handler is disconnected, at the latest when the window is destroyed.
void Free(gpointer data, GClosure*) {
  delete static_cast<Forwarding*>(data);
}

}  // namespace

void ForwardShortcutKeys(GtkWidget* window, Designer& designer,
                         std::function<int()> focused_button) {
  // Connected to the window itself, it runs before the window hands the key
  // to the widget with the focus.
  g_signal_connect_data(window, "key-press-event", G_CALLBACK(&OnKeyPress),
                        new Forwarding{&designer, std::move(focused_button)}, &Free,
                        static_cast<GConnectFlags>(0));
}

}  // namespace lumo

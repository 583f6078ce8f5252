// Drawing a styled button with cairo and Pango: the same geometry and
// colours as the Win32 drawing (desktop/win32/styled_button.h), for the
// Linux player's buttons and the Linux designer's preview.
//
// How to call it, from a widget's "draw" handler:
//   const lumo::SystemLook system = lumo::gtk::ReadSystemLook(widget);
//   const lumo::ButtonLook look =
//       lumo::LookFor(style, system, lumo::ButtonState::kHover, focused, lumo::kBaseDpi);
//   lumo::gtk::DrawStyledButton(cr, {x, y, width, height}, look, caption, show_access_keys);
// GTK scales windows itself, so sizes are the menu's own (96-dpi) pixels and
// the dpi given to LookFor is kBaseDpi. The rectangle is in cr's user
// space, whatever is behind the button (the picture) already drawn there:
// the corners outside the rounded shape and a transparent button's inside
// are left as they are. `caption` is the caption as the menu writes it ("&"
// before the access key, "&&" for one "&"); `show_access_keys`: whether
// the access key is underlined now (GTK shows it while Alt is held, or
// always when the "gtk-auto-mnemonics" setting is off).
#pragma once

#include <cairo.h>
#include <gtk/gtk.h>

#include <string>

#include "menu/button_look.h"

namespace lumo::gtk {

// The theme's colours (a button's text, the window's background as the
// face, the selection as highlight), whether the theme is a high-contrast
// one, and the interface font, as LookFor takes them.
SystemLook ReadSystemLook(GtkWidget* widget);

// Draws the button: the fill, the border, the focus ring (when look has
// one) and the caption, centred, in look's font; `struck` draws a line
// through the caption (the designer's mark of a button without a link).
// Leaves cr as it was.
void DrawStyledButton(cairo_t* cr, const GdkRectangle& rect, const ButtonLook& look,
                      const std::string& caption, bool show_access_keys, bool struck = false);

// The state a button's flags show: pressed (active), else hover (prelight).
ButtonState StateOf(GtkWidget* button);

}  // namespace lumo::gtk

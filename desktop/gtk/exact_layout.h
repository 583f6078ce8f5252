// A container that gives its children exactly the rectangles they are put
// at, and the menu's background under them.
//
// GTK sizes a widget to at least what its content asks for (a GtkButton
// under Adwaita asked 150 x 30 came out 150 x 34), and a GtkFixed grows with
// its children. Menu buttons must stand exactly where and as big as the
// menu file says, also when a caption is too long for its button or a
// button lies beyond the picture: so this container allocates each child
// its own rectangle whatever the child's minimum, draws it clipped to that
// rectangle, and asks for the client size it was given, no more. Buttons
// put here should also carry StyleExactButton's CSS, which takes the
// theme's minimum sizes and padding away.
#pragma once

#include <cairo.h>
#include <gtk/gtk.h>

#include <cstddef>

#include <cstdint>

namespace lumo::gtk {

// A new, empty layout asking for 0 x 0 pixels. Given a window of its own
// (gtk_widget_set_has_window before it is realized) it takes the input over
// its whole rectangle, so that it can lie over other controls.
GtkWidget* NewExactLayout();

// The size the layout asks for (its window's client area).
void SetClientSize(GtkWidget* layout, int width, int height);

// Puts `child` (not yet in a container) or moves it: left and top within
// the layout, width and height exactly. Negative sizes are empty.
void PlaceExactly(GtkWidget* layout, GtkWidget* child, int left, int top, int width, int height);

// The rectangle a child was last placed at.
GdkRectangle PlacedRect(GtkWidget* child);

// The picture drawn at the top-left corner (the layout takes the
// reference; null for none) and the colour of what it does not cover.
void SetBackground(GtkWidget* layout, cairo_surface_t* picture, int width, int height,
                   std::uint32_t fill_rgb);

// The theme's background colour of windows, 0xRRGGBB: what the picture
// does not cover, and what a transparent picture is put over.
std::uint32_t ThemeBackground(GtkWidget* widget);

// A new menu window, as the player shows a menu and the designer its
// preview: undecorated, its size its client area's plus the one-pixel black
// border (kMenuWindowBorder, drawn as the window's own background) and
// nothing else, placed by its top-left corner, with the program's icon
// (an .ico's bytes; none when null).
GtkWidget* NewMenuWindow(const char* title, const unsigned char* icon, std::size_t icon_size);

// Takes the theme's minimum size, padding, margin and outer shadow from a
// push button, so that its allocation is its whole visible rectangle.
void StyleExactButton(GtkWidget* button);

}  // namespace lumo::gtk

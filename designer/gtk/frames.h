// A frame of the settings panel: a captioned box that also holds its
// controls, so that showing, hiding or moving it takes them along, and that
// takes the mouse over its whole rectangle when it lies over other controls
// (the information frame).
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <string>

namespace lumo {

// A frame of width x height with its caption: an exact layout
// (desktop/gtk/exact_layout.h) of its own window, filled with the panel's
// background colour 0xRRGGBB, the group box drawn at its rectangle under the
// controls that are put in it later.
GtkWidget* NewFrame(const std::string& caption, int width, int height, std::uint32_t background);

// The frame made `width` x `height`, its box with it (the panel laid out at
// another scale); its controls keep their places.
void ResizeFrame(GtkWidget* frame, int width, int height);

}  // namespace lumo

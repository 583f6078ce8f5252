// A menu's picture for a GTK window: checked by content first
// (desktop/picture_format.h), then decoded by gdk-pixbuf, turned upright by
// its EXIF orientation, put over the window's background where it is
// transparent, and at a desktop scale above 1 resampled smoothly to the
// device's pixels. BMP, JPEG, GIF (its first frame), PNG, and placeable WMF
// where gdk-pixbuf has a loader for it (Debian's libwmf-0.2-7-gtk). An
// enhanced metafile is played by the project's own player with cairo
// (emf_cairo.h). Both metafiles are drawn at the device's size, being
// vector pictures.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "desktop/picture_pixels.h"

namespace lumo::gtk {

struct Picture {
  cairo_surface_t* surface = nullptr;  // owned: cairo_surface_destroy when done
  int width = 0;                       // in the window's pixels (device pixels / scale)
  int height = 0;
};

// Loads the picture file at `path` (found without regard to case) for a
// window of integer `scale`, over the background colour 0xRRGGBB. False,
// with *picture untouched, when the file cannot be read or shown.
bool LoadPicture(const std::string& path, int scale, std::uint32_t background, Picture* picture);

// The same from the file's bytes.
bool DecodePicture(const std::string& bytes, int scale, std::uint32_t background, Picture* picture);

// Premultiplied pixels as an image surface of that many device pixels for a
// window of integer `scale`; null when it cannot be made. Owned by the
// caller.
cairo_surface_t* SurfaceOf(const Pixels& pixels, int scale);
// An image surface's device pixels, the other way; empty for none.
Pixels PixelsOf(cairo_surface_t* surface);

}  // namespace lumo::gtk

// Enhanced metafiles on Linux: the portable player (desktop/emf_player.h)
// drawing with cairo, and its text with Pango, onto an image surface, so
// that lumoplay and lumoedit show an EMF on the pixels Windows shows it on.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace lumo::gtk {

// The metafile drawn over the background 0xRRGGBB into a new image surface
// of width x height device pixels, its frame filling it. nullptr when the
// surface cannot be made or the bytes are no enhanced metafile; a record
// that cannot be drawn leaves the rest drawn.
cairo_surface_t* DrawEmf(const unsigned char* data, std::size_t size, int width, int height,
                         std::uint32_t background);

}  // namespace lumo::gtk

// The nudge pad's picture as a cairo surface, from designer/nudge_pad.h.
#include "designer/nudge_pad.h"

#include "designer/gtk/pictures.h"

namespace lumo {

// The caller owns the returned surface and releases it with cairo_surface_destroy.
cairo_surface_t* NewNudgePadSurface(int dpi) {
  const std::vector<Colour> pixels = NudgePadPixels(dpi);
  const int side = NudgePadSideAt(dpi);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < side; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < side; ++x) {
      const Colour c = pixels[static_cast<std::size_t>(y * side + x)];
      // RGB24 holds a pixel as one native-endian 32-bit word: red 1, green 2, blue 3 gives
      // 0x00010203.
      row[x] = std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
    }
  }
  // Tells cairo that the pixels were written behind its back.
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace lumo

// The placeholder put into a cairo surface from designer/placeholder.h: its
// shapes' pixels as drawn for the window's scale, its lines in Arial with
// Pango.
#include "designer/placeholder.h"

#include <pango/pangocairo.h>

#include "designer/gtk/pictures.h"

namespace lumo {
namespace {

std::uint32_t Rgb(Colour c) {
  return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

// Black text in the given Arial, its left end on its baseline at (x,
// baseline), in the surface's device pixels.
void WriteLine(cairo_t* cr, const PlaceholderLine& line) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kPlaceholderFont);
  pango_font_description_set_weight(font, line.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, line.pixels * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, line.text, -1);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, line.x,
                line.baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

}  // namespace

cairo_surface_t* NewPlaceholderSurface(std::uint32_t background, int scale,
                                       const PlaceholderNotice& notice) {
  if (scale < 1) scale = 1;
  // Drawn in device pixels at the window's scale, as another screen's dpi.
  const int dpi = kBaseDpi * scale;
  const int width = kPlaceholderSize.width * scale;
  const int height = kPlaceholderSize.height * scale;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const PlaceholderShapes shapes = PlaceholderShapesAt(dpi);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const bool painted = x >= shapes.area.left && x <= shapes.area.right &&
                           y >= shapes.area.top && y <= shapes.area.bottom;
      row[x] = painted ? Rgb(shapes.pixels[static_cast<std::size_t>(y - shapes.area.top) *
                                               static_cast<std::size_t>(shapes.width) +
                                           static_cast<std::size_t>(x - shapes.area.left)])
                       : background & 0xFFFFFF;
    }
  }
  cairo_surface_mark_dirty(surface);
  cairo_t* cr = cairo_create(surface);
  for (const PlaceholderLine& line : PlaceholderLinesAt(notice, dpi)) WriteLine(cr, line);
  cairo_destroy(cr);
  // The window draws it in its own pixels, `scale` device pixels each.
  cairo_surface_set_device_scale(surface, scale, scale);
  return surface;
}

}  // namespace lumo

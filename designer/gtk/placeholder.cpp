// The placeholder drawn with cairo and Pango from designer/placeholder.h.
#include "designer/placeholder.h"

#include <pango/pangocairo.h>

#include "designer/gtk/pictures.h"

namespace lumo {
namespace {

// Cairo wants each channel from 0 to 1, so a byte of 255 becomes 1.0 and 51 becomes 0.2.
void SetColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0);
}

// Corners give first and last pixel, both included.
void Fill(cairo_t* cr, int left, int top, int right, int bottom, Colour c) {
  SetColour(cr, c);
  // The corners are inclusive, hence the added 1: left 3 and right 3 give a width of 1.
  // NewStripePattern relies on that to set single pixels.
  cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
  cairo_fill(cr);
}

// Painted as two nested fills: the whole box in orange, then the part inside the border in grey,
// which leaves an orange ring box.border pixels wide.
void DrawBox(cairo_t* cr, const PlaceholderBox& box) {
  const PixelCorners& c = box.corners;
  Fill(cr, c.left, c.top, c.right, c.bottom, kPlaceholderOrange);
  Fill(cr, c.left + box.border, c.top + box.border, c.right - box.border, c.bottom - box.border,
       kPlaceholderGrey);
}

// The stripe tile as a repeating pattern whose origin is the picture's
// corner.
cairo_pattern_t* NewStripePattern() {
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kStripeTile, kStripeTile);
  cairo_t* cr = cairo_create(tile);
  for (int y = 0; y < kStripeTile; ++y)
    for (int x = 0; x < kStripeTile; ++x)
      Fill(cr, x, y, x, y, IsStripeOrange(x, y) ? kPlaceholderOrange : kPlaceholderGrey);
  cairo_destroy(cr);
  // The pattern takes its own reference to the tile, so the tile can be released here and lives as
  // long as the pattern. The caller must destroy the pattern.
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  // On a scaled surface each tile pixel stays a sharp block instead of blending with its
  // neighbours.
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

// Black text in the given Arial, its left end on its baseline at (x, baseline).
void WriteLine(cairo_t* cr, const PlaceholderText& t, int pixels, bool bold) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kPlaceholderFont);
  pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in pixels times PANGO_SCALE, so the text does not grow with the screen's
  // font resolution as a size in points would.
  pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, t.text, -1);
  SetColour(cr, kBlack);
  // Pango draws from the layout's top, so the layout's own baseline, given in Pango units, is
  // taken off: a baseline at 40 with 12.5 pixels above it starts the layout at y 27.5.
  cairo_move_to(cr, t.x, t.baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

}  // namespace

cairo_surface_t* NewPlaceholderSurface(std::uint32_t background, int scale,
                                       const PlaceholderNotice& notice) {
  // A scale of 0 or less would leave the surface without pixels.
  if (scale < 1) scale = 1;
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, kPlaceholderSize.width * scale, kPlaceholderSize.height * scale);
  // The surface has scale times as many pixels each way, but everything below still draws in the
  // placeholder's own coordinates.
  cairo_surface_set_device_scale(surface, scale, scale);
  cairo_t* cr = cairo_create(surface);
  // The casts keep the low byte only: 0x112233 shifted by 8 is 0x1122, of which 0x22 remains as
  // green.
  Fill(cr, 0, 0, kPlaceholderSize.width - 1, kPlaceholderSize.height - 1,
       Colour{static_cast<std::uint8_t>(background >> 16),
              static_cast<std::uint8_t>(background >> 8), static_cast<std::uint8_t>(background)});

  // The striped area inside its one-pixel black frame.
  const PixelCorners& a = kStripedArea;
  Fill(cr, a.left, a.top, a.right, a.bottom, kBlack);
  cairo_pattern_t* stripes = NewStripePattern();
  cairo_set_source(cr, stripes);
  // Inset by one pixel on each side: corners 10 and 20 span 11 pixels, and 20 - 10 - 1 leaves 9
  // for the stripes.
  cairo_rectangle(cr, a.left + 1, a.top + 1, a.right - a.left - 1, a.bottom - a.top - 1);
  cairo_fill(cr);
  cairo_pattern_destroy(stripes);

  DrawBox(cr, kHeadingBox);
  DrawBox(cr, kNoticeBox);
  WriteLine(cr, kHeading, kHeadingPixels, true);
  for (const PlaceholderText& line : notice) WriteLine(cr, line, kNoticePixels, false);
  // The surface outlives its drawing context; its one remaining reference goes to the caller.
  cairo_destroy(cr);
  return surface;
}

}  // namespace lumo

/*
 * Reads the desktop theme into a SystemLook and paints a button from a finished ButtonLook. The
 * two ends do not call each other: the caller takes the SystemLook and the ButtonState from
 * StateOf, derives a ButtonLook from them, and passes that to DrawStyledButton. Drawing goes from
 * back to front, with fill, border and focus ring as sets of whole-pixel rectangles, then the
 * caption through Pango, then the optional strike line. No state is kept between calls.
 */
#include "desktop/gtk/styled_button.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "desktop/button_shape.h"

namespace lumo::gtk {
namespace {

std::uint32_t Rgb(const GdkRGBA& colour) {
  auto byte = [](double v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
  };
  return byte(colour.red) << 16 | byte(colour.green) << 8 | byte(colour.blue);
}

void SetSource(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

// Puts the rectangles into one path and fills them together.
void FillShape(cairo_t* cr, const std::vector<PixelRect>& shape, std::uint32_t rgb) {
  if (shape.empty()) return;
  for (const PixelRect& s : shape) cairo_rectangle(cr, s.left, s.top, s.width, s.height);
  SetSource(cr, rgb);
  cairo_fill(cr);
}

// Only text is lowered, so part must already be in lower case.
bool Contains(std::string text, const char* part) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find(part) != std::string::npos;
}

}  // namespace

// A colour name the theme does not define leaves SystemLook's default in place.
SystemLook ReadSystemLook(GtkWidget* widget) {
  SystemLook look;
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  GdkRGBA colour;
  if (gtk_style_context_lookup_color(context, "theme_bg_color", &colour))
    look.button_face = Rgb(colour);
  if (gtk_style_context_lookup_color(context, "theme_fg_color", &colour))
    look.button_text = Rgb(colour);
  if (gtk_style_context_lookup_color(context, "theme_selected_bg_color", &colour))
    look.highlight = Rgb(colour);
  if (gtk_style_context_lookup_color(context, "theme_selected_fg_color", &colour))
    look.highlight_text = Rgb(colour);
  if (gtk_style_context_lookup_color(context, "borders", &colour)) look.window_frame = Rgb(colour);

  GtkSettings* settings = gtk_widget_get_settings(widget);
  gchar* theme = nullptr;
  gchar* font = nullptr;
  // g_object_get returns copies of both strings, which are freed at the end.
  g_object_get(settings, "gtk-theme-name", &theme, "gtk-font-name", &font, nullptr);
  look.high_contrast = theme != nullptr && Contains(theme, "highcontrast");
  if (font != nullptr) {
    PangoFontDescription* description = pango_font_description_from_string(font);
    if (const char* family = pango_font_description_get_family(description)) {
      look.font_family = family;
    }
    // The size is in units of 1/PANGO_SCALE point and is rounded to whole points: 10.5 points is
    // 10752, and (10752 + 512) / 1024 = 11. A font string without a size gives 0, and an absolute
    // size is not in points, so both keep the default.
    const int size = pango_font_description_get_size(description);
    if (size > 0 && !pango_font_description_get_size_is_absolute(description))
      look.font_points = (size + PANGO_SCALE / 2) / PANGO_SCALE;
    pango_font_description_free(description);
  }
  g_free(theme);
  g_free(font);
  return look;
}

// A button held down under the pointer carries both flags, so the active one is tested first.
ButtonState StateOf(GtkWidget* button) {
  const GtkStateFlags flags = gtk_widget_get_state_flags(button);
  return (flags & GTK_STATE_FLAG_ACTIVE) != 0     ? ButtonState::kPressed
         : (flags & GTK_STATE_FLAG_PRELIGHT) != 0 ? ButtonState::kHover
                                                  : ButtonState::kNormal;
}

void DrawStyledButton(cairo_t* cr, const GdkRectangle& rect, const ButtonLook& look,
                      const std::string& caption, bool show_access_keys, bool struck) {
  const PixelRect box{rect.x, rect.y, rect.width, rect.height};
  if (box.width <= 0 || box.height <= 0) return;
  cairo_save(cr);
  // Whole pixels only: the same edges as the Win32 drawing, crisp.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const int radius = ClampedRadius(box, look.radius_px);
  // The fill starts inside the border, with the radius reduced by as much to keep the curves
  // parallel: radius 6 and border 2 leave an inner radius of 4. An unfilled button skips this, and
  // what lies behind it shows through.
  if (look.filled)
    FillShape(cr, RoundedBoxArea(Inset(box, look.border_px), radius - look.border_px), look.fill);
  FillShape(cr, RoundedRingArea(box, radius, look.border_px), look.border);
  if (look.focus_ring_px > 0)
    FillShape(cr,
              RoundedRingArea(Inset(box, look.focus_ring_inset_px), look.focus_ring_radius_px,
                              look.focus_ring_px),
              look.focus_ring);

  // The caption, clipped to the button as a system button's is.
  cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
  cairo_clip(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, look.font_family.c_str());
  // An absolute size is in device units, so the font resolution setting does not scale the caption
  // a second time.
  pango_font_description_set_absolute_size(font, static_cast<double>(look.font_px) * PANGO_SCALE);
  pango_font_description_set_weight(font, look.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  const ShownCaption shown = ShowCaption(caption);
  pango_layout_set_text(layout, shown.text.c_str(), static_cast<int>(shown.text.size()));
  if (show_access_keys && shown.key_size > 0) {
    PangoAttrList* attributes = pango_attr_list_new();
    PangoAttribute* underline = pango_attr_underline_new(PANGO_UNDERLINE_LOW);
    // Pango takes these as byte offsets into the UTF-8 text, with the end exclusive.
    underline->start_index = static_cast<guint>(shown.key_start);
    underline->end_index = static_cast<guint>(shown.key_start + shown.key_size);
    // The list takes over the underline, and the layout keeps its own reference to the list, so
    // only the list is released here.
    pango_attr_list_insert(attributes, underline);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  int text_width = 0;
  int text_height = 0;
  pango_layout_get_pixel_size(layout, &text_width, &text_height);
  // Centred as DrawText centres: the odd pixel goes left and up.
  const int x = rect.x + (rect.width - text_width) / 2 + look.caption_shift_px;
  // A text 15 high in a button 30 high starts at 15 / 2 = 7, leaving 8 below. The shift moves the
  // caption equally on both axes.
  const int y = rect.y + (rect.height - text_height) / 2 + look.caption_shift_px;
  SetSource(cr, look.text);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  if (struck) {
    // Where a struck-out font puts its line: a little above the middle.
    const int thickness = std::max(1, look.font_px / 12);
    // The line's lower edge lies at 11/20 of the text height: with height 20 and a 24-pixel font,
    // thickness is 2 and the line covers rows 9 and 10. It uses the text colour set above.
    cairo_rectangle(cr, x, y + text_height * 11 / 20 - thickness, text_width, thickness);
    cairo_fill(cr);
  }
  g_object_unref(layout);
  // Undoes the clip, the antialiasing mode and the source colour. The early return for an empty
  // box comes before the save, so the pair stays balanced.
  cairo_restore(cr);
}

}  // namespace lumo::gtk

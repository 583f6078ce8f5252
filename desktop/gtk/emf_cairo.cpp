/*
 * Plays an enhanced metafile onto a cairo image surface. DrawEmf makes the surface, paints the
 * background and hands a CairoCanvas to emf::PlayEmf, which draws through the canvas's Fill,
 * Stroke, Text and Picture. Those four share one cairo context, so each brackets its work with
 * cairo_save and cairo_restore and sets its clip first; no clip, transform or colour then leaks
 * into the next record. Paths go through AddPath, for drawing and clipping alike.
 */
#include "desktop/gtk/emf_cairo.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/emf_player.h"
#include "menu/utf8.h"

namespace lumo::gtk {

namespace {

using emf::Blend;
using emf::Brush;
using emf::Clip;
using emf::FillRule;
using emf::Path;
using emf::PathStep;
using emf::Pen;
using emf::Point;
using emf::TextRun;

// Takes 0xRRGGBB and ignores the top byte: 0xFF8000 becomes red 1.0, green 128/255 (about 0.5) and
// blue 0.
void SetColour(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                       (rgb & 0xFF) / 255.0);
}

// Replaces the context's current path, which cairo_save does not set aside, and leaves the new one
// for the caller to fill, stroke or clip with.
void AddPath(cairo_t* cr, const Path& path) {
  cairo_new_path(cr);
  for (const PathStep& s : path) {
    switch (s.kind) {
      case PathStep::Kind::kMove:
        cairo_move_to(cr, s.to.x, s.to.y);
        break;
      case PathStep::Kind::kLine:
        if (cairo_has_current_point(cr))
          cairo_line_to(cr, s.to.x, s.to.y);
        else
          cairo_move_to(cr, s.to.x, s.to.y);
        break;
      case PathStep::Kind::kCurve:
        // A curve that opens a path has no start point, so it begins at its own first control
        // point.
        if (!cairo_has_current_point(cr)) cairo_move_to(cr, s.via1.x, s.via1.y);
        cairo_curve_to(cr, s.via1.x, s.via1.y, s.via2.x, s.via2.y, s.to.x, s.to.y);
        break;
      case PathStep::Kind::kClose:
        // Closing moves the current point back to the figure's start, so a line that follows
        // directly continues from there.
        cairo_close_path(cr);
        break;
    }
  }
}

cairo_fill_rule_t RuleOf(FillRule rule) {
  return rule == FillRule::kWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
}

// The picture's pixels as a surface that shares them (same layout).
cairo_surface_t* SurfaceOf(const Pixels& pixels) {
  // Nothing is copied, so the pixels must outlive the surface, which the caller destroys. The
  // const_cast only satisfies cairo's signature: here the surface is read as a source, never drawn
  // on.
  return cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.bgra.data())),
      CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4);
}

// Borrows the context without taking a reference, so it must not be used after the context is
// destroyed.
class CairoCanvas final : public emf::Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}

  void Fill(const Path& path, FillRule rule, const Brush& brush, const Clip& clip) override {
    cairo_save(cr_);
    ApplyClip(clip);
    AddPath(cr_, path);
    cairo_set_fill_rule(cr_, RuleOf(rule));
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    // Stays null for a solid brush, which tells the end of the method whether there is a surface
    // to release.
    cairo_surface_t* pattern_surface = nullptr;
    if (brush.kind == Brush::Kind::kSolid) {
      SetColour(cr_, brush.colour);
    } else {
      pattern_surface = brush.kind == Brush::Kind::kHatch ? Hatch(brush) : SurfaceOf(brush.pattern);
      cairo_pattern_t* pattern = cairo_pattern_create_for_surface(pattern_surface);
      // The tile repeats from the context's origin, not from the shape's corner, so the patterns
      // of neighbouring shapes line up.
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
      cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
      cairo_set_source(cr_, pattern);
      // The context holds its own reference to the pattern from here on.
      cairo_pattern_destroy(pattern);
    }
    cairo_fill(cr_);
    cairo_restore(cr_);
    // After the restore the context no longer holds the pattern, so this drops the surface while
    // the brush's pixels it may share still exist.
    if (pattern_surface != nullptr) cairo_surface_destroy(pattern_surface);
  }

  void Stroke(const Path& path, const Pen& pen, const Clip& clip) override {
    cairo_save(cr_);
    ApplyClip(clip);
    AddPath(cr_, path);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr_, pen.width);
    cairo_set_line_cap(cr_, pen.cap == Pen::Cap::kRound    ? CAIRO_LINE_CAP_ROUND
                            : pen.cap == Pen::Cap::kSquare ? CAIRO_LINE_CAP_SQUARE
                                                           : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, pen.join == Pen::Join::kRound   ? CAIRO_LINE_JOIN_ROUND
                             : pen.join == Pen::Join::kBevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr_, pen.miter_limit);
    // An opaque dashed pen is drawn twice: a solid line in the background colour, then the dashes
    // over it. The dash must be set after the first stroke, and that stroke must preserve the path
    // for the second.
    if (!pen.dashes.empty() && pen.opaque_background) {
      SetColour(cr_, pen.background);
      cairo_stroke_preserve(cr_);
    }
    if (!pen.dashes.empty())
      cairo_set_dash(cr_, pen.dashes.data(), static_cast<int>(pen.dashes.size()), 0);
    SetColour(cr_, pen.colour);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  void Text(const TextRun& run, const Clip& clip) override {
    cairo_save(cr_);
    ApplyClip(clip);
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    PangoFontDescription* font = FontOf(layout, run);
    pango_layout_set_font_description(layout, font);
    // One layout for the run, or one per character where the record gives
    // each character's advance.
    std::vector<std::string> pieces;
    // An empty run without advances also comes here and leaves `pieces` empty; the width below is
    // then 0 and pieces[0] is not touched.
    if (run.advances.size() == run.text.size()) {
      for (char32_t c : run.text) {
        std::string one;
        AppendUtf8(&one, c);
        pieces.push_back(one);
      }
    } else {
      std::string all;
      for (char32_t c : run.text) AppendUtf8(&all, c);
      pieces.push_back(all);
    }
    // The run's extent: the advances' sum, or the layout's own width.
    double width = 0;
    if (pieces.size() > 1 || run.advances.size() == run.text.size()) {
      for (double a : run.advances) width += a;
    } else {
      pango_layout_set_text(layout, pieces[0].c_str(), -1);
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout, &w, &h);
      width = w;
    }
    // A fixed sample gives the line height and baseline, so they do not depend on which letters
    // the run holds.
    pango_layout_set_text(layout, "Xg", -1);
    int unused = 0, line_height = 0;
    pango_layout_get_pixel_size(layout, &unused, &line_height);
    const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);

    cairo_translate(cr_, run.origin.x, run.origin.y);
    // Cairo's positive angles turn clockwise on a surface whose y runs down; the minus makes a
    // positive run angle, in radians, turn counter-clockwise.
    cairo_rotate(cr_, -run.angle);
    if (run.width > 0) {
      // Stretches horizontally only: a wanted average width of 6 in a font averaging 8 scales x by
      // 0.75.
      const double natural = AverageWidth(layout, font);
      if (natural > 0) cairo_scale(cr_, run.width / natural, 1);
    }
    const double x = run.along == TextRun::Along::kLeft    ? 0
                     : run.along == TextRun::Along::kRight ? -width
                                                           : -width / 2;
    // Offsets from the origin to the layout's top edge: with a line height of 20 and a baseline at
    // 15, y is 0, -15 or -20.
    const double y = run.across == TextRun::Across::kTop        ? 0
                     : run.across == TextRun::Across::kBaseline ? -baseline
                                                                : -line_height;
    if (run.opaque_background) {
      cairo_rectangle(cr_, x, y, width, line_height);
      SetColour(cr_, run.background);
      cairo_fill(cr_);
    }
    SetColour(cr_, run.colour);
    double at = x;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      pango_layout_set_text(layout, pieces[i].c_str(), -1);
      cairo_move_to(cr_, at, y);
      pango_cairo_show_layout(cr_, layout);
      // The record's advance, not the glyph's own width, places the next character.
      if (i < run.advances.size()) at += run.advances[i];
    }
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_restore(cr_);
  }

  // Maps the bitmap onto the parallelogram that `across` and `down` span from `origin`: 100 pixels
  // across (200, 0) are drawn at twice their width. The size check comes first because the matrix
  // divides by both sizes.
  void Picture(const Pixels& pixels, Point origin, Point across, Point down, Blend blend,
               bool smooth, const Clip& clip) override {
    if (pixels.width < 1 || pixels.height < 1) return;
    cairo_surface_t* surface = SurfaceOf(pixels);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      return;
    }
    cairo_save(cr_);
    ApplyClip(clip);
    cairo_matrix_t m;
    cairo_matrix_init(&m, across.x / pixels.width, across.y / pixels.width, down.x / pixels.height,
                      down.y / pixels.height, origin.x, origin.y);
    // Inverting overwrites its argument, hence the copy. A picture squashed to a line or point has
    // no inverse, and transforming by it would put the context in an error state that stops all
    // later drawing, so it is skipped.
    cairo_matrix_t check = m;
    if (cairo_matrix_invert(&check) == CAIRO_STATUS_SUCCESS) {
      cairo_transform(cr_, &m);
      cairo_set_source_surface(cr_, surface, 0, 0);
      cairo_pattern_t* source = cairo_get_source(cr_);
      cairo_pattern_set_filter(source, smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
      // Repeats the edge pixels outward, so that smooth scaling does not blend the borders with
      // transparency.
      cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
      cairo_set_operator(cr_, blend == Blend::kAnd   ? CAIRO_OPERATOR_MULTIPLY
                              : blend == Blend::kOr  ? CAIRO_OPERATOR_ADD
                              : blend == Blend::kXor ? CAIRO_OPERATOR_DIFFERENCE
                                                     : CAIRO_OPERATOR_OVER);
      cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
      cairo_rectangle(cr_, 0, 0, pixels.width, pixels.height);
      cairo_fill(cr_);
    }
    cairo_restore(cr_);
    cairo_surface_destroy(surface);
  }

 private:
  // Each shape narrows the clip further, and an empty list leaves it open. Call it after
  // cairo_save, which is what lets the clip be undone, before any transform, since shapes are in
  // canvas coordinates, and before AddPath for the drawing, since clipping uses up the path.
  void ApplyClip(const Clip& clip) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    for (const emf::ClipShape& shape : clip) {
      AddPath(cr_, shape.path);
      cairo_set_fill_rule(cr_, RuleOf(shape.rule));
      cairo_clip(cr_);
    }
  }

  // Makes an 8 x 8 tile that the caller destroys. Gaps are transparent unless the brush has an
  // opaque background.
  static cairo_surface_t* Hatch(const Brush& brush) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < 8; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      for (int x = 0; x < 8; ++x) {
        if (emf::HatchLineAt(brush.hatch, x, y))
          row[x] = 0xFF000000u | brush.colour;
        else
          row[x] = brush.opaque_background ? 0xFF000000u | brush.background : 0;
      }
    }
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(s);
    return s;
  }

  // The font of the run: its face (the desktop's sans-serif when it names
  // none), weight, slant and size; a cell height made the em that gives it.
  static PangoFontDescription* FontOf(PangoLayout* layout, const TextRun& run) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, run.face.empty() ? "Sans" : run.face.c_str());
    pango_font_description_set_weight(
        font, static_cast<PangoWeight>(std::max(100, std::min(1000, run.weight))));
    pango_font_description_set_style(font, run.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // Keeps the size usable: a height of 0 or less becomes 1.
    const double height = std::max(1.0, std::min(run.height, 4096.0));
    pango_font_description_set_absolute_size(font, height * PANGO_SCALE);
    if (run.height_is_cell) {
      PangoContext* context = pango_layout_get_context(layout);
      PangoFontMetrics* metrics = pango_context_get_metrics(context, font, nullptr);
      const double cell =
          (pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
          double(PANGO_SCALE);
      pango_font_metrics_unref(metrics);
      // The cell grows in step with the em. If an em of 20 measures a cell of 25, the em becomes
      // 20 * 20 / 25 = 16, whose cell is 20.
      if (cell > 0)
        pango_font_description_set_absolute_size(font, height * height / cell * PANGO_SCALE);
    }
    // Underline and strikeout are no part of a font description, so they go on the layout, where
    // they stay as Text changes its text.
    PangoAttrList* attrs = pango_attr_list_new();
    if (run.underline)
      pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (run.strikeout) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    return font;
  }

  static double AverageWidth(PangoLayout* layout, const PangoFontDescription* font) {
    PangoFontMetrics* metrics =
        pango_context_get_metrics(pango_layout_get_context(layout), font, nullptr);
    const double width =
        pango_font_metrics_get_approximate_char_width(metrics) / double(PANGO_SCALE);
    pango_font_metrics_unref(metrics);
    return width;
  }

  cairo_t* cr_;
};

}  // namespace

cairo_surface_t* DrawEmf(const unsigned char* data, std::size_t size, int width, int height,
                         std::uint32_t background) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through an error surface, not a null pointer, and that surface is
  // released like any other.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  // What the metafile leaves undrawn shows the window's background, as
  // around the picture.
  SetColour(cr, background);
  cairo_paint(cr);
  CairoCanvas canvas(cr);
  const bool played = emf::PlayEmf(data, size, width, height, canvas);
  // The surface outlives the context, whose reference to it ends here; on success the caller owns
  // what is returned.
  cairo_destroy(cr);
  if (!played) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace lumo::gtk

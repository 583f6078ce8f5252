/*
 * A GTK container that gives each child an exact pixel rectangle and paints a picture and a fill
 * colour behind them, with helpers for the borderless window and the buttons. PlaceExactly stores
 * the rectangle on the child itself, and SizeAllocate and Draw read it back through PlacedRect, so
 * the children's own size wishes do not decide the layout. SetClientSize and SetBackground change
 * the state that the size requests and Draw use. The setters only queue a resize or a redraw; GTK
 * calls the handlers later.
 */
#include "desktop/gtk/exact_layout.h"

#include <algorithm>

#include "desktop/gtk/program_icon.h"
#include "menu/layout.h"

namespace lumo::gtk {
namespace {

constexpr const char* kRectKey = "lumo-exact-rect";

// X11 coordinates are 16-bit; a damaged menu's numbers are kept inside.
constexpr int kFarthest = 32767;

// `parent` must stay the first member, since GObject treats a pointer to the instance as a pointer
// to its parent type. The layout owns one reference to `picture`, which may be null; `fill` is
// red, green and blue from 0 to 1.
struct LumoExactLayout {
  GtkFixed parent;
  int client_width;
  int client_height;
  cairo_surface_t* picture;
  int picture_width;
  int picture_height;
  double fill[3];
};

struct LumoExactLayoutClass {
  GtkFixedClass parent_class;
};

// The macro defines lumo_exact_layout_get_type and the parent class pointer, and expects the init
// and class_init functions under exactly the names used below.
G_DEFINE_TYPE(LumoExactLayout, lumo_exact_layout, GTK_TYPE_FIXED)

LumoExactLayout* Self(GtkWidget* widget) {
  return G_TYPE_CHECK_INSTANCE_CAST(widget, lumo_exact_layout_get_type(), LumoExactLayout);
}

void lumo_exact_layout_init(LumoExactLayout* self) {
  self->client_width = 0;
  self->client_height = 0;
  self->picture = nullptr;
  self->picture_width = 0;
  self->picture_height = 0;
  self->fill[0] = self->fill[1] = self->fill[2] = 0.94;
}

// The surface goes first, because the parent's finalize ends with the instance's memory being
// freed.
void Finalize(GObject* object) {
  LumoExactLayout* self = Self(GTK_WIDGET(object));
  if (self->picture != nullptr) cairo_surface_destroy(self->picture);
  G_OBJECT_CLASS(lumo_exact_layout_parent_class)->finalize(object);
}

// Minimum and natural are the same, so the request is the client size whatever the children would
// like.
void PreferredWidth(GtkWidget* widget, int* minimum, int* natural) {
  *minimum = *natural = Self(widget)->client_width;
}

void PreferredHeight(GtkWidget* widget, int* minimum, int* natural) {
  *minimum = *natural = Self(widget)->client_height;
}

// Stands in for GtkFixed's own handler without calling it, so it must itself record the allocation
// and move the layout's window.
void SizeAllocate(GtkWidget* widget, GtkAllocation* allocation) {
  gtk_widget_set_allocation(widget, allocation);
  // A layout with a window of its own places its children in that window.
  int origin_x = allocation->x;
  int origin_y = allocation->y;
  if (gtk_widget_get_has_window(widget)) {
    if (gtk_widget_get_realized(widget))
      gdk_window_move_resize(gtk_widget_get_window(widget), allocation->x, allocation->y,
                             allocation->width, allocation->height);
    origin_x = 0;
    origin_y = 0;
  }
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c != nullptr; c = c->next) {
    GtkWidget* child = GTK_WIDGET(c->data);
    if (!gtk_widget_get_visible(child)) continue;
    // GTK asks to be told the child's wish before it is allocated.
    GtkRequisition wish;
    gtk_widget_get_preferred_size(child, &wish, nullptr);
    GdkRectangle r = PlacedRect(child);
    // A child placed at 10,20 in a layout allocated at 5,5 goes to 15,25 when the layout has no
    // window, and stays at 10,20 when it has one.
    r.x += origin_x;
    r.y += origin_y;
    gtk_widget_size_allocate(child, &r);
  }
  // The list is a fresh copy that the caller frees; the children in it are not owned.
  g_list_free(children);
}

gboolean Draw(GtkWidget* widget, cairo_t* cr) {
  LumoExactLayout* self = Self(widget);
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  const int drawn_right = self->picture != nullptr ? self->picture_width : 0;
  const int drawn_bottom = self->picture != nullptr ? self->picture_height : 0;
  if (self->picture != nullptr) {
    cairo_save(cr);
    cairo_set_source_surface(cr, self->picture, 0, 0);
    cairo_rectangle(cr, 0, 0, drawn_right, drawn_bottom);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Whatever the picture does not cover.
  cairo_set_source_rgb(cr, self->fill[0], self->fill[1], self->fill[2]);
  // Two strips that do not overlap: a 640x480 picture in an 800x600 layout leaves 160x600 at the
  // right and 640x120 below the picture. With no picture the first strip covers everything. The
  // max calls give an empty strip when the picture is larger than the layout.
  cairo_rectangle(cr, drawn_right, 0, std::max(width - drawn_right, 0), height);
  cairo_rectangle(cr, 0, drawn_bottom, std::min(drawn_right, width),
                  std::max(height - drawn_bottom, 0));
  cairo_fill(cr);
  // Each child within its own rectangle, whatever its content would need.
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* c = children; c != nullptr; c = c->next) {
    GtkWidget* child = GTK_WIDGET(c->data);
    if (!gtk_widget_get_visible(child)) continue;
    // No origin is added here, unlike in SizeAllocate: GTK hands over `cr` with 0,0 at the
    // widget's top left corner.
    const GdkRectangle r = PlacedRect(child);
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    // A clip can only shrink, so without the save and restore around each child the next one would
    // be cut to the overlap of both rectangles.
    cairo_clip(cr);
    gtk_container_propagate_draw(GTK_CONTAINER(widget), child, cr);
    cairo_restore(cr);
  }
  g_list_free(children);
  // FALSE lets other draw handlers run. The parent's draw is not called, since it would paint the
  // children again without these clips.
  return FALSE;
}

void lumo_exact_layout_class_init(LumoExactLayoutClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = Finalize;
  GtkWidgetClass* widget_class = GTK_WIDGET_CLASS(klass);
  widget_class->get_preferred_width = PreferredWidth;
  widget_class->get_preferred_height = PreferredHeight;
  widget_class->size_allocate = SizeAllocate;
  widget_class->draw = Draw;
}

// Negative positions are kept, so a child may start left of or above the layout; sizes are clamped
// from 0 instead.
int Clamp(int v) {
  return std::clamp(v, -kFarthest, kFarthest);
}

}  // namespace

GtkWidget* NewExactLayout() {
  return GTK_WIDGET(g_object_new(lumo_exact_layout_get_type(), nullptr));
}

// A negative size becomes 0. The queued resize makes GTK ask PreferredWidth and PreferredHeight
// again.
void SetClientSize(GtkWidget* layout, int width, int height) {
  LumoExactLayout* self = Self(layout);
  self->client_width = std::clamp(width, 0, kFarthest);
  self->client_height = std::clamp(height, 0, kFarthest);
  gtk_widget_queue_resize(layout);
}

// The first call for a child adds it to the layout; later calls update the same rectangle and move
// it. A child that has a parent is taken to be in `layout` already.
void PlaceExactly(GtkWidget* layout, GtkWidget* child, int left, int top, int width, int height) {
  auto* rect = static_cast<GdkRectangle*>(g_object_get_data(G_OBJECT(child), kRectKey));
  if (rect == nullptr) {
    rect = g_new0(GdkRectangle, 1);
    // The child owns the rectangle from here on, and g_free runs when the child goes away.
    g_object_set_data_full(G_OBJECT(child), kRectKey, rect, g_free);
  }
  rect->x = Clamp(left);
  rect->y = Clamp(top);
  rect->width = std::clamp(width, 0, kFarthest);
  rect->height = std::clamp(height, 0, kFarthest);
  if (gtk_widget_get_parent(child) == nullptr) {
    gtk_fixed_put(GTK_FIXED(layout), child, rect->x, rect->y);
  } else {
    gtk_fixed_move(GTK_FIXED(layout), child, rect->x, rect->y);
  }
  // GtkFixed knows only the position; a new width or height takes effect through the SizeAllocate
  // this brings about.
  gtk_widget_queue_resize(layout);
}

// Returns a copy, so SizeAllocate can shift it without changing the stored rectangle. A child
// never placed gets an empty one.
GdkRectangle PlacedRect(GtkWidget* child) {
  const auto* rect = static_cast<const GdkRectangle*>(g_object_get_data(G_OBJECT(child), kRectKey));
  return rect != nullptr ? *rect : GdkRectangle{0, 0, 0, 0};
}

// Takes over the caller's reference to `picture` and drops the one held before, so the caller must
// not release it. A null picture leaves the fill colour alone.
void SetBackground(GtkWidget* layout, cairo_surface_t* picture, int width, int height,
                   std::uint32_t fill_rgb) {
  LumoExactLayout* self = Self(layout);
  if (self->picture != nullptr) cairo_surface_destroy(self->picture);
  self->picture = picture;
  self->picture_width = width;
  self->picture_height = height;
  // The colour is 0xRRGGBB: 0xFF8000 gives 1.0, about 0.502 and 0.
  self->fill[0] = ((fill_rgb >> 16) & 0xFF) / 255.0;
  self->fill[1] = ((fill_rgb >> 8) & 0xFF) / 255.0;
  self->fill[2] = (fill_rgb & 0xFF) / 255.0;
  gtk_widget_queue_draw(layout);
}

std::uint32_t ThemeBackground(GtkWidget* widget) {
  GdkRGBA colour{0.94, 0.94, 0.94, 1};
  gtk_style_context_lookup_color(gtk_widget_get_style_context(widget), "theme_bg_color", &colour);
  auto byte = [](double v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
  };
  return byte(colour.red) << 16 | byte(colour.green) << 8 | byte(colour.blue);
}

GtkWidget* NewMenuWindow(const char* title, const unsigned char* icon, std::size_t icon_size) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), title);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  // A window that cannot be resized follows its content's request, so SetClientSize on the layout
  // inside also sets the window's size.
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_gravity(GTK_WINDOW(window), GDK_GRAVITY_NORTH_WEST);
  if (icon != nullptr) SetProgramIcon(GTK_WINDOW(window), icon, icon_size);
  // The border is the window's own black background around the client area.
  static GtkCssProvider* provider = [] {
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(
        css, "window.lumo-menu-window { background-color: #000000; background-image: none; }", -1,
        nullptr);
    // Added once for the whole screen, so it needs GTK initialised; later windows only need the
    // style class.
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    return css;
  }();
  (void)provider;
  gtk_container_set_border_width(GTK_CONTAINER(window), kMenuWindowBorder);
  gtk_style_context_add_class(gtk_widget_get_style_context(window), "lumo-menu-window");
  return window;
}

// Clears the theme's minimum sizes, padding and margins, which could make a button ask for more
// room than the rectangle PlaceExactly gave it.
void StyleExactButton(GtkWidget* button) {
  // One provider for the screen, made at the first button.
  static GtkCssProvider* provider = [] {
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css,
                                    "button.lumo-exact { min-height: 0; min-width: 0; padding: 0;"
                                    " margin: 0; border-width: 1px; box-shadow: none; }"
                                    "button.lumo-exact > label { min-height: 0; min-width: 0;"
                                    " padding: 0; margin: 0; }",
                                    -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    return css;
  }();
  (void)provider;
  gtk_style_context_add_class(gtk_widget_get_style_context(button), "lumo-exact");
}

}  // namespace lumo::gtk

#include "desktop/gtk/menu_window.h"

#include <pango/pango.h>

#include <algorithm>

#include "desktop/gtk/exact_layout.h"
#include "desktop/gtk/picture.h"
#include "desktop/gtk/styled_button.h"
#include "desktop/mnemonic_text.h"
#include "desktop/picture_pixels.h"

namespace lumo::gtk {
namespace {

constexpr const char* kIndexKey = "lumo-button-index";

// How long a continuation waits for the frame of a window that is shown
// but never paints (a frame clock the window manager holds back).
constexpr guint kFrameWaitMs = 500;

// `source` (device pixels for a window of `scale`) resampled smoothly to
// `shown` window pixels; null when it cannot be made.
cairo_surface_t* Resampled(cairo_surface_t* source, PixelSize shown, int scale) {
  const Pixels resampled =
      ResampleSmooth(PixelsOf(source), shown.width * scale, shown.height * scale);
  return resampled.bgra.empty() ? nullptr : SurfaceOf(resampled, scale);
}

}  // namespace

GtkMenuWindow::~GtkMenuWindow() {
  if (window_ != nullptr) gtk_widget_destroy(window_);
  if (picture_ != nullptr) cairo_surface_destroy(picture_);
  if (stand_in_ != nullptr) cairo_surface_destroy(stand_in_);
}

void GtkMenuWindow::CreateWindowAndFirstButton() {
  if (window_ != nullptr) return;
  window_ = NewMenuWindow(kind_.title, icon_, icon_size_);
  gtk_window_set_focus_on_map(GTK_WINDOW(window_), kind_.focus_on_map ? TRUE : FALSE);
  layout_ = NewExactLayout();
  SetClientSize(layout_, kind_.start.client.width, kind_.start.client.height);
  gtk_container_add(GTK_CONTAINER(window_), layout_);
  gtk_widget_show(layout_);
  RenewPictureStandIn();

  buttons_[0] = NewButton(0, kind_.start.caption, false);
  PlaceExactly(layout_, buttons_[0], 0, 0, kind_.start.button.width, kind_.start.button.height);
  gtk_widget_show(buttons_[0]);

  g_signal_connect(window_, "notify::mnemonics-visible",
                   G_CALLBACK(&GtkMenuWindow::OnWindowLookChanged), this);
  // GtkWindow has no focus-widget property: its set-focus, after the move.
  g_signal_connect_after(window_, "set-focus", G_CALLBACK(&GtkMenuWindow::OnFocusMoved), this);
  g_signal_connect(window_, "style-updated", G_CALLBACK(&GtkMenuWindow::OnThemeChanged), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(&GtkMenuWindow::OnDestroy), this);
}

GtkWidget* GtkMenuWindow::NewButton(int index, const std::string& caption, bool struck) {
  // The same style for both programs' buttons, so the same rectangles.
  GtkWidget* button = gtk_button_new_with_mnemonic("");
  StyleExactButton(button);
  gtk_widget_set_can_focus(button, TRUE);
  g_object_set_data(G_OBJECT(button), kIndexKey, GINT_TO_POINTER(index));
  // Ahead of the theme's drawing, which runs on whenever the menu has no
  // style.
  g_signal_connect(button, "draw", G_CALLBACK(&GtkMenuWindow::OnDrawButton), this);
  g_signal_connect(button, "state-flags-changed", G_CALLBACK(&GtkMenuWindow::OnButtonStateChanged),
                   this);
  const auto i = static_cast<std::size_t>(index);
  buttons_[i] = button;
  struck_[i] = struck;
  SetButtonCaption(index, caption);
  OnButtonMade(button, index);
  return button;
}

GtkWidget* GtkMenuWindow::Button(int index) const {
  if (index < 0 || index >= kButtonSlots) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

int GtkMenuWindow::IndexOf(GtkWidget* button) const {
  if (button == nullptr) return -1;
  const int index = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), kIndexKey));
  return Button(index) == button ? index : -1;
}

int GtkMenuWindow::ButtonAt(int x, int y) const {
  if (window_ == nullptr) return -1;
  // The layout draws its children in the order they were put there.
  for (int i = kButtonSlots - 1; i >= 0; --i) {
    GtkWidget* b = Button(i);
    if (b == nullptr || !gtk_widget_is_visible(b)) continue;
    int bx = 0;
    int by = 0;
    if (!gtk_widget_translate_coordinates(window_, b, x, y, &bx, &by)) continue;
    if (bx >= 0 && by >= 0 && bx < gtk_widget_get_allocated_width(b) &&
        by < gtk_widget_get_allocated_height(b))
      return i;
  }
  return -1;
}

// ---- What the window shows ----

MenuMonitor GtkMenuWindow::Monitor() {
  MenuMonitor monitor;  // 96 dpi in GTK's own pixels
  GdkDisplay* display =
      window_ != nullptr ? gtk_widget_get_display(window_) : gdk_display_get_default();
  if (display == nullptr) return monitor;
  GdkWindow* gdk = window_ != nullptr ? gtk_widget_get_window(window_) : nullptr;
  GdkMonitor* on = gdk != nullptr ? gdk_display_get_monitor_at_window(display, gdk) : nullptr;
  // A window not shown yet comes up on the primary monitor.
  if (on == nullptr) on = gdk_display_get_primary_monitor(display);
  if (on == nullptr && gdk_display_get_n_monitors(display) > 0)
    on = gdk_display_get_monitor(display, 0);
  if (on != nullptr) {
    GdkRectangle area;
    gdk_monitor_get_workarea(on, &area);
    monitor.work_area = {area.x, area.y, area.width, area.height};
  }
  const int scale = window_ != nullptr ? gtk_widget_get_scale_factor(window_)
                    : on != nullptr    ? gdk_monitor_get_scale_factor(on)
                                       : 1;
  monitor.own_size_dpi = (kBaseDpi + std::max(scale, 1) - 1) / std::max(scale, 1);
  return monitor;
}

void GtkMenuWindow::SetDpi(int dpi) {
  if (KnownDpi(dpi) == dpi_) return;
  dpi_ = KnownDpi(dpi);
  ShowPicture();
  for (int i = 0; i < kButtonSlots; ++i) StyleLabel(i);
  RedrawButtons();
}

std::optional<PixelSize> GtkMenuWindow::LoadPicture(const std::string& path) {
  // Both programs take and refuse the same files.
  Picture loaded;
  if (window_ == nullptr || !gtk::LoadPicture(path, gtk_widget_get_scale_factor(window_),
                                              ThemeBackground(window_), &loaded))
    return std::nullopt;
  if (picture_ != nullptr) cairo_surface_destroy(picture_);
  picture_ = loaded.surface;
  natural_ = {loaded.width, loaded.height};
  ShowPicture();
  return natural_;
}

void GtkMenuWindow::RenewPictureStandIn() {
  if (window_ == nullptr) return;
  if (stand_in_ != nullptr) cairo_surface_destroy(stand_in_);
  PixelSize size;
  stand_in_ =
      NewPictureStandIn(ThemeBackground(window_), gtk_widget_get_scale_factor(window_), &size);
  if (picture_ == nullptr) {
    natural_ = stand_in_ != nullptr ? size : PixelSize{};
    ShowPicture();
  }
}

void GtkMenuWindow::ClearPicture() {
  if (picture_ != nullptr) cairo_surface_destroy(picture_);
  picture_ = nullptr;
  RenewPictureStandIn();
}

void GtkMenuWindow::ShowPicture() {
  if (layout_ == nullptr) return;
  const std::uint32_t background = ThemeBackground(window_);
  cairo_surface_t* source = picture_ != nullptr ? picture_ : stand_in_;
  if (source == nullptr) {
    SetBackground(layout_, nullptr, 0, 0, background);
    return;
  }
  const PixelSize shown = ScaleForDpi(natural_, dpi_);
  cairo_surface_t* surface = nullptr;
  if (shown != natural_) surface = Resampled(source, shown, gtk_widget_get_scale_factor(window_));
  // At its own size, or where no resampled copy could be made: the picture
  // as loaded, the rest of the window's background around it.
  if (surface == nullptr) {
    SetBackground(layout_, cairo_surface_reference(source), natural_.width, natural_.height,
                  background);
    return;
  }
  SetBackground(layout_, surface, shown.width, shown.height, background);
}

void GtkMenuWindow::SetButtonStyle(const std::optional<ButtonStyle>& style) {
  // Menus without a style never touch the theme's buttons.
  if (!style && !style_) return;
  style_ = style;
  if (style_) system_look_ = ReadSystemLook(window_);
  RedrawButtons();
}

void GtkMenuWindow::RedrawButtons() {
  for (GtkWidget* b : buttons_)
    if (b != nullptr) gtk_widget_queue_draw(b);
}

void GtkMenuWindow::SetOuterSize(PixelSize outer) {
  SetClientSize(layout_, outer.width - 2 * kMenuWindowBorder, outer.height - 2 * kMenuWindowBorder);
}

void GtkMenuWindow::MoveTo(int left, int top) {
  gtk_window_move(GTK_WINDOW(window_), left, top);
}

void GtkMenuWindow::Show() {
  if (!gtk_widget_get_visible(window_)) gtk_widget_show(window_);
}

void GtkMenuWindow::Hide() {
  gtk_widget_hide(window_);
}

void GtkMenuWindow::CreateButton(int index) {
  if (index < 1 || index >= kButtonSlots || Button(index) != nullptr || buttons_[0] == nullptr)
    return;
  const GdkRectangle r = PlacedRect(buttons_[0]);
  GtkWidget* button = NewButton(index, captions_[0], struck_[0]);
  PlaceExactly(layout_, button, r.x, r.y, r.width, r.height);
}

void GtkMenuWindow::DestroyButton(int index) {
  if (index < 1) return;
  if (GtkWidget* b = Button(index)) {
    gtk_widget_destroy(b);
    const auto i = static_cast<std::size_t>(index);
    buttons_[i] = nullptr;
    captions_[i].clear();
    struck_[i] = false;
  }
}

void GtkMenuWindow::SetButtonCaption(int index, const std::string& caption) {
  GtkWidget* b = Button(index);
  if (b == nullptr) return;
  captions_[static_cast<std::size_t>(index)] = caption;
  gtk_button_set_label(GTK_BUTTON(b), UnderscoreMnemonics(caption).c_str());
  gtk_button_set_use_underline(GTK_BUTTON(b), TRUE);
  StyleLabel(index);
}

void GtkMenuWindow::StyleLabel(int index) {
  GtkWidget* b = Button(index);
  GtkWidget* label = b != nullptr ? gtk_bin_get_child(GTK_BIN(b)) : nullptr;
  if (!GTK_IS_LABEL(label)) return;
  PangoAttrList* attributes = pango_attr_list_new();
  if (struck_[static_cast<std::size_t>(index)])
    pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
  // The theme's font at its size for the dpi, as the window's pixels are.
  if (dpi_ != kBaseDpi)
    pango_attr_list_insert(attributes, pango_attr_scale_new(static_cast<double>(dpi_) / kBaseDpi));
  gtk_label_set_attributes(GTK_LABEL(label), attributes);
  pango_attr_list_unref(attributes);
}

void GtkMenuWindow::SetButtonRect(int index, const PixelRect& rect) {
  // A negative size from a damaged file is an empty button, not a fault.
  if (GtkWidget* b = Button(index))
    PlaceExactly(layout_, b, rect.left, rect.top, std::max(rect.width, 0),
                 std::max(rect.height, 0));
}

void GtkMenuWindow::SetButtonVisible(int index, bool visible) {
  if (GtkWidget* b = Button(index)) gtk_widget_set_visible(b, visible);
}

void GtkMenuWindow::SetButtonStruck(int index, bool struck) {
  if (Button(index) == nullptr || struck_[static_cast<std::size_t>(index)] == struck) return;
  struck_[static_cast<std::size_t>(index)] = struck;
  StyleLabel(index);
  if (styled()) gtk_widget_queue_draw(Button(index));
}

void GtkMenuWindow::FocusButton(int index) {
  if (GtkWidget* b = Button(index)) gtk_widget_grab_focus(b);
}

int GtkMenuWindow::FocusedButton() {
  return window_ != nullptr ? IndexOf(gtk_window_get_focus(GTK_WINDOW(window_))) : -1;
}

void GtkMenuWindow::DestroyWindowNow() {
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

// ---- The styled drawing ----

gboolean GtkMenuWindow::OnDrawButton(GtkWidget* button, cairo_t* cr, gpointer self) {
  auto* w = static_cast<GtkMenuWindow*>(self);
  const int index = w->IndexOf(button);
  if (!w->style_ || index < 0) return FALSE;
  // The ring shows the button that the keys act on, whether or not the
  // keyboard was used yet and also while another window is active: the
  // player gives that button the focus back when it is active again.
  const bool focused = gtk_window_get_focus(GTK_WINDOW(w->window_)) == button;
  const ButtonLook look = LookFor(*w->style_, w->system_look_, StateOf(button), focused, w->dpi_);
  const GdkRectangle box = {0, 0, gtk_widget_get_allocated_width(button),
                            gtk_widget_get_allocated_height(button)};
  const auto i = static_cast<std::size_t>(index);
  DrawStyledButton(cr, box, look, w->captions_[i],
                   gtk_window_get_mnemonics_visible(GTK_WINDOW(w->window_)), w->struck_[i]);
  return TRUE;  // the theme draws nothing more
}

void GtkMenuWindow::OnButtonStateChanged(GtkWidget* button, GtkStateFlags, gpointer self) {
  // Hover, pressed and focus are drawn from the flags.
  if (static_cast<GtkMenuWindow*>(self)->styled()) gtk_widget_queue_draw(button);
}

void GtkMenuWindow::OnWindowLookChanged(GObject*, GParamSpec*, gpointer self) {
  auto* w = static_cast<GtkMenuWindow*>(self);
  if (w->styled()) w->RedrawButtons();
}

void GtkMenuWindow::OnFocusMoved(GtkWindow*, GtkWidget*, gpointer self) {
  auto* w = static_cast<GtkMenuWindow*>(self);
  if (w->styled()) w->RedrawButtons();
}

void GtkMenuWindow::OnThemeChanged(GtkWidget*, gpointer self) {
  // High contrast turned on or off, another theme or font.
  auto* w = static_cast<GtkMenuWindow*>(self);
  if (!w->styled()) return;
  w->system_look_ = ReadSystemLook(w->window_);
  w->RedrawButtons();
}

void GtkMenuWindow::OnDestroy(GtkWidget*, gpointer self) {
  auto* w = static_cast<GtkMenuWindow*>(self);
  w->window_ = nullptr;
  w->layout_ = nullptr;
  w->buttons_.fill(nullptr);
  w->StopAwaitingFrame();
  if (w->idle_ != 0) g_source_remove(w->idle_);
  w->idle_ = 0;
  w->posted_.clear();
  w->OnWindowGone();
}

// ---- Continuations ----

void GtkMenuWindow::Post(std::function<void()> continuation) {
  if (window_ == nullptr) return;
  posted_.push_back(std::move(continuation));
  if (posted_.size() == 1) SchedulePosted();
}

void GtkMenuWindow::SchedulePosted() {
  // A window that is shown runs the continuation once its next frame has
  // been painted, so that what it was told shows first; any other as soon
  // as the events waiting have run.
  GdkWindow* gdk = gtk_widget_get_window(window_);
  const bool painting = gdk != nullptr && gtk_widget_get_mapped(window_) &&
                        (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_ICONIFIED) == 0;
  GdkFrameClock* clock = painting ? gtk_widget_get_frame_clock(window_) : nullptr;
  if (clock == nullptr) {
    // Nothing of it to paint, nothing to wait for: at the loop's next turn,
    // ahead of its other sources (a test report asked for meanwhile then
    // finds the window as the continuation leaves it).
    idle_ = g_idle_add_full(G_PRIORITY_HIGH, &GtkMenuWindow::OnRunPosted, this, nullptr);
    return;
  }
  awaited_clock_ = clock;
  after_paint_ =
      g_signal_connect(clock, "after-paint", G_CALLBACK(&GtkMenuWindow::OnFramePainted), this);
  gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
  overdue_ = g_timeout_add(kFrameWaitMs, &GtkMenuWindow::OnFrameOverdue, this);
}

void GtkMenuWindow::StopAwaitingFrame() {
  if (after_paint_ != 0) g_signal_handler_disconnect(awaited_clock_, after_paint_);
  after_paint_ = 0;
  awaited_clock_ = nullptr;
  if (overdue_ != 0) g_source_remove(overdue_);
  overdue_ = 0;
}

void GtkMenuWindow::OnFramePainted(GdkFrameClock*, gpointer self) {
  auto* w = static_cast<GtkMenuWindow*>(self);
  w->StopAwaitingFrame();
  // Not inside the frame: the continuation may hold the program.
  w->idle_ = g_idle_add(&GtkMenuWindow::OnRunPosted, w);
}

gboolean GtkMenuWindow::OnFrameOverdue(gpointer self) {
  auto* w = static_cast<GtkMenuWindow*>(self);
  w->overdue_ = 0;
  w->StopAwaitingFrame();
  w->idle_ = g_idle_add(&GtkMenuWindow::OnRunPosted, w);
  return G_SOURCE_REMOVE;
}

gboolean GtkMenuWindow::OnRunPosted(gpointer self) {
  auto* w = static_cast<GtkMenuWindow*>(self);
  w->idle_ = 0;
  if (w->posted_.empty()) return G_SOURCE_REMOVE;
  std::function<void()> next = std::move(w->posted_.front());
  w->posted_.erase(w->posted_.begin());
  if (!w->posted_.empty()) w->SchedulePosted();
  next();
  return G_SOURCE_REMOVE;
}

// ---- The test report ----

void GtkMenuWindow::ReportLines(const std::string& kind,
                                const std::function<void(ReportLine&)>& add_fields,
                                std::string* out) const {
  ReportLine window = WindowLine(kind, window_);
  if (add_fields) add_fields(window);
  *out += window.text() + "\n";
  int client_x = 0;
  int client_y = 0;
  gtk_widget_translate_coordinates(layout_, window_, 0, 0, &client_x, &client_y);
  ReportLine client("client");
  client.Add("x", client_x)
      .Add("y", client_y)
      .Add("width", gtk_widget_get_allocated_width(layout_))
      .Add("height", gtk_widget_get_allocated_height(layout_))
      .Add("picture_width", natural_.width)
      .Add("picture_height", natural_.height)
      .Add("placeholder", picture_ == nullptr && stand_in_ != nullptr ? 1 : 0)
      .Add("dpi", dpi_);
  *out += client.text() + "\n";
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    GtkWidget* b = buttons_[i];
    if (b == nullptr) continue;
    ReportLine line("button");
    line.Add("index", static_cast<long long>(i)).Add("visible", gtk_widget_get_visible(b) ? 1 : 0);
    GdkRectangle r = PlacedRect(b);
    if (gtk_widget_get_mapped(b)) {
      // What GTK actually gave the button, in the client area.
      gtk_widget_translate_coordinates(b, layout_, 0, 0, &r.x, &r.y);
      r.width = gtk_widget_get_allocated_width(b);
      r.height = gtk_widget_get_allocated_height(b);
    }
    line.Add("x", r.x).Add("y", r.y).Add("width", r.width).Add("height", r.height);
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(b));
    const guint key =
        GTK_IS_LABEL(label) ? gtk_label_get_mnemonic_keyval(GTK_LABEL(label)) : GDK_KEY_VoidSymbol;
    const gunichar key_char = key == GDK_KEY_VoidSymbol ? 0 : gdk_keyval_to_unicode(key);
    char key_text[8] = "";
    if (key_char != 0) key_text[g_unichar_to_utf8(key_char, key_text)] = '\0';
    line.Add("caption", captions_[i])
        .Add("shown", GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label)) : "")
        .Add("mnemonic", key_text)
        .Add("struck", struck_[i] ? 1 : 0);
    const GdkRectangle root = RootRect(b);
    line.Add("root_x", root.x).Add("root_y", root.y);
    *out += line.text() + "\n";
  }
}

}  // namespace lumo::gtk

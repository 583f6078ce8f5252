#include "designer/gtk/preview_view.h"

#include <pango/pango.h>

#include <algorithm>
#include <cmath>

#include "designer/designer.h"
#include "designer/gtk/mouse_buttons.h"
#include "designer/gtk/pictures.h"
#include "designer/placeholder.h"
#include "designer/preview_layout.h"
#include "desktop/gtk/exact_layout.h"
#include "desktop/gtk/gtk_desktop.h"
#include "desktop/gtk/picture.h"
#include "desktop/gtk/program_icon.h"
#include "desktop/gtk/styled_button.h"
#include "desktop/gtk/test_report.h"
#include "desktop/mnemonic_text.h"

namespace lumo {
namespace {

constexpr const char* kIndexKey = "lumo-button-index";

int IndexOf(GtkWidget* button) {
  return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), kIndexKey));
}

// The caption's font struck through, or plain.
void ShowStruck(GtkWidget* button, bool struck) {
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(button));
  if (!GTK_IS_LABEL(label)) return;
  PangoAttrList* attributes = pango_attr_list_new();
  if (struck) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
  gtk_label_set_attributes(GTK_LABEL(label), attributes);
  pango_attr_list_unref(attributes);
}

}  // namespace

GtkPreviewView::~GtkPreviewView() {
  designer_ = nullptr;
  if (click_idle_ != 0) g_source_remove(click_idle_);
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

void GtkPreviewView::Create() {
  if (window_ != nullptr) return;
  window_ = gtk::NewMenuWindow("", icon_, icon_size_);
  // Shown without taking the keyboard from the panel.
  gtk_window_set_focus_on_map(GTK_WINDOW(window_), FALSE);

  layout_ = gtk::NewExactLayout();
  gtk::SetClientSize(layout_, kPreviewFirstClient.width, kPreviewFirstClient.height);
  const std::uint32_t background = gtk::ThemeBackground(window_);
  gtk::SetBackground(
      layout_, NewPlaceholderSurface(background, gtk_widget_get_scale_factor(window_), *notice_),
      kPlaceholderSize.width, kPlaceholderSize.height, background);
  picture_ = kPlaceholderSize;
  gtk_container_add(GTK_CONTAINER(window_), layout_);
  gtk_widget_show(layout_);

  buttons_[0] = NewButton(0, kBlankCaption, false);
  gtk::PlaceExactly(layout_, buttons_[0], 0, 0, kFirstButtonSize.width, kFirstButtonSize.height);
  gtk_widget_show(buttons_[0]);
  g_signal_connect(window_, "delete-event", G_CALLBACK(&GtkPreviewView::OnDelete), this);
  g_signal_connect(window_, "notify::mnemonics-visible",
                   G_CALLBACK(&GtkPreviewView::OnWindowLookChanged), this);
  g_signal_connect_after(window_, "set-focus", G_CALLBACK(&GtkPreviewView::OnFocusMoved), this);
}

GtkWidget* GtkPreviewView::NewButton(int index, const std::string& caption, bool struck) {
  // As lumoplay's buttons: the same style, so the same rectangles.
  GtkWidget* button = gtk_button_new_with_mnemonic("");
  gtk::StyleExactButton(button);
  gtk_widget_set_can_focus(button, TRUE);
  g_object_set_data(G_OBJECT(button), kIndexKey, GINT_TO_POINTER(index));
  gtk_widget_add_events(button,
                        GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
  for (const char* signal : {"button-press-event", "button-release-event", "motion-notify-event"})
    g_signal_connect(button, signal, G_CALLBACK(&GtkPreviewView::OnButtonEvent), this);
  g_signal_connect(button, "clicked", G_CALLBACK(&GtkPreviewView::OnClicked), this);
  g_signal_connect(button, "mnemonic-activate", G_CALLBACK(&GtkPreviewView::OnMnemonic), this);
  g_signal_connect(button, "grab-broken-event", G_CALLBACK(&GtkPreviewView::OnGrabBroken), this);
  g_signal_connect(button, "grab-notify", G_CALLBACK(&GtkPreviewView::OnGrabNotify), this);
  g_signal_connect(button, "draw", G_CALLBACK(&GtkPreviewView::OnDraw), this);
  g_signal_connect(button, "state-flags-changed", G_CALLBACK(&GtkPreviewView::OnButtonStateChanged),
                   this);
  buttons_[static_cast<std::size_t>(index)] = button;
  struck_[static_cast<std::size_t>(index)] = struck;
  SetButtonCaption(index, caption);
  return button;
}

std::optional<PixelSize> GtkPreviewView::LoadPicture(const std::string& path) {
  // lumoplay's loader: both programs take and refuse the same files.
  const std::uint32_t background = gtk::ThemeBackground(window_);
  gtk::Picture loaded;
  if (!gtk::LoadPicture(path, gtk_widget_get_scale_factor(window_), background, &loaded))
    return std::nullopt;
  gtk::SetBackground(layout_, loaded.surface, loaded.width, loaded.height, background);
  picture_ = {loaded.width, loaded.height};
  placeholder_ = false;
  return picture_;
}

void GtkPreviewView::SetPlaceholderNotice(const PlaceholderNotice& notice) {
  if (notice_ == &notice) return;
  notice_ = &notice;
  if (!placeholder_ || layout_ == nullptr) return;
  const std::uint32_t background = gtk::ThemeBackground(window_);
  gtk::SetBackground(
      layout_, NewPlaceholderSurface(background, gtk_widget_get_scale_factor(window_), notice),
      kPlaceholderSize.width, kPlaceholderSize.height, background);
}

void GtkPreviewView::ShowPlaceholder() {
  placeholder_ = true;
  picture_ = kPlaceholderSize;
  if (layout_ == nullptr) return;
  const std::uint32_t background = gtk::ThemeBackground(window_);
  gtk::SetBackground(
      layout_, NewPlaceholderSurface(background, gtk_widget_get_scale_factor(window_), *notice_),
      kPlaceholderSize.width, kPlaceholderSize.height, background);
}

void GtkPreviewView::SetOuterSize(PixelSize outer) {
  gtk::SetClientSize(layout_, outer.width - 2 * kMenuWindowBorder,
                     outer.height - 2 * kMenuWindowBorder);
}

void GtkPreviewView::MoveTo(int left, int top) {
  gtk_window_move(GTK_WINDOW(window_), left, top);
}

void GtkPreviewView::Show() {
  if (!gtk_widget_get_visible(window_)) gtk_widget_show(window_);
}

void GtkPreviewView::Hide() {
  gtk_widget_hide(window_);
}

void GtkPreviewView::CreateButton(int index) {
  if (index < 1 || index >= kMaxButtons || Valid(index) || !Valid(0)) return;
  const GdkRectangle r = gtk::PlacedRect(buttons_[0]);
  GtkWidget* button = NewButton(index, captions_[0], struck_[0]);
  gtk::PlaceExactly(layout_, button, r.x, r.y, r.width, r.height);
}

void GtkPreviewView::SetButtonCaption(int index, const std::string& caption) {
  if (!Valid(index)) return;
  GtkWidget* button = buttons_[static_cast<std::size_t>(index)];
  captions_[static_cast<std::size_t>(index)] = caption;
  gtk_button_set_label(GTK_BUTTON(button), UnderscoreMnemonics(caption).c_str());
  gtk_button_set_use_underline(GTK_BUTTON(button), TRUE);
  ShowStruck(button, struck_[static_cast<std::size_t>(index)]);
}

void GtkPreviewView::SetButtonRect(int index, const PixelRect& on_screen) {
  if (!Valid(index)) return;
  gtk::PlaceExactly(layout_, buttons_[static_cast<std::size_t>(index)], on_screen.left,
                    on_screen.top, std::max(on_screen.width, 0), std::max(on_screen.height, 0));
}

void GtkPreviewView::SetButtonVisible(int index, bool visible) {
  if (!Valid(index)) return;
  gtk_widget_set_visible(buttons_[static_cast<std::size_t>(index)], visible);
}

void GtkPreviewView::SetButtonStruck(int index, bool struck) {
  if (!Valid(index) || struck_[static_cast<std::size_t>(index)] == struck) return;
  struck_[static_cast<std::size_t>(index)] = struck;
  ShowStruck(buttons_[static_cast<std::size_t>(index)], struck);
}

void GtkPreviewView::SetButtonStyle(const std::optional<ButtonStyle>& style) {
  style_ = style;
  RedrawButtons();
}

void GtkPreviewView::RedrawButtons() {
  for (GtkWidget* button : buttons_)
    if (button != nullptr) gtk_widget_queue_draw(button);
}

void GtkPreviewView::OnButtonStateChanged(GtkWidget* button, GtkStateFlags, gpointer self) {
  if (static_cast<GtkPreviewView*>(self)->style_) gtk_widget_queue_draw(button);
}

void GtkPreviewView::OnWindowLookChanged(GObject*, GParamSpec*, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  if (view->style_) view->RedrawButtons();
}

void GtkPreviewView::OnFocusMoved(GtkWindow*, GtkWidget*, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  if (view->style_) view->RedrawButtons();
}

gboolean GtkPreviewView::OnDraw(GtkWidget* button, cairo_t* cr, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  if (!view->style_) return FALSE;
  const auto index = static_cast<std::size_t>(IndexOf(button));
  const ButtonLook look = LookFor(*view->style_, gtk::ReadSystemLook(button), gtk::StateOf(button),
                                  gtk_widget_has_visible_focus(button), kBaseDpi);
  const GdkRectangle rect{0, 0, gtk_widget_get_allocated_width(button),
                          gtk_widget_get_allocated_height(button)};
  GtkWidget* top = gtk_widget_get_toplevel(button);
  const bool keys = GTK_IS_WINDOW(top) && gtk_window_get_mnemonics_visible(GTK_WINDOW(top));
  gtk::DrawStyledButton(cr, rect, look, view->captions_[index], keys, view->struck_[index]);
  return TRUE;
}

// ---- The buttons' events ----

void GtkPreviewView::PointerInButton(const GdkEvent* event, GtkWidget* button, int* x,
                                     int* y) const {
  // From the screen: the event's own coordinates are those of the button's
  // input window, which GTK moves at the next layout (and had placed when
  // the event was queued), while a drag has placed the button anew since.
  // The Designer's coordinates are those of the button as placed.
  double root_x = 0;
  double root_y = 0;
  gdk_event_get_root_coords(event, &root_x, &root_y);
  int origin_x = 0;
  int origin_y = 0;
  gdk_window_get_origin(gtk_widget_get_window(window_), &origin_x, &origin_y);
  GtkAllocation client;
  gtk_widget_get_allocation(layout_, &client);
  const GdkRectangle placed = gtk::PlacedRect(button);
  *x = static_cast<int>(std::floor(root_x)) - origin_x - client.x - placed.x;
  *y = static_cast<int>(std::floor(root_y)) - origin_y - client.y - placed.y;
}

gboolean GtkPreviewView::OnButtonEvent(GtkWidget* button, GdkEvent* event, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  Designer* designer = view->designer_;
  if (designer == nullptr) return FALSE;
  const int index = IndexOf(button);
  switch (event->type) {
    case GDK_BUTTON_PRESS:
      // Any mouse button presses a preview button (the toolkit's implicit
      // grab holds the mouse for it until the release); only the left one
      // clicks it.
      if (const auto b = MouseButtonOf(event->button.button)) {
        if (*b == MouseButton::kLeft) view->left_down_on_ = index;
        designer->OnPreviewButtonPressed(index, *b);
      }
      break;
    case GDK_MOTION_NOTIFY: {
      int x = 0;
      int y = 0;
      view->PointerInButton(event, button, &x, &y);
      designer->OnPreviewPointerMoved(index, x, y);
      break;
    }
    case GDK_BUTTON_RELEASE: {
      const auto b = MouseButtonOf(event->button.button);
      if (!b) break;
      // The left button released over the button it went down on clicks
      // it, as a Windows button is clicked, also after the button was
      // dragged under the pointer (GTK's own click gives up once the
      // pointer has moved on the button).
      if (*b == MouseButton::kLeft) {
        int x = 0;
        int y = 0;
        view->PointerInButton(event, button, &x, &y);
        const GdkRectangle placed = gtk::PlacedRect(button);
        const bool inside = x >= 0 && y >= 0 && x < placed.width && y < placed.height;
        view->pending_click_control_ = (event->button.state & GDK_CONTROL_MASK) != 0;
        if (view->left_down_on_ == index && inside) view->ClickAfterRelease(index);
        view->left_down_on_ = -1;
      }
      // Before the click, as the Designer expects.
      designer->OnPreviewButtonReleased(index, *b);
      break;
    }
    default:
      break;  // a double click's extra event is no press of its own
  }
  return FALSE;
}

void GtkPreviewView::ClickAfterRelease(int index) {
  pending_click_ = index;
  // At once after the release's own handling, before any other event.
  if (click_idle_ == 0)
    click_idle_ = g_idle_add_full(G_PRIORITY_HIGH, &GtkPreviewView::OnPendingClick, this, nullptr);
}

gboolean GtkPreviewView::OnPendingClick(gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  view->click_idle_ = 0;
  const int index = view->pending_click_;
  view->pending_click_ = -1;
  if (index >= 0 && view->designer_ != nullptr)
    view->designer_->OnPreviewButtonClicked(index, view->pending_click_control_);
  return G_SOURCE_REMOVE;
}

void GtkPreviewView::OnClicked(GtkButton* button, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  const int index = IndexOf(GTK_WIDGET(button));
  // The click of a mouse release that the view raises itself: GTK's comes
  // first, and stands for it.
  if (view->pending_click_ == index) view->pending_click_ = -1;
  GdkModifierType state = static_cast<GdkModifierType>(0);
  const bool control = gtk_get_current_event_state(&state) && (state & GDK_CONTROL_MASK) != 0;
  if (view->designer_ != nullptr) view->designer_->OnPreviewButtonClicked(index, control);
}

gboolean GtkPreviewView::OnMnemonic(GtkWidget* button, gboolean group_cycling, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  if (view->designer_ == nullptr) return FALSE;
  // The access key clicks the button by program: its own handling runs
  // between the two calls. GTK makes up no mouse events for it, and the
  // click itself follows once the button has shown itself pressed.
  view->designer_->OnProgramClickBegins();
  const gboolean handled = GTK_WIDGET_GET_CLASS(button)->mnemonic_activate(button, group_cycling);
  view->designer_->OnProgramClickEnds();
  return handled;
}

gboolean GtkPreviewView::OnGrabBroken(GtkWidget* button, GdkEvent*, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  view->left_down_on_ = -1;
  view->left_down_on_ = -1;
  if (view->designer_ != nullptr) view->designer_->OnPreviewButtonLostMouse(IndexOf(button));
  return FALSE;
}

void GtkPreviewView::OnGrabNotify(GtkWidget* button, gboolean was_grabbed, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  // A box that opened took the mouse from the button.
  if (was_grabbed) return;
  view->left_down_on_ = -1;
  if (view->designer_ != nullptr) view->designer_->OnPreviewButtonLostMouse(IndexOf(button));
}

gboolean GtkPreviewView::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  if (view->designer_ != nullptr &&
      view->designer_->OnPreviewCloseRequested() == AfterEvent::kEndProgram)
    gtk::EndProgramNow();
  return TRUE;  // the preview lasts as long as the program
}

int GtkPreviewView::FocusedButton() const {
  if (window_ == nullptr) return -1;
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window_));
  for (int i = 0; i < kMaxButtons; ++i)
    if (focus != nullptr && buttons_[static_cast<std::size_t>(i)] == focus) return i;
  return -1;
}

int GtkPreviewView::ButtonAt(int x, int y) const {
  if (window_ == nullptr) return -1;
  // The layout draws its children in the order they were put there.
  for (int i = kMaxButtons - 1; i >= 0; --i) {
    GtkWidget* b = buttons_[static_cast<std::size_t>(i)];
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

// ---- The test report ----

void GtkPreviewView::ReportLines(std::string* out) const {
  if (window_ == nullptr) return;
  *out += gtk::WindowLine("preview", window_)
              .Add("decorated", gtk_window_get_decorated(GTK_WINDOW(window_)) ? 1 : 0)
              .Add("button_style", style_ ? WriteButtonStyle(*style_) : "")
              .text() +
          "\n";
  int client_x = 0;
  int client_y = 0;
  gtk_widget_translate_coordinates(layout_, window_, 0, 0, &client_x, &client_y);
  gtk::ReportLine client("client");
  client.Add("x", client_x)
      .Add("y", client_y)
      .Add("width", gtk_widget_get_allocated_width(layout_))
      .Add("height", gtk_widget_get_allocated_height(layout_))
      .Add("picture_width", picture_.width)
      .Add("picture_height", picture_.height)
      .Add("placeholder", placeholder_ ? 1 : 0);
  *out += client.text() + "\n";
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    GtkWidget* b = buttons_[i];
    if (b == nullptr) continue;
    gtk::ReportLine line("button");
    line.Add("index", static_cast<long long>(i)).Add("visible", gtk_widget_get_visible(b) ? 1 : 0);
    GdkRectangle r = gtk::PlacedRect(b);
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
    const GdkRectangle root = gtk::RootRect(b);
    line.Add("root_x", root.x).Add("root_y", root.y);
    *out += line.text() + "\n";
  }
}

}  // namespace lumo

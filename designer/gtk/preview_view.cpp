#include "designer/gtk/preview_view.h"

#include <cmath>

#include "designer/designer.h"
#include "designer/gtk/mouse_buttons.h"
#include "designer/gtk/pictures.h"
#include "designer/placeholder.h"
#include "designer/preview_layout.h"
#include "desktop/gtk/exact_layout.h"
#include "desktop/gtk/gtk_desktop.h"
#include "menu/button_style.h"

namespace lumo {
namespace {

constexpr gtk::MenuWindowKind kPreviewKind = {
    "",
    // Shown without taking the keyboard from the panel.
    false,
    {kPreviewFirstClient, kBlankCaption, kFirstButtonSize},
};

}  // namespace

GtkPreviewView::GtkPreviewView(const unsigned char* icon, std::size_t icon_size)
    : GtkMenuWindow(kPreviewKind, icon, icon_size) {}

GtkPreviewView::~GtkPreviewView() {
  designer_ = nullptr;
  if (click_idle_ != 0) g_source_remove(click_idle_);
  DestroyWindowNow();
}

void GtkPreviewView::Create() {
  if (widget() != nullptr) return;
  CreateWindowAndFirstButton();
  g_signal_connect(widget(), "delete-event", G_CALLBACK(&GtkPreviewView::OnDelete), this);
}

void GtkPreviewView::OnButtonMade(GtkWidget* button, int) {
  gtk_widget_add_events(button,
                        GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
  for (const char* signal : {"button-press-event", "button-release-event", "motion-notify-event"})
    g_signal_connect(button, signal, G_CALLBACK(&GtkPreviewView::OnButtonEvent), this);
  g_signal_connect(button, "clicked", G_CALLBACK(&GtkPreviewView::OnClicked), this);
  g_signal_connect(button, "mnemonic-activate", G_CALLBACK(&GtkPreviewView::OnMnemonic), this);
  g_signal_connect(button, "grab-broken-event", G_CALLBACK(&GtkPreviewView::OnGrabBroken), this);
  g_signal_connect(button, "grab-notify", G_CALLBACK(&GtkPreviewView::OnGrabNotify), this);
}

cairo_surface_t* GtkPreviewView::NewPictureStandIn(std::uint32_t background, int scale,
                                                   PixelSize* size) {
  *size = kPlaceholderSize;
  return NewPlaceholderSurface(background, scale, *notice_);
}

void GtkPreviewView::SetPlaceholderNotice(const PlaceholderNotice& notice) {
  if (notice_ == &notice) return;
  notice_ = &notice;
  RenewPictureStandIn();
}

void GtkPreviewView::ShowPlaceholder() {
  ClearPicture();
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
  gdk_window_get_origin(gtk_widget_get_window(widget()), &origin_x, &origin_y);
  GtkAllocation client;
  gtk_widget_get_allocation(layout(), &client);
  const GdkRectangle placed = gtk::PlacedRect(button);
  *x = static_cast<int>(std::floor(root_x)) - origin_x - client.x - placed.x;
  *y = static_cast<int>(std::floor(root_y)) - origin_y - client.y - placed.y;
}

gboolean GtkPreviewView::OnButtonEvent(GtkWidget* button, GdkEvent* event, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  Designer* designer = view->designer_;
  if (designer == nullptr) return FALSE;
  const int index = view->IndexOf(button);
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

// At most one idle source exists at a time. A second release before it has run replaces the
// waiting index and uses the same source.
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
  const int index = view->IndexOf(GTK_WIDGET(button));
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
  // Calls the class's handler directly, to have it between the two notices. Returning its TRUE
  // ends the signal, so GTK does not run the same handler a second time.
  const gboolean handled = GTK_WIDGET_GET_CLASS(button)->mnemonic_activate(button, group_cycling);
  view->designer_->OnProgramClickEnds();
  return handled;
}

gboolean GtkPreviewView::OnGrabBroken(GtkWidget* button, GdkEvent*, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  view->left_down_on_ = -1;
  if (view->designer_ != nullptr) view->designer_->OnPreviewButtonLostMouse(view->IndexOf(button));
  return FALSE;
}

void GtkPreviewView::OnGrabNotify(GtkWidget* button, gboolean was_grabbed, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  // A box that opened took the mouse from the button.
  if (was_grabbed) return;
  view->left_down_on_ = -1;
  if (view->designer_ != nullptr) view->designer_->OnPreviewButtonLostMouse(view->IndexOf(button));
}

// GTK would destroy the window if this returned FALSE, and window_ would then point to a dead
// widget. The Designer alone decides whether the request ends the program.
gboolean GtkPreviewView::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* view = static_cast<GtkPreviewView*>(self);
  if (view->designer_ != nullptr &&
      view->designer_->OnPreviewCloseRequested() == AfterEvent::kEndProgram)
    gtk::EndProgramNow();
  return TRUE;  // the preview lasts as long as the program
}

// ---- The test report ----

void GtkPreviewView::ReportLines(std::string* out) const {
  if (widget() == nullptr) return;
  GtkMenuWindow::ReportLines(
      "preview",
      [this](gtk::ReportLine& line) {
        line.Add("decorated", gtk_window_get_decorated(GTK_WINDOW(widget())) ? 1 : 0);
        line.Add("button_style", button_style() ? WriteButtonStyle(*button_style()) : "");
      },
      out);
}

}  // namespace lumo

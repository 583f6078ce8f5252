/*
 * Turns the GTK signals of the menu window into calls of the Player, and carries out the window
 * changes the Player asks for. Create must run before the widget is used; the signal handlers pass
 * nothing on until Attach has set the player. Posted clicks and continuations hand their result to
 * Carry, the one place here that ends the program.
 */
#include "player/gtk/player_window.h"

#include "desktop/gtk/exact_layout.h"
#include "desktop/gtk/gtk_desktop.h"
#include "player/player.h"

namespace lumo {

namespace {

constexpr gtk::MenuWindowKind kPlayerKind = {
    "LUMOplay",  // only names the window in the task list
    true,
    {{0, 0}, "", {100, 25}},
};

struct PostedClick {
  GtkPlayerWindow* window;
  Player** player;
  int index;
};

}  // namespace

GtkPlayerWindow::GtkPlayerWindow(void (*end_program)())
    : GtkMenuWindow(kPlayerKind, nullptr, 0), end_program_(end_program) {}

GtkPlayerWindow::~GtkPlayerWindow() {
  player_ = nullptr;  // nothing reaches the player from the destructor
  DestroyWindowNow();
}

void GtkPlayerWindow::Create(const unsigned char* icon, std::size_t icon_size) {
  SetIcon(icon, icon_size);
  CreateWindowAndFirstButton();
  // Taken after the creation, since the signals need an existing window. Each handler gets `this`
  // back as its last argument.
  GtkWidget* window = widget();
  g_signal_connect(window, "key-press-event", G_CALLBACK(&GtkPlayerWindow::OnKeyPress), this);
  g_signal_connect(window, "window-state-event", G_CALLBACK(&GtkPlayerWindow::OnWindowState), this);
  g_signal_connect(window, "focus-in-event", G_CALLBACK(&GtkPlayerWindow::OnFocusIn), this);
  g_signal_connect(window, "focus-out-event", G_CALLBACK(&GtkPlayerWindow::OnFocusOut), this);
  g_signal_connect(window, "delete-event", G_CALLBACK(&GtkPlayerWindow::OnDelete), this);
}

void GtkPlayerWindow::OnButtonMade(GtkWidget* button, int) {
  // The index is not stored with the signal: OnClicked looks it up from the widget at each click.
  g_signal_connect(button, "clicked", G_CALLBACK(&GtkPlayerWindow::OnClicked), this);
}

void GtkPlayerWindow::Carry(AfterEvent after) {
  if (after != AfterEvent::kEndProgram) return;
  // A given end_program replaces the real end, so the return keeps EndProgramNow from running as
  // well.
  if (end_program_ != nullptr) {
    end_program_();
    return;
  }
  gtk::EndProgramNow();
}

void GtkPlayerWindow::SetTopmost(bool topmost) {
  topmost_ = topmost;
  gtk::MarkAlwaysOnTop(GTK_WINDOW(widget()), topmost);
  gtk_window_set_keep_above(GTK_WINDOW(widget()), topmost);
  // Create leaves the window hidden, so the first call shows it, even with `topmost` false.
  gtk_widget_show(widget());
}

void GtkPlayerWindow::PostClick(int index) {
  // After the button's own handling: a chained load may destroy it.
  g_idle_add(&GtkPlayerWindow::RunPostedClick, new PostedClick{this, &player_, index});
}

gboolean GtkPlayerWindow::RunPostedClick(gpointer data) {
  // Copied and freed first, so nothing is left to release after RunClick, whatever the click does.
  const PostedClick posted = *static_cast<PostedClick*>(data);
  delete static_cast<PostedClick*>(data);
  if (*posted.player != nullptr) posted.window->Carry((*posted.player)->RunClick(posted.index));
  // Runs once only: a second call would read the freed click.
  return G_SOURCE_REMOVE;
}

void GtkPlayerWindow::Post(std::function<AfterEvent()> continuation) {
  // The function handed to the base class returns nothing, so the continuation's answer is acted
  // on here.
  GtkMenuWindow::Post([this, continuation = std::move(continuation)] { Carry(continuation()); });
}

void GtkPlayerWindow::RestoreNormal() {
  // Both states are undone, since a minimised window can be maximised too.
  gtk_window_deiconify(GTK_WINDOW(widget()));
  gtk_window_unmaximize(GTK_WINDOW(widget()));
}

void GtkPlayerWindow::OnWindowGone() {
  // The window may go before main reaches gtk_main; the level is then 0 and there is no loop to
  // quit.
  if (gtk_main_level() > 0) gtk_main_quit();
}

void GtkPlayerWindow::OnClicked(GtkButton* button, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (w->player_ != nullptr) w->player_->OnButtonClicked(w->IndexOf(GTK_WIDGET(button)));
}

gboolean GtkPlayerWindow::OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (w->player_ == nullptr) return FALSE;
  switch (event->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      // Enter clicks the focused button, as in a dialog.
      w->player_->OnEnterPressed();
      // TRUE stops the key here, so the focused button does not act on Enter a second time.
      return TRUE;
    default:
      return FALSE;
  }
}

gboolean GtkPlayerWindow::OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  const int abnormal = GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_MAXIMIZED;
  // Both tests are needed. A focus change of a maximised window alters neither bit, and a return
  // to normal leaves neither set, so the event that RestoreNormal causes does not call the player
  // again.
  if (w->player_ != nullptr && (event->changed_mask & abnormal) &&
      (event->new_window_state & abnormal))
    w->player_->OnMinimisedOrMaximised();
  return FALSE;
}

gboolean GtkPlayerWindow::OnFocusIn(GtkWidget*, GdkEvent*, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (w->player_ != nullptr) w->player_->OnWindowFocused();
  return FALSE;
}

gboolean GtkPlayerWindow::OnFocusOut(GtkWidget*, GdkEvent*, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (w->player_ != nullptr) w->player_->OnDeactivated();
  return FALSE;
}

gboolean GtkPlayerWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (w->player_ != nullptr) w->player_->OnCloseRequest();
  return TRUE;  // the player closes the window itself
}

void GtkPlayerWindow::ReportLines(std::string* out) const {
  // Once the window is gone, the GTK getters below have nothing to ask, so one fixed line stands
  // for it.
  if (widget() == nullptr) {
    *out += "window\tvisible=0\tgone=1\n";
    return;
  }
  GtkWindow* window = GTK_WINDOW(widget());
  auto* self = const_cast<GtkPlayerWindow*>(this);
  GtkMenuWindow::ReportLines(
      "window",
      [&](gtk::ReportLine& line) {
        line.Add("title", gtk_window_get_title(window))
            .Add("decorated", gtk_window_get_decorated(window) ? 1 : 0)
            .Add("keep_above", topmost_ ? 1 : 0)
            .Add("focus", self->FocusedButton())
            .Add("has_focus", gtk_window_has_toplevel_focus(window) ? 1 : 0)
            .Add("styled", styled() ? 1 : 0);
      },
      out);
}

}  // namespace lumo

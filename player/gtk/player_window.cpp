#include "player/gtk/player_window.h"

#include <algorithm>

#include "desktop/gtk/exact_layout.h"
#include "desktop/gtk/gtk_desktop.h"
#include "desktop/gtk/picture.h"
#include "desktop/gtk/program_icon.h"
#include "desktop/gtk/styled_button.h"
#include "desktop/gtk/test_report.h"
#include "desktop/mnemonic_text.h"
#include "player/player.h"

namespace lumo {

namespace {

constexpr const char* kIndexKey = "lumo-button-index";

struct PostedClick {
  GtkPlayerWindow* window;
  Player** player;
  int index;
};

int IndexOf(GtkWidget* button) {
  return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), kIndexKey));
}

}  // namespace

GtkPlayerWindow::~GtkPlayerWindow() {
  player_ = nullptr;  // nothing reaches the player from the destructor
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

void GtkPlayerWindow::Create(const unsigned char* icon, std::size_t icon_size) {
  // The title only names the window in the task list.
  window_ = gtk::NewMenuWindow("LUMOplay", icon, icon_size);

  layout_ = gtk::NewExactLayout();
  gtk::SetBackground(layout_, nullptr, 0, 0, gtk::ThemeBackground(window_));
  gtk_container_add(GTK_CONTAINER(window_), layout_);
  gtk_widget_show(layout_);
  buttons_[0] = NewButton(0);
  gtk::PlaceExactly(layout_, buttons_[0], 0, 0, 100, 25);
  gtk_widget_show(buttons_[0]);

  g_signal_connect(window_, "key-press-event", G_CALLBACK(&GtkPlayerWindow::OnKeyPress), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(&GtkPlayerWindow::OnWindowState),
                   this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(&GtkPlayerWindow::OnFocusIn), this);
  g_signal_connect(window_, "focus-out-event", G_CALLBACK(&GtkPlayerWindow::OnFocusOut), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(&GtkPlayerWindow::OnDelete), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(&GtkPlayerWindow::OnDestroy), this);
  g_signal_connect(window_, "notify::mnemonics-visible",
                   G_CALLBACK(&GtkPlayerWindow::OnWindowLookChanged), this);
  g_signal_connect_after(window_, "set-focus", G_CALLBACK(&GtkPlayerWindow::OnFocusMoved), this);
}

GtkWidget* GtkPlayerWindow::NewButton(int index) {
  GtkWidget* button = gtk_button_new_with_mnemonic("");
  gtk::StyleExactButton(button);
  gtk_widget_set_can_focus(button, TRUE);
  g_object_set_data(G_OBJECT(button), kIndexKey, GINT_TO_POINTER(index));
  g_signal_connect(button, "clicked", G_CALLBACK(&GtkPlayerWindow::OnClicked), this);
  // Ahead of the theme's drawing, which runs on whenever the menu has no
  // style.
  g_signal_connect(button, "draw", G_CALLBACK(&GtkPlayerWindow::OnDrawButton), this);
  g_signal_connect(button, "state-flags-changed",
                   G_CALLBACK(&GtkPlayerWindow::OnButtonStateChanged), this);
  return button;
}

void GtkPlayerWindow::SetButtonStyle(const std::optional<ButtonStyle>& style) {
  if (!style && !style_) return;
  style_ = style;
  if (style_) system_look_ = gtk::ReadSystemLook(window_);
  RedrawButtons();
}

void GtkPlayerWindow::RedrawButtons() {
  for (GtkWidget* b : buttons_)
    if (b != nullptr) gtk_widget_queue_draw(b);
}

gboolean GtkPlayerWindow::OnDrawButton(GtkWidget* button, cairo_t* cr, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (!w->style_) return FALSE;
  const ButtonState state = gtk::StateOf(button);
  // GTK lays the menu out in its own pixels and scales the window itself.
  // The ring shows the button that the keys act on, as the player counts
  // the focus, also while another window is active.
  const bool focused = gtk_window_get_focus(GTK_WINDOW(w->window_)) == button;
  const ButtonLook look = LookFor(*w->style_, w->system_look_, state, focused, kBaseDpi);
  const GdkRectangle box = {0, 0, gtk_widget_get_allocated_width(button),
                            gtk_widget_get_allocated_height(button)};
  const int index = IndexOf(button);
  const std::string& caption =
      index >= 0 && index < static_cast<int>(w->captions_.size()) ? w->captions_[index] : "";
  gtk::DrawStyledButton(cr, box, look, caption,
                        gtk_window_get_mnemonics_visible(GTK_WINDOW(w->window_)));
  return TRUE;  // the theme draws nothing more
}

void GtkPlayerWindow::OnButtonStateChanged(GtkWidget* button, GtkStateFlags, gpointer self) {
  // Hover, pressed and focus are drawn from the flags.
  if (static_cast<GtkPlayerWindow*>(self)->style_) gtk_widget_queue_draw(button);
}

void GtkPlayerWindow::OnWindowLookChanged(GObject*, GParamSpec*, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (w->style_) w->RedrawButtons();
}

void GtkPlayerWindow::OnFocusMoved(GtkWindow*, GtkWidget*, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (w->style_) w->RedrawButtons();
}

GtkWidget* GtkPlayerWindow::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[index];
}

void GtkPlayerWindow::Carry(AfterEvent after) {
  if (after != AfterEvent::kEndProgram) return;
  if (end_program_ != nullptr) {
    end_program_();
    return;
  }
  gtk::EndProgramNow();
}

bool GtkPlayerWindow::LoadBackground(const std::string& path, PixelSize* size) {
  gtk::Picture loaded;
  if (!gtk::LoadPicture(path, gtk_widget_get_scale_factor(window_), gtk::ThemeBackground(window_),
                        &loaded))
    return false;
  gtk::SetBackground(layout_, loaded.surface, loaded.width, loaded.height,
                     gtk::ThemeBackground(window_));
  picture_ = {loaded.width, loaded.height};
  has_picture_ = true;
  *size = picture_;
  return true;
}

void GtkPlayerWindow::SetOuterSize(PixelSize outer) {
  gtk::SetClientSize(layout_, outer.width - 2 * kMenuWindowBorder,
                     outer.height - 2 * kMenuWindowBorder);
}

void GtkPlayerWindow::MoveTo(int left, int top) {
  gtk_window_move(GTK_WINDOW(window_), left, top);
}

void GtkPlayerWindow::SetTopmost(bool topmost) {
  topmost_ = topmost;
  gtk::MarkAlwaysOnTop(GTK_WINDOW(window_), topmost);
  gtk_window_set_keep_above(GTK_WINDOW(window_), topmost);
  gtk_widget_show(window_);
}

void GtkPlayerWindow::CreateButton(int index) {
  if (index < 1 || index >= static_cast<int>(buttons_.size()) || buttons_[index] != nullptr) return;
  GtkWidget* button = NewButton(index);
  const GdkRectangle r = gtk::PlacedRect(buttons_[0]);
  buttons_[index] = button;
  SetButtonCaption(index, captions_[0]);
  gtk::PlaceExactly(layout_, button, r.x, r.y, r.width, r.height);
}

void GtkPlayerWindow::DestroyButton(int index) {
  if (index < 1) return;
  if (GtkWidget* b = Button(index)) {
    gtk_widget_destroy(b);
    buttons_[index] = nullptr;
    captions_[index].clear();
  }
}

void GtkPlayerWindow::SetButtonCaption(int index, const std::string& caption) {
  GtkWidget* b = Button(index);
  if (b == nullptr) return;
  captions_[index] = caption;
  gtk_button_set_label(GTK_BUTTON(b), UnderscoreMnemonics(caption).c_str());
  gtk_button_set_use_underline(GTK_BUTTON(b), TRUE);
}

void GtkPlayerWindow::SetButtonRect(int index, int left, int top, int width, int height) {
  // A negative size from a damaged file is an empty button, not a fault.
  if (GtkWidget* b = Button(index))
    gtk::PlaceExactly(layout_, b, left, top, std::max(width, 0), std::max(height, 0));
}

void GtkPlayerWindow::ShowButton(int index) {
  if (GtkWidget* b = Button(index)) gtk_widget_show(b);
}

void GtkPlayerWindow::FocusButton(int index) {
  if (GtkWidget* b = Button(index)) gtk_widget_grab_focus(b);
}

int GtkPlayerWindow::FocusedButton() {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window_));
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (focus != nullptr && buttons_[i] == focus) return static_cast<int>(i);
  return -1;
}

void GtkPlayerWindow::PostClick(int index) {
  // After the button's own handling: a chained load may destroy it.
  g_idle_add(&GtkPlayerWindow::RunPostedClick, new PostedClick{this, &player_, index});
}

gboolean GtkPlayerWindow::RunPostedClick(gpointer data) {
  const PostedClick posted = *static_cast<PostedClick*>(data);
  delete static_cast<PostedClick*>(data);
  if (*posted.player != nullptr) posted.window->Carry((*posted.player)->RunClick(posted.index));
  return G_SOURCE_REMOVE;
}

void GtkPlayerWindow::Destroy() {
  if (window_ != nullptr) gtk_widget_destroy(window_);
}

void GtkPlayerWindow::Hide() {
  gtk_widget_hide(window_);
}

void GtkPlayerWindow::RestoreNormal() {
  gtk_window_deiconify(GTK_WINDOW(window_));
  gtk_window_unmaximize(GTK_WINDOW(window_));
}

void GtkPlayerWindow::OnClicked(GtkButton* button, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  if (w->player_ != nullptr) w->player_->OnButtonClicked(IndexOf(GTK_WIDGET(button)));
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
      return TRUE;
    default:
      return FALSE;
  }
}

gboolean GtkPlayerWindow::OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  const int abnormal = GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_MAXIMIZED;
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

void GtkPlayerWindow::OnDestroy(GtkWidget*, gpointer self) {
  auto* w = static_cast<GtkPlayerWindow*>(self);
  w->window_ = nullptr;
  w->layout_ = nullptr;
  w->buttons_.fill(nullptr);
  if (gtk_main_level() > 0) gtk_main_quit();
}

void GtkPlayerWindow::ReportLines(std::string* out) const {
  if (window_ == nullptr) {
    *out += "window\tvisible=0\tgone=1\n";
    return;
  }
  gtk::ReportLine window = gtk::WindowLine("window", window_);
  window.Add("title", gtk_window_get_title(GTK_WINDOW(window_)))
      .Add("decorated", gtk_window_get_decorated(GTK_WINDOW(window_)) ? 1 : 0)
      .Add("keep_above", topmost_ ? 1 : 0)
      .Add("focus", const_cast<GtkPlayerWindow*>(this)->FocusedButton())
      .Add("has_focus", gtk_window_has_toplevel_focus(GTK_WINDOW(window_)) ? 1 : 0)
      .Add("styled", style_ ? 1 : 0);
  *out += window.text() + "\n";
  int client_x = 0;
  int client_y = 0;
  gtk_widget_translate_coordinates(layout_, window_, 0, 0, &client_x, &client_y);
  gtk::ReportLine client("client");
  client.Add("x", client_x)
      .Add("y", client_y)
      .Add("width", gtk_widget_get_allocated_width(layout_))
      .Add("height", gtk_widget_get_allocated_height(layout_))
      .Add("picture_width", has_picture_ ? picture_.width : 0)
      .Add("picture_height", has_picture_ ? picture_.height : 0);
  *out += client.text() + "\n";
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    GtkWidget* b = buttons_[i];
    if (b == nullptr) continue;
    gtk::ReportLine line("button");
    line.Add("index", static_cast<long long>(i)).Add("visible", gtk_widget_get_visible(b) ? 1 : 0);
    const GdkRectangle placed = gtk::PlacedRect(b);
    int x = placed.x;
    int y = placed.y;
    int width = placed.width;
    int height = placed.height;
    if (gtk_widget_get_mapped(b)) {
      // What GTK actually gave the button, in the client area.
      gtk_widget_translate_coordinates(b, layout_, 0, 0, &x, &y);
      width = gtk_widget_get_allocated_width(b);
      height = gtk_widget_get_allocated_height(b);
    }
    line.Add("x", x).Add("y", y).Add("width", width).Add("height", height);
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(b));
    const guint key =
        GTK_IS_LABEL(label) ? gtk_label_get_mnemonic_keyval(GTK_LABEL(label)) : GDK_KEY_VoidSymbol;
    const gunichar key_char = key == GDK_KEY_VoidSymbol ? 0 : gdk_keyval_to_unicode(key);
    char key_text[8] = "";
    if (key_char != 0) key_text[g_unichar_to_utf8(key_char, key_text)] = '\0';
    line.Add("caption", captions_[i])
        .Add("shown", GTK_IS_LABEL(label) ? gtk_label_get_text(GTK_LABEL(label)) : "")
        .Add("mnemonic", key_text);
    const GdkRectangle root = gtk::RootRect(b);
    line.Add("root_x", root.x).Add("root_y", root.y);
    *out += line.text() + "\n";
  }
}

}  // namespace lumo

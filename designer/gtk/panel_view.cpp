/*
 * Runs the designer's panel as a GTK 3 window. Signal handlers turn what the user does into calls
 * on the Designer, and the Designer answers through the setters, so the widgets show its state and
 * do not decide it. Create must come first; until a Designer is connected the handlers mostly do
 * nothing. The toolkit raises the same click for a toggle set by the program as for one set by the
 * user, so the setters of toggles count showing_ up and OnClicked ignores clicks meanwhile. Held
 * slider arrows, nudge steps and the pause each run on their own timer.
 */
#include "designer/gtk/panel_view.h"

#include <gdk/gdkkeysyms.h>

#include <cmath>
#include <optional>
#include <string>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/gtk/button_style_dialog.h"
#include "designer/gtk/frames.h"
#include "designer/gtk/language_dialog.h"
#include "designer/gtk/list_dialog.h"
#include "designer/gtk/mouse_buttons.h"
#include "designer/gtk/pictures.h"
#include "designer/gtk/window_frame.h"
#include "designer/screen_scale.h"
#include "desktop/gtk/exact_layout.h"
#include "desktop/gtk/gtk_desktop.h"
#include "desktop/gtk/gtk_dialogs.h"
#include "desktop/gtk/program_icon.h"
#include "desktop/gtk/styled_button.h"
#include "desktop/gtk/test_report.h"

namespace lumo {
namespace {

// A held slider arrow steps again after the first delay, then at the
// repeat rate (as Windows' scroll bars do).
constexpr guint kFirstRepeatMs = 200;
// An arrow held for half a second steps at about 0, 200, 250, 300, 350, 400, 450 and 500 ms: eight
// steps.
constexpr guint kRepeatMs = 50;
// The width of a slider's arrows at 96 dpi, as the panel's style draws them.
constexpr int kArrowWidth = 15;

// The panel's look at `dpi`: its controls in a font of the layout's own size
// (11 pixels at 96 dpi, in Arial's metrics where the desktop has them: the
// layout was made for a font of that width) and without the theme's minimum
// sizes and padding, so that each fits the rectangle the layout gives it;
// sliders with their arrows.
std::string PanelCss(int dpi) {
  // Lengths are written into the sheet as finished pixels, so a new dpi needs a new sheet, which
  // LayOut loads. The arrow width comes from kArrowWidth, the same constant OnSliderButton uses to
  // tell an arrow from the track; the two must stay together.
  auto px = [dpi](int pixels) { return std::to_string(ScaleForDpi(pixels, dpi)) + "px"; };
  return "window.lumo-panel, window.lumo-panel * { font-family: Arial, sans-serif; font-size: " +
         px(11) +
         "; }"
         "window.lumo-panel entry { min-height: 0; padding: 0 " +
         px(2) +
         "; }"
         "window.lumo-panel checkbutton, window.lumo-panel radiobutton { min-height: 0; padding: "
         "0; }"
         "window.lumo-panel check, window.lumo-panel radio { min-width: " +
         px(11) + "; min-height: " + px(11) + "; margin: 0 " + px(4) + " 0 " + px(1) +
         "; padding: 0; }"
         "window.lumo-panel radiobutton.lumo-dark radio { margin: " +
         px(2) +
         "; }"
         "window.lumo-panel button { min-height: 0; min-width: 0; padding: 0 " +
         px(2) +
         "; }"
         "scrollbar.lumo-slider { -GtkScrollbar-has-backward-stepper: true;"
         " -GtkScrollbar-has-forward-stepper: true; padding: 0; margin: 0; min-height: 0; }"
         "scrollbar.lumo-slider trough { min-height: 0; margin: 0; }"
         "scrollbar.lumo-slider slider { min-width: " +
         px(16) + "; min-height: " + px(9) +
         "; margin: 0; }"
         "scrollbar.lumo-slider button { min-width: " +
         px(kArrowWidth) +
         "; min-height: 0; padding: 0; margin: 0;"
         " border-width: 0; }"
         ".lumo-dark { background-color: #000000; }"
         "window.lumo-panel label.lumo-link { color: #0000ff;"
         " font-family: \"MS Sans Serif\", Arial, sans-serif; }";
}

// Backward, left and up are one direction, forward, right and down the other. A jump has no action
// here, as OnSliderChangeValue deals with it before asking.
std::optional<ScrollAction> ActionOf(GtkScrollType scroll) {
  switch (scroll) {
    case GTK_SCROLL_STEP_BACKWARD:
    case GTK_SCROLL_STEP_LEFT:
    case GTK_SCROLL_STEP_UP:
      return ScrollAction::kLineLeft;
    case GTK_SCROLL_STEP_FORWARD:
    case GTK_SCROLL_STEP_RIGHT:
    case GTK_SCROLL_STEP_DOWN:
      return ScrollAction::kLineRight;
    case GTK_SCROLL_PAGE_BACKWARD:
    case GTK_SCROLL_PAGE_LEFT:
    case GTK_SCROLL_PAGE_UP:
      return ScrollAction::kPageLeft;
    case GTK_SCROLL_PAGE_FORWARD:
    case GTK_SCROLL_PAGE_RIGHT:
    case GTK_SCROLL_PAGE_DOWN:
      return ScrollAction::kPageRight;
    case GTK_SCROLL_START:
      return ScrollAction::kToMin;
    case GTK_SCROLL_END:
      return ScrollAction::kToMax;
    default:
      return std::nullopt;
  }
}

// Minimised is tested first: a maximised window that is then minimised carries both flags and
// counts as minimised.
WindowSizeState SizeState(GdkWindowState state) {
  return (state & GDK_WINDOW_STATE_ICONIFIED)   ? WindowSizeState::kMinimised
         : (state & GDK_WINDOW_STATE_MAXIMIZED) ? WindowSizeState::kMaximised
                                                : WindowSizeState::kNormal;
}

constexpr const char* kControlKey = "lumo-control";
constexpr const char* kIndexKey = "lumo-index";

}  // namespace

// The role is stored one higher than its value, because data that was never set reads as zero:
// role 0 is kept as 1 and stays apart from "no mark". The index is stored as it is; IndexOf looks
// for the role mark before it trusts it.
void MarkControl(GtkWidget* control, const LayoutRow& row) {
  g_object_set_data(G_OBJECT(control), kControlKey,
                    GINT_TO_POINTER(static_cast<int>(row.control) + 1));
  g_object_set_data(G_OBJECT(control), kIndexKey, GINT_TO_POINTER(row.index));
}

// Climbs from the widget to the nearest marked one, so that an inner widget, such as the text view
// inside the read-only text, answers with the role of the control around it.
std::optional<PanelControl> RoleOf(GtkWidget* widget) {
  for (GtkWidget* w = widget; w != nullptr; w = gtk_widget_get_parent(w)) {
    const int role = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(w), kControlKey));
    if (role > 0) return static_cast<PanelControl>(role - 1);
  }
  return std::nullopt;
}

// Gives -1 when neither the widget nor a parent is marked. An index of 0 reads like missing data,
// so the role mark decides which widget counts.
int IndexOf(GtkWidget* widget) {
  for (GtkWidget* w = widget; w != nullptr; w = gtk_widget_get_parent(w))
    if (g_object_get_data(G_OBJECT(w), kControlKey) != nullptr)
      return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(w), kIndexKey));
  return -1;
}

GtkPanelView::~GtkPanelView() {
  // Cleared first: destroying the widgets can still raise signals, and the handlers then find no
  // Designer to call.
  designer_ = nullptr;
  if (timer_ != 0) g_source_remove(timer_);
  StopStepping();
  if (window_ != nullptr) gtk_widget_destroy(window_);
  // These two buttons were never put into the window, so destroying it does not release them; the
  // references were taken in NewOption.
  for (GtkWidget* none : {position_options_.none, orientation_options_.none})
    if (none != nullptr) g_object_unref(none);
  if (nudge_pad_ != nullptr) cairo_surface_destroy(nudge_pad_);
  if (css_ != nullptr) {
    // The sheet was added for the whole screen, not for this window, so it has to be taken off
    // there before the panel's own reference goes.
    gtk_style_context_remove_provider_for_screen(gdk_screen_get_default(),
                                                 GTK_STYLE_PROVIDER(css_));
    g_object_unref(css_);
  }
}

// The order matters: the style sheet is loaded before the controls are made, the layout exists
// before CreateControls fills it, and the window is realized before its decorations are set. The
// window is not shown here; SetTopmost does that.
void GtkPanelView::Create(const unsigned char* icon, std::size_t icon_size) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, kPanelTitle);
  // A fixed border: the client area is the layout's, nothing else decides it.
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_gravity(window, GDK_GRAVITY_NORTH_WEST);
  css_ = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css_, PanelCss(dpi_).c_str(), -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css_),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  gtk_style_context_add_class(gtk_widget_get_style_context(window_), "lumo-panel");
  if (icon != nullptr) gtk::SetProgramIcon(window, icon, icon_size);
  // A click on a slider's track moves it by its large step, as the
  // Designer's sliders do; the toolkit's own choice would jump there.
  g_object_set(gtk_settings_get_default(), "gtk-primary-button-warps-slider", FALSE, nullptr);

  layout_ = gtk::NewExactLayout();
  gtk::SetClientSize(layout_, kPanelClientSize.width, kPanelClientSize.height);
  gtk::SetBackground(layout_, nullptr, 0, 0, gtk::ThemeBackground(window_));
  gtk_container_add(GTK_CONTAINER(window_), layout_);
  gtk_widget_show(layout_);
  nudge_pad_ = NewNudgePadSurface(dpi_);
  CreateControls();

  g_signal_connect(window_, "window-state-event", G_CALLBACK(&GtkPanelView::OnWindowState), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(&GtkPanelView::OnDelete), this);
  // A title bar with the close box and the minimise button, no maximise.
  gtk_widget_realize(window_);
  // Realizing has made the GdkWindow although nothing is on the screen yet; the two hints below
  // are set on that window, and without it there would be none to set them on.
  GdkWindow* gdk = gtk_widget_get_window(window_);
  gdk_window_set_decorations(
      gdk, static_cast<GdkWMDecoration>(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU |
                                        GDK_DECOR_MINIMIZE));
  gdk_window_set_functions(
      gdk, static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_MINIMIZE | GDK_FUNC_CLOSE));
}

// ---- What the Designer tells the panel ----

void GtkPanelView::SetTopmost(bool topmost) {
  // Remembered for the test report. The call also shows the panel if it is hidden, with
  // focus-on-map switched off for that moment.
  topmost_ = topmost;
  gtk::MarkAlwaysOnTop(GTK_WINDOW(window_), topmost);
  gtk_window_set_keep_above(GTK_WINDOW(window_), topmost);
  // Shown without taking the keyboard.
  gtk_window_set_focus_on_map(GTK_WINDOW(window_), FALSE);
  gtk_widget_show(window_);
  gtk_window_set_focus_on_map(GTK_WINDOW(window_), TRUE);
}

PixelSize GtkPanelView::OuterSize() {
  return OuterSizeAt(dpi_);
}

// Only the client area is scaled. With borders of 1 pixel and a title bar of 25, the result is the
// scaled client area plus 2 in width and 26 in height, at whatever dpi is asked for.
PixelSize GtkPanelView::OuterSizeAt(int dpi) {
  // The window manager's frame keeps its own size.
  const FrameExtents frame = WindowFrameExtents(window_);
  const PixelSize client = ScaleForDpi(kPanelClientSize, dpi);
  return {client.width + frame.left + frame.right, client.height + frame.top + frame.bottom};
}

// Takes the monitor the window is on, or the primary one before the window is realized, or the
// first if neither is found. With no monitor the rectangle is empty, all zeros.
PixelRect GtkPanelView::WorkArea() {
  GdkDisplay* display = gtk_widget_get_display(window_);
  GdkWindow* gdk = gtk_widget_get_window(window_);
  GdkMonitor* monitor = gdk != nullptr ? gdk_display_get_monitor_at_window(display, gdk)
                                       : gdk_display_get_primary_monitor(display);
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle work{0, 0, 0, 0};
  if (monitor != nullptr) gdk_monitor_get_workarea(monitor, &work);
  return {work.x, work.y, work.width, work.height};
}

// Lays the whole panel out anew. dpi_ is set first because the sheet, the pad and the places are
// computed from it; zero or less falls back to the base dpi. Places come from the layout table
// each time, not from the present ones, so rounding does not add up over several changes. For the
// information frame too, the table's place replaces one given by MoveInformation.
void GtkPanelView::LayOut(int dpi) {
  dpi_ = dpi > 0 ? dpi : kBaseDpi;
  gtk_css_provider_load_from_data(css_, PanelCss(dpi_).c_str(), -1, nullptr);
  // The pad's pixels are made for one dpi, so the old surface is released and a new one made; the
  // keys are redrawn in the loop below.
  if (nudge_pad_ != nullptr) cairo_surface_destroy(nudge_pad_);
  nudge_pad_ = NewNudgePadSurface(dpi_);
  const PixelSize client = ScaleForDpi(kPanelClientSize, dpi_);
  gtk::SetClientSize(layout_, client.width, client.height);
  for (const Control& c : controls_) {
    const PixelRect r = PlaceAt(c.row, dpi_);
    gtk::PlaceExactly(gtk_widget_get_parent(c.widget), c.widget, r.left, r.top, r.width, r.height);
    // The widgets inside a frame that draw its border and caption need the new size too.
    if (c.row.kind == ControlKind::kFrame) ResizeFrame(c.widget, r.width, r.height);
    if (c.row.kind == ControlKind::kNudgeKey) gtk_widget_queue_draw(c.widget);
  }
}

void GtkPanelView::MoveTo(int left, int top) {
  // The north-west gravity puts the frame's outer corner there.
  gtk_window_move(GTK_WINDOW(window_), left, top);
}

void GtkPanelView::RestoreNormal() {
  gtk_window_unmaximize(GTK_WINDOW(window_));
}

// Setting the value this way does not raise change-value, so the Designer does not hear of its own
// change.
void GtkPanelView::SetSliderValue(Slider slider, int value) {
  ++showing_;
  gtk_range_set_value(GTK_RANGE(sliders_[SliderIndex(slider)]), value);
  --showing_;
}

void GtkPanelView::SetValueLabel(Slider slider, const std::string& text) {
  gtk_label_set_text(GTK_LABEL(value_labels_[SliderIndex(slider)]), text.c_str());
}

void GtkPanelView::SetNameBoxText(NameBox box, const std::string& text) {
  // The box reports this as an edit; the Designer knows its own text.
  gtk_entry_set_text(GTK_ENTRY(name_boxes_[static_cast<int>(box)]), text.c_str());
}

void GtkPanelView::SetMenuNameEnabled(bool enabled) {
  gtk_widget_set_sensitive(name_boxes_[static_cast<int>(NameBox::kMenuFile)], enabled);
}

// An index outside the group, such as -1, turns on the group's unseen button, which leaves the
// visible options all off.
void GtkPanelView::ShowOptions(OptionGroup& group, int selected) {
  ++showing_;
  const bool valid = selected >= 0 && selected < static_cast<int>(group.options.size());
  GtkWidget* option = valid ? group.options[static_cast<std::size_t>(selected)] : group.none;
  // The group deselects the others itself.
  if (option != nullptr) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(option), TRUE);
  --showing_;
}

void GtkPanelView::SetPositionSelected(int code) {
  ShowOptions(position_options_, code);
}

void GtkPanelView::SetOrientationSelected(int index) {
  ShowOptions(orientation_options_, index);
}

// The third state is GTK's "inconsistent" look, held apart from the active flag, so both are set
// each time: greyed gives inconsistent and not active, checked gives active alone, unchecked
// neither.
void GtkPanelView::ShowExitAfterLaunch(CheckState state) {
  ++showing_;
  GtkToggleButton* check = GTK_TOGGLE_BUTTON(exit_after_launch_check_);
  gtk_toggle_button_set_inconsistent(check, state == CheckState::kGreyed);
  gtk_toggle_button_set_active(check, state == CheckState::kChecked);
  --showing_;
}

void GtkPanelView::SetExitAfterLaunch(CheckState state) {
  ShowExitAfterLaunch(state);
}

void GtkPanelView::ShowDefaultName(bool checked) {
  ++showing_;
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(default_name_check_), checked);
  --showing_;
}

void GtkPanelView::SetDefaultName(bool checked) {
  ShowDefaultName(checked);
}

void GtkPanelView::ShowInformation(bool shown) {
  if (shown) {
    gtk_widget_show(information_frame_);
    // Over the other controls, the mouse included.
    if (GdkWindow* w = gtk_widget_get_window(information_frame_)) gdk_window_raise(w);
    return;
  }
  // The focus must not stay on a hidden control.
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window_));
  // Asked before the frame is hidden, since hiding it can take the focus away from the widget
  // inside and the answer would be lost.
  const bool inside = focus != nullptr && gtk_widget_is_ancestor(focus, information_frame_);
  gtk_widget_hide(information_frame_);
  if (inside) gtk_widget_grab_focus(sliders_[0]);
}

void GtkPanelView::MoveInformation(int left, int top) {
  // The size is kept as it was placed; left and top are given in the layout's units and scaled
  // here.
  const GdkRectangle r = gtk::PlacedRect(information_frame_);
  gtk::PlaceExactly(layout_, information_frame_, ScaleForDpi(left, dpi_), ScaleForDpi(top, dpi_),
                    r.width, r.height);
}

void GtkPanelView::SetNudgeKeyBorder(int index, bool on) {
  // An index that names no key is ignored.
  if (index < 0 || index >= kNudgeKeys) return;
  nudge_border_[static_cast<std::size_t>(index)] = on;
  gtk_widget_queue_draw(nudge_keys_[static_cast<std::size_t>(index)]);
}

// Replaces a running timer even if the period is the same, so the wait starts over. Zero or less
// stops it and is reported as a period of 0. It may be called from within a tick; OnTimer allows
// for that.
void GtkPanelView::SetNudgeTimerPeriod(int ms) {
  if (timer_ != 0) g_source_remove(timer_);
  timer_ = 0;
  timer_period_ = ms > 0 ? ms : 0;
  if (ms > 0) timer_ = g_timeout_add(static_cast<guint>(ms), &GtkPanelView::OnTimer, this);
}

void GtkPanelView::SetLanguageText(const std::string& text) {
  gtk_label_set_text(GTK_LABEL(language_label_), text.c_str());
}

// The window is presented only if it is not active and the box focused only if it is not already,
// so a user who is typing is not disturbed. The focus is taken without selecting, as the next key
// would otherwise replace the text.
void GtkPanelView::FocusBitmapName() {
  GtkWidget* box = name_boxes_[static_cast<int>(NameBox::kBitmap)];
  if (!gtk_window_is_active(GTK_WINDOW(window_))) gtk_window_present(GTK_WINDOW(window_));
  if (!gtk_widget_has_focus(box)) gtk_entry_grab_focus_without_selecting(GTK_ENTRY(box));
}

void GtkPanelView::RunListDialog(ListDialog& dialog) {
  // The namespace has to be written out: the plain name would find this member and call it without
  // end.
  lumo::RunListDialog(GTK_WINDOW(window_), dialog);
}

void GtkPanelView::SetProblemsLine(const std::string& text) {
  if (problems_line_ != nullptr) gtk_button_set_label(GTK_BUTTON(problems_line_), text.c_str());
}

// Runs once per call. A wait still under way is dropped, and zero or less starts none.
void GtkPanelView::SetPauseTimer(int ms) {
  if (pause_timer_ != 0) g_source_remove(pause_timer_);
  pause_timer_ =
      ms > 0 ? g_timeout_add(static_cast<guint>(ms), &GtkPanelView::OnPauseTimer, this) : 0;
}

gboolean GtkPanelView::OnPauseTimer(gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  // Once: the Designer sets the next period.
  view->pause_timer_ = 0;
  // The ID was cleared before this call, so a SetPauseTimer made inside it starts a fresh timer
  // and its ID is not lost when this one ends.
  if (view->designer_ != nullptr) view->designer_->OnPauseTimerElapsed();
  return G_SOURCE_REMOVE;
}

// Looks for the control with both this role and this index; if there is none, nothing happens and
// the window is not raised.
void GtkPanelView::FocusControl(PanelControl control, int index) {
  for (const Control& c : controls_) {
    if (c.row.control != control || c.row.index != index) continue;
    gtk_window_present(GTK_WINDOW(window_));
    gtk_widget_grab_focus(c.widget);
    // Shown as the keyboard would show it.
    gtk_window_set_focus_visible(GTK_WINDOW(window_), TRUE);
    return;
  }
}

void GtkPanelView::SetPlayEnabled(bool enabled) {
  if (play_button_ != nullptr) gtk_widget_set_sensitive(play_button_, enabled);
}

void GtkPanelView::BringToFront() {
  gtk_window_present(GTK_WINDOW(window_));
}

void GtkPanelView::ReportFirstShowing() {
  // window-state-event tells of changes, so the state the panel starts in is passed on by hand;
  // main calls this just before its loop.
  if (designer_ == nullptr) return;
  GdkWindow* gdk = gtk_widget_get_window(window_);
  designer_->OnPanelResized(gdk != nullptr ? SizeState(gdk_window_get_state(gdk))
                                           : WindowSizeState::kNormal);
}

// ---- The user's events ----

void GtkPanelView::ForwardSlider(GtkWidget* bar, ScrollAction action, int position) {
  // Callers make sure that there is a Designer. A widget that is not one of the sliders forwards
  // nothing.
  for (Slider s : kAllSliders)
    if (sliders_[SliderIndex(s)] == bar) designer_->OnSliderScrolled(s, action, position);
}

// TRUE keeps the toolkit from setting the value, FALSE lets it. Steps, pages and the two ends go
// to the Designer as actions, and it sets the slider; only a thumb under the mouse is moved by the
// toolkit, because it has to follow the pointer.
gboolean GtkPanelView::OnSliderChangeValue(GtkRange* range, GtkScrollType scroll, double value,
                                           gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  // Never moved by itself: the Designer sets the value.
  if (view->designer_ == nullptr) return TRUE;
  GtkWidget* bar = GTK_WIDGET(range);
  // The signal hands over the value before any rounding: 41.6 becomes 42.
  const int position = static_cast<int>(std::lround(value));
  if (scroll == GTK_SCROLL_JUMP) {
    for (Slider s : kAllSliders) {
      if (view->sliders_[SliderIndex(s)] != bar) continue;
      if (view->slider_pressed_[SliderIndex(s)]) {
        // The thumb being dragged: the toolkit shows it where it is, and
        // its release reports the position.
        view->thumb_dragged_[SliderIndex(s)] = true;
        view->designer_->OnSliderScrolled(s, ScrollAction::kThumbTrack, position);
        return FALSE;
      }
      // A jump without a press on the slider has no release to report its end, so it is passed on
      // as a final position.
      view->designer_->OnSliderScrolled(s, ScrollAction::kThumbPosition, position);
    }
    return TRUE;
  }
  // A scroll type with no matching action is dropped.
  if (std::optional<ScrollAction> action = ActionOf(scroll))
    view->ForwardSlider(bar, *action, position);
  return TRUE;
}

// Handles press and release. A press on an arrow is dealt with here entirely; one elsewhere is
// noted and left to the toolkit, which then drags the thumb or pages through OnSliderChangeValue.
// A release ends whichever was going on and tells the Designer that the scroll is over.
gboolean GtkPanelView::OnSliderButton(GtkWidget* bar, GdkEventButton* event, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  int index = -1;
  for (Slider s : kAllSliders)
    if (view->sliders_[SliderIndex(s)] == bar) index = SliderIndex(s);
  if (index < 0) return FALSE;
  bool& dragged = view->thumb_dragged_[static_cast<std::size_t>(index)];
  bool& pressed = view->slider_pressed_[static_cast<std::size_t>(index)];
  if (event->type == GDK_BUTTON_RELEASE) {
    pressed = false;
    // The press on the arrow was kept from the slider, so its release is kept from it too.
    if (view->stepping_slider_ == index) {
      view->StopStepping();
      view->EndScroll(bar);
      return TRUE;
    }
    // While dragging, the Designer got only track positions; the place where the thumb was let go
    // is reported as the final one.
    if (dragged && view->designer_ != nullptr) {
      const int position = static_cast<int>(std::lround(gtk_range_get_value(GTK_RANGE(bar))));
      view->designer_->OnSliderScrolled(kAllSliders[static_cast<std::size_t>(index)],
                                        ScrollAction::kThumbPosition, position);
    }
    dragged = false;
    view->EndScroll(bar);
    return FALSE;  // the slider's own handling goes on
  }
  // A scroll bar answers the left button only.
  if (event->button != GDK_BUTTON_PRIMARY) return TRUE;
  // GTK's arrows scroll smoothly while held; the Designer's step by one,
  // so the arrows are handled here: a step at the press, repeated while the
  // button is held.
  const int width = gtk_widget_get_allocated_width(bar);
  // With arrows 15 wide on a slider 120 wide, x from 0 to 14 is the left arrow and from 105 on the
  // right one. The width follows the dpi as it does in the style sheet.
  const int arrow = ScaleForDpi(kArrowWidth, view->dpi_);
  const bool on_arrow = event->x < arrow || event->x >= width - arrow;
  if (on_arrow) {
    if (event->type != GDK_BUTTON_PRESS) return TRUE;  // a double click's extra event
    // The slider does not see this press, so it would not take the focus by itself.
    if (gtk_widget_get_can_focus(bar)) gtk_widget_grab_focus(bar);
    // The old timer goes first, so that only one runs. The slider, the action and the new timer
    // are set before the Designer is called: if the first step leads to the mouse being lost,
    // StopStepping has something to stop.
    view->StopStepping();
    view->stepping_slider_ = index;
    view->stepping_action_ = event->x < arrow ? ScrollAction::kLineLeft : ScrollAction::kLineRight;
    view->step_timer_ = g_timeout_add(kFirstRepeatMs, &GtkPanelView::OnStepTimer, view);
    if (view->designer_ != nullptr)
      view->designer_->OnSliderScrolled(kAllSliders[static_cast<std::size_t>(index)],
                                        view->stepping_action_, 0);
    return TRUE;
  }
  if (event->type == GDK_BUTTON_PRESS) {
    // From here until the release, a jump of this slider means that the thumb is being dragged.
    pressed = true;
    dragged = false;
  }
  return FALSE;
}

gboolean GtkPanelView::OnStepTimer(gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  // A StopStepping made while the Designer was handling the last step does not keep that tick from
  // starting a new timer; the -1 it left is found here and ends the chain.
  if (view->stepping_slider_ < 0) {
    view->step_timer_ = 0;
    return G_SOURCE_REMOVE;
  }
  if (view->designer_ != nullptr)
    view->designer_->OnSliderScrolled(kAllSliders[static_cast<std::size_t>(view->stepping_slider_)],
                                      view->stepping_action_, 0);
  // From the second step on, at the repeat rate.
  view->step_timer_ = g_timeout_add(kRepeatMs, &GtkPanelView::OnStepTimer, view);
  // This timer ends in any case: the first has the longer delay, and each tick starts the next
  // one.
  return G_SOURCE_REMOVE;
}

gboolean GtkPanelView::OnSliderLostMouse(GtkWidget*, GdkEvent*, gpointer self) {
  // No release will come to end a held arrow.
  static_cast<GtkPanelView*>(self)->StopStepping();
  return FALSE;
}

gboolean GtkPanelView::OnSliderKeyUp(GtkWidget* bar, GdkEventKey*, gpointer self) {
  // The release of any key counts as the end of a scroll, also of one that moved nothing.
  static_cast<GtkPanelView*>(self)->EndScroll(bar);
  return FALSE;
}

void GtkPanelView::EndScroll(GtkWidget* bar) {
  if (designer_ == nullptr) return;
  for (Slider s : kAllSliders)
    if (sliders_[SliderIndex(s)] == bar) designer_->OnSliderScrollEnded(s);
}

gboolean GtkPanelView::OnNameLeft(GtkWidget* box, GdkEvent*, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  // Slot 0 is taken to be the bitmap's box. That holds as long as NameBox::kBitmap has the value
  // 0, because Keep files the boxes by that value; OnNameChanged and OnNameKey lean on the same
  // thing.
  if (view->designer_ != nullptr)
    view->designer_->OnNameBoxLeft(box == view->name_boxes_[0] ? NameBox::kBitmap
                                                               : NameBox::kMenuFile);
  // The entry still has its own work to do when the focus leaves, such as putting its cursor away.
  return FALSE;
}

// Does nothing harmful when no arrow is held, so callers need not ask first.
void GtkPanelView::StopStepping() {
  if (step_timer_ != 0) g_source_remove(step_timer_);
  step_timer_ = 0;
  stepping_slider_ = -1;
}

gboolean GtkPanelView::OnSliderWheel(GtkWidget*, GdkEvent*, gpointer) {
  return TRUE;  // sliders take no wheel, as scroll bar controls do not
}

void GtkPanelView::OnNameChanged(GtkEditable* editable, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  if (view->designer_ == nullptr) return;
  // Text set by SetNameBoxText comes through here as well, not just what the user types.
  const NameBox box =
      GTK_WIDGET(editable) == view->name_boxes_[0] ? NameBox::kBitmap : NameBox::kMenuFile;
  view->designer_->OnNameEdited(box, gtk_entry_get_text(GTK_ENTRY(editable)));
}

// Asks the Designer about a character before the entry inserts it. OnNameKeyTyped answers true for
// one it refuses; then TRUE is returned here and the entry never sees the key.
gboolean GtkPanelView::OnNameKey(GtkWidget* widget, GdkEventKey* event, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  if (view->designer_ == nullptr) return FALSE;
  // A character typed, not a shortcut.
  if (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return FALSE;
  // Zero means that the key stands for no character, as with the arrows; the entry deals with it.
  const gunichar typed = gdk_keyval_to_unicode(event->keyval);
  if (typed == 0) return FALSE;
  const NameBox box = widget == view->name_boxes_[0] ? NameBox::kBitmap : NameBox::kMenuFile;
  if (!view->designer_->OnNameKeyTyped(box, static_cast<char32_t>(typed))) return FALSE;
  // Refused: the key is dropped and takes the selection with it, as the key
  // and a Backspace would.
  gtk_editable_delete_selection(GTK_EDITABLE(widget));
  return TRUE;
}

// Serves the check boxes, options and push buttons alike and tells them apart by their role mark.
// By the time it runs, GTK has already switched a toggle, so after the Designer has been told, the
// toggle is set again from the panel's state.
void GtkPanelView::OnClicked(GtkButton* button, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  if (view->showing_ > 0) return;
  GtkWidget* widget = GTK_WIDGET(button);
  Designer* designer = view->designer_;
  // What the panel holds: the Designer's, or the start's while none is
  // connected. A toggle GTK made by itself is put back to it.
  static const PanelState kAtStart;
  const PanelState& held = designer != nullptr ? designer->panel() : kAtStart;
  // False for a plain push button, which has no such state.
  const bool active =
      GTK_IS_TOGGLE_BUTTON(button) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button));
  const std::optional<PanelControl> role = RoleOf(widget);
  if (!role) return;
  switch (*role) {
    case PanelControl::kPositionOption:
    case PanelControl::kOrientationOption: {
      // Selecting an option makes its group deselect the one before, which
      // raises that one's click too: only the click on the option selected
      // now is the user's. The group then shows what the Designer holds.
      if (!active) break;
      // Going from option 2 to option 5 raises two clicks: the one on 2 finds it off and stops
      // above, the one on 5 goes on, and the Designer hears of 5 alone.
      const bool position = *role == PanelControl::kPositionOption;
      if (designer != nullptr && position) designer->OnPositionOptionClicked(IndexOf(widget));
      if (designer != nullptr && !position) designer->OnOrientationOptionClicked(IndexOf(widget));
      // Without an orientation the index is -1, which shows none selected. ShowOptions holds
      // showing_ up, so the clicks it causes do not come back here.
      if (position)
        view->ShowOptions(view->position_options_, held.position_code);
      else
        view->ShowOptions(view->orientation_options_, held.orientation.value_or(-1));
      break;
    }
    // GTK switches between two states, but this box has three; the one to show is taken from the
    // panel's state, not from GTK's switch.
    case PanelControl::kExitAfterLaunchCheck:
      if (designer != nullptr) designer->OnExitAfterLaunchClicked();
      view->ShowExitAfterLaunch(held.exit_after_launch);
      break;
    case PanelControl::kDefaultNameCheck:
      if (designer != nullptr) designer->OnDefaultNameClicked();
      view->ShowDefaultName(held.default_name);
      break;
    // The answer decides: the program ends only on kEndProgram, so the Designer can refuse.
    case PanelControl::kExitButton:
      if (designer != nullptr && designer->OnExitClicked() == AfterEvent::kEndProgram)
        gtk::EndProgramNow();
      break;
    case PanelControl::kWriteButton:
      if (designer != nullptr) designer->OnWriteClicked();
      break;
    case PanelControl::kDoneReadingButton:
      if (designer != nullptr) designer->OnDoneReadingClicked();
      break;
    case PanelControl::kReadmeButton:
      if (designer != nullptr) designer->OnViewReadmeClicked();
      break;
    case PanelControl::kButtonStyleButton:
      if (designer != nullptr)
        RunButtonStyleDialog(GTK_WINDOW(view->window_), *designer,
                             gtk::ReadSystemLook(view->window_));
      break;
    case PanelControl::kLanguagesButton:
      if (designer != nullptr) RunLanguageDialog(GTK_WINDOW(view->window_), *designer);
      break;
    case PanelControl::kMenusButton:
      if (designer != nullptr) designer->OnMenusClicked();
      break;
    case PanelControl::kPlayButton:
      if (designer != nullptr) designer->OnPlayClicked();
      break;
    case PanelControl::kProblemsLine:
      if (designer != nullptr) designer->OnProblemsLineClicked();
      break;
    default:
      break;
  }
}

gboolean GtkPanelView::OnLinkReleased(GtkWidget* link, GdkEventButton* event, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  // The link holds the mouse from its press, so the release arrives even after the pointer has
  // left it; let go outside, the click does not count. On a link 80 wide, x of 0 up to but not
  // including 80 is inside.
  const bool inside = event->x >= 0 && event->y >= 0 &&
                      event->x < gtk_widget_get_allocated_width(link) &&
                      event->y < gtk_widget_get_allocated_height(link);
  if (view->designer_ != nullptr && event->button == GDK_BUTTON_PRIMARY && inside)
    view->designer_->OnMoreInfoClicked();
  return TRUE;
}

namespace {

// The step of a nudge key that a key of the keyboard names: the arrows,
// and Home, Page Up, End and Page Down for the corners, as on a keypad.
std::optional<NudgeStep> NudgeStepOfKey(guint keyval) {
  // The first number steps down the pad, the second across: Up is -1, 0, and Page Up, the corner
  // up and to the right, is -1, 1. The keypad names are the ones sent with Num Lock off; with it
  // on the keys send digits, which give no step.
  switch (keyval) {
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      return NudgeStep{-1, 0};
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      return NudgeStep{1, 0};
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      return NudgeStep{0, -1};
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      return NudgeStep{0, 1};
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
      return NudgeStep{-1, -1};
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
      return NudgeStep{-1, 1};
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
      return NudgeStep{1, -1};
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
      return NudgeStep{1, 1};
    default:
      return std::nullopt;
  }
}

}  // namespace

gboolean GtkPanelView::OnNudgeArrow(GtkWidget*, GdkEventKey* event, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  const std::optional<NudgeStep> step = NudgeStepOfKey(event->keyval);
  // Other keys pass on, so Tab still leaves the pad.
  if (!step || view->designer_ == nullptr) return FALSE;
  if (event->type == GDK_KEY_PRESS) {
    // The keyboard's repeats are no new press: the Designer's timer steps on.
    if (view->held_arrow_) return TRUE;
    view->held_arrow_ = step;
    view->designer_->OnNudgeArrowPressed(*step);
  } else if (view->held_arrow_) {
    // The step reported is the one that was pressed first, whichever arrow is let go: with Up
    // held, a press of Right is ignored, and releasing Right ends Up. It is cleared before the
    // call, so that losing the focus during it does not release the step a second time.
    const NudgeStep held = *view->held_arrow_;
    view->held_arrow_.reset();
    view->designer_->OnNudgeArrowReleased(held);
  }
  return TRUE;
}

gboolean GtkPanelView::OnNudgeFocusOut(GtkWidget*, GdkEvent*, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  // An arrow held while the focus goes is let go of.
  if (view->held_arrow_ && view->designer_ != nullptr) {
    const NudgeStep held = *view->held_arrow_;
    view->held_arrow_.reset();
    view->designer_->OnNudgeArrowReleased(held);
  }
  return FALSE;
}

// Paints one key as its part of the pad's picture. All keys share the one surface, which LayOut
// renews with the dpi.
gboolean GtkPanelView::OnNudgeDraw(GtkWidget* key, cairo_t* cr, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  const int index = IndexOf(key);
  if (view->nudge_pad_ == nullptr || index < 0 || index >= kNudgeKeys) return TRUE;
  const int width = gtk_widget_get_allocated_width(key);
  const int height = gtk_widget_get_allocated_height(key);
  if (view->nudge_border_[static_cast<std::size_t>(index)]) {
    // A single-line border around a client area one pixel smaller on each
    // side, where the key's picture starts.
    cairo_set_source_rgb(cr, 0, 0, 0);
    // Cairo centres a line on its path, so the half pixel makes it cover whole pixels: on a key 20
    // wide the path runs from 0.5 to 19.5 and blackens columns 0 and 19.
    cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The clip keeps the picture, moved in by one pixel, from painting over the right and bottom
    // border.
    cairo_rectangle(cr, 1, 1, width - 2, height - 2);
    cairo_clip(cr);
    cairo_translate(cr, 1, 1);
  }
  // Its part of the pad drawn at the scale, from the scaled corner of its
  // cell.
  const PixelRect cell = NudgeCellAt(index, view->dpi_);
  // The pad is shifted back by the cell's corner: for a cell at 40, 20 it is placed at -40, -20,
  // so that the cell falls on the key's own corner.
  cairo_set_source_surface(cr, view->nudge_pad_, -cell.left, -cell.top);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, cell.width, cell.height);
  cairo_fill(cr);
  // The keyboard's focus on the pad, as the theme marks it.
  if (gtk_widget_has_visible_focus(key))
    gtk_render_focus(gtk_widget_get_style_context(key), cr, 0, 0, width, height);
  return TRUE;
}

gboolean GtkPanelView::OnNudgeButton(GtkWidget* key, GdkEventButton* event, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  const std::optional<MouseButton> button = MouseButtonOf(event->button);
  // A button other than left, middle or right is swallowed, without a word to the Designer.
  if (view->designer_ == nullptr || !button) return TRUE;
  // The key holds the mouse from the press (the toolkit's implicit grab),
  // so its release comes here even when the pointer has left it. A double
  // click's extra event is no press of its own.
  if (event->type == GDK_BUTTON_PRESS)
    view->designer_->OnNudgeKeyPressed(IndexOf(key), *button);
  else if (event->type == GDK_BUTTON_RELEASE)
    view->designer_->OnNudgeKeyReleased(IndexOf(key), *button);
  return TRUE;
}

gboolean GtkPanelView::OnNudgeGrabBroken(GtkWidget* key, GdkEvent*, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  if (view->designer_ != nullptr) view->designer_->OnNudgeKeyLostMouse(IndexOf(key));
  return FALSE;
}

void GtkPanelView::OnNudgeGrabNotify(GtkWidget* key, gboolean was_grabbed, gpointer self) {
  // FALSE for was_grabbed means that another widget has just taken the grab, TRUE that it was
  // given back. GTK tells every widget that this shuts out, so the Designer may get the call for a
  // key that was not pressed.
  auto* view = static_cast<GtkPanelView*>(self);
  // A box that opened took the mouse from the key.
  if (!was_grabbed && view->designer_ != nullptr)
    view->designer_->OnNudgeKeyLostMouse(IndexOf(key));
}

gboolean GtkPanelView::OnTimer(gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  // If the tick sets a new period, SetNudgeTimerPeriod has already removed this source and timer_
  // holds another ID, or zero; the comparison below then sees the difference.
  const guint ticking = view->timer_;
  if (view->designer_ != nullptr) view->designer_->OnNudgeTimerTick();
  // A tick that set another period ended this timer.
  return view->timer_ == ticking ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

gboolean GtkPanelView::OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  const int sizes = GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_MAXIMIZED;
  // The event also comes for other changes, such as gaining the focus; those are left out, and
  // only minimising and maximising are passed on.
  if (view->designer_ != nullptr && (event->changed_mask & sizes))
    view->designer_->OnPanelResized(SizeState(event->new_window_state));
  return FALSE;
}

gboolean GtkPanelView::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* view = static_cast<GtkPanelView*>(self);
  // With no Designer connected, the close box ends the program straight away.
  if (view->designer_ == nullptr ||
      view->designer_->OnPanelCloseRequested() == AfterEvent::kEndProgram)
    gtk::EndProgramNow();
  // Without TRUE, GTK would destroy the window after a refused close.
  return TRUE;  // kept open
}

// ---- The test report ----

void GtkPanelView::ReportLines(std::string* out) const {
  // Writes a line for the window, one for each control in the order they were made, one for the
  // nudge timer, and then those of the open dialogs. Roles are given as the numbers of their enum.
  if (window_ == nullptr) return;
  gtk::ReportLine panel = gtk::WindowLine("panel", window_);
  // The frame's extents are asked for only once the window is on the screen; before that the
  // default ones are reported.
  const FrameExtents frame =
      gtk_widget_get_mapped(window_) ? WindowFrameExtents(window_) : FrameExtents{};
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window_));
  panel.Add("title", gtk_window_get_title(GTK_WINDOW(window_)))
      .Add("keep_above", topmost_ ? 1 : 0)
      .Add("active", gtk_window_is_active(GTK_WINDOW(window_)) ? 1 : 0)
      .Add("resizable", gtk_window_get_resizable(GTK_WINDOW(window_)) ? 1 : 0)
      .Add("frame_left", frame.left)
      .Add("frame_right", frame.right)
      .Add("frame_top", frame.top)
      .Add("frame_bottom", frame.bottom)
      .Add("client_width", gtk_widget_get_allocated_width(layout_))
      .Add("client_height", gtk_widget_get_allocated_height(layout_))
      .Add("focus_role", focus != nullptr && RoleOf(focus) ? static_cast<int>(*RoleOf(focus)) : -1)
      .Add("focus_index", focus != nullptr ? IndexOf(focus) : -1);
  *out += panel.text() + "\n";

  for (std::size_t row = 0; row < controls_.size(); ++row) {
    const Control& c = controls_[row];
    GtkWidget* w = c.widget;
    gtk::ReportLine line("control");
    line.Add("row", static_cast<long long>(row))
        .Add("role", static_cast<int>(c.row.control))
        .Add("index", c.row.index)
        .Add("visible", gtk_widget_is_visible(w) ? 1 : 0)
        .Add("sensitive", gtk_widget_is_sensitive(w) ? 1 : 0);
    // Where it stands inside its frame or the panel: what GTK gave it once
    // shown, else where it was put.
    GdkRectangle r = gtk::PlacedRect(w);
    if (gtk_widget_get_mapped(w)) {
      gtk_widget_translate_coordinates(w, gtk_widget_get_parent(w), 0, 0, &r.x, &r.y);
      r.width = gtk_widget_get_allocated_width(w);
      r.height = gtk_widget_get_allocated_height(w);
    }
    const GdkRectangle root = gtk::RootRect(w);
    line.Add("x", r.x)
        .Add("y", r.y)
        .Add("width", r.width)
        .Add("height", r.height)
        .Add("root_x", root.x)
        .Add("root_y", root.y);
    std::string text;
    // Each test matches a widget type that CreateControl builds, and the casts to inner widgets
    // depend on its structure: a link is an event box around a label, the read-only text a
    // scrolled window around a text view.
    if (GTK_IS_LABEL(w)) text = gtk_label_get_text(GTK_LABEL(w));
    if (GTK_IS_ENTRY(w)) text = gtk_entry_get_text(GTK_ENTRY(w));
    // An option without a caption has no label, and a std::string must not be made from null.
    if (GTK_IS_BUTTON(w) && gtk_button_get_label(GTK_BUTTON(w)) != nullptr)
      text = gtk_button_get_label(GTK_BUTTON(w));
    if (GTK_IS_EVENT_BOX(w)) text = gtk_label_get_text(GTK_LABEL(gtk_bin_get_child(GTK_BIN(w))));
    if (GTK_IS_SCROLLED_WINDOW(w)) {
      GtkTextBuffer* buffer =
          gtk_text_view_get_buffer(GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(w))));
      GtkTextIter start, end;
      gtk_text_buffer_get_bounds(buffer, &start, &end);
      gchar* all = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
      // The buffer's text is a new allocation: copied here, then freed.
      text = all;
      g_free(all);
    }
    if (c.row.kind == ControlKind::kFrame) {
      GList* children = gtk_container_get_children(GTK_CONTAINER(w));
      // A frame's caption sits on the GtkFrame that is its first child; freeing the list leaves
      // the children alone.
      if (children != nullptr && GTK_IS_FRAME(children->data))
        text = gtk_frame_get_label(GTK_FRAME(children->data));
      g_list_free(children);
    }
    line.Add("text", text);
    if (GTK_IS_TOGGLE_BUTTON(w)) {
      line.Add("active", gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w)) ? 1 : 0)
          .Add("inconsistent", gtk_toggle_button_get_inconsistent(GTK_TOGGLE_BUTTON(w)) ? 1 : 0);
    }
    if (GTK_IS_RANGE(w)) {
      GtkAdjustment* a = gtk_range_get_adjustment(GTK_RANGE(w));
      int slider_start = 0;
      int slider_end = 0;
      gtk_range_get_slider_range(GTK_RANGE(w), &slider_start, &slider_end);
      line.Add("value", std::lround(gtk_adjustment_get_value(a)))
          .Add("min", std::lround(gtk_adjustment_get_lower(a)))
          .Add("max", std::lround(gtk_adjustment_get_upper(a)))
          .Add("step", std::lround(gtk_adjustment_get_step_increment(a)))
          .Add("page", std::lround(gtk_adjustment_get_page_increment(a)))
          .Add("thumb_start", slider_start)
          .Add("thumb_end", slider_end);
    }
    // NewLabel sets 0 or 1, so rounding loses nothing.
    if (c.row.kind == ControlKind::kLabel)
      line.Add("xalign", std::lround(gtk_label_get_xalign(GTK_LABEL(w))));
    if (c.row.kind == ControlKind::kNudgeKey)
      line.Add("border", nudge_border_[static_cast<std::size_t>(c.row.index)] ? 1 : 0);
    if (c.row.kind == ControlKind::kPushButton)
      line.Add("default", gtk_widget_has_default(w) ? 1 : 0);
    *out += line.text() + "\n";
  }
  *out += gtk::ReportLine("nudge_timer").Add("period", timer_period_).text() + "\n";
  // The panel's modal dialogs, while one is open.
  ReportButtonStyleDialog(out);
  ReportListDialog(out);
  ReportLanguageDialog(out);
}

}  // namespace lumo

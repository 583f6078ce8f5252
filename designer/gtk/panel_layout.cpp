// The panel's controls as GTK widgets, one for each row of the layout table
// (designer/panel_layout.h), each at exactly its rectangle in an exact
// layout: the panel's client area or its frame.
#include <map>

#include "designer/gtk/frames.h"
#include "designer/gtk/panel_view.h"
#include "desktop/gtk/exact_layout.h"
#include "desktop/gtk/gtk_dialogs.h"
#include "desktop/mnemonic_text.h"

namespace lumo {
namespace {

// Fills the whole allocation; TRUE ends the draw signal here. The widget has no window of its own,
// but GTK hands over a context whose origin is the widget's corner.
gboolean DrawBlack(GtkWidget* widget, cairo_t* cr, gpointer) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_rectangle(cr, 0, 0, gtk_widget_get_allocated_width(widget),
                  gtk_widget_get_allocated_height(widget));
  cairo_fill(cr);
  return TRUE;
}

void AddClass(GtkWidget* widget, const char* name) {
  gtk_style_context_add_class(gtk_widget_get_style_context(widget), name);
}

GtkWidget* NewLabel(const LayoutRow& row) {
  // A caption with an access key gives it to the control it names.
  GtkWidget* label = row.caption.find('&') == std::string::npos
                         ? gtk_label_new(row.caption.c_str())
                         : gtk_label_new_with_mnemonic(UnderscoreMnemonics(row.caption).c_str());
  // A static control's text starts at its top-left (or top-right) corner.
  gtk_label_set_xalign(GTK_LABEL(label), row.right_aligned ? 1.0f : 0.0f);
  gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
  gtk_label_set_single_line_mode(GTK_LABEL(label), TRUE);
  return label;
}

}  // namespace

// Makes one radio button of the position or the orientation group. Each group also has a button
// that is never put on the panel: a GTK radio group cannot have all its buttons off once one is
// on, so "nothing selected" is shown by turning the unseen one on.
GtkWidget* GtkPanelView::NewOption(const LayoutRow& row) {
  OptionGroup& group =
      row.control == PanelControl::kPositionOption ? position_options_ : orientation_options_;
  if (group.none == nullptr) {
    group.none = gtk_radio_button_new(nullptr);
    // No container takes this button, so the floating reference becomes the panel's own; the
    // destructor releases it.
    g_object_ref_sink(group.none);
  }
  GtkWidget* option = gtk_radio_button_new_with_label_from_widget(
      GTK_RADIO_BUTTON(group.none), row.caption.empty() ? nullptr : row.caption.c_str());
  // Rows may come in any order of index: if index 4 comes first, the list grows to five entries,
  // the first four null until their rows come.
  if (static_cast<int>(group.options.size()) <= row.index)
    group.options.resize(static_cast<std::size_t>(row.index) + 1, nullptr);
  group.options[static_cast<std::size_t>(row.index)] = option;
  // The layout's start; from then on the Designer says which is selected.
  if (row.selected) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(option), TRUE);
  gtk_widget_set_receives_default(option, FALSE);
  // Connected after the starting selection is made, so that this option's click signal from it
  // does not arrive at OnClicked.
  g_signal_connect(option, "clicked", G_CALLBACK(&GtkPanelView::OnClicked), this);
  return option;
}

// Builds the widget for one row, connects its signals and marks it with its role. The widget
// itself is neither placed nor shown here; CreateControls does both. Inner widgets, such as a
// link's label, are shown here because nothing else shows them. The result is null for a kind
// without a case.
GtkWidget* GtkPanelView::CreateControl(const LayoutRow& row) {
  GtkWidget* control = nullptr;
  switch (row.kind) {
    case ControlKind::kLabel:
      control = NewLabel(row);
      break;
    case ControlKind::kLink: {
      // A label that takes the mouse: an event box without a window of its
      // own to draw.
      control = gtk_event_box_new();
      gtk_event_box_set_visible_window(GTK_EVENT_BOX(control), FALSE);
      GtkWidget* label = NewLabel(row);
      AddClass(label, "lumo-link");
      PangoAttrList* underline = pango_attr_list_new();
      pango_attr_list_insert(underline, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      gtk_label_set_attributes(GTK_LABEL(label), underline);
      // The label holds its own reference to the list, and the list has taken over the underline
      // attribute.
      pango_attr_list_unref(underline);
      gtk_container_add(GTK_CONTAINER(control), label);
      gtk_widget_show(label);
      gtk_widget_add_events(control, GDK_BUTTON_RELEASE_MASK);
      g_signal_connect(control, "button-release-event", G_CALLBACK(&GtkPanelView::OnLinkReleased),
                       this);
      break;
    }
    case ControlKind::kSlider: {
      // A row that names no slider takes the count slider's range.
      const SliderRange& range = RangeOf(row.slider.value_or(Slider::kCount));
      // The last argument, the page size, is 0: GTK stops a value at the maximum less the page
      // size, so any other number would keep the slider short of range.max.
      GtkAdjustment* adjustment =
          gtk_adjustment_new(range.start, range.min, range.max, 1, range.large_step, 0);
      control = gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, adjustment);
      gtk_range_set_round_digits(GTK_RANGE(control), 0);
      AddClass(control, "lumo-slider");
      gtk_widget_add_events(control, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
      // The handlers below keep the toolkit from moving the slider by itself, apart from a dragged
      // thumb. Press and release share OnSliderButton, which tells them apart by the event's type.
      g_signal_connect(control, "change-value", G_CALLBACK(&GtkPanelView::OnSliderChangeValue),
                       this);
      g_signal_connect(control, "button-press-event", G_CALLBACK(&GtkPanelView::OnSliderButton),
                       this);
      g_signal_connect(control, "button-release-event", G_CALLBACK(&GtkPanelView::OnSliderButton),
                       this);
      g_signal_connect(control, "scroll-event", G_CALLBACK(&GtkPanelView::OnSliderWheel), this);
      g_signal_connect(control, "grab-broken-event", G_CALLBACK(&GtkPanelView::OnSliderLostMouse),
                       this);
      g_signal_connect(control, "key-release-event", G_CALLBACK(&GtkPanelView::OnSliderKeyUp),
                       this);
      break;
    }
    case ControlKind::kTextBox:
      control = gtk_entry_new();
      gtk_entry_set_text(GTK_ENTRY(control), row.caption.c_str());
      // Enter writes, as everywhere on the panel.
      gtk_entry_set_activates_default(GTK_ENTRY(control), TRUE);
      // An entry asks for a fairly wide minimum by default; one character lets it fit a narrow
      // rectangle.
      gtk_entry_set_width_chars(GTK_ENTRY(control), 1);
      // The caption was set before this, so the starting text is not reported as an edit.
      g_signal_connect(control, "changed", G_CALLBACK(&GtkPanelView::OnNameChanged), this);
      g_signal_connect(control, "key-press-event", G_CALLBACK(&GtkPanelView::OnNameKey), this);
      g_signal_connect(control, "focus-out-event", G_CALLBACK(&GtkPanelView::OnNameLeft), this);
      break;
    case ControlKind::kReadOnlyText: {
      control = gtk_scrolled_window_new(nullptr, nullptr);
      gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(control), GTK_POLICY_NEVER,
                                     GTK_POLICY_ALWAYS);
      gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(control), GTK_SHADOW_IN);
      gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(control), FALSE);
      GtkWidget* text = gtk_text_view_new();
      gtk_text_view_set_editable(GTK_TEXT_VIEW(text), FALSE);
      gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(text), FALSE);
      gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(text), GTK_WRAP_WORD_CHAR);
      gtk_text_view_set_left_margin(GTK_TEXT_VIEW(text), 2);
      // The length -1 means that the text runs to its terminating zero.
      gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(text)),
                               gtk::WithLineFeeds(row.caption).c_str(), -1);
      // The tab stop belongs to the text view inside, not to the scrolled window around it; that
      // is why the switch at the end leaves this kind out.
      gtk_widget_set_can_focus(text, row.tab_stop);
      gtk_container_add(GTK_CONTAINER(control), text);
      gtk_widget_show(text);
      break;
    }
    case ControlKind::kCheckBox:
      // Plain check boxes: the Designer says when one is checked.
      control = gtk_check_button_new_with_label(row.caption.c_str());
      gtk_widget_set_receives_default(control, FALSE);
      if (row.box_after_caption) {
        // The box right of its caption; the caption still reads from the left.
        gtk_widget_set_direction(control, GTK_TEXT_DIR_RTL);
        GtkWidget* label = gtk_bin_get_child(GTK_BIN(control));
        gtk_widget_set_direction(label, GTK_TEXT_DIR_LTR);
        gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
        gtk_widget_set_hexpand(label, TRUE);
      }
      g_signal_connect(control, "clicked", G_CALLBACK(&GtkPanelView::OnClicked), this);
      break;
    case ControlKind::kFrame:
      control =
          NewFrame(row.caption, row.place.width, row.place.height, gtk::ThemeBackground(window_));
      break;
    case ControlKind::kOptionButton:
      control = NewOption(row);
      break;
    case ControlKind::kPushButton:
      control = gtk_button_new_with_mnemonic(UnderscoreMnemonics(row.caption).c_str());
      // GTK accepts a widget as the window's default only if it can be one; CreateControls relies
      // on this for the Write button.
      if (row.default_button) gtk_widget_set_can_default(control, TRUE);
      g_signal_connect(control, "clicked", G_CALLBACK(&GtkPanelView::OnClicked), this);
      break;
    case ControlKind::kFilledRect:
      // Drawn on its container's window, in the order of the others.
      control = gtk_drawing_area_new();
      // A drawing area normally has a window of its own, which would lie over the windowless
      // widgets around it whatever their order.
      gtk_widget_set_has_window(control, FALSE);
      g_signal_connect(control, "draw", G_CALLBACK(&DrawBlack), nullptr);
      break;
    case ControlKind::kNudgeKey:
      control = gtk_drawing_area_new();
      gtk_widget_add_events(control, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
      g_signal_connect(control, "draw", G_CALLBACK(&GtkPanelView::OnNudgeDraw), this);
      g_signal_connect(control, "button-press-event", G_CALLBACK(&GtkPanelView::OnNudgeButton),
                       this);
      g_signal_connect(control, "button-release-event", G_CALLBACK(&GtkPanelView::OnNudgeButton),
                       this);
      // The mouse can be lost in two ways: grab-broken tells of a broken pointer grab, grab-notify
      // of another widget taking GTK's own grab, as a modal dialog does. Both end in the same call
      // to the Designer.
      g_signal_connect(control, "grab-broken-event", G_CALLBACK(&GtkPanelView::OnNudgeGrabBroken),
                       this);
      g_signal_connect(control, "grab-notify", G_CALLBACK(&GtkPanelView::OnNudgeGrabNotify), this);
      if (row.tab_stop) {
        // The pad's tab stop: the arrows press the key that steps that way.
        gtk_widget_add_events(control,
                              GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK | GDK_FOCUS_CHANGE_MASK);
        g_signal_connect(control, "key-press-event", G_CALLBACK(&GtkPanelView::OnNudgeArrow), this);
        g_signal_connect(control, "key-release-event", G_CALLBACK(&GtkPanelView::OnNudgeArrow),
                         this);
        g_signal_connect(control, "focus-out-event", G_CALLBACK(&GtkPanelView::OnNudgeFocusOut),
                         this);
      }
      break;
  }
  if (control == nullptr) return nullptr;
  // OnClicked and the nudge handlers find out which control they serve from this mark alone.
  MarkControl(control, row);
  // Kinds not listed keep the toolkit's own focus setting.
  switch (row.kind) {
    case ControlKind::kSlider:
    case ControlKind::kTextBox:
    case ControlKind::kCheckBox:
    case ControlKind::kPushButton:
    case ControlKind::kNudgeKey:
      gtk_widget_set_can_focus(control, row.tab_stop);
      break;
    default:
      break;
  }
  if (row.dark_background) AddClass(control, "lumo-dark");
  return control;
}

// Stores the widgets that the panel's setters change later. The value labels and sliders must have
// row.slider set and the name boxes row.name_box, as both are read without a check; a nudge key's
// index must lie inside nudge_keys_.
void GtkPanelView::Keep(const LayoutRow& row, GtkWidget* control) {
  switch (row.control) {
    case PanelControl::kCountValue:
    case PanelControl::kGapValue:
    case PanelControl::kWidthValue:
    case PanelControl::kHeightValue:
      value_labels_[SliderIndex(*row.slider)] = control;
      break;
    case PanelControl::kCountSlider:
    case PanelControl::kGapSlider:
    case PanelControl::kWidthSlider:
    case PanelControl::kHeightSlider:
      sliders_[SliderIndex(*row.slider)] = control;
      break;
    case PanelControl::kBitmapNameBox:
    case PanelControl::kMenuNameBox:
      name_boxes_[static_cast<int>(*row.name_box)] = control;
      break;
    case PanelControl::kExitAfterLaunchCheck:
      exit_after_launch_check_ = control;
      break;
    case PanelControl::kDefaultNameCheck:
      default_name_check_ = control;
      break;
    case PanelControl::kWriteButton:
      write_button_ = control;
      break;
    case PanelControl::kNudgeKey:
      nudge_keys_[static_cast<std::size_t>(row.index)] = control;
      break;
    case PanelControl::kInformationFrame:
      information_frame_ = control;
      break;
    case PanelControl::kProblemsLine:
      problems_line_ = control;
      break;
    case PanelControl::kPlayButton:
      play_button_ = control;
      break;
    case PanelControl::kLanguageLabel:
      language_label_ = control;
      break;
    default:
      // Option buttons are among these: NewOption has already put them in their group.
      break;  // never changed after its creation, or kept by its group
  }
}

// Works in three passes: makes each control, puts them into their containers in stacking order,
// and then ties up what needs finished widgets, the default button and the problems caption's
// access key.
void GtkPanelView::CreateControls() {
  struct Placed {
    GtkWidget* parent;
    GtkWidget* control;
    const LayoutRow* row;
  };
  const std::vector<LayoutRow> rows = PanelControlsInOrder();
  std::map<PanelControl, GtkWidget*> frames;
  std::vector<Placed> made;
  for (const LayoutRow& row : rows) {
    // A frame must come before the rows inside it, since its widget is looked up here; a row whose
    // frame is not there yet is left out.
    GtkWidget* parent = row.frame ? frames[*row.frame] : layout_;
    GtkWidget* control = CreateControl(row);
    if (control == nullptr || parent == nullptr) continue;
    if (row.kind == ControlKind::kFrame) frames[row.control] = control;
    // Points into rows, which therefore has to stay unchanged until the function ends.
    made.push_back({parent, control, &row});
    controls_.push_back({row, control});
    Keep(row, control);
  }
  // A container draws its children in the order they were put in, the
  // last on top, and their windows (which take the mouse) stack the same
  // way. The earlier control lies above the later one; the labels lie
  // beneath everything, so that a label's last row does not cover the
  // border of the box or slider under it (labels take no input). The
  // information frame lies over all of them while it is shown: put last.
  auto put = [this](const Placed& p) {
    // The place is relative to the parent: the panel's client area or the frame.
    const PixelRect r = PlaceAt(*p.row, dpi_);
    gtk::PlaceExactly(p.parent, p.control, r.left, r.top, r.width, r.height);
    // A hidden row is placed all the same, so that showing it later needs no layout.
    if (!p.row->hidden) gtk_widget_show(p.control);
  };
  auto over_all = [](const Placed& p) { return p.row->control == PanelControl::kInformationFrame; };
  // For rows A, B, label L and the information frame I, the three loops put L, B, A, I: the label
  // lies at the bottom, A above B, and the frame on top.
  for (const Placed& p : made)
    if (p.row->kind == ControlKind::kLabel) put(p);
  for (auto p = made.rbegin(); p != made.rend(); ++p)
    if (p->row->kind != ControlKind::kLabel && !over_all(*p)) put(*p);
  for (const Placed& p : made)
    if (over_all(p)) put(p);
  if (write_button_ != nullptr) gtk_window_set_default(GTK_WINDOW(window_), write_button_);
  // Done after the loops because the caption may be made before the button that its access key
  // leads to.
  for (const Placed& p : made)
    if (p.row->control == PanelControl::kProblemsCaption)
      gtk_label_set_mnemonic_widget(GTK_LABEL(p.control), problems_line_);
}

}  // namespace lumo

// The settings panel on GTK 3: creates its controls from the panel's layout
// table (panel_layout.cpp), shows what the Designer tells it and forwards
// each user event, raw, to the Designer's handler.
#pragma once

#include <cairo.h>
#include <gtk/gtk.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "designer/nudge_pad.h"
#include "designer/panel_layout.h"
#include "designer/panel_view.h"

namespace lumo {

// Each control of the panel carries its row's role and index (the role
// counted from 1, so that a widget without one reads as none).
void MarkControl(GtkWidget* control, const LayoutRow& row);
// The role and index of a control of the panel, or of the control that
// holds `widget` (a text box's view); none for other widgets.
std::optional<PanelControl> RoleOf(GtkWidget* widget);
int IndexOf(GtkWidget* widget);

class GtkPanelView : public PanelView {
 public:
  GtkPanelView() = default;
  ~GtkPanelView() override;
  GtkPanelView(const GtkPanelView&) = delete;
  GtkPanelView& operator=(const GtkPanelView&) = delete;

  // Creates the panel, hidden, with all its controls and the program's icon.
  void Create(const unsigned char* icon, std::size_t icon_size);
  // From now on the panel's events go to `designer`; before, they are
  // dropped.
  void Connect(Designer* designer) { designer_ = designer; }
  GtkWidget* widget() const { return window_; }
  // Tells the Designer of the panel's first showing, once its load has
  // returned: the panel's present state.
  void ReportFirstShowing();

  // What the panel shows, as lines of the test report
  // (desktop/gtk/test_report.h): the window, every control of the layout
  // table in its order, the nudge timer.
  void ReportLines(std::string* out) const;

  // PanelView
  WindowRef Ref() override { return window_; }
  void SetTopmost(bool topmost) override;
  PixelSize OuterSize() override;
  PixelSize OuterSizeAt(int dpi) override;
  // GTK lays the panel out in logical pixels and scales them to the
  // screen's itself: the panel's dpi is 96 unless it is made smaller to fit
  // its work area.
  int Dpi() override { return kBaseDpi; }
  PixelRect WorkArea() override;
  void MoveTo(int left, int top) override;
  void RestoreNormal() override;
  void LayOut(int dpi) override;
  void SetSliderValue(Slider slider, int value) override;
  void SetValueLabel(Slider slider, const std::string& text) override;
  void SetNameBoxText(NameBox box, const std::string& text) override;
  void SetMenuNameEnabled(bool enabled) override;
  void SetPositionSelected(int code) override;
  void SetOrientationSelected(int index) override;
  void SetExitAfterLaunch(CheckState state) override;
  void SetDefaultName(bool checked) override;
  void ShowInformation(bool shown) override;
  void MoveInformation(int left, int top) override;
  void SetNudgeKeyBorder(int index, bool on) override;
  void SetNudgeTimerPeriod(int ms) override;
  void SetLanguageText(const std::string& text) override;
  void FocusBitmapName() override;
  void RunListDialog(ListDialog& dialog) override;
  void SetProblemsLine(const std::string& text) override;
  void SetPauseTimer(int ms) override;
  void FocusControl(PanelControl control, int index) override;
  void SetPlayEnabled(bool enabled) override;
  void BringToFront() override;

 private:
  // A control of the layout table as created.
  struct Control {
    LayoutRow row;
    GtkWidget* widget = nullptr;
  };
  // An option group: its buttons by index, and the hidden member that is
  // selected while none of them is (GTK's radio buttons always have one).
  struct OptionGroup {
    std::vector<GtkWidget*> options;
    GtkWidget* none = nullptr;
  };

  // panel_layout.cpp: the controls of the layout table.
  void CreateControls();
  GtkWidget* CreateControl(const LayoutRow& row);
  GtkWidget* NewOption(const LayoutRow& row);
  void Keep(const LayoutRow& row, GtkWidget* control);

  // Event handlers, with the control's role and index on the widget.
  static gboolean OnSliderChangeValue(GtkRange* range, GtkScrollType scroll, double value,
                                      gpointer self);
  static gboolean OnSliderButton(GtkWidget* bar, GdkEventButton* event, gpointer self);
  static gboolean OnSliderWheel(GtkWidget*, GdkEvent*, gpointer);
  static gboolean OnStepTimer(gpointer self);
  static gboolean OnSliderLostMouse(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean OnSliderKeyUp(GtkWidget* bar, GdkEventKey*, gpointer self);
  // The end of a slider's scroll: its mouse button or key up.
  void EndScroll(GtkWidget* bar);
  static gboolean OnNameLeft(GtkWidget* box, GdkEvent*, gpointer self);
  void StopStepping();
  static void OnNameChanged(GtkEditable* box, gpointer self);
  static gboolean OnNameKey(GtkWidget* box, GdkEventKey* event, gpointer self);
  static void OnClicked(GtkButton* button, gpointer self);
  static gboolean OnLinkReleased(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean OnNudgeDraw(GtkWidget* key, cairo_t* cr, gpointer self);
  static gboolean OnNudgeButton(GtkWidget* key, GdkEventButton* event, gpointer self);
  static gboolean OnNudgeGrabBroken(GtkWidget* key, GdkEvent*, gpointer self);
  static void OnNudgeGrabNotify(GtkWidget* key, gboolean was_grabbed, gpointer self);
  static gboolean OnNudgeArrow(GtkWidget* key, GdkEventKey* event, gpointer self);
  static gboolean OnNudgeFocusOut(GtkWidget* key, GdkEvent*, gpointer self);
  static gboolean OnTimer(gpointer self);
  static gboolean OnPauseTimer(gpointer self);
  static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);

  // Shows option `selected` of the group (none for -1), a check box's
  // state: what the Designer holds, also after GTK toggled one by itself.
  void ShowOptions(OptionGroup& group, int selected);
  void ShowExitAfterLaunch(CheckState state);
  void ShowDefaultName(bool checked);
  void ForwardSlider(GtkWidget* bar, ScrollAction action, int position);

  GtkWidget* window_ = nullptr;
  GtkWidget* layout_ = nullptr;  // the client area
  int dpi_ = kBaseDpi;           // the layout's scale
  GtkCssProvider* css_ = nullptr;
  Designer* designer_ = nullptr;
  // Above 0 while the view itself sets a control: the toolkit's signals of
  // that are not the user's.
  int showing_ = 0;

  std::vector<Control> controls_;
  std::array<GtkWidget*, kSliderKinds> sliders_{};
  std::array<GtkWidget*, kSliderKinds> value_labels_{};
  std::array<bool, kSliderKinds> slider_pressed_{};  // a mouse button down on it
  std::array<bool, kSliderKinds> thumb_dragged_{};   // since that press
  int stepping_slider_ = -1;                         // an arrow held on it
  ScrollAction stepping_action_ = ScrollAction::kLineLeft;
  guint step_timer_ = 0;
  std::array<GtkWidget*, 2> name_boxes_{};  // by NameBox
  GtkWidget* exit_after_launch_check_ = nullptr;
  GtkWidget* default_name_check_ = nullptr;
  GtkWidget* write_button_ = nullptr;
  GtkWidget* information_frame_ = nullptr;
  GtkWidget* language_label_ = nullptr;
  OptionGroup position_options_;
  OptionGroup orientation_options_;
  std::array<GtkWidget*, kNudgeKeys> nudge_keys_{};
  std::array<bool, kNudgeKeys> nudge_border_{};
  cairo_surface_t* nudge_pad_ = nullptr;
  guint timer_ = 0;
  int timer_period_ = 0;
  guint pause_timer_ = 0;
  std::optional<NudgeStep> held_arrow_;  // an arrow key down on the nudge pad
  GtkWidget* problems_line_ = nullptr;
  GtkWidget* play_button_ = nullptr;
  bool topmost_ = false;
};

}  // namespace lumo

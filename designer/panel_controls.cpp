// The settings panel's controls: the toolkit's rules for sliders, option
// buttons, check boxes and name boxes, their handlers, the information
// frame, the readme, leaving the designer and the panel's size changes.
#include <algorithm>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/edit_history.h"
#include "designer/panel_view.h"
#include "designer/preview_view.h"
#include "desktop/desktop.h"

namespace lumo {
namespace {

constexpr char kReadmeName[] = "lumoread.txt";
constexpr char kReadmeMissing[] =
    "Readme File is missing, please visit our site to get the latest version.";

constexpr char kExitTitle[] = "Confirm Scrap Modifications";
constexpr char kExitText[] = "Are you sure you want to exit without Writing INI?";

constexpr char kPathRefusedHead[] =
    "You cannot enter path information into this box\r\n"
    "So just don't you try...\r\n"
    "\r\n";
constexpr char kPathRefusedImage[] = "You have to move the image to the\r\n";
constexpr char kPathRefusedIni[] = "You have to save the INI file to the\r\n";
constexpr char kPathRefusedTail[] = "directory where this program is, Sorry.";

bool IsSlider(Slider slider) {
  return SliderIndex(slider) >= 0 && SliderIndex(slider) < kSliderKinds;
}

}  // namespace

// ---- The toolkit's rules ----

void Designer::SetSlider(Slider slider, int value) {
  if (!IsSlider(slider)) return;
  const SliderRange& range = RangeOf(slider);
  if (value < range.min || value > range.max) return;  // refused: the slider keeps its value
  int& held = panel_.slider_values[SliderIndex(slider)];
  if (value == held) return;
  held = value;
  panel_view_.SetSliderValue(slider, value);
  SliderChanged(slider);
}

void Designer::SelectPositionOption(int code) {
  if (code < 0 || code >= kPositionOptions) return;  // no such option button
  if (panel_.position_code == code) return;
  panel_.position_code = code;
  panel_view_.SetPositionSelected(code);
  PositionOptionChanged();
}

void Designer::SelectOrientationOption(int index) {
  if (index < 0 || index >= kOrientationOptions) return;
  if (panel_.orientation == index) return;
  panel_.orientation = index;
  panel_view_.SetOrientationSelected(index);
  OrientationOptionChanged();
}

void Designer::SetBitmapName(const std::string& text) {
  if (panel_.bitmap_name == text) return;
  // Held before the view shows it, so the view's report of it is an echo.
  panel_.bitmap_name = text;
  panel_view_.SetNameBoxText(NameBox::kBitmap, text);
  BitmapNameChanged();
}

// ---- Events of the panel's controls ----

void Designer::SliderChanged(Slider slider) {
  // The label first: it shows the new value before the redraw does.
  panel_view_.SetValueLabel(slider, panel_.value_label(slider));
  RefreshPreview();
}

void Designer::PositionOptionChanged() {
  RefreshPreview();
}

void Designer::OrientationOptionChanged() {
  RefreshPreview();
}

void Designer::DefaultNameChanged() {
  panel_.menu_name_enabled = !panel_.default_name;
  panel_view_.SetMenuNameEnabled(panel_.menu_name_enabled);
  MenuNameChanged();
}

void Designer::OnSliderScrolled(Slider slider, ScrollAction action, int position) {
  if (!IsSlider(slider)) return;
  const SliderRange& range = RangeOf(slider);
  const int now = panel_.slider_value(slider);
  int value = now;
  switch (action) {
    case ScrollAction::kLineLeft:
      value = now - 1;
      break;
    case ScrollAction::kLineRight:
      value = now + 1;
      break;
    case ScrollAction::kPageLeft:
      value = now - range.large_step;
      break;
    case ScrollAction::kPageRight:
      value = now + range.large_step;
      break;
    case ScrollAction::kToMin:
      value = range.min;
      break;
    case ScrollAction::kToMax:
      value = range.max;
      break;
    case ScrollAction::kThumbTrack:
      return;  // Change comes at the release only
    case ScrollAction::kThumbPosition:
      value = position;
      break;
  }
  SetSlider(slider, std::clamp(value, range.min, range.max));
  Recorded(SliderChange(slider));
}

void Designer::OnPositionOptionClicked(int code) {
  SelectPositionOption(code);
  Recorded(ChangeKind::kAtOnce);
}

void Designer::OnOrientationOptionClicked(int index) {
  SelectOrientationOption(index);
  Recorded(ChangeKind::kAtOnce);
}

void Designer::OnExitAfterLaunchClicked() {
  panel_.exit_after_launch = panel_.exit_after_launch == CheckState::kChecked
                                 ? CheckState::kUnchecked
                                 : CheckState::kChecked;
  panel_view_.SetExitAfterLaunch(panel_.exit_after_launch);
  Recorded(ChangeKind::kAtOnce);
}

void Designer::OnDefaultNameClicked() {
  panel_.default_name = !panel_.default_name;
  panel_view_.SetDefaultName(panel_.default_name);
  DefaultNameChanged();
  Recorded(ChangeKind::kAtOnce);
}

void Designer::OnNameEdited(NameBox box, const std::string& text) {
  std::string& held = box == NameBox::kBitmap ? panel_.bitmap_name : panel_.menu_name;
  // The one place where the view's echo of a text set here stops.
  if (held == text) return;
  held = text;
  if (box == NameBox::kBitmap) BitmapNameChanged();
  if (box == NameBox::kMenuFile) MenuNameChanged();
  Recorded(NameChange(box));
}

bool Designer::OnNameKeyTyped(NameBox box, char32_t key) {
  if (key != '\\' && key != '/' && key != ':') return false;
  std::string text = kPathRefusedHead;
  text += box == NameBox::kBitmap ? kPathRefusedImage : kPathRefusedIni;
  text += kPathRefusedTail;
  ShowMessage(text, MessageIcon::kNone, "");
  return true;
}

// ---- Buttons of the panel ----

void Designer::OnMoreInfoClicked() {
  panel_.information_shown = true;
  panel_view_.ShowInformation(true);
}

void Designer::OnDoneReadingClicked() {
  panel_.information_shown = false;
  panel_view_.ShowInformation(false);
}

void Designer::OnViewReadmeClicked() {
  // The guide beside the program, else where an installed copy keeps it.
  const ProgramFolder own = desktop_.environment.ProgramLocation();
  std::string path = InFolder(own, kReadmeName);
  const std::string installed = desktop_.environment.InstalledDocumentFolder();
  if (!desktop_.files.Exists(path) && !installed.empty())
    path = installed + own.separator + kReadmeName;
  if (!desktop_.files.Exists(path)) {
    ShowMessage(kReadmeMissing, MessageIcon::kNone, "");
    return;
  }
  (void)desktop_.launcher.Open(panel_view_.Ref(), path, "", WindowShow::kMaximized);
}

bool Designer::MayLeaveMenu() {
  return !panel_.dirty || Ask(kExitText, kExitTitle) == MessageAnswer::kYes;
}

AfterEvent Designer::OnExitClicked() {
  return MayLeaveMenu() ? AfterEvent::kEndProgram : AfterEvent::kKeepRunning;
}

// ---- The panel window ----

AfterEvent Designer::OnPanelCloseRequested() {
  // The close box asks like E&XIT: closing it must not throw away changes
  // without a word.
  return OnExitClicked();
}

void Designer::OnPanelDpiChanged(int dpi, ScreenPlace suggested) {
  // At the largest scale that fits that screen's work area.
  panel_.dpi = FittedPanelDpiFor(dpi > 0 ? dpi : kBaseDpi);
  panel_view_.LayOut(panel_.dpi);
  // The layout puts every control at its table's place; the information
  // frame stands where the start-up moved it.
  panel_view_.MoveInformation(panel_.information_left, panel_.information_top);
  // Where the system puts it, its title bar kept inside the work area.
  const ScreenPlace place =
      InsideWorkArea(suggested, panel_view_.OuterSize(), panel_view_.WorkArea());
  panel_.left = place.left;
  panel_.top = place.top;
  panel_view_.MoveTo(panel_.left, panel_.top);
}

void Designer::OnPanelResized(WindowSizeState state) {
  // Showing the panel during its load is no resize of the designer's: the
  // preview appears at the first complete redraw, and the first showing
  // after the load follows.
  if (!load_returned_) return;
  if (state == WindowSizeState::kMinimised) {
    preview_.shown = false;
    preview_view_.Hide();
  } else {
    preview_.shown = true;
    preview_view_.Show();
  }
  if (state == WindowSizeState::kMaximised) panel_view_.RestoreNormal();
}

}  // namespace lumo

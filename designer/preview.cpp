// The live preview: its creation, the bitmap-name box's Change, and the
// three routines that bring the preview into line with the panel.
#include <cmath>

#include "designer/designer.h"
#include "designer/designer_state.h"
#include "designer/panel_view.h"
#include "designer/preview_view.h"
#include "designer/screen_scale.h"
#include "desktop/desktop.h"
#include "menu/layout.h"

namespace lumo {
namespace {

// A place far off the preview was most likely counted in twips (1/1440
// inch, 15 to a pixel at 96 dpi) rather than in pixels: dividing by 15
// brings such a place back.
constexpr double kFitDivisor = 15;

constexpr char kFitText[] =
    "The Buttons appeared to be placed off the form,\r"
    "and so have been readjusted to appear on the form";

}  // namespace

void Designer::PreviewLoaded() {
  // The window's own dpi: on a screen of another scale the whole menu is
  // shown at that scale from the first size on.
  preview_.monitor = preview_view_.Monitor();
  preview_.dpi = EffectiveDpi(preview_.picture, preview_.monitor);
  preview_view_.SetDpi(preview_.dpi);
  SetPreviewOuter(MenuWindowOuterSize(kPreviewFirstClient));
  PushButtonRect(0);
  const PreviewButton& first = preview_.buttons[0];
  for (int i = 1; i < kMaxButtons; ++i) {
    PreviewButton copy = first;
    copy.visible = false;
    preview_.buttons[i] = copy;
    preview_view_.CreateButton(i);
  }
}

std::string Designer::BitmapPath() const {
  return InMenuFolder(panel_.bitmap_name);
}

bool Designer::BitmapExists() {
  // An empty name names no file (and would name the folder itself).
  return !panel_.bitmap_name.empty() && desktop_.files.Exists(BitmapPath());
}

int Designer::SliderValue(Slider slider) const {
  return panel_.slider_value(slider);
}

void Designer::BitmapNameChanged() {
  if (BitmapExists()) {
    // Read the file again even when the same name was loaded before.
    panel_.reload_bitmap = true;
    RefreshPreview();
  }
  panel_view_.FocusBitmapName();
}

PixelRect Designer::ShownRect(int index) const {
  const PreviewButton& b = preview_.buttons[index];
  return ButtonOnScreen(b.left, b.top, b.width, b.height, preview_.dpi);
}

void Designer::PushButtonRect(int index) {
  preview_view_.SetButtonRect(index, ShownRect(index));
}

void Designer::SetPreviewOuter(PixelSize outer) {
  preview_.outer = outer;
  // The picture's scaled size, its thin border inside as at 96 dpi: the
  // preview is as large as the player's client area at every scale.
  preview_view_.SetOuterSize(ScaleForDpi(outer, preview_.dpi));
}

void Designer::SetPlaceholderNotice(const PlaceholderNotice& notice) {
  if (preview_.picture_loaded || preview_.notice == &notice) return;
  preview_.notice = &notice;
  preview_view_.SetPlaceholderNotice(notice);
}

void Designer::SetButtonPosition(int index, double left, double top) {
  preview_.buttons[index].left = left;
  preview_.buttons[index].top = top;
  PushButtonRect(index);
}

void Designer::SetButtonStruck(int index) {
  // An exit button: no link.
  preview_.buttons[index].struck = panel_.links[index].empty();
  preview_view_.SetButtonStruck(index, preview_.buttons[index].struck);
}

void Designer::ChainButtons(bool set_height) {
  const int count = SliderValue(Slider::kCount);
  const int gap = SliderValue(Slider::kGap);
  const int width = SliderValue(Slider::kWidth);
  const int height = SliderValue(Slider::kHeight);
  const int align = panel_.orientation.value_or(0);
  for (int i = 1; i < kMaxButtons; ++i) {
    PreviewButton& b = preview_.buttons[i];
    if (i < count) {
      SetButtonStruck(i);
      b.width = width;
      if (set_height) b.height = height;
      // From the previous button as it stands, its own size included.
      const PreviewButton& p = preview_.buttons[i - 1];
      ButtonPlace<double> place =
          NextInChain<double>({p.left, p.top}, p.width, p.height, gap, align);
      b.left = place.left;
      b.top = place.top;
      PushButtonRect(i);
      b.visible = true;
      preview_view_.SetButtonVisible(i, true);
    } else {
      b.visible = false;
      preview_view_.SetButtonVisible(i, false);
    }
  }
}

void Designer::PlacePreview(int position_code) {
  // The scaled window against the screen's real pixels.
  const PixelSize screen = desktop_.environment.Screen();
  const PixelSize outer = ScaleForDpi(preview_.outer, preview_.dpi);
  const ScreenPlace place =
      PlaceOnScreen(position_code, outer.width, outer.height, screen.width, screen.height);
  preview_.placed_position_code = position_code;
  preview_.left = place.left;
  preview_.top = place.top;
  preview_view_.MoveTo(place.left, place.top);
  PlacePanel(false);
}

void Designer::RefreshPreview() {
  const bool exists = BitmapExists();
  if (!exists) SetPlaceholderNotice(kMissingFileNotice);
  if (!exists && !panel_.reload_bitmap) {
    for (int i = 0; i < kMaxButtons; ++i) {
      preview_.buttons[i].visible = false;
      preview_view_.SetButtonVisible(i, false);
    }
    panel_.reload_bitmap = true;
    return;
  }
  if (exists && panel_.reload_bitmap) {
    if (std::optional<PixelSize> size = preview_view_.LoadPicture(BitmapPath())) {
      preview_.picture = *size;
      preview_.picture_loaded = true;
      FitPreviewToMonitor();
      SetPreviewOuter(*size);
      panel_.reload_bitmap = false;
    } else {
      // A file that is no picture leaves the old picture and the window's
      // size as they are, and the flag set: the next redraw tries the file
      // again, so a repaired bitmap shows without retyping its name.
      SetPlaceholderNotice(desktop_.files.TooLargeToRead(BitmapPath()) ? kTooLargeNotice
                                                                       : kNotAPictureNotice);
    }
  }

  PreviewButton& first = preview_.buttons[0];
  first.width = SliderValue(Slider::kWidth);
  first.height = SliderValue(Slider::kHeight);
  PushButtonRect(0);
  first.visible = true;
  preview_view_.SetButtonVisible(0, true);
  SetButtonStruck(0);

  ChainButtons(true);
  PlacePreview(panel_.position_code);
  panel_.dirty = true;
  preview_.shown = true;
  preview_view_.Show();
}

void Designer::RelayoutPreview() {
  SetPreviewOuter(preview_.picture);

  PreviewButton& first = preview_.buttons[0];
  first.width = SliderValue(Slider::kWidth);
  PushButtonRect(0);
  SetButtonStruck(0);

  ChainButtons(false);
  preview_.applied_position_code = panel_.position_code;
  PlacePreview(preview_.applied_position_code);
}

void Designer::FitPreviewToMonitor() {
  // As the player fits the menu: its picture is the player's client area.
  const int fitted = EffectiveDpi(preview_.picture, preview_.monitor);
  if (fitted == preview_.dpi) return;
  preview_.dpi = fitted;
  ShowPreviewAtDpi();
}

void Designer::OnPreviewDpiChanged(int dpi) {
  preview_.monitor = preview_view_.Monitor();
  preview_.monitor.dpi = KnownDpi(dpi);
  preview_.dpi = EffectiveDpi(preview_.picture, preview_.monitor);
  ShowPreviewAtDpi();
}

void Designer::ShowPreviewAtDpi() {
  preview_view_.SetDpi(preview_.dpi);
  SetPreviewOuter(preview_.outer);
  // Every button, shown or hidden: a hidden one keeps its place for when it
  // comes back.
  for (int i = 0; i < kMaxButtons; ++i) PushButtonRect(i);
  PlacePreview(preview_.placed_position_code);
}

void Designer::FitButtonsOnPreview() {
  PreviewButton& first = preview_.buttons[0];
  auto off = [this, &first] {
    return first.left > preview_.outer.width || first.top > preview_.outer.height;
  };
  if (!off()) return;
  // Each quotient is cut to its whole pixels, so button 0 stays on whole
  // pixels as the file gave them. A negative coordinate is left alone.
  auto divide = [](double v) { return v > 0 ? std::floor(v / kFitDivisor) : v; };
  while (off()) {
    double left = divide(first.left);
    double top = divide(first.top);
    if (left == first.left && top == first.top) break;  // a window too small to get onto
    first.left = left;
    first.top = top;
  }
  PushButtonRect(0);
  ShowMessage(kFitText, MessageIcon::kNone, "");
}

}  // namespace lumo

// The live preview: its Load, the bitmap-name box's Change, and the three
// routines that bring the preview into line with the panel.
#include <algorithm>
#include <cmath>

#include "designer/designer.h"
#include "menu/layout.h"

namespace lumo {
namespace {

constexpr PixelSize kInitialClient{268, 220};
constexpr double kFitDivisor = 15;

constexpr char kFitText[] =
    "The Buttons appeared to be placed off the form,\r"
    "and so have been readjusted to appear on the form";

}  // namespace

void Designer::PreviewLoad() {
  preview_.Outer = preview_view_.OuterSizeFor(kInitialClient);
  const PreviewButton& first = preview_.LButton[0];
  for (int i = 1; i < kMaxButtons; ++i) {
    PreviewButton copy = first;
    copy.Visible = false;
    preview_.LButton[i] = copy;
    preview_view_.CreateButton(i);
  }
}

std::string Designer::BitmapPath() const {
  return InProgramFolder(panel_.Text1);
}

int Designer::LabelNumber(int k) const {
  // The label always shows its slider's value.
  return panel_.HScroll[k].value;
}

void Designer::Text1Change() {
  // An empty name names no file (and would name the folder itself).
  if (!panel_.Text1.empty() && desktop_.files.Exists(BitmapPath())) {
    // Read the file again even when the same name was loaded before.
    panel_.NoImage = true;
    RefreshPreview();
  }
  panel_view_.FocusText1();
}

void Designer::PushButtonRect(int index) {
  const PreviewButton& b = preview_.LButton[index];
  preview_view_.SetButtonRect(index, b.Left, b.Top, b.Width, b.Height);
}

void Designer::SetButtonPosition(int index, double left, double top) {
  preview_.LButton[index].Left = left;
  preview_.LButton[index].Top = top;
  PushButtonRect(index);
}

void Designer::ChainButtons(bool set_height) {
  const int count = LabelNumber(kSliderCount);
  const int gap = LabelNumber(kSliderGap);
  const int width = LabelNumber(kSliderWidth);
  const int height = LabelNumber(kSliderHeight);
  const int align = panel_.AlignVal.value_or(0);
  for (int i = 1; i < kMaxButtons; ++i) {
    PreviewButton& b = preview_.LButton[i];
    if (i < count) {
      b.Struck = panel_.ButtonLinks[i].empty();
      preview_view_.SetButtonStruck(i, b.Struck);
      b.Width = width;
      if (set_height) b.Height = height;
      // From the previous button as it stands, its own size included.
      const PreviewButton& p = preview_.LButton[i - 1];
      ButtonPlace<double> place =
          NextInChain<double>({p.Left, p.Top}, p.Width, p.Height, gap, align);
      b.Left = place.left;
      b.Top = place.top;
      PushButtonRect(i);
      b.Visible = true;
      preview_view_.SetButtonVisible(i, true);
    } else {
      b.Visible = false;
      preview_view_.SetButtonVisible(i, false);
    }
  }
}

void Designer::PlacePreview(int position_code) {
  PixelSize screen = desktop_.environment.Screen();
  ScreenPlace place = PlaceOnScreen(position_code, preview_.Outer.width, preview_.Outer.height,
                                    screen.width, screen.height);
  preview_.Left = place.left;
  preview_.Top = place.top;
  preview_view_.MoveTo(place.left, place.top);
}

void Designer::RefreshPreview() {
  const bool exists = !panel_.Text1.empty() && desktop_.files.Exists(BitmapPath());
  if (!exists && !panel_.NoImage) {
    desktop_.events.RunPending();
    for (int i = 0; i < kMaxButtons; ++i) {
      preview_.LButton[i].Visible = false;
      preview_view_.SetButtonVisible(i, false);
    }
    panel_.NoImage = true;
    return;
  }
  if (exists && panel_.NoImage) {
    if (std::optional<PixelSize> size = preview_view_.LoadPicture(BitmapPath())) {
      preview_.Image1 = *size;
      preview_.Outer = *size;
      preview_view_.SetOuterSize(*size);
      desktop_.events.RunPending();
      panel_.NoImage = false;
    }
    // A file that is no picture leaves the old picture and the window's size
    // as they are, and NoImage true: the next redraw tries the file again, so
    // a repaired bitmap shows without retyping its name.
  }

  PreviewButton& first = preview_.LButton[0];
  first.Width = LabelNumber(kSliderWidth);
  first.Height = LabelNumber(kSliderHeight);
  PushButtonRect(0);
  first.Visible = true;
  preview_view_.SetButtonVisible(0, true);
  first.Struck = panel_.ButtonLinks[0].empty();
  preview_view_.SetButtonStruck(0, first.Struck);

  ChainButtons(true);
  PlacePreview(panel_.Option1);
  panel_.Dirty = -1;
  preview_.Shown = true;
  preview_view_.Show();
}

void Designer::RelayoutPreview() {
  preview_.Outer = preview_.Image1;
  preview_view_.SetOuterSize(preview_.Outer);

  PreviewButton& first = preview_.LButton[0];
  first.Width = LabelNumber(kSliderWidth);
  PushButtonRect(0);
  first.Struck = panel_.ButtonLinks[0].empty();
  preview_view_.SetButtonStruck(0, first.Struck);

  ChainButtons(false);
  preview_.DisplayPos = panel_.Option1;
  PlacePreview(preview_.DisplayPos);
}

void Designer::FitButtonsOnPreview() {
  PreviewButton& first = preview_.LButton[0];
  auto off = [this, &first] {
    return first.Left > preview_.Outer.width || first.Top > preview_.Outer.height;
  };
  if (!off()) return;
  // Each quotient is cut to its whole pixels, so button 0 stays on whole
  // pixels as the file gave them. A negative coordinate is left alone.
  auto divide = [](double v) { return v > 0 ? std::floor(v / kFitDivisor) : v; };
  while (off()) {
    double left = divide(first.Left);
    double top = divide(first.Top);
    if (left == first.Left && top == first.Top) break;  // a window too small to get onto
    first.Left = left;
    first.Top = top;
  }
  PushButtonRect(0);
  ShowMessage(kFitText, MessageIcon::kNone, "");
}

}  // namespace lumo

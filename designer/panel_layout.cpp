/*
 * Builds the settings panel's controls as plain data rows, in creation order, with places in
 * pixels at 96 dpi. Each row is put together by chained setters on a small builder and converted
 * to a LayoutRow when it is pushed. The panel's own table and the disc controls' table are
 * separate; a third function merges them into the order a front end creates. Row order carries
 * meaning, since tab order, groups and overlaps follow from it. Scaling comes last, row by row, in
 * PlaceAt.
 */
#include "designer/panel_layout.h"

#include <utility>

#include "designer/information_text.h"
#include "designer/language_editing.h"
#include "designer/nudge_pad.h"
#include "menu/menu_definition.h"

namespace lumo {
namespace {

using C = PanelControl;
using K = ControlKind;

// One row of the table, filled in by its setters.
class Row {
 public:
  Row(C control, K kind, PixelRect place, std::string caption = "") {
    row_.control = control;
    row_.kind = kind;
    row_.place = place;
    row_.caption = std::move(caption);
  }
  // The setters return the same Row, so they work chained on a temporary as well as on a named Row
  // changed in steps.
  Row& Index(int index) {
    row_.index = index;
    return *this;
  }
  Row& In(C frame) {
    row_.frame = frame;
    return *this;
  }
  Row& Right() {
    row_.right_aligned = true;
    return *this;
  }
  Row& BoxAfterCaption() {
    row_.box_after_caption = true;
    return *this;
  }
  Row& Dark() {
    row_.dark_background = true;
    return *this;
  }
  Row& Tab() {
    row_.tab_stop = true;
    return *this;
  }
  Row& Group() {
    row_.starts_group = true;
    return *this;
  }
  Row& Default() {
    row_.default_button = true;
    return *this;
  }
  Row& Selected(bool selected = true) {
    row_.selected = selected;
    return *this;
  }
  Row& Hidden() {
    row_.hidden = true;
    return *this;
  }
  // The argument's type picks the field: a Slider ties the row to a slider, a NameBox to a name
  // box.
  Row& For(Slider slider) {
    row_.slider = slider;
    return *this;
  }
  Row& For(NameBox box) {
    row_.name_box = box;
    return *this;
  }
  // Implicit, so that a whole chain can be handed to push_back. It returns a copy, which matters
  // because a temporary Row is gone at the end of the statement.
  operator LayoutRow() const { return row_; }

 private:
  LayoutRow row_;
};

// One slider's caption, value label and bar, which share a single `top`.
struct SliderRow {
  Slider slider;
  C caption, value, bar;
  int top;
  const char* text;
  PixelRect value_place;  // the top is the row's
};

// The tops are 40 pixels apart. A bar starts 16 below its top and is 17 high, so the first ends at
// 41 and the next caption starts at 48.
constexpr SliderRow kSliderRows[kSliderKinds] = {
    {Slider::kCount,
     C::kCountCaption,
     C::kCountValue,
     C::kCountSlider,
     8,
     "No of Buttons",
     {144, 0, 57, 17}},
    {Slider::kGap,
     C::kGapCaption,
     C::kGapValue,
     C::kGapSlider,
     48,
     "Gap between Buttons",
     {152, 0, 49, 17}},
    {Slider::kWidth,
     C::kWidthCaption,
     C::kWidthValue,
     C::kWidthSlider,
     88,
     "Width of Buttons",
     {152, 0, 49, 17}},
    {Slider::kHeight,
     C::kHeightCaption,
     C::kHeightValue,
     C::kHeightSlider,
     128,
     "Height of Buttons",
     {152, 0, 49, 17}},
};

// Where each position option sits on the monitor's screen, by its code.
constexpr PixelRect kPositionPlaces[kPositionOptions] = {
    {24, 32, 17, 17},  // centre
    {8, 16, 17, 17},   // top-left
    {40, 16, 17, 17},  // top-right
    {8, 48, 17, 17},   // bottom-left
    {40, 48, 17, 17},  // bottom-right
};

}  // namespace

std::vector<LayoutRow> PanelLayout() {
  std::vector<LayoutRow> rows;
  for (const SliderRow& s : kSliderRows) {
    // Copied because the table is constant. For the gap slider, {152, 0, 49, 17} becomes {152, 48,
    // 49, 17}; its right edge, 201, is also the bar's.
    PixelRect value = s.value_place;
    value.top = s.top;
    rows.push_back(Row(s.caption, K::kLabel, {8, s.top, 121, 17}, s.text));
    // The first text is the range's start value, so a changed range needs no second edit here.
    rows.push_back(Row(s.value, K::kLabel, value, std::to_string(RangeOf(s.slider).start))
                       .Right()
                       .For(s.slider));
    rows.push_back(Row(s.bar, K::kSlider, {8, s.top + 16, 193, 17}).Tab().For(s.slider));
  }

  rows.push_back(Row(C::kBitmapCaption, K::kLabel, {8, 168, 121, 17}, "Bitmap to be used*"));
  rows.push_back(Row(C::kMoreInfoLink, K::kLink, {152, 168, 49, 17}, "More Info").Right());
  rows.push_back(Row(C::kBitmapNameBox, K::kTextBox, {8, 184, 193, 19}, kStartBitmapName)
                     .Tab()
                     .For(NameBox::kBitmap));
  rows.push_back(Row(C::kExitAfterLaunchCheck, K::kCheckBox, {8, 212, 193, 17},
                     "Exit when any button is clicked")
                     .Tab());

  rows.push_back(Row(C::kOrientationFrame, K::kFrame, {8, 232, 193, 41}, "Button Orientation"));
  // Horizontal keeps index 0 by default. Its place counts from the frame, so {8, 16} in the frame
  // at {8, 232} is {16, 248} on the panel.
  rows.push_back(Row(C::kOrientationOption, K::kOptionButton, {8, 16, 73, 17}, "Horizontal")
                     .In(C::kOrientationFrame)
                     .Tab()
                     .Group());
  // No Tab or Group here: this option belongs to the group Horizontal starts, which lasts until
  // the next row marked Group. A row put between the two would join that group.
  rows.push_back(Row(C::kOrientationOption, K::kOptionButton, {104, 16, 65, 17}, "Vertical")
                     .Index(1)
                     .In(C::kOrientationFrame));
  // In the free space below the orientation frame; created here so that
  // it comes next in the tab order.
  rows.push_back(
      Row(C::kButtonStyleButton, K::kPushButton, kButtonStyleButtonPlace, "Button Style...")
          .Tab()
          .Group());
  rows.push_back(Row(C::kLanguageLabel, K::kLabel, kLanguageLabelPlace,
                     std::string(kLanguageLabelHead) + kPlainMenuLanguage));
  rows.push_back(
      Row(C::kLanguagesButton, K::kPushButton, kLanguagesButtonPlace, kLanguagesButtonCaption)
          .Tab()
          .Group());

  rows.push_back(Row(C::kMenuNameCaption, K::kLabel, {8, 384, 81, 17}, "INI File Name"));
  rows.push_back(Row(C::kDefaultNameCheck, K::kCheckBox, {136, 384, 65, 17}, "Default")
                     .BoxAfterCaption()
                     .Tab()
                     .Group());
  rows.push_back(Row(C::kMenuNameBox, K::kTextBox, {8, 400, 193, 19}, kDefaultMenuFileName)
                     .Tab()
                     .For(NameBox::kMenuFile));

  rows.push_back(Row(C::kNudgeFrame, K::kFrame, {8, 432, 65, 73}, "Buttons"));
  for (int k = 0; k < kNudgeKeys; ++k) {
    // NudgeCell counts from the pad's corner, the row from the frame's. Key 5 is {33, 17, 16, 16}
    // in the pad and {41, 33, 16, 16} in the frame.
    PixelRect cell = NudgeCell(k);
    cell.left += kNudgePadLeft;
    cell.top += kNudgePadTop;
    // A named Row, because the centre key gets further setters after the common ones.
    Row key(C::kNudgeKey, K::kNudgeKey, cell);
    key.Index(k).In(C::kNudgeFrame);
    // The pad takes the keyboard at its centre key: the arrows press the
    // others.
    if (k == kNudgeCentreKey) key.Tab().Group();
    rows.push_back(key);
  }

  // The position picker: a black monitor with an option button at each
  // place on its screen. The options come first so that they lie over it.
  rows.push_back(Row(C::kPositionFrame, K::kFrame, {80, 432, 65, 73}, "Where?"));
  for (int code = 0; code < kPositionOptions; ++code) {
    Row option(C::kPositionOption, K::kOptionButton, kPositionPlaces[code]);
    // The comparison marks one option as selected, the one whose code is kStartPositionCode.
    option.Index(code).In(C::kPositionFrame).Dark().Selected(code == kStartPositionCode);
    // Code 0, the centre, comes first and opens the group; the other four follow it without a tab
    // stop of their own.
    if (code == 0) option.Tab().Group();
    rows.push_back(option);
  }
  rows.push_back(Row(C::kMonitorScreen, K::kFilledRect, {8, 16, 49, 41}).In(C::kPositionFrame));
  // The neck starts at 56, one pixel inside the screen's lower edge at 57, and ends at 67 where
  // the foot begins, so the black shape has no gap.
  rows.push_back(Row(C::kMonitorNeck, K::kFilledRect, {24, 56, 17, 11}).In(C::kPositionFrame));
  rows.push_back(Row(C::kMonitorFoot, K::kFilledRect, {16, 67, 32, 1}).In(C::kPositionFrame));

  rows.push_back(
      Row(C::kWriteButton, K::kPushButton, {152, 432, 49, 33}, "&WRITE").Default().Tab().Group());
  rows.push_back(Row(C::kExitButton, K::kPushButton, {152, 472, 49, 33}, "E&XIT").Tab());

  // Only the frame is marked hidden; the rows inside it carry no such mark and rely on the frame.
  rows.push_back(
      Row(C::kInformationFrame, K::kFrame, kInformationFrameAtStart, "Information").Hidden());
  rows.push_back(Row(C::kInformationBox, K::kReadOnlyText, {8, 16, 177, 393}, kInformationText)
                     .In(C::kInformationFrame)
                     .Tab());
  rows.push_back(Row(C::kDoneReadingButton, K::kPushButton, {8, 416, 177, 25},
                     "Thanks, I'm done reading this...")
                     .In(C::kInformationFrame)
                     .Tab());
  rows.push_back(Row(C::kReadmeButton, K::kPushButton, {8, 440, 177, 25}, "View Readme File")
                     .In(C::kInformationFrame)
                     .Tab());
  return rows;
}

std::vector<LayoutRow> DiscControlsLayout() {
  std::vector<LayoutRow> rows;
  rows.push_back(Row(C::kMenusButton, K::kPushButton, {8, 339, 94, 21}, "&Menus...").Tab().Group());
  rows.push_back(Row(C::kPlayButton, K::kPushButton, {107, 339, 94, 21}, "&Play").Tab());
  rows.push_back(Row(C::kProblemsCaption, K::kLabel, {8, 364, 55, 17}, "Pro&blems:"));
  rows.push_back(
      Row(C::kProblemsLine, K::kPushButton, {64, 362, 137, 21}, kProblemsNotChecked).Tab());
  return rows;
}

std::vector<LayoutRow> PanelControlsInOrder() {
  std::vector<LayoutRow> rows;
  for (const LayoutRow& row : PanelLayout()) {
    rows.push_back(row);
    // The insertion hangs on this one row: without it in PanelLayout() the disc controls would be
    // left out silently, and a second such row would add them twice.
    if (row.control == C::kLanguagesButton)
      for (const LayoutRow& disc_row : DiscControlsLayout()) rows.push_back(disc_row);
  }
  return rows;
}

// For a nudge key row.place is ignored and the place is worked out again from the index, which
// must be 0 to 8. A change to the pad's offset in PanelLayout() therefore has to be made here too.
PixelRect PlaceAt(const LayoutRow& row, int dpi) {
  if (row.kind != ControlKind::kNudgeKey) return ScaledRect(row.place, dpi);
  const PixelRect part = NudgeCellAt(row.index, dpi);
  return {ScaleForDpi(kNudgePadLeft, dpi) + part.left, ScaleForDpi(kNudgePadTop, dpi) + part.top,
          part.width, part.height};
}

}  // namespace lumo

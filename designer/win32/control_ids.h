// Control ids of the designer's windows. The end-to-end tests find the
// controls by them.
#pragma once

namespace lumo::ids {

// Window classes.
inline constexpr char kPanelClass[] = "LUMOeditPanel";
inline constexpr char kPreviewClass[] = "LUMOeditPreview";
inline constexpr char kImageClass[] = "LumoImage";
inline constexpr char kNudgeClass[] = "LumoNudge";

// The panel `Form2`. Ids below 100 are left free: 1 and 2 are the ids that
// the dialog manager gives to Enter and Escape.
enum : int {
  kLabel1 = 101,
  kLabel2,
  kHScroll1,
  kLabel3,
  kLabel4,
  kHScroll2,
  kLabel5,
  kLabel6,
  kHScroll3,
  kLabel11,
  kLabel12,
  kHScroll4,
  kLabel7,
  kLabel8,
  kText1,
  kCheck1,
  kFrame5,
  kOption2First,  // Option2 0 and 1
  kLabel13 = kOption2First + 2,
  kCheck2,
  kText5,
  kFrame1,
  kNudgeFirst,  // Nudge 0 to 8
  kFrame2 = kNudgeFirst + 9,
  kShape2,
  kShape1,
  kLine1,
  kOption1First,  // Option1 0 to 4
  kCommand2 = kOption1First + 5,
  kCommand1,
  kFrame4,
  kText4,
  kCommand4,
  kCommand6,
};

// The preview `Form1`: LButton i has id kLButtonFirst + i.
enum : int {
  kImage1 = 300,
  kLButtonFirst = 400,
};

// The timer of the panel.
inline constexpr unsigned kTimer1 = 1;

}  // namespace lumo::ids

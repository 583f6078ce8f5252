// Control ids of the designer's windows. The end-to-end tests find the
// controls by them.
#pragma once

#include "designer/panel_layout.h"

namespace lumo::ids {

// Window classes.
inline constexpr char kPanelClass[] = "LUMOeditPanel";
inline constexpr char kPreviewClass[] = "LUMOeditPreview";
inline constexpr char kImageClass[] = "LumoImage";
inline constexpr char kNudgeClass[] = "LumoNudge";

// The settings panel. Ids below 100 are left free: 1 and 2 are the ids that
// the dialog manager gives to Enter and Escape.
enum : int {
  kCountCaption = 101,
  kCountValue,
  kCountSlider,
  kGapCaption,
  kGapValue,
  kGapSlider,
  kWidthCaption,
  kWidthValue,
  kWidthSlider,
  kHeightCaption,
  kHeightValue,
  kHeightSlider,
  kBitmapCaption,
  kMoreInfoLink,
  kBitmapNameBox,
  kExitAfterLaunchCheck,
  kOrientationFrame,
  kOrientationOptionFirst,  // "Horizontal", "Vertical"
  kMenuNameCaption = kOrientationOptionFirst + kOrientationOptions,
  kDefaultNameCheck,
  kMenuNameBox,
  kNudgeFrame,
  kNudgeKeyFirst,  // keys 0 to 8
  kPositionFrame = kNudgeKeyFirst + 9,
  kMonitorScreen,
  kMonitorNeck,
  kMonitorFoot,
  kPositionOptionFirst,  // position codes 0 to 4
  kWriteButton = kPositionOptionFirst + kPositionOptions,
  kExitButton,
  kInformationFrame,
  kInformationBox,
  kDoneReadingButton,
  kReadmeButton,
};

// The preview: button i has id kPreviewButtonFirst + i.
enum : int {
  kPicture = 300,
  kPreviewButtonFirst = 400,
};

// The panel's only timer.
inline constexpr unsigned kNudgeTimer = 1;

// The id of a control of the panel's layout (member `index` of a group).
int PanelControlId(PanelControl control, int index);

}  // namespace lumo::ids

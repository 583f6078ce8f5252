/*
 * Maps a role of the panel's layout to a control id through a single switch, with no state of its
 * own. Roles that stand for one control ignore the index. The orientation options, the nudge keys
 * and the position options add it to the first id of their run, so the members of a group get
 * consecutive ids.
 */
#include "designer/win32/control_ids.h"

namespace lumo::ids {

// `index` counts from 0 within the group and is not checked here: a number past the end of the
// group gives an id beyond its run, which may belong to another control.
int PanelControlId(PanelControl control, int index) {
  switch (control) {
    case PanelControl::kCountCaption:
      return kCountCaption;
    case PanelControl::kCountValue:
      return kCountValue;
    case PanelControl::kCountSlider:
      return kCountSlider;
    case PanelControl::kGapCaption:
      return kGapCaption;
    case PanelControl::kGapValue:
      return kGapValue;
    case PanelControl::kGapSlider:
      return kGapSlider;
    case PanelControl::kWidthCaption:
      return kWidthCaption;
    case PanelControl::kWidthValue:
      return kWidthValue;
    case PanelControl::kWidthSlider:
      return kWidthSlider;
    case PanelControl::kHeightCaption:
      return kHeightCaption;
    case PanelControl::kHeightValue:
      return kHeightValue;
    case PanelControl::kHeightSlider:
      return kHeightSlider;
    case PanelControl::kBitmapCaption:
      return kBitmapCaption;
    case PanelControl::kMoreInfoLink:
      return kMoreInfoLink;
    case PanelControl::kBitmapNameBox:
      return kBitmapNameBox;
    case PanelControl::kExitAfterLaunchCheck:
      return kExitAfterLaunchCheck;
    case PanelControl::kOrientationFrame:
      return kOrientationFrame;
    case PanelControl::kOrientationOption:
      // Index 0 gives the first id of the run itself, index 2 the id two above it.
      return kOrientationOptionFirst + index;
    case PanelControl::kMenuNameCaption:
      return kMenuNameCaption;
    case PanelControl::kDefaultNameCheck:
      return kDefaultNameCheck;
    case PanelControl::kMenuNameBox:
      return kMenuNameBox;
    case PanelControl::kNudgeFrame:
      return kNudgeFrame;
    case PanelControl::kNudgeKey:
      return kNudgeKeyFirst + index;
    case PanelControl::kPositionFrame:
      return kPositionFrame;
    case PanelControl::kPositionOption:
      return kPositionOptionFirst + index;
    case PanelControl::kMonitorScreen:
      return kMonitorScreen;
    case PanelControl::kMonitorNeck:
      return kMonitorNeck;
    case PanelControl::kMonitorFoot:
      return kMonitorFoot;
    case PanelControl::kWriteButton:
      return kWriteButton;
    case PanelControl::kExitButton:
      return kExitButton;
    case PanelControl::kInformationFrame:
      return kInformationFrame;
    case PanelControl::kInformationBox:
      return kInformationBox;
    case PanelControl::kDoneReadingButton:
      return kDoneReadingButton;
    case PanelControl::kReadmeButton:
      return kReadmeButton;
  }
  // Reached by a role that no case names. IsPanelId accepts nothing below 101, so 0 cannot be
  // mistaken for a control of the panel.
  return 0;
}

}  // namespace lumo::ids

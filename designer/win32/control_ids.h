// Control ids of the designer's windows. The end-to-end tests find the
// controls by them.
#pragma once

#include "designer/button_style_editing.h"
#include "designer/language_editing.h"
#include "designer/nudge_pad.h"
#include "designer/panel_layout.h"

namespace lumo::ids {

// Window classes.
inline constexpr char kPanelClass[] = "LUMOeditPanel";
inline constexpr char kPreviewClass[] = "LUMOeditPreview";
inline constexpr char kImageClass[] = "LumoImage";
inline constexpr char kNudgeClass[] = "LumoNudge";
inline constexpr wchar_t kPanelClassW[] = L"LUMOeditPanel";
inline constexpr wchar_t kPreviewClassW[] = L"LUMOeditPreview";
inline constexpr wchar_t kImageClassW[] = L"LumoImage";
inline constexpr wchar_t kNudgeClassW[] = L"LumoNudge";

// The settings panel: each role of the layout has a run of ids, one for
// each member of its group. Ids below 100 are left free: 1 and 2 are the
// ids that the dialog manager gives to Enter and Escape.
inline constexpr int kFirstPanelId = 101;
inline constexpr int kGroupIds = 10;
static_assert(kNudgeKeys <= kGroupIds && kPositionOptions <= kGroupIds &&
              kOrientationOptions <= kGroupIds);

inline constexpr int Of(PanelControl control, int index = 0) {
  return kFirstPanelId + static_cast<int>(control) * kGroupIds + index;
}
// The role and the member of the group that an id of the panel names.
inline constexpr PanelControl ControlOf(int id) {
  return static_cast<PanelControl>((id - kFirstPanelId) / kGroupIds);
}
inline constexpr int IndexOf(int id) {
  return (id - kFirstPanelId) % kGroupIds;
}
inline constexpr bool IsPanelId(int id) {
  return id >= kFirstPanelId && id < Of(kLastPanelControl, 1);
}

// The preview: button i has id kPreviewButtonFirst + i.
enum : int {
  kPicture = 300,
  kPreviewButtonFirst = 400,
};

// The "Button Style..." dialog (OK and Cancel are IDOK and IDCANCEL).
inline constexpr const char* kStyleDialogTitle = ::lumo::kStyleDialogTitle;
enum : int {
  kStyleColourFirst = 500,  // + StyleColour: the colour buttons
  kStyleSwatchFirst = 510,  // + StyleColour: each colour shown, in "#RRGGBB"
  kStyleFont = 520,
  kStyleFontText = 521,
  kStyleRadiusLabel = 522,
  kStyleRadius = 523,
  kStyleRadiusSpin = 524,
  kStyleTransparent = 525,
  kStyleSystemButtons = 526,
  kStyleSystemNote = 527,
};

// The "Languages..." dialog ("Open" is IDOK, "Close" IDCANCEL).
inline constexpr const char* kLanguageDialogTitle = ::lumo::kLanguageDialogTitle;
enum : int {
  kLanguageListLabel = 600,
  kLanguageList = 601,
  kLanguageAdd = 602,
};

// The list dialog (designer/list_dialog.h): its caption, its list and its
// buttons from the left.
enum : int {
  kListCaption = 700,
  kList = 701,
  kListButtonFirst = 710,
};

// The panel's timers: the nudge pad's, and the pause before the problems
// are checked.
inline constexpr unsigned kNudgeTimer = 1;
inline constexpr unsigned kPauseTimer = 2;

}  // namespace lumo::ids

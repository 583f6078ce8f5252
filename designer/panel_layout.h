// The settings panel's layout as data: every control with its place and size
// in pixels at 96 dots per inch, the frame that holds it, its caption or
// first text, and what a front end needs to create it (slider ranges, tab
// stops, the default button, the option selected at start). A front end
// creates the panel from PanelLayout(), scaling the pixels to its screen;
// the Designer takes its start values from the same constants.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "designer/geometry.h"
#include "designer/panel_values.h"
#include "menu/layout.h"

namespace lumo {

inline constexpr char kPanelTitle[] = "LUMOmenu Programmer";
// The panel's client area; the border and the title bar come on top.
inline constexpr PixelSize kPanelClientSize{209, 513};

// The information frame lies beside the panel's controls until the
// start-up moves it onto the panel's left margin.
inline constexpr PixelRect kInformationFrameAtStart{224, 8, 193, 497};
inline constexpr int kInformationFrameLeft = 8;

// "Button Style...": in the free space between the orientation frame and
// the menu file's name.
inline constexpr PixelRect kButtonStyleButtonPlace{8, 288, 193, 25};
// Below it, three rows share what is left of that space: the language of
// the menu in hand and "Languages..."; "Menus..." and "Play"; the problems
// line (DiscControlsLayout).
inline constexpr PixelRect kLanguageLabelPlace{8, 318, 105, 17};
inline constexpr PixelRect kLanguagesButtonPlace{120, 316, 81, 21};

// "More Info": blue, underlined, 8.25 points.
inline constexpr char kLinkFontFace[] = "MS Sans Serif";
inline constexpr int kLinkFontPixels = 11;
inline constexpr Colour kLinkColour{0, 0, 255};

// The nudge pad's top-left corner inside its frame (designer/nudge_pad.h
// has its cells).
inline constexpr int kNudgePadLeft = 8;
inline constexpr int kNudgePadTop = 16;

// Every control of the panel, by its role. Groups (the option buttons, the
// nudge keys) are one role with an index.
enum class PanelControl {
  kCountCaption,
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
  kOrientationOption,
  kMenuNameCaption,
  kDefaultNameCheck,
  kMenuNameBox,
  kNudgeFrame,
  kNudgeKey,
  kPositionFrame,
  kPositionOption,
  kMonitorScreen,
  kMonitorNeck,
  kMonitorFoot,
  kWriteButton,
  kExitButton,
  kInformationFrame,
  kInformationBox,
  kDoneReadingButton,
  kReadmeButton,
  kButtonStyleButton,  // "Button Style...": opens the button style dialog
  kLanguageLabel,      // the language of the menu in hand
  kLanguagesButton,    // "Languages...": opens the languages dialog
  // The whole disc (DiscControlsLayout).
  kMenusButton,      // "&Menus...": the menus of the folder
  kPlayButton,       // "&Play": the real player on the menu in hand
  kProblemsCaption,  // "Pro&blems:", whose access key goes to the line
  kProblemsLine,     // "No problems", or how many of what kind: opens their list
};
inline constexpr PanelControl kLastPanelControl = PanelControl::kProblemsLine;

enum class ControlKind {
  kLabel,         // one line of text
  kLink,          // a clickable label in the link font and colour
  kSlider,        // horizontal, range and start value from `slider`
  kTextBox,       // one line, editable
  kReadOnlyText,  // several lines, read-only, with a vertical scroll bar
  kCheckBox,
  kFrame,         // a captioned box; the rows that name it as frame lie in it
  kOptionButton,  // selected only when the Designer says so
  kPushButton,
  kFilledRect,  // black
  kNudgeKey,    // one cell of the nudge pad's picture, pressed with the mouse
};

struct LayoutRow {
  PanelControl control = PanelControl::kCountCaption;
  int index = 0;  // the member of a group; 0 otherwise
  ControlKind kind = ControlKind::kLabel;
  std::optional<PanelControl> frame;  // none: on the panel itself
  PixelRect place;                    // inside the frame, or the panel's client area
  std::string caption;                // a text box's first text
  bool right_aligned = false;         // labels
  bool box_after_caption = false;     // check boxes: the box right of the caption
  bool dark_background = false;       // black behind the control
  bool tab_stop = false;
  bool starts_group = false;     // the first control of a group of the tab order
  bool default_button = false;   // Enter presses it
  bool selected = false;         // option buttons: selected at start
  bool hidden = false;           // hidden at start
  std::optional<Slider> slider;  // sliders and their value labels
  std::optional<NameBox> name_box;
};

// The panel's controls in the order they are created: a frame before what
// it holds, and in each frame and on the panel the earlier control above
// the later one where they overlap.
std::vector<LayoutRow> PanelLayout();

// The controls for the whole disc, in the free space between the language
// row and the menu file's name: "&Menus...", "&Play" and the problems line. A table of their own
// beside the panel's, whose controls each show the same text from the start on; the problems line's
// text is the check's.
inline constexpr char kProblemsNotChecked[] = "Not checked yet";
std::vector<LayoutRow> DiscControlsLayout();

// Every control of the panel in the order a front end creates them, which
// is the tab order: PanelLayout() with DiscControlsLayout() right after
// "Languages...", so that the tab goes down the free space row by row.
std::vector<LayoutRow> PanelControlsInOrder();

// Where a row's control stands on a screen of `dpi`, inside its frame or the
// panel: each of its place's values scaled on its own (ScaledRect), except a
// nudge key, which stands at the pad's scaled corner plus its part of the
// pad's picture (NudgeCellAt), so that the keys touch as the picture's cells
// do.
PixelRect PlaceAt(const LayoutRow& row, int dpi);

}  // namespace lumo

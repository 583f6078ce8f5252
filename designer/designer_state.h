// What the designer holds: every setting of the menu being designed, on the
// settings panel and on the preview's buttons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "designer/nudge_pad.h"
#include "designer/panel_layout.h"
#include "designer/panel_place.h"
#include "designer/placeholder.h"
#include "designer/preview_layout.h"
#include "designer/screen_scale.h"
#include "menu/button_style.h"
#include "menu/effective_dpi.h"
#include "menu/layout.h"
#include "menu/menu_definition.h"
#include "menu/menu_paths.h"
#include "menu/text_encoding.h"

namespace lumo {

// The settings panel: its controls' values and its variables.
struct PanelState {
  PanelState();

  // The sliders' values, by SliderIndex; their ranges are the layout's.
  // Each value label shows its slider's value in decimal (value_label):
  // the view is told before the redraw that the value's change brings.
  std::array<int, kSliderKinds> slider_values;

  std::string bitmap_name = kStartBitmapName;
  std::string menu_name = kDefaultMenuFileName;
  bool menu_name_enabled = true;
  // "--edit": the folder worked in (designer_arguments.h); none: the
  // designer's own.
  std::optional<ProgramFolder> menu_folder;
  int position_code = kStartPositionCode;  // the selected position option
  // "Exit when any button is clicked"; line 9 of the file.
  CheckState exit_after_launch = CheckState::kUnchecked;
  bool default_name = false;  // "Default": write as lumoplay.ini
  bool information_shown = false;
  int information_left = kInformationFrameAtStart.left;
  int information_top = kInformationFrameAtStart.top;
  int left = 0;  // outer place on the screen
  int top = 0;
  // The edge of the work area it was put at, to leave room for the preview.
  PanelSide side = PanelSide::kLeft;
  // The scale the panel is laid out at: its screen's dpi, or less where the
  // panel would not fit its work area there.
  int dpi = kBaseDpi;

  // The selected orientation option, which is the chain's direction (0 a
  // column, 1 a row): none until the author or the menu file picks one,
  // which counts as 0 and is written as an empty line 8.
  std::optional<int> orientation;
  bool dirty = false;  // changed since read or written
  std::array<std::string, kLinkSlots> links;
  // The two reserved lines, kept from the file read; empty when none was.
  // The first may hold the menu's button style (button_style_editing.h).
  std::string reserved1;
  std::string reserved2;
  // The encoding the menu file was read in (8-bit when none was): the
  // writer keeps an 8-bit file 8-bit while its text fits the code page.
  MenuEncoding file_encoding = MenuEncoding::EightBit;
  // The next redraw loads the bitmap, if its file exists.
  bool reload_bitmap = false;

  NudgePadState nudge;

  int slider_value(Slider s) const { return slider_values[SliderIndex(s)]; }
  std::string value_label(Slider s) const { return std::to_string(slider_value(s)); }
  std::array<std::string, kSliderKinds> value_labels() const {
    return {value_label(Slider::kCount), value_label(Slider::kGap), value_label(Slider::kWidth),
            value_label(Slider::kHeight)};
  }
};

// One button of the preview, in the menu's pixels (96 dpi).
struct PreviewButton {
  std::string caption = kBlankCaption;
  double left = 0;  // inside the client area; button 0 may hold a fraction
  double top = 0;
  int width = kFirstButtonSize.width;
  int height = kFirstButtonSize.height;
  bool visible = false;
  bool struck = false;  // caption font struck through
};

// The preview window. Its sizes are the menu's pixels (96 dpi); the view
// shows them scaled to `dpi`. Its place is the screen's.
struct PreviewState {
  std::array<PreviewButton, kMaxButtons> buttons;
  PixelSize outer;  // outer size, border included
  int left = 0;     // outer place on the screen, screen pixels
  int top = 0;
  bool shown = false;
  // The dpi the view shows the menu at: the player's on the same monitor
  // (EffectiveDpi of the picture there).
  int dpi = kBaseDpi;
  MenuMonitor monitor;                   // the window's, as last asked; its dpi the screen's
  PixelSize picture = kPlaceholderSize;  // the picture's natural size
  bool picture_loaded = false;           // a picture took the placeholder's place
  int applied_position_code = 0;         // the code the last re-chain placed it by
  int placed_position_code = 0;          // the code the window was last placed by
  std::int64_t moves_since_release = 0;  // pointer moves over button 0
  bool button_held = false;              // from a press on a button to its release
  bool dragged = false;                  // a drag moved button 0; its Click edits nothing
  // What the placeholder says while it is the picture shown.
  const PlaceholderNotice* notice = &kMissingFileNotice;
  // The style the buttons are drawn in; none: the system's buttons.
  std::optional<ButtonStyle> button_style;
};

}  // namespace lumo

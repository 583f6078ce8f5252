// The "Button Style..." dialog's behaviour: the style being edited, the
// preview following each change, and what OK, Cancel and "System buttons"
// do. The front end's dialog implements ButtonStyleDialogView, creates one
// ButtonStyleEditor when it opens and forwards each choice to it; it shows
// what ShowStyle tells it and closes when Close says so.
//
// The menu's style is line 10 (menu/button_style.h). A line 10 that holds no
// style is an ordinary reserved line: the designer carries it unchanged
// unless the author gives the menu a style, which takes its place.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "menu/button_look.h"
#include "menu/button_style.h"

namespace lumo {

class Designer;

// The five colours the dialog offers, each with its own button.
enum class StyleColour { kFace, kText, kHover, kPressed, kBorder };
inline constexpr StyleColour kAllStyleColours[] = {StyleColour::kFace, StyleColour::kText,
                                                   StyleColour::kHover, StyleColour::kPressed,
                                                   StyleColour::kBorder};
inline constexpr int kStyleColourCount = static_cast<int>(std::size(kAllStyleColours));

// What the dialog writes on its controls, the same on every platform; "&"
// marks an access key.
inline constexpr char kStyleDialogTitle[] = "Button Style";
struct StyleColourTexts {
  const char* caption;  // its button
  const char* name;     // the colour dialog's title, the swatch's accessible name
  const char* role;     // its name in the test report
};
inline constexpr StyleColourTexts kStyleColourTexts[kStyleColourCount] = {
    {"&Face colour...", "Face colour", "face"},
    {"&Text colour...", "Text colour", "text"},
    {"&Hover colour...", "Hover colour", "hover"},
    {"&Pressed colour...", "Pressed colour", "pressed"},
    {"&Border colour...", "Border colour", "border"},
};
inline constexpr const StyleColourTexts& TextsOf(StyleColour c) {
  return kStyleColourTexts[static_cast<int>(c)];
}
inline constexpr char kStyleFontCaption[] = "F&ont...";
inline constexpr char kStyleFontDialogTitle[] = "Font";
inline constexpr char kStyleRadiusCaption[] = "Corner &radius (0 to 20):";
static_assert(kMinButtonRadius == 0 && kMaxButtonRadius == 20, "the radius caption says 0 to 20");
inline constexpr char kStyleTransparentCaption[] = "Tr&ansparent (no fill)";
inline constexpr char kStyleSystemNote[] = "The menu shows the system's buttons.";
inline constexpr char kStyleSystemButtonsCaption[] = "&System buttons";

// What the font dialog gives back.
struct StyleFont {
  std::string family;
  int points = 0;
  bool bold = false;
};

// A colour as the dialog writes it beside its swatch: "#RRGGBB".
std::string HexOf(std::uint32_t rgb);
// The font as the dialog writes it: "Arial, 9 pt", with ", bold" when bold.
std::string FontSummary(const StyleFont& font);

// What each control of the dialog shows: the style's own values where it
// gives them, else the look that the defaults give on this system, so that
// a colour or font dialog opens at what the buttons show.
struct StyleShown {
  bool system_buttons = true;                     // no style: the system's own buttons
  std::uint32_t colours[kStyleColourCount] = {};  // 0xRRGGBB, by StyleColour
  StyleFont font;
  int radius = 0;
  bool transparent = false;
  std::uint32_t colour(StyleColour c) const { return colours[static_cast<int>(c)]; }
};

class ButtonStyleDialogView {
 public:
  virtual ~ButtonStyleDialogView() = default;
  // Every control shows `shown`; nothing is raised back.
  virtual void ShowStyle(const StyleShown& shown) = 0;
  // The dialog ends (after OK or Cancel).
  virtual void Close() = 0;
};

// The values the dialog shows for `style` (nullopt: system buttons).
StyleShown ShownFor(const std::optional<ButtonStyle>& style, const SystemLook& system);

class ButtonStyleEditor {
 public:
  // The dialog opens on the menu's style: the view shows it at once.
  // `system` gives the colours and font shown for the keys the style leaves
  // out.
  ButtonStyleEditor(Designer& designer, ButtonStyleDialogView& view, SystemLook system = {});
  ButtonStyleEditor(const ButtonStyleEditor&) = delete;
  ButtonStyleEditor& operator=(const ButtonStyleEditor&) = delete;

  // The style being edited; nullopt for the system's buttons.
  const std::optional<ButtonStyle>& style() const { return style_; }
  const StyleShown& shown() const { return shown_; }

  // A choice made in the dialog. Each one, when it changes the style,
  // shows it in the dialog and in the preview. A choice on system buttons
  // starts a style holding only that choice.
  void OnColourChosen(StyleColour which, std::uint32_t rgb);
  // A family that cannot stand on line 10 is refused; the size is held to
  // 6..48 points.
  void OnFontChosen(const StyleFont& font);
  // Held to 0..20.
  void OnRadiusChanged(int radius);
  void OnTransparentClicked();
  // "System buttons": no style at all.
  void OnSystemButtonsClicked();
  // OK: the style goes to line 10 (a change for the exit question when it
  // differs from the menu's) and the dialog closes.
  void OnOkClicked();
  // Cancel, Escape or the close box: the preview shows the menu's style
  // again, nothing else changed, and the dialog closes.
  void OnCancelClicked();

 private:
  ButtonStyle& Edited();
  void Changed();

  Designer& designer_;
  ButtonStyleDialogView& view_;
  SystemLook system_;
  std::optional<ButtonStyle> style_;
  StyleShown shown_;
  bool open_ = true;
};

}  // namespace lumo

// What a menu file says, field by field in file order: the form in which the
// designer hands a menu to the writer and the tests build their menus.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumo {

// The name of the menu file a player reads at start-up.
inline constexpr char kDefaultMenuFileName[] = "lumoplay.ini";

inline constexpr int kMaxButtons = 20;
// Slots 0 to 19 hold the buttons' links; slot 20 takes at most the link that
// a reader finds past the twentieth entry.
inline constexpr int kLinkSlots = 21;

struct MenuButton {
  std::string caption;  // "&" before a letter marks the access key
  std::string link;     // empty: the button closes the menu
};

struct MenuDefinition {
  std::string picture = "logo.bmp";  // line 1: picture file name, no path
  int position_code = 0;             // line 2: where the window stands on the screen
  int button_gap = 5;                // line 3
  int button_width = 100;            // line 4
  int button_height = 25;            // line 5
  float first_top = 0;               // line 6: top of button 0
  float first_left = 0;              // line 7: left of button 0
  std::optional<int> orientation;    // line 8: 0 column, else row; empty when not chosen
  int exit_after_launch = 0;         // line 9: 1 closes the menu after a launch
  std::string reserved1;             // line 10
  std::string reserved2;             // line 11
  std::vector<MenuButton> buttons;
};

}  // namespace lumo

// The in-memory form of one menu file, its fields in file order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumo {

constexpr int kMaxButtons = 20;
// Slots 0 to 19 hold the buttons' links; slot 20 takes at most the link that
// a reader finds past the twentieth entry.
constexpr int kLinkSlots = 21;

struct MenuButton {
  std::string Caption;  // "&" before a letter marks the access key
  std::string Link;     // empty: exit button
};

struct MenuDefinition {
  std::string Logo = "logo.bmp";  // line 1: bitmap file name, no path
  int DisplayPos = 0;             // line 2: position code
  int ButtonGap = 5;              // line 3
  int ButtonWide = 100;           // line 4
  int ButtonHigh = 25;            // line 5
  float BTop = 0;                 // line 6: top of button 0
  float BLeft = 0;                // line 7: left of button 0
  std::optional<int> AlignVal;    // line 8: empty when no orientation chosen
  int ExitIt = 0;                 // line 9
  std::string Reserved1;          // line 10
  std::string Reserved2;          // line 11
  std::vector<MenuButton> Buttons;
};

}  // namespace lumo

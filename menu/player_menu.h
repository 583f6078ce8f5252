// A menu file as the player reads it: the player's own rules over the one
// model of the file (menu/menu_text.h). The disc tool reads menus by these
// rules too, so it finds what the player will find.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menu/button_style.h"
#include "menu/menu_definition.h"
#include "menu/menu_text.h"

namespace lumo {

struct PlayerMenuEntry {
  std::string caption;
  std::string link;
  int caption_line = 0;  // the link is on the next line (which the file may lack)
};

// How the list of buttons ended.
enum class ListEnd {
  kNoEntries,       // the file ends before the first caption line
  kEmptyCaption,    // at an empty caption line (the usual closing lines)
  kEndOfFile,       // right after an entry: no button waits for a next caption
  kTooManyButtons,  // at a 21st entry: the player refuses the menu
};

struct PlayerMenu {
  std::string picture;  // line 1, a name in the program folder
  // Lines 2 to 8; a line that holds no number counts as 0 (an empty
  // orientation line gives a column).
  int position_code = 0;
  int button_gap = 0;
  int button_width = 0;
  int button_height = 0;
  int first_top = 0;
  int first_left = 0;
  int orientation = 0;
  // Line 9: whether a successful launch closes the menu. Any text that is
  // not a number other than 1 closes it.
  bool exit_after_launch = true;
  // Line 10: how the buttons are drawn; none for the system's buttons (an
  // empty or ordinary reserved line).
  std::optional<ButtonStyle> button_style;

  std::vector<PlayerMenuEntry> entries;  // at most kMaxButtons
  ListEnd list_end = ListEnd::kNoEntries;
  // kEmptyCaption: the empty caption's line; kTooManyButtons: the 21st
  // entry's caption line and text.
  int end_line = 0;
  std::string refused_caption;
};

// The lines the player reads: the header, 20 entries and the caption line
// of a 21st, which it refuses.
inline constexpr int kPlayerMenuLines = kHeaderLines + 2 * kMaxButtons + 1;

PlayerMenu ReadPlayerMenu(const MenuText& text);

}  // namespace lumo

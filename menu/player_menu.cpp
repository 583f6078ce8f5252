#include "menu/player_menu.h"

namespace lumo {

PlayerMenu ReadPlayerMenu(const MenuText& text) {
  PlayerMenu menu;
  auto number = [&text](int line) { return text.Number(line).Whole().value_or(0); };
  menu.picture = text.Line(kPictureLine);
  menu.position_code = number(kPositionLine);
  menu.button_gap = number(kGapLine);
  menu.button_width = number(kWidthLine);
  menu.button_height = number(kHeightLine);
  menu.first_top = number(kFirstTopLine);
  menu.first_left = number(kFirstLeftLine);
  menu.orientation = number(kOrientationLine);
  const LineNumber& exit_after_launch = text.Number(kExitAfterLaunchLine);
  menu.exit_after_launch = !exit_after_launch.value || *exit_after_launch.value == 1;
  menu.button_style = ReadButtonStyle(text.Line(kReserved1Line));

  // Caption and link pairs until an empty caption or the end of the file;
  // a 21st entry is refused. Line 11, the second reserved line, is read and
  // dropped.
  int line = kFirstEntryLine;
  while (text.HasLine(line)) {
    const std::string& caption = text.Line(line);
    if (caption.empty()) {
      menu.list_end = ListEnd::kEmptyCaption;
      menu.end_line = line;
      return menu;
    }
    if (static_cast<int>(menu.entries.size()) == kMaxButtons) {
      menu.list_end = ListEnd::kTooManyButtons;
      menu.end_line = line;
      menu.refused_caption = caption;
      return menu;
    }
    menu.entries.push_back({caption, text.Line(line + 1), line});
    line += 2;
    if (!text.HasLine(line)) {
      menu.list_end = ListEnd::kEndOfFile;
      return menu;
    }
  }
  return menu;
}

}  // namespace lumo

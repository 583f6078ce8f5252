// Reading a menu file into the window: the header, the button list and the
// chained load.
#include <algorithm>
#include <limits>

#include "menu/layout.h"
#include "menu/number_text.h"
#include "menu/text_lines.h"
#include "player/player.h"

namespace lumo {

namespace {

// A numeric header line that holds no number counts as 0, in the first load
// and in chained loads alike (an empty line 8 gives a column).
int HeaderNumber(LineReader& lines) {
  return ReadWholeNumber(lines.Next()).value_or(0);
}

int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

void Player::ReadHeader(LineReader& lines) {
  NewLogo = InProgramFolder(lines.Next());  // H1
  DisplayPos = HeaderNumber(lines);         // H2
  ButtonGap = HeaderNumber(lines);          // H3
  ButtonWide = HeaderNumber(lines);         // H4
  ButtonHigh = HeaderNumber(lines);         // H5
  BTop = HeaderNumber(lines);               // H6
  BLeft = HeaderNumber(lines);              // H7
  window_.SetButtonRect(0, BLeft, BTop, ButtonWide, ButtonHigh);
  AlignVal = HeaderNumber(lines);  // H8
  ExitIt = lines.Next();           // H9
  lines.Next();                    // H10: the two reserved lines
  lines.Next();
}

bool Player::ReadButtonList(LineReader& lines) {
  int i = 0;
  // Whether button i exists: a list that ends right after a link line never
  // creates the button that would hold the next caption.
  bool holder_created = true;
  // Wide arithmetic: a damaged file may hold numbers whose chain leaves the
  // range of int; such a button is simply placed far off the window.
  ButtonPlace<long long> place{BLeft, BTop};
  while (!lines.AtEnd()) {                     // L1
    const std::string caption = lines.Next();  // L2
    window_.SetButtonCaption(i, caption);
    if (caption.empty()) break;  // L3
    if (i == kMaxButtons) {      // L4
      desktop_.MessageBox("No more than 20 buttons allowed. Please define fewer and restart",
                          kMessagePlain);
      desktop_.EndProgram();
      return false;
    }
    ButtonLinks[i] = lines.Next();  // L5
    ++i;
    if (lines.AtEnd()) {  // L6
      holder_created = false;
      break;
    }
    window_.CreateButton(i);  // L7
    place = NextInChain(place, ButtonWide, ButtonHigh, ButtonGap, AlignVal);
    window_.SetButtonRect(i, ClampToInt(place.left), ClampToInt(place.top), ButtonWide, ButtonHigh);
    window_.ShowButton(i - 1);  // L8
  }
  // L9: the holder of the empty caption goes; button 0 always stays.
  if (i > 0 && holder_created) window_.DestroyButton(i);
  ButtNo = static_cast<std::int16_t>(i - 1);
  return true;
}

void Player::LoadMenuFile() {
  // 1, 2.
  NewINI = InProgramFolder(NewINI);
  if (!desktop_.FileExists(NewINI)) {
    desktop_.MessageBox("That INI File does not exist...", kMessagePlain);
    desktop_.EndProgram();
    return;
  }
  // 3.
  std::string text;
  if (!desktop_.ReadFile(NewINI, &text)) text.clear();
  LineReader lines(text);
  ReadHeader(lines);
  // 4. Button 0 stays, already resized and moved by the header.
  for (int b = 1; b <= ButtNo; ++b) window_.DestroyButton(b);
  // 5. A missing or unreadable bitmap keeps the old picture.
  if (!desktop_.FileExists(NewLogo)) {
    desktop_.MessageBox(
        "Logo image: \r\n" + NewLogo + "\r\n is missing, background image cannot be changed...",
        kMessagePlain);
  } else {
    PictureSize size;
    if (window_.LoadBackground(NewLogo, &size)) {
      picture_ = size;
      has_picture_ = true;
    }
  }
  // 6.
  PlayIfPresent("change.wav", SoundMode::Async);
  // 7.
  if (!ReadButtonList(lines)) return;
  // 8.
  SizeAndPlaceWindow();
}

}  // namespace lumo

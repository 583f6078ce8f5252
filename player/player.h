// The menu player: start-up, loading a menu into the window (first and
// chained loads), the button click handler, the Resize guard and the Unload.
//
// Every handler runs in continue-on-error mode: a step that cannot be done
// is skipped and the next one runs, so a damaged menu file never stops the
// player with a fault. Where a handler must end the program it calls
// Desktop::EndProgram() and returns at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "desktop/desktop.h"
#include "menu/menu_definition.h"
#include "player/player_window.h"

namespace lumo {

class LineReader;

class Player {
 public:
  Player(PlayerWindow& window, Desktop& desktop) : window_(window), desktop_(desktop) {}
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // The Load event of the window: checks the program folder, the other
  // instance and the command line, loads "lumoplay.ini", sizes and places
  // the window, makes it topmost, focuses button 0, plays "start.wav".
  void Start();

  // Loads the chained menu file named by NewINI (a name in the program
  // folder) into the open window, or ends the program when it is missing.
  void LoadMenuFile();

  // The Click event of LButton `index` (0 to 19).
  void Click(int index);

  // The Resize event: a minimised or maximised window goes back to normal.
  void Resize(bool minimised_or_maximised);

  // The Unload event of the window: plays "exit.wav" to its end.
  void Unload();

  // Form-level variables of the menu window; readable for the front end
  // and the tests.
  std::string DriveLoc;  // program folder and a backslash
  std::string NewLogo;   // full path of the current menu's bitmap
  int DisplayPos = 0;
  int ButtonGap = 0;
  int ButtonWide = 0;
  int ButtonHigh = 0;
  int BTop = 0;
  int BLeft = 0;
  int AlignVal = 0;
  std::string ExitIt;       // line 9 as read
  std::int16_t ButtNo = 0;  // index of the current menu's last button
  std::string NewINI;
  std::string ActionStr;
  std::array<std::string, kLinkSlots> ButtonLinks;

 private:
  std::string InProgramFolder(const std::string& name) const;
  void PlayIfPresent(const std::string& name, SoundMode mode);
  // H1 to H10: the header lines into the variables and onto button 0.
  void ReadHeader(LineReader& lines);
  // L1 to L9: the caption/link pairs. False when the program was ended.
  bool ReadButtonList(LineReader& lines);
  // The window's outer size from the picture (or from the buttons when no
  // picture could be read at all), then its place by DisplayPos.
  void SizeAndPlaceWindow();

  PlayerWindow& window_;
  Desktop& desktop_;
  std::string folder_;        // program folder, as the desktop gives it
  PictureSize picture_;       // size of the picture in Image1
  bool has_picture_ = false;  // whether Image1 holds a picture at all
};

}  // namespace lumo

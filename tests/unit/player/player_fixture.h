// A player on a fake desktop and a fake window, with menu files in the
// program folder D:\MENU.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/fake/fake_desktop.h"
#include "menu/menu_definition.h"
#include "menu/menu_file.h"
#include "player/player.h"
#include "tests/unit/player/fake_player_window.h"

namespace lumo {

inline const std::string kFolder = "D:\\MENU";
inline std::string InFolder(const std::string& name) {
  return kFolder + "\\" + name;
}

// A menu as the designer writes it: `count` buttons "B0".."Bn" with links
// "L0".."Ln", 100 x 25 pixels, gap 5, button 0 at left 30 and top 40.
inline MenuDefinition SimpleMenu(int count, const std::string& logo = "logo.bmp") {
  MenuDefinition m;
  m.Logo = logo;
  m.DisplayPos = 0;
  m.ButtonGap = 5;
  m.ButtonWide = 100;
  m.ButtonHigh = 25;
  m.BTop = 40;
  m.BLeft = 30;
  m.AlignVal = 0;
  m.ExitIt = 0;
  m.Reserved1 = "r1";
  m.Reserved2 = "r2";
  for (int i = 0; i < count; ++i)
    m.Buttons.push_back({"B" + std::to_string(i), "L" + std::to_string(i)});
  return m;
}

// One player on its fake desktop and window, in the program folder; the
// window's close runs the player's Unload. A table row builds one of its own.
struct PlayerRig {
  PlayerRig() {
    desktop.program_folder = kFolder;
    window.on_close = [this] { player.Unload(); };
  }
  PlayerRig(const PlayerRig&) = delete;
  PlayerRig& operator=(const PlayerRig&) = delete;

  // A picture file in the program folder.
  void AddPicture(const std::string& name, int width, int height) {
    desktop.files[InFolder(name)] = "BM...";
    window.pictures[InFolder(name)] = {width, height};
  }
  void AddFile(const std::string& name, const std::string& text = "") {
    desktop.files[InFolder(name)] = text;
  }
  void AddMenu(const std::string& name, const MenuDefinition& menu) {
    AddFile(name, WriteMenuText(menu));
  }
  // Starts on "lumoplay.ini" holding `text`, with a 400 x 300 "logo.bmp".
  void StartOn(const std::string& text) {
    AddPicture("logo.bmp", 400, 300);
    AddFile("lumoplay.ini", text);
    player.Start();
  }
  void StartWith(const MenuDefinition& menu) { StartOn(WriteMenuText(menu)); }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const auto& [i, b] : window.buttons) out.push_back(b.caption);
    return out;
  }
  void ExpectNoProblems() const {
    EXPECT_TRUE(window.problems.empty()) << ::testing::PrintToString(window.problems);
  }

  FakeDesktop desktop;
  FakePlayerWindow window{desktop};
  Player player{window, desktop};
};

class PlayerTest : public ::testing::Test, public PlayerRig {};

}  // namespace lumo

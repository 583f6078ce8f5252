// A player on a fake desktop and a fake window, with menu files in the
// program folder D:\MENU.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/fake/fake_desktop.h"
#include "menu/menu_definition.h"
#include "menu/menu_writer.h"
#include "player/player.h"
#include "tests/support/test_menus.h"
#include "tests/unit/player/fake_player_window.h"

namespace lumo {

inline const std::string kFolder = "D:\\MENU";
inline std::string InFolder(const std::string& name) {
  return kFolder + "\\" + name;
}

// A menu as the designer writes it: `count` buttons "B0".."Bn" with links
// "L0".."Ln", 100 x 25 pixels, gap 5, button 0 at left 30 and top 40.
inline MenuDefinition SimpleMenu(int count, const std::string& picture = "logo.bmp") {
  return test_menus::Menu(count, picture);
}

// One player on its fake desktop and window, in the program folder. As a
// front end does, it carries out a handler's end of the program, which the
// log shows as "end". A table row builds one of its own.
struct PlayerRig {
  PlayerRig() {
    desktop.program_folder = WindowsProgramFolder(kFolder);
    window.carry = [this](AfterEvent after) { Carry(after); };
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

  // The handlers, with the end of the program carried out.
  void Start() { Carry(player.Start()); }
  void Click(int index) { Carry(player.Click(index)); }
  void LoadMenuFile(const std::string& name) { Carry(player.LoadMenuFile(InFolder(name))); }
  void RunClick(int index) { Carry(player.RunClick(index)); }
  void Carry(AfterEvent after) {
    if (after != AfterEvent::kEndProgram) return;
    desktop.calls.push_back({"end", "", "", ""});
    ended = true;
  }

  // Starts on "lumoplay.ini" holding `text`, with a 400 x 300 "logo.bmp".
  void StartOn(const std::string& text) {
    AddPicture("logo.bmp", 400, 300);
    AddFile("lumoplay.ini", text);
    Start();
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
  Player player{window, desktop.services()};
  bool ended = false;
};

class PlayerTest : public ::testing::Test, public PlayerRig {};

}  // namespace lumo

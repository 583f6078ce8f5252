// The player's window on Win32: a popup with a thin border and no title
// bar, the background picture drawn at the top-left of its client area and
// the LButton array as standard push buttons. It forwards clicks, size
// changes and its close to the Player and draws what the Player tells it.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "desktop/win32/picture.h"
#include "menu/menu_definition.h"
#include "player/player_window.h"

namespace lumo {

class Player;

class MainWindow : public PlayerWindow {
 public:
  // The window class the tests find the player by.
  static constexpr const char* kClassName = "LUMOplayMenu";
  // WM_COMMAND id of LButton i.
  static constexpr int kFirstButtonId = 100;

  MainWindow() = default;
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Creates the hidden window with button 0. False when it could not.
  bool Create(HINSTANCE instance);
  void Attach(Player* player) { player_ = player; }
  HWND hwnd() const { return hwnd_; }
  // Whether the Player hid the window (a start that shows no menu).
  bool hidden() const { return hidden_; }

  bool LoadBackground(const std::string& path, PictureSize* size) override;
  void SetOuterSize(int width, int height) override;
  void MoveTo(int left, int top) override;
  void CreateButton(int index) override;
  void DestroyButton(int index) override;
  void SetButtonCaption(int index, const std::string& caption) override;
  void SetButtonRect(int index, int left, int top, int width, int height) override;
  void ShowButton(int index) override;
  void FocusButton(int index) override;
  void Close() override;
  void Hide() override;
  void RestoreNormal() override;
  WindowRef Ref() override { return hwnd_; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  HWND Button(int index) const;
  int IndexOf(HWND button) const;

  HWND hwnd_ = nullptr;
  HINSTANCE instance_ = nullptr;
  Player* player_ = nullptr;
  Picture picture_;
  HFONT font_ = nullptr;
  std::array<HWND, kLinkSlots> buttons_{};  // index 20 only holds a 21st caption
  HWND last_focus_ = nullptr;               // the button focused when the window was left
  bool hidden_ = false;
  bool closing_ = false;
};

}  // namespace lumo

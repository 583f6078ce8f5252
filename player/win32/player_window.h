// The player's window on Win32: the menu window (desktop/win32/menu_window.h)
// with the player's extras. It forwards its events to the Player and shows
// what the Player tells it.
#pragma once

#include <windows.h>

#include <functional>

#include "desktop/desktop.h"
#include "desktop/win32/menu_window.h"
#include "player/player_window.h"

namespace lumo {

class Player;

class Win32PlayerWindow : public PlayerWindow, public win32::Win32MenuWindow {
 public:
  // The window class the tests find the player by.
  static constexpr const char* kClassName = "LUMOplayMenu";
  static constexpr const wchar_t* kClassNameW = L"LUMOplayMenu";
  // WM_COMMAND id of button i.
  static constexpr int kFirstButtonId = 100;

  // end_program: how a handler's end of the program is carried out (the
  // tests record it instead).
  explicit Win32PlayerWindow(void (*end_program)() = nullptr);

  // Creates the hidden window with button 0. False when it could not.
  bool Create(HINSTANCE instance) { return CreateWindowAndFirstButton(instance); }
  void Attach(Player* player) { player_ = player; }

  // PlayerWindow
  void SetTopmost(bool topmost) override;
  void DestroyButton(int index) override { Win32MenuWindow::DestroyButton(index); }
  void PostClick(int index) override;
  void Post(std::function<AfterEvent()> continuation) override;
  void Destroy() override { DestroyWindowNow(); }
  void RestoreNormal() override;
  WindowRef Ref() override { return hwnd(); }

 private:
  bool OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
  void OnWindowGone() override;
  // Carries out a handler's end of the program.
  void Carry(AfterEvent after);

  Player* player_ = nullptr;
  void (*end_program_)() = nullptr;
};

}  // namespace lumo

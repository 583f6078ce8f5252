// The player's window on Win32: a popup with a thin border and no title
// bar, the background picture drawn at the top-left of its client area and
// the menu's buttons as standard push buttons. It forwards its events to
// the Player and shows what the Player tells it.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "desktop/desktop.h"
#include "desktop/win32/scaled_picture.h"
#include "menu/menu_definition.h"
#include "player/player_window.h"

namespace lumo {

class Player;

class Win32PlayerWindow : public PlayerWindow {
 public:
  // The window class the tests find the player by.
  static constexpr const char* kClassName = "LUMOplayMenu";
  static constexpr const wchar_t* kClassNameW = L"LUMOplayMenu";
  // WM_COMMAND id of button i.
  static constexpr int kFirstButtonId = 100;

  // end_program: how a handler's end of the program is carried out (the
  // tests record it instead).
  explicit Win32PlayerWindow(void (*end_program)() = nullptr) : end_program_(end_program) {}
  ~Win32PlayerWindow() override;
  Win32PlayerWindow(const Win32PlayerWindow&) = delete;
  Win32PlayerWindow& operator=(const Win32PlayerWindow&) = delete;

  // Creates the hidden window with button 0. False when it could not.
  bool Create(HINSTANCE instance);
  void Attach(Player* player) { player_ = player; }
  HWND hwnd() const { return hwnd_; }

  bool LoadBackground(const std::string& path, PixelSize* size) override;
  int Dpi() override;
  void SetDpi(int dpi) override;
  void SetOuterSize(PixelSize outer) override;
  void MoveTo(int left, int top) override;
  void SetTopmost(bool topmost) override;
  void CreateButton(int index) override;
  void DestroyButton(int index) override;
  void SetButtonCaption(int index, const std::string& caption) override;
  void SetButtonRect(int index, int left, int top, int width, int height) override;
  void ShowButton(int index) override;
  void FocusButton(int index) override;
  int FocusedButton() override;
  void PostClick(int index) override;
  void Destroy() override;
  void Hide() override;
  void RestoreNormal() override;
  WindowRef Ref() override { return hwnd_; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  HWND Button(int index) const;
  int IndexOf(HWND button) const;
  // Carries out a handler's end of the program.
  void Carry(AfterEvent after);
  // The buttons' font for dpi_: the system's, at its size for that dpi.
  void MakeFont();

  HWND hwnd_ = nullptr;
  HINSTANCE instance_ = nullptr;
  Player* player_ = nullptr;
  ScaledPicture picture_;
  HFONT font_ = nullptr;      // what the buttons show their captions in
  HFONT own_font_ = nullptr;  // font_ unless it could not be made (then the stock font)
  int dpi_ = kBaseDpi;
  std::array<HWND, kLinkSlots> buttons_{};  // index 20 only holds a 21st caption
  void (*end_program_)() = nullptr;
};

}  // namespace lumo

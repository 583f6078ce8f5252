// The player's window on Win32: a popup with a thin border and no title
// bar, the background picture drawn at the top-left of its client area and
// the menu's buttons as standard push buttons, or with a button style as
// owner-drawn ones (still BUTTON windows with their captions, for screen
// readers and the dialog keys). It forwards its events to the Player and
// shows what the Player tells it.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "desktop/desktop.h"
#include "desktop/win32/scaled_picture.h"
#include "menu/button_look.h"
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
  void SetButtonStyle(const std::optional<ButtonStyle>& style) override;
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
  // A new button window (hidden unless `visible`), its type by the style.
  HWND NewButton(int index, const wchar_t* caption, const RECT& r, bool visible);
  // The buttons' own window procedure, ahead of the system's: the mouse
  // over a styled button.
  static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam);
  // The button type every button has by the style.
  void SetButtonType(HWND button);
  // A styled button drawn over the picture behind it (WM_DRAWITEM).
  void DrawButton(const DRAWITEMSTRUCT& item);
  // The picture and the face colour around it, drawn with the client
  // area's (left, top) at the dc's origin.
  void DrawBackground(HDC dc, int left, int top, int width, int height);
  void SetHover(int index);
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
  std::optional<ButtonStyle> style_;        // none: the system's push buttons
  SystemLook system_look_;                  // read when a style is set and when it changes
  int hover_ = -1;                          // the styled button under the mouse
  WNDPROC button_proc_ = nullptr;           // the system's, behind ButtonProc
  void (*end_program_)() = nullptr;
};

}  // namespace lumo

// The menu window on Win32, for both programs: the player's window and the
// designer's preview. A popup with a thin border and no title bar; the
// picture (or, in the preview, the placeholder) painted at the top-left of
// its client area; the buttons as the system's push buttons, or with a
// button style owner-drawn by desktop/win32/styled_button.h (still BUTTON
// windows with their captions, for screen readers and the dialog keys),
// redrawn when the mouse comes onto them or leaves and when the system's
// colours change. The programs' adapters (player/win32, designer/win32) add
// their extras and forward the window's events through the hooks below.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/menu_window.h"
#include "desktop/win32/scaled_picture.h"
#include "menu/button_look.h"

namespace lumo::win32 {

// What tells one program's menu window from the other's.
struct MenuWindowKind {
  const wchar_t* class_name;  // the tests find the window by it
  const wchar_t* title;       // names the window in the task list
  DWORD extended_style;       // the window's WS_EX_ styles
  int first_button_id;        // WM_COMMAND id of button 0; button i has this + i
  DWORD button_styles;        // added to every button's window styles
  ScaledPicture::Repaints repaints;
  MenuWindowStart start;
};

class Win32MenuWindow : public virtual MenuWindow {
 public:
  explicit Win32MenuWindow(const MenuWindowKind& kind) : kind_(kind) {}
  ~Win32MenuWindow() override;
  Win32MenuWindow(const Win32MenuWindow&) = delete;
  Win32MenuWindow& operator=(const Win32MenuWindow&) = delete;

  // Creates the window, hidden, with button 0 visible on it. False when it
  // could not.
  bool CreateWindowAndFirstButton(HINSTANCE instance);
  HWND hwnd() const { return hwnd_; }
  HWND Button(int index) const;
  // The index of a button window; -1 for any other window.
  int IndexOf(HWND button) const;

  // Removes button `index` (>= 1) again.
  void DestroyButton(int index);
  // Removes the window.
  void DestroyWindowNow();
  // Runs `continuation` once the message being handled has returned and the
  // window has painted what it was told; continuations run in the order
  // posted, and none once the window is gone.
  void Post(std::function<void()> continuation);
  // The dpi the window shows the menu at (SetDpi's).
  int shown_dpi() const { return dpi_; }
  // The picture's size on the screen: the loaded one's or, while none is,
  // `empty`'s (the preview's placeholder) at the dpi.
  PixelSize PictureShownSize(PixelSize empty) const;

  // MenuWindow. The monitor MonitorFromWindow finds, with its rcWork, and
  // the dpi GetDpiForWindow tells (the system's before Windows 10).
  MenuMonitor Monitor() override;
  // DEFAULT_GUI_FONT at its size for the dpi; the picture resampled when it
  // is next painted.
  void SetDpi(int dpi) override;
  std::optional<PixelSize> LoadPicture(const std::string& path) override;
  // BS_OWNERDRAW with a style, BS_PUSHBUTTON without.
  void SetButtonStyle(const std::optional<ButtonStyle>& style) override;
  void SetOuterSize(PixelSize outer) override;
  void MoveTo(int left, int top) override;
  // SW_SHOWNA: shown without taking the keyboard.
  void Show() override;
  void Hide() override;
  // BUTTON windows, WM_COMMAND id first_button_id + index; moved only when
  // their rectangle changes.
  void CreateButton(int index) override;
  void SetButtonCaption(int index, const std::string& caption) override;
  void SetButtonRect(int index, const PixelRect& rect) override;
  void SetButtonVisible(int index, bool visible) override;
  // The struck font of the dpi.
  void SetButtonStruck(int index, bool struck) override;
  void FocusButton(int index) override;
  int FocusedButton() override;

 protected:
  // A message of the window that the menu window leaves to the program:
  // true when handled, with its result in *result.
  virtual bool OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    (void)message, (void)wparam, (void)lparam, (void)result;
    return false;
  }
  // A message of button `index`, before the system's button procedure sees
  // it: true when handled, with its result in *result. The program may
  // call the system's procedure itself (CallButtonProc).
  virtual bool OnButtonMessage(HWND button, int index, UINT message, WPARAM wparam, LPARAM lparam,
                               LRESULT* result) {
    (void)button, (void)index, (void)message, (void)wparam, (void)lparam, (void)result;
    return false;
  }
  // What the client area shows while no picture is loaded (the preview's
  // placeholder), painted with the client's corner at the dc's origin over
  // the button face, for a screen of `dpi`.
  virtual void PaintWithoutPicture(HDC dc, int dpi) { (void)dc, (void)dpi; }
  // The window is gone (WM_DESTROY).
  virtual void OnWindowGone() {}

  LRESULT CallButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam);
  bool styled() const { return style_.has_value(); }
  // Draws the client area again, the picture or what stands for it.
  void RepaintPicture();
  // No picture loaded any more: PaintWithoutPicture draws the client area.
  void ClearPicture();

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  HWND NewButton(int index, const std::string& caption, const PixelRect& rect, bool visible);
  void Paint();
  // The part (left, top, width x height) of the client area with its corner
  // at the dc's origin: the picture, and the button face where it does not
  // reach.
  void PaintClient(HDC dc, int left, int top, int width, int height);
  // A styled button drawn over what lies behind it (WM_DRAWITEM).
  void DrawButton(const DRAWITEMSTRUCT& item);
  // The mouse over a styled button: it is drawn again as it comes and goes.
  void TrackHover(HWND button, int index, LPARAM at);
  void SetHover(int index);
  // The buttons' fonts for dpi_: the system's, at its size for that dpi,
  // plain and struck through.
  void MakeFonts();
  HFONT FontFor(int index) const;
  // The picture shown for dpi_, once it is to be drawn: a dpi given before
  // or after a picture is loaded costs one resampling.
  void ShowPictureAtDpi();
  void RunPosted();

  MenuWindowKind kind_;
  HWND hwnd_ = nullptr;
  HINSTANCE instance_ = nullptr;
  ScaledPicture picture_{kind_.repaints};
  int dpi_ = kBaseDpi;
  HFONT plain_ = nullptr;
  HFONT struck_ = nullptr;
  std::array<HWND, kButtonSlots> buttons_{};
  std::array<bool, kButtonSlots> is_struck_{};
  // Where each button stands, so that a layout moves only those that move.
  std::array<PixelRect, kButtonSlots> button_rects_{};
  std::optional<ButtonStyle> style_;           // none: the system's push buttons
  SystemLook system_look_;                     // read when a style is set and when it changes
  int hover_ = -1;                             // the styled button under the mouse
  WNDPROC button_proc_ = nullptr;              // the system's, behind ButtonProc
  std::vector<std::function<void()>> posted_;  // the first runs next
};

}  // namespace lumo::win32

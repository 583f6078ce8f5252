/*
 * Runs the player's window on Win32: messages come in through Proc, Handle turns them into calls
 * on the attached Player, and the Player answers through the overridden methods, which move, show
 * and caption the windows. Create has to come first, since the other methods work on its window
 * and on button 0, which CreateButton copies. Clicks take two steps, a report to the Player and
 * later a posted kRunClick, whose result goes to Carry. With a button style set, the buttons
 * become owner-drawn and share hover_, style_, system_look_ and dpi_ between ButtonProc, which
 * follows the mouse, and DrawButton, which paints them.
 */
#include "player/win32/player_window.h"

#include <algorithm>

#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/screen_dpi.h"
#include "desktop/win32/styled_button.h"
#include "desktop/win32/win32_desktop.h"
#include "desktop/win32/window_class.h"
#include "player/player.h"

namespace lumo {

namespace {

// Posted to run a button's click after the button has finished its own
// handling.
constexpr UINT kRunClick = WM_APP + 1;

}  // namespace

Win32PlayerWindow::~Win32PlayerWindow() {
  // With player_ null, Handle gives WM_DESTROY to the default procedure, so destroying the object
  // posts no quit message.
  player_ = nullptr;  // nothing reaches the player from the destructor
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  // The font goes after the window, because the buttons use it as long as they exist.
  if (own_font_ != nullptr) DeleteObject(own_font_);
}

bool Win32PlayerWindow::Create(HINSTANCE instance) {
  instance_ = instance;
  if (!win32::RegisterWindowClass(instance, kClassNameW, &Win32PlayerWindow::Proc, true))
    return false;
  // A thin border (kMenuWindowBorder) and no title bar; the title only
  // names the window in the task list.
  hwnd_ = CreateWindowExW(0, kClassNameW, L"LUMOplay", WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, 0, 0,
                          102, 102, nullptr, nullptr, instance, this);
  if (hwnd_ == nullptr) return false;
  // The order matters: the dpi is read from the window, MakeFont needs the dpi, and NewButton
  // hands font_ to the button it makes.
  dpi_ = Dpi();
  MakeFont();
  buttons_[0] = NewButton(0, L"", {0, 0, 100, 25}, true);
  return buttons_[0] != nullptr;
}

HWND Win32PlayerWindow::NewButton(int index, const wchar_t* caption, const RECT& r, bool visible) {
  const DWORD type = style_ ? BS_OWNERDRAW : BS_PUSHBUTTON;
  // The control id carries the index back in WM_COMMAND: button 3 gets id 103, and Handle
  // subtracts kFirstButtonId again.
  HWND button = CreateWindowExW(
      0, L"BUTTON", caption, WS_CHILD | WS_TABSTOP | (visible ? WS_VISIBLE : 0) | type, r.left,
      r.top, r.right - r.left, r.bottom - r.top, hwnd_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + index)), instance_, nullptr);
  if (button == nullptr) return nullptr;
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  // Ahead of the system's procedure, which does everything else.
  SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The user data has to be set before this line, since ButtonProc uses the pointer without a null
  // check. Each new button stores button_proc_ again; they are all of the system's BUTTON class,
  // so one field serves them all.
  button_proc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32PlayerWindow::ButtonProc)));
  return button;
}

LRESULT CALLBACK Win32PlayerWindow::ButtonProc(HWND button, UINT message, WPARAM wparam,
                                               LPARAM lparam) {
  auto* self = reinterpret_cast<Win32PlayerWindow*>(GetWindowLongPtrW(button, GWLP_USERDATA));
  if (self->style_) {
    switch (message) {
      case WM_MOUSEMOVE: {
        // A held button gets the moves off it too.
        RECT client;
        GetClientRect(button, &client);
        // The coordinates are signed: while the button holds the mouse, a point 5 pixels to its
        // left arrives as 65531, and the cast to short makes it -5.
        const POINT at = {static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        const int index = self->IndexOf(button);
        if (!PtInRect(&client, at)) {
          if (self->hover_ == index) self->SetHover(-1);
        } else if (self->hover_ != index) {
          self->SetHover(index);
          // A tracking request ends with the one WM_MOUSELEAVE it delivers, so it is made anew
          // each time the mouse enters a button.
          TRACKMOUSEEVENT leave = {sizeof leave, TME_LEAVE, button, 0};
          TrackMouseEvent(&leave);
        }
        break;
      }
      case WM_MOUSELEAVE:
        // A leave that arrives after another button took the hover must not clear the new one.
        if (self->hover_ == self->IndexOf(button)) self->SetHover(-1);
        break;
      case WM_ERASEBKGND:
        return 1;  // the drawing covers the whole button
      case WM_LBUTTONDBLCLK:
        // An owner-drawn button would only report a double click: a second
        // quick click presses it again, as it does a push button.
        message = WM_LBUTTONDOWN;
        break;
    }
  }
  return CallWindowProcW(self->button_proc_, button, message, wparam, lparam);
}

// Redraws just the two buttons concerned. -1 stands for no button, and Button(-1) is null, so
// going from 2 to -1 redraws button 2 alone.
void Win32PlayerWindow::SetHover(int index) {
  if (index == hover_) return;
  if (HWND old = Button(hover_)) InvalidateRect(old, nullptr, FALSE);
  hover_ = index;
  if (HWND now = Button(hover_)) InvalidateRect(now, nullptr, FALSE);
}

void Win32PlayerWindow::SetButtonStyle(const std::optional<ButtonStyle>& style) {
  // Menus without a style never touch the system's buttons.
  if (!style && !style_) return;
  // Set before the loop, because SetButtonType picks the button type from style_.
  style_ = style;
  hover_ = -1;
  if (style_) system_look_ = win32::ReadSystemLook();
  for (HWND b : buttons_)
    if (b != nullptr) SetButtonType(b);
}

void Win32PlayerWindow::SetButtonType(HWND button) {
  // The type changes in place, so the button keeps its window, caption, id and focus.
  SendMessageW(button, BM_SETSTYLE, style_ ? BS_OWNERDRAW : BS_PUSHBUTTON, FALSE);
  InvalidateRect(button, nullptr, TRUE);
}

// Needs a style, as it dereferences style_; Handle checks that first.
void Win32PlayerWindow::DrawButton(const DRAWITEMSTRUCT& item) {
  const int index = IndexOf(item.hwndItem);
  // The test for index >= 0 keeps a control that is not in buttons_ from matching a hover_ of -1.
  const ButtonLook look =
      LookFor(*style_, system_look_, win32::StateOf(item, index >= 0 && index == hover_),
              win32::HasFocus(item), dpi_);
  win32::DrawStyledItem(item, look, false, [&](HDC dc, POINT place) {
    DrawBackground(dc, place.x, place.y, item.rcItem.right - item.rcItem.left,
                   item.rcItem.bottom - item.rcItem.top);
  });
}

// Serves both the window, at (0, 0), and a single button, at its place in the client area. For a
// 131 x 27 piece at (300, 280) over a picture shown at 400 x 300, the picture is drawn at (-300,
// -280), the right strip starts at x 100 and the lower one at y 20.
void Win32PlayerWindow::DrawBackground(HDC dc, int left, int top, int width, int height) {
  picture_.Draw(dc, -left, -top);
  const PixelSize shown = picture_.empty() ? PixelSize{} : picture_.shown_size();
  // Whatever the picture does not cover.
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  RECT right = {shown.width - left, 0, width, height};
  RECT below = {0, shown.height - top, width, height};
  FillRect(dc, &right, face);
  FillRect(dc, &below, face);
}

// Null for an index out of range as well as for an empty slot, which makes the button setters do
// nothing in both cases.
HWND Win32PlayerWindow::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[index];
}

// Empty slots are null too, so without the null check a null handle, such as GetFocus may return,
// would match the first of them.
int Win32PlayerWindow::IndexOf(HWND button) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (button != nullptr && buttons_[i] == button) return static_cast<int>(i);
  return -1;
}

void Win32PlayerWindow::Carry(AfterEvent after) {
  if (after != AfterEvent::kEndProgram) return;
  if (end_program_ != nullptr) {
    // A given end_program_ replaces the real end; when it returns, the program runs on.
    end_program_();
    return;
  }
  win32::EndProgramNow();
}

bool Win32PlayerWindow::LoadBackground(const std::string& path, PixelSize* size) {
  // On failure *size is left as it was and nothing is redrawn.
  if (!picture_.Load(path)) return false;
  *size = picture_.natural_size();
  InvalidateRect(hwnd_, nullptr, TRUE);
  // Styled buttons show the picture around their corners.
  if (style_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  return true;
}

int Win32PlayerWindow::Dpi() {
  return win32::WindowDpi(hwnd_);
}

void Win32PlayerWindow::SetDpi(int dpi) {
  // Zero or a negative value means the base dpi.
  dpi = dpi > 0 ? dpi : kBaseDpi;
  picture_.SetDpi(dpi);
  if (dpi != dpi_) {
    dpi_ = dpi;
    MakeFont();
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32PlayerWindow::MakeFont() {
  // The old font is deleted last, since WM_SETFONT hands over the handle and not a copy: the
  // buttons must have the new one first. The stock font is never put in own_font_, so it is never
  // deleted.
  HFONT old_own = own_font_;
  own_font_ = win32::DefaultFontFor(dpi_, false);
  font_ = own_font_ != nullptr ? own_font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  for (HWND b : buttons_)
    if (b != nullptr) SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  if (old_own != nullptr) DeleteObject(old_own);
}

void Win32PlayerWindow::SetOuterSize(PixelSize outer) {
  win32::SetOuterSize(hwnd_, outer);
}

void Win32PlayerWindow::MoveTo(int left, int top) {
  win32::MoveWindowTo(hwnd_, left, top);
}

void Win32PlayerWindow::SetTopmost(bool topmost) {
  win32::SetTopmost(hwnd_, topmost);
}

// The new button starts as a hidden copy of button 0, with its place and caption, until
// ShowButton. Index 0 and a slot already in use are left alone.
void Win32PlayerWindow::CreateButton(int index) {
  HWND first = buttons_[0];
  if (index < 1 || index >= static_cast<int>(buttons_.size()) || buttons_[index] != nullptr) return;
  RECT r;
  GetWindowRect(first, &r);
  // Two points, the rectangle's corners, go from screen to client coordinates, which child windows
  // are placed in.
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  const win32::WideText caption = win32::Widen(win32::TextOf(first));
  buttons_[index] = NewButton(index, caption.c_str(), r, false);
}

void Win32PlayerWindow::DestroyButton(int index) {
  // Button 0 stays, as CreateButton copies from it.
  if (index < 1) return;
  if (HWND b = Button(index)) {
    DestroyWindow(b);
    buttons_[index] = nullptr;
    // Otherwise a later button in this slot would start out drawn as hovered.
    if (hover_ == index) hover_ = -1;
  }
}

void Win32PlayerWindow::SetButtonCaption(int index, const std::string& caption) {
  if (HWND b = Button(index)) win32::SetTextOf(b, caption);
}

void Win32PlayerWindow::SetButtonRect(int index, int left, int top, int width, int height) {
  // A negative size from a damaged file is an empty button, not a fault.
  if (HWND b = Button(index))
    MoveWindow(b, left, top, std::max(width, 0), std::max(height, 0), TRUE);
}

void Win32PlayerWindow::ShowButton(int index) {
  // SW_SHOWNA shows the button without activating it; the focus is moved by FocusButton alone.
  if (HWND b = Button(index)) ShowWindow(b, SW_SHOWNA);
}

void Win32PlayerWindow::FocusButton(int index) {
  if (HWND b = Button(index)) SetFocus(b);
}

// -1 when the focus is on no button of this window.
int Win32PlayerWindow::FocusedButton() {
  return IndexOf(GetFocus());
}

void Win32PlayerWindow::PostClick(int index) {
  PostMessageW(hwnd_, kRunClick, static_cast<WPARAM>(index), 0);
}

void Win32PlayerWindow::Destroy() {
  // With a Player attached, WM_DESTROY posts the quit message; WM_NCDESTROY then clears hwnd_, so
  // a second call does nothing.
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void Win32PlayerWindow::Hide() {
  ShowWindow(hwnd_, SW_HIDE);
}

void Win32PlayerWindow::RestoreNormal() {
  ShowWindow(hwnd_, SW_RESTORE);
}

void Win32PlayerWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  DrawBackground(dc, 0, 0, client.right, client.bottom);
  EndPaint(hwnd_, &ps);
}

LRESULT CALLBACK Win32PlayerWindow::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<Win32PlayerWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    // CreateWindowExW has not returned yet, but the messages it sends meanwhile reach Handle,
    // which needs hwnd_.
    created->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<Win32PlayerWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Some messages come before WM_NCCREATE, when there is no object to hand them to.
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  // The last message a window gets: both links are cut, so neither side keeps a dead pointer or
  // handle.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  return self->Handle(message, wparam, lparam);
}

// The first switch works without a Player, as the buttons must be drawn even before Attach. Its
// break leads on to the second switch, not out of the method.
LRESULT Win32PlayerWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DRAWITEM:
      // A wparam of 0 means the item belongs to a menu, not to a control.
      if (!style_ || wparam == 0) break;
      DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
      // High contrast turned on or off, or other system colours.
      if (style_) {
        system_look_ = win32::ReadSystemLook();
        for (HWND b : buttons_)
          if (b != nullptr) InvalidateRect(b, nullptr, FALSE);
      }
      break;
  }
  if (player_ == nullptr) return DefWindowProcW(hwnd_, message, wparam, lparam);
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      // Enter arrives as IDOK from the dialog keys. Its value, 1, lies below the button ids, so
      // the two cannot be confused.
      if (id == IDOK) {
        player_->OnEnterPressed();
      } else if (HIWORD(wparam) == BN_CLICKED && id >= kFirstButtonId &&
                 id < kFirstButtonId + kMaxButtons) {
        player_->OnButtonClicked(id - kFirstButtonId);
      }
      return 0;
    }
    case kRunClick:
      Carry(player_->RunClick(static_cast<int>(wparam)));
      return 0;
    case WM_SIZE:
      if (wparam == SIZE_MINIMIZED || wparam == SIZE_MAXIMIZED) player_->OnMinimisedOrMaximised();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) player_->OnDeactivated();
      // The default handling still has to run, as it sets the focus on activation.
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    case WM_SETFOCUS:
      // The window itself never keeps the focus.
      player_->OnWindowFocused();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole client area
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CLOSE:
      player_->OnCloseRequest();
      return 0;
    case WM_DPICHANGED: {
      // Moved to a screen of another scale: laid out again there, at the
      // place the system suggests.
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      // The new dpi is in wparam; of the suggested rectangle just the top-left corner is passed
      // on, the size being left to the Player.
      player_->OnDpiChanged(HIWORD(wparam), {suggested->left, suggested->top});
      return 0;
    }
    // wparam is zero when the session does not end after all; the menu then stays.
    case WM_ENDSESSION:
      // The end of the session closes the menu like any other system close.
      if (wparam) player_->OnCloseRequest();
      return 0;
    case WM_DESTROY:
      // Ends the message loop of the thread.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

}  // namespace lumo

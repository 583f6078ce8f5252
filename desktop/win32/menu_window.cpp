#include "desktop/win32/menu_window.h"

#include <algorithm>

#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/screen_dpi.h"
#include "desktop/win32/styled_button.h"
#include "desktop/win32/win32_desktop.h"
#include "desktop/win32/window_class.h"

namespace lumo::win32 {
namespace {

// Posted to run the first continuation waiting.
constexpr UINT kRunPosted = WM_APP + 7;

// The menu window's thin border (kMenuWindowBorder) and no title bar.
constexpr DWORD kMenuWindowStyle = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;

DWORD ButtonType(bool styled) {
  return styled ? BS_OWNERDRAW : BS_PUSHBUTTON;
}

bool HasVisibleStyle(HWND window) {
  return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

}  // namespace

Win32MenuWindow::~Win32MenuWindow() {
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  if (plain_ != nullptr) DeleteObject(plain_);
  if (struck_ != nullptr) DeleteObject(struck_);
}

bool Win32MenuWindow::CreateWindowAndFirstButton(HINSTANCE instance) {
  if (hwnd_ != nullptr) return true;
  instance_ = instance;
  if (!RegisterWindowClass(instance, kind_.class_name, &Win32MenuWindow::Proc, true)) return false;
  const PixelSize outer = MenuWindowOuterSize(kind_.start.client);
  hwnd_ = CreateWindowExW(kind_.extended_style, kind_.class_name, kind_.title, kMenuWindowStyle, 0,
                          0, outer.width, outer.height, nullptr, nullptr, instance, this);
  if (hwnd_ == nullptr) return false;
  // Until the portable code tells the dpi it shows the menu at: the
  // window's own.
  dpi_ = WindowDpi(hwnd_);
  MakeFonts();
  button_rects_[0] = {0, 0, kind_.start.button.width, kind_.start.button.height};
  buttons_[0] = NewButton(0, kind_.start.caption, button_rects_[0], true);
  return buttons_[0] != nullptr;
}

HWND Win32MenuWindow::NewButton(int index, const std::string& caption, const PixelRect& rect,
                                bool visible) {
  HWND button =
      CreateWindowExW(0, L"BUTTON", Widen(caption).c_str(),
                      WS_CHILD | WS_TABSTOP | kind_.button_styles | ButtonType(styled()) |
                          (visible ? WS_VISIBLE : 0),
                      rect.left, rect.top, std::max(rect.width, 0), std::max(rect.height, 0), hwnd_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kind_.first_button_id + index)),
                      instance_, nullptr);
  if (button == nullptr) return nullptr;
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(index)), FALSE);
  // Replaced directly (GWLP_WNDPROC): under Wine the common controls'
  // subclass chain costs a property look-up in the server for every
  // message, which made each redraw of the preview twice as slow.
  SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32MenuWindow::ButtonProc)));
  if (button_proc_ == nullptr) button_proc_ = previous;
  return button;
}

HWND Win32MenuWindow::Button(int index) const {
  if (index < 0 || index >= kButtonSlots) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

int Win32MenuWindow::IndexOf(HWND button) const {
  if (button == nullptr) return -1;
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (buttons_[i] == button) return static_cast<int>(i);
  return -1;
}

HFONT Win32MenuWindow::FontFor(int index) const {
  const bool struck =
      index >= 0 && index < kButtonSlots && is_struck_[static_cast<std::size_t>(index)];
  HFONT font = struck ? struck_ : plain_;
  return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void Win32MenuWindow::MakeFonts() {
  HFONT old_plain = plain_;
  HFONT old_struck = struck_;
  plain_ = DefaultFontFor(dpi_, false);
  struck_ = DefaultFontFor(dpi_, true);
  for (int i = 0; i < kButtonSlots; ++i)
    if (HWND b = Button(i)) SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(i)), TRUE);
  if (old_plain != nullptr) DeleteObject(old_plain);
  if (old_struck != nullptr) DeleteObject(old_struck);
}

MenuMonitor Win32MenuWindow::Monitor() {
  MenuMonitor monitor;
  monitor.dpi = WindowDpi(hwnd_);
  // A window not made yet stands on the primary monitor, as a new window
  // does.
  HMONITOR handle = hwnd_ != nullptr ? MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY)
                                     : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (handle != nullptr && GetMonitorInfoW(handle, &info)) {
    const RECT& work = info.rcWork;
    monitor.work_area = {work.left, work.top, work.right - work.left, work.bottom - work.top};
  }
  return monitor;
}

void Win32MenuWindow::SetDpi(int dpi) {
  if (KnownDpi(dpi) == dpi_) return;
  dpi_ = KnownDpi(dpi);
  MakeFonts();
  RepaintPicture();
}

void Win32MenuWindow::ShowPictureAtDpi() {
  // The picture is resampled when it is first drawn at a new dpi, not when
  // the dpi or the picture comes: the player learns the dpi that fits only
  // once it has read the picture's size.
  picture_.SetDpi(dpi_);
}

PixelSize Win32MenuWindow::PictureShownSize(PixelSize empty) const {
  return ScaleForDpi(picture_.empty() ? empty : picture_.natural_size(), dpi_);
}

std::optional<PixelSize> Win32MenuWindow::LoadPicture(const std::string& path) {
  // Both programs take and refuse the same files, and show them alike at
  // every dpi.
  if (!picture_.Load(path)) return std::nullopt;
  RepaintPicture();
  return picture_.natural_size();
}

void Win32MenuWindow::ClearPicture() {
  picture_.Clear();
  RepaintPicture();
}

void Win32MenuWindow::RepaintPicture() {
  if (hwnd_ == nullptr) return;
  InvalidateRect(hwnd_, nullptr, FALSE);
  // Styled buttons show the picture around their corners.
  if (styled()) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32MenuWindow::SetButtonStyle(const std::optional<ButtonStyle>& style) {
  // Menus without a style never touch the system's buttons.
  if (!style && !style_) return;
  const bool type_changes = style.has_value() != style_.has_value();
  style_ = style;
  hover_ = -1;
  if (style_) system_look_ = ReadSystemLook();
  for (HWND b : buttons_) {
    if (b == nullptr) continue;
    if (type_changes) SendMessageW(b, BM_SETSTYLE, ButtonType(styled()), FALSE);
    InvalidateRect(b, nullptr, TRUE);
  }
}

void Win32MenuWindow::SetOuterSize(PixelSize outer) {
  win32::SetOuterSize(hwnd_, outer);
}

void Win32MenuWindow::MoveTo(int left, int top) {
  RECT now = {};
  if (GetWindowRect(hwnd_, &now) && now.left == left && now.top == top) return;
  MoveWindowTo(hwnd_, left, top);
}

void Win32MenuWindow::Show() {
  if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOWNA);
}

void Win32MenuWindow::Hide() {
  ShowWindow(hwnd_, SW_HIDE);
}

void Win32MenuWindow::CreateButton(int index) {
  if (index < 1 || index >= kButtonSlots || Button(index) != nullptr || buttons_[0] == nullptr)
    return;
  const auto i = static_cast<std::size_t>(index);
  is_struck_[i] = is_struck_[0];
  button_rects_[i] = button_rects_[0];
  buttons_[i] = NewButton(index, TextOf(buttons_[0]), button_rects_[0], false);
}

void Win32MenuWindow::DestroyButton(int index) {
  if (index < 1) return;
  if (HWND b = Button(index)) {
    DestroyWindow(b);
    const auto i = static_cast<std::size_t>(index);
    buttons_[i] = nullptr;
    is_struck_[i] = false;
    button_rects_[i] = {};
    if (hover_ == index) hover_ = -1;
  }
}

void Win32MenuWindow::SetButtonCaption(int index, const std::string& caption) {
  if (HWND b = Button(index)) SetTextOf(b, caption);
}

void Win32MenuWindow::SetButtonRect(int index, const PixelRect& rect) {
  HWND b = Button(index);
  if (b == nullptr) return;
  PixelRect& now = button_rects_[static_cast<std::size_t>(index)];
  if (now == rect) return;
  now = rect;
  // A negative size from a damaged file is an empty button, not a fault.
  SetWindowPos(b, nullptr, rect.left, rect.top, std::max(rect.width, 0), std::max(rect.height, 0),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32MenuWindow::SetButtonVisible(int index, bool visible) {
  HWND b = Button(index);
  if (b != nullptr && HasVisibleStyle(b) != visible) ShowWindow(b, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32MenuWindow::SetButtonStruck(int index, bool struck) {
  HWND b = Button(index);
  if (b == nullptr || is_struck_[static_cast<std::size_t>(index)] == struck) return;
  is_struck_[static_cast<std::size_t>(index)] = struck;
  SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(index)), TRUE);
}

void Win32MenuWindow::FocusButton(int index) {
  if (HWND b = Button(index)) SetFocus(b);
}

int Win32MenuWindow::FocusedButton() {
  return IndexOf(GetFocus());
}

void Win32MenuWindow::DestroyWindowNow() {
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void Win32MenuWindow::Post(std::function<void()> continuation) {
  if (hwnd_ == nullptr) return;
  posted_.push_back(std::move(continuation));
  PostMessageW(hwnd_, kRunPosted, 0, 0);
}

void Win32MenuWindow::RunPosted() {
  if (posted_.empty()) return;
  // What the window was told shows before the continuation goes on (it may
  // hold the program, as a synchronous sound does).
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
  std::function<void()> next = std::move(posted_.front());
  posted_.erase(posted_.begin());
  next();
}

// ---- Drawing ----

void Win32MenuWindow::PaintClient(HDC dc, int left, int top, int width, int height) {
  ShowPictureAtDpi();
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  if (picture_.empty()) {
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, face);
    POINT origin = {};
    OffsetViewportOrgEx(dc, -left, -top, &origin);
    PaintWithoutPicture(dc, dpi_);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    return;
  }
  picture_.Draw(dc, -left, -top);
  // Whatever the picture does not cover.
  const PixelSize shown = picture_.shown_size();
  RECT right = {shown.width - left, 0, width, height};
  RECT below = {0, shown.height - top, width, height};
  FillRect(dc, &right, face);
  FillRect(dc, &below, face);
}

void Win32MenuWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  PaintClient(dc, 0, 0, client.right, client.bottom);
  EndPaint(hwnd_, &ps);
}

void Win32MenuWindow::DrawButton(const DRAWITEMSTRUCT& item) {
  const int index = IndexOf(item.hwndItem);
  if (index < 0) return;
  const ButtonLook look =
      LookFor(*style_, system_look_, StateOf(item, index == hover_), HasFocus(item), dpi_);
  DrawStyledItem(item, look, is_struck_[static_cast<std::size_t>(index)], [&](HDC dc, POINT place) {
    PaintClient(dc, place.x, place.y, item.rcItem.right - item.rcItem.left,
                item.rcItem.bottom - item.rcItem.top);
  });
}

void Win32MenuWindow::TrackHover(HWND button, int index, LPARAM at) {
  // A held button gets the moves off it too.
  RECT client;
  GetClientRect(button, &client);
  const POINT point = {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  if (!PtInRect(&client, point)) {
    if (hover_ == index) SetHover(-1);
  } else if (hover_ != index) {
    SetHover(index);
    TRACKMOUSEEVENT leave = {sizeof leave, TME_LEAVE, button, 0};
    TrackMouseEvent(&leave);
  }
}

void Win32MenuWindow::SetHover(int index) {
  if (index == hover_) return;
  if (HWND old = Button(hover_)) InvalidateRect(old, nullptr, FALSE);
  hover_ = index;
  if (HWND now = Button(hover_)) InvalidateRect(now, nullptr, FALSE);
}

// ---- Messages ----

LRESULT Win32MenuWindow::CallButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(button_proc_, button, message, wparam, lparam);
}

LRESULT CALLBACK Win32MenuWindow::ButtonProc(HWND button, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  auto* self = reinterpret_cast<Win32MenuWindow*>(GetWindowLongPtrW(button, GWLP_USERDATA));
  const int index = self->IndexOf(button);
  // A button on its way out is the system's alone.
  if (index < 0) return self->CallButtonProc(button, message, wparam, lparam);
  if (self->styled()) {
    switch (message) {
      case WM_MOUSEMOVE:
        self->TrackHover(button, index, lparam);
        break;
      case WM_MOUSELEAVE:
        if (self->hover_ == index) self->SetHover(-1);
        break;
      case WM_ERASEBKGND:
        return 1;  // the drawing covers the whole button
    }
  }
  LRESULT result = 0;
  if (self->OnButtonMessage(button, index, message, wparam, lparam, &result)) return result;
  // An owner-drawn button would only report a double click: a second quick
  // click presses it again, as it does a push button.
  if (self->styled() && message == WM_LBUTTONDBLCLK) message = WM_LBUTTONDOWN;
  return self->CallButtonProc(button, message, wparam, lparam);
}

LRESULT CALLBACK Win32MenuWindow::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<Win32MenuWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    created->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<Win32MenuWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    self->buttons_.fill(nullptr);
    self->posted_.clear();
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  return self->Handle(message, wparam, lparam);
}

LRESULT Win32MenuWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DRAWITEM:
      if (!styled() || wparam == 0) break;
      DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
      // High contrast turned on or off, or other system colours.
      if (styled()) {
        system_look_ = ReadSystemLook();
        for (HWND b : buttons_)
          if (b != nullptr) InvalidateRect(b, nullptr, FALSE);
      }
      break;
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole client area
    case WM_PAINT:
      Paint();
      return 0;
    case kRunPosted:
      RunPosted();
      return 0;
    case WM_DESTROY:
      OnWindowGone();
      return 0;
  }
  LRESULT result = 0;
  if (OnWindowMessage(message, wparam, lparam, &result)) return result;
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

}  // namespace lumo::win32

#include "player/win32/main_window.h"

#include <algorithm>

#include "player/player.h"

namespace lumo {

namespace {

// Posted to run a button's click after the button has finished its own
// handling: a chained load may destroy the very button that was clicked.
constexpr UINT kRunClick = WM_APP + 1;

}  // namespace

MainWindow::~MainWindow() {
  player_ = nullptr;  // no Unload from the destructor
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  if (picture_.bitmap != nullptr) DeleteObject(picture_.bitmap);
}

bool MainWindow::Create(HINSTANCE instance) {
  instance_ = instance;
  WNDCLASSEXA wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &MainWindow::Proc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  if (RegisterClassExA(&wc) == 0) return false;
  // A thin border and no title bar; the title only names the window in the
  // task list.
  hwnd_ = CreateWindowExA(0, kClassName, "LUMOplay", WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, 0, 0,
                          102, 102, nullptr, nullptr, instance, this);
  if (hwnd_ == nullptr) return false;
  font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  buttons_[0] = CreateWindowExA(
      0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 100, 25, hwnd_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId)), instance, nullptr);
  if (buttons_[0] == nullptr) return false;
  SendMessageA(buttons_[0], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return true;
}

HWND MainWindow::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[index];
}

int MainWindow::IndexOf(HWND button) const {
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (button != nullptr && buttons_[i] == button) return static_cast<int>(i);
  return -1;
}

bool MainWindow::LoadBackground(const std::string& path, PictureSize* size) {
  Picture loaded;
  if (!LoadBmpPicture(path, &loaded)) return false;
  if (picture_.bitmap != nullptr) DeleteObject(picture_.bitmap);
  picture_ = loaded;
  size->width = loaded.width;
  size->height = loaded.height;
  InvalidateRect(hwnd_, nullptr, TRUE);
  return true;
}

void MainWindow::SetOuterSize(int width, int height) {
  SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::MoveTo(int left, int top) {
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::CreateButton(int index) {
  HWND first = buttons_[0];
  if (index < 1 || index >= static_cast<int>(buttons_.size()) || buttons_[index] != nullptr) return;
  RECT r;
  GetWindowRect(first, &r);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  char caption[512] = "";
  GetWindowTextA(first, caption, sizeof caption);
  buttons_[index] = CreateWindowExA(
      0, "BUTTON", caption, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, r.left, r.top, r.right - r.left,
      r.bottom - r.top, hwnd_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + index)), instance_, nullptr);
  if (buttons_[index] != nullptr)
    SendMessageA(buttons_[index], WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void MainWindow::DestroyButton(int index) {
  if (index < 1) return;
  if (HWND b = Button(index)) {
    if (last_focus_ == b) last_focus_ = nullptr;
    DestroyWindow(b);
    buttons_[index] = nullptr;
  }
}

void MainWindow::SetButtonCaption(int index, const std::string& caption) {
  if (HWND b = Button(index)) SetWindowTextA(b, caption.c_str());
}

void MainWindow::SetButtonRect(int index, int left, int top, int width, int height) {
  // A negative size from a damaged file is an empty button, not a fault.
  if (HWND b = Button(index))
    MoveWindow(b, left, top, std::max(width, 0), std::max(height, 0), TRUE);
}

void MainWindow::ShowButton(int index) {
  if (HWND b = Button(index)) ShowWindow(b, SW_SHOWNA);
}

void MainWindow::FocusButton(int index) {
  if (HWND b = Button(index)) SetFocus(b);
}

void MainWindow::Close() {
  if (hwnd_ == nullptr || !IsWindow(hwnd_) || closing_) return;
  // The Unload runs while the menu is still on the screen: the window goes
  // only once the exit sound has ended. No click runs meanwhile.
  closing_ = true;
  if (player_ != nullptr) player_->Unload();
  if (hwnd_ != nullptr && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void MainWindow::Hide() {
  hidden_ = true;
  ShowWindow(hwnd_, SW_HIDE);
}

void MainWindow::RestoreNormal() {
  ShowWindow(hwnd_, SW_RESTORE);
}

void MainWindow::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  RECT client;
  GetClientRect(hwnd_, &client);
  int drawn_right = 0, drawn_bottom = 0;
  if (picture_.bitmap != nullptr) {
    if (HDC memory = CreateCompatibleDC(dc)) {
      HGDIOBJ old = SelectObject(memory, picture_.bitmap);
      BitBlt(dc, 0, 0, picture_.width, picture_.height, memory, 0, 0, SRCCOPY);
      SelectObject(memory, old);
      DeleteDC(memory);
      drawn_right = picture_.width;
      drawn_bottom = picture_.height;
    }
  }
  // Whatever the picture does not cover.
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  RECT right = {drawn_right, 0, client.right, client.bottom};
  RECT below = {0, drawn_bottom, drawn_right, client.bottom};
  FillRect(dc, &right, face);
  FillRect(dc, &below, face);
  EndPaint(hwnd_, &ps);
}

LRESULT CALLBACK MainWindow::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
    created->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcA(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcA(hwnd, message, wparam, lparam);
  }
  return self->Handle(message, wparam, lparam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      int index = -1;
      if (id == IDOK) {
        index = IndexOf(GetFocus());  // Enter on the focused button
      } else if (HIWORD(wparam) == BN_CLICKED && id >= kFirstButtonId &&
                 id < kFirstButtonId + kMaxButtons) {
        index = id - kFirstButtonId;
      }
      if (index >= 0 && index < kMaxButtons) PostMessageA(hwnd_, kRunClick, index, 0);
      return 0;
    }
    case kRunClick:
      if (player_ != nullptr && !closing_ && Button(static_cast<int>(wparam)) != nullptr)
        player_->Click(static_cast<int>(wparam));
      return 0;
    case WM_SIZE:
      if (player_ != nullptr && (wparam == SIZE_MINIMIZED || wparam == SIZE_MAXIMIZED))
        player_->Resize(true);
      return 0;
    case WM_ACTIVATE:
      // Keep the button that had the focus for the next activation.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (IndexOf(focus) >= 0) last_focus_ = focus;
      }
      return DefWindowProcA(hwnd_, message, wparam, lparam);
    case WM_SETFOCUS: {
      // The window itself never keeps the focus: the button that had it last
      // does, else button 0.
      HWND b = IndexOf(last_focus_) >= 0 ? last_focus_ : buttons_[0];
      if (b != nullptr) SetFocus(b);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole client area
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_ENDSESSION:
      // The end of the session closes the menu like any other system close.
      if (wparam) Close();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(hwnd_, message, wparam, lparam);
}

}  // namespace lumo

#include "designer/win32/preview_view.h"

#include <windowsx.h>

#include "menu/button_look.h"

#include "designer/designer.h"
#include "designer/placeholder.h"
#include "designer/preview_layout.h"
#include "designer/screen_scale.h"
#include "designer/win32/control_ids.h"
#include "designer/win32/file_drop.h"
#include "designer/win32/mouse_buttons.h"
#include "designer/win32/pictures.h"
#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/screen_dpi.h"
#include "desktop/win32/styled_button.h"
#include "desktop/win32/win32_desktop.h"
#include "desktop/win32/window_class.h"

namespace lumo {
namespace {

// The menu window's thin border (kMenuWindowBorder) and no title bar.
constexpr DWORD kPreviewStyle = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;

// A styled menu's buttons are drawn by the preview, as the player's are.
DWORD ButtonType(const std::optional<ButtonStyle>& style) {
  return style ? BS_OWNERDRAW : BS_PUSHBUTTON;
}

}  // namespace

Win32PreviewView::~Win32PreviewView() {
  if (plain_) DeleteObject(plain_);
  if (struck_) DeleteObject(struck_);
}

void Win32PreviewView::MakeFonts() {
  HFONT old_plain = plain_, old_struck = struck_;
  plain_ = win32::DefaultFontFor(dpi_, false);
  struck_ = win32::DefaultFontFor(dpi_, true);
  for (int i = 0; i < kMaxButtons; ++i) {
    if (buttons_[i])
      SendMessageW(buttons_[i], WM_SETFONT,
                   reinterpret_cast<WPARAM>(is_struck_[i] ? struck_ : plain_), TRUE);
  }
  if (old_plain) DeleteObject(old_plain);
  if (old_struck) DeleteObject(old_struck);
}

void Win32PreviewView::Create() {
  if (hwnd_) return;
  win32::RegisterWindowClass(instance_, ids::kPreviewClassW, Proc, true);
  win32::RegisterWindowClass(instance_, ids::kImageClassW, DefWindowProcW, false);

  // Until the Designer tells the window's own dpi: the system's, which the
  // stock font is made for.
  dpi_ = win32::SystemDpi();
  MakeFonts();

  const PixelSize outer = MenuWindowOuterSize(kPreviewFirstClient);
  // A window of the program's own in the taskbar, as an unowned window is
  // anyway; said outright so that under Wine a window manager manages it
  // too (an undecorated window shown without activation would be left to X,
  // above every managed window, and the panel's boxes would open behind
  // it).
  hwnd_ = CreateWindowExW(WS_EX_APPWINDOW, ids::kPreviewClassW, L"", kPreviewStyle, 0, 0,
                          outer.width, outer.height, nullptr, nullptr, instance_, this);
  if (!hwnd_) return;
  DragAcceptFiles(hwnd_, TRUE);
  // The picture's place, the size it is shown at; the window itself paints
  // the picture there, since under Wine a child window under the 20 buttons
  // made every move of a button expose and paint one more window.
  picture_window_ = CreateWindowExW(
      0, ids::kImageClassW, L"", WS_CHILD, 0, 0, kPlaceholderSize.width, kPlaceholderSize.height,
      hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::kPicture)), instance_, nullptr);
  buttons_[0] = NewButton(0, kBlankCaption, 0, 0, kFirstButtonSize.width, kFirstButtonSize.height,
                          plain_, true);
  button_rects_[0] = {0, 0, kFirstButtonSize.width, kFirstButtonSize.height};
}

HWND Win32PreviewView::NewButton(int index, const std::string& caption, int x, int y, int w, int h,
                                 HFONT font, bool visible) {
  HWND button = CreateWindowExW(
      0, L"BUTTON", win32::Widen(caption).c_str(),
      WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | ButtonType(style_) | (visible ? WS_VISIBLE : 0), x,
      y, w, h, hwnd_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::kPreviewButtonFirst + index)), instance_,
      nullptr);
  if (!button) return nullptr;
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonProc)));
  if (!button_default_) button_default_ = previous;
  return button;
}

int Win32PreviewView::Dpi() {
  return win32::WindowDpi(hwnd_);
}

void Win32PreviewView::SetDpi(int dpi) {
  dpi = dpi > 0 ? dpi : kBaseDpi;
  if (dpi != dpi_) {
    dpi_ = dpi;
    MakeFonts();
  }
  picture_.SetDpi(dpi_);
  SizePictureWindow();
}

void Win32PreviewView::SizePictureWindow() {
  const PixelSize shown =
      picture_.empty() ? ScaleForDpi(kPlaceholderSize, dpi_) : picture_.shown_size();
  if (picture_window_) {
    SetWindowPos(picture_window_, nullptr, 0, 0, shown.width, shown.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
}

std::optional<PixelSize> Win32PreviewView::LoadPicture(const std::string& path) {
  // The player's loader: both programs take and refuse the same files, and
  // show them alike at every dpi.
  if (!picture_.Load(path)) return std::nullopt;
  SizePictureWindow();
  return picture_.natural_size();
}

void Win32PreviewView::SetPlaceholderNotice(const PlaceholderNotice& notice) {
  notice_ = &notice;
  if (picture_.empty()) InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32PreviewView::SetOuterSize(PixelSize outer) {
  win32::SetOuterSize(hwnd_, outer);
}

void Win32PreviewView::MoveTo(int left, int top) {
  RECT now = {};
  if (GetWindowRect(hwnd_, &now) && now.left == left && now.top == top) return;
  win32::MoveWindowTo(hwnd_, left, top);
}

void Win32PreviewView::Show() {
  if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOWNA);
}

void Win32PreviewView::Hide() {
  ShowWindow(hwnd_, SW_HIDE);
}

void Win32PreviewView::CreateButton(int index) {
  if (index < 1 || index >= kMaxButtons || buttons_[index] || !buttons_[0]) return;
  const std::string caption = win32::TextOf(buttons_[0]);
  RECT r = {};
  GetWindowRect(buttons_[0], &r);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  is_struck_[index] = is_struck_[0];
  buttons_[index] = NewButton(index, caption, r.left, r.top, r.right - r.left, r.bottom - r.top,
                              is_struck_[0] ? struck_ : plain_, false);
  button_rects_[index] = button_rects_[0];
}

void Win32PreviewView::SetButtonCaption(int index, const std::string& caption) {
  if (Valid(index)) win32::SetTextOf(buttons_[index], caption);
}

void Win32PreviewView::SetButtonRect(int index, const PixelRect& on_screen) {
  if (!Valid(index) || button_rects_[index] == on_screen) return;
  button_rects_[index] = on_screen;
  SetWindowPos(buttons_[index], nullptr, on_screen.left, on_screen.top, on_screen.width,
               on_screen.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PreviewView::SetButtonVisible(int index, bool visible) {
  if (!Valid(index)) return;
  if ((IsWindowVisible(buttons_[index]) != FALSE) != visible)
    ShowWindow(buttons_[index], visible ? SW_SHOWNA : SW_HIDE);
}

void Win32PreviewView::SetButtonStruck(int index, bool struck) {
  if (!Valid(index) || is_struck_[index] == struck) return;
  is_struck_[index] = struck;
  SendMessageW(buttons_[index], WM_SETFONT, reinterpret_cast<WPARAM>(struck ? struck_ : plain_),
               TRUE);
}

void Win32PreviewView::SetButtonStyle(const std::optional<ButtonStyle>& style) {
  const bool type_changes = style.has_value() != style_.has_value();
  style_ = style;
  hover_ = {};
  for (HWND button : buttons_) {
    if (!button) continue;
    if (type_changes) SendMessageW(button, BM_SETSTYLE, ButtonType(style_), FALSE);
    InvalidateRect(button, nullptr, TRUE);
  }
}

void Win32PreviewView::SetHover(int index, bool hover) {
  if (!Valid(index) || hover_[index] == hover) return;
  hover_[index] = hover;
  if (hover) {
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, buttons_[index], 0};
    TrackMouseEvent(&track);
  }
  if (style_) InvalidateRect(buttons_[index], nullptr, FALSE);
}

void Win32PreviewView::DrawStyledItem(const DRAWITEMSTRUCT& item) {
  const int index = static_cast<int>(item.CtlID) - ids::kPreviewButtonFirst;
  if (!style_ || !Valid(index)) return;
  const ButtonLook look = LookFor(*style_, win32::ReadSystemLook(),
                                  win32::StateOf(item, hover_[index]), win32::HasFocus(item), dpi_);
  win32::DrawStyledItem(item, look, is_struck_[index], [&](HDC dc, POINT place) {
    // What lies behind the button: the picture at the button's place.
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    POINT origin = {};
    GetViewportOrgEx(dc, &origin);
    SetViewportOrgEx(dc, origin.x - place.x, origin.y - place.y, nullptr);
    PaintPicture(dc);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  });
}

LRESULT CALLBACK Win32PreviewView::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* view = reinterpret_cast<Win32PreviewView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  Designer* designer = view ? view->designer_ : nullptr;
  switch (msg) {
    case WM_COMMAND: {
      const int index = LOWORD(wp) - ids::kPreviewButtonFirst;
      if (designer && HIWORD(wp) == BN_CLICKED && index >= 0 && index < kMaxButtons)
        designer->OnPreviewButtonClicked(index);
      return 0;
    }
    case WM_DRAWITEM:
      if (view) view->DrawStyledItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
      return TRUE;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
      // High contrast turned on or off, or other system colours: styled
      // buttons take them at their next drawing.
      if (view && view->style_) {
        for (HWND b : view->buttons_)
          if (b) InvalidateRect(b, nullptr, FALSE);
      }
      break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (view) view->PaintPicture(dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // A loaded picture covers the whole client area (the window is its
      // size): the paint draws every pixel. The placeholder leaves its
      // corners to the background.
      if (view && !view->picture_.empty()) return 1;
      break;
    case WM_CLOSE:
      if (designer && designer->OnPreviewCloseRequested() == AfterEvent::kEndProgram)
        win32::EndProgramNow();
      return 0;
    case WM_DPICHANGED:
      // The Designer sizes and places the window itself, by its rule.
      if (designer) designer->OnPreviewDpiChanged(HIWORD(wp));
      return 0;
    case WM_DROPFILES:
      if (designer)
        win32::ForwardPreviewDrop(*designer, hwnd, reinterpret_cast<HDROP>(wp));
      else
        DragFinish(reinterpret_cast<HDROP>(wp));
      return 0;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void Win32PreviewView::PaintPicture(HDC dc) {
  if (picture_.empty())
    DrawPlaceholder(dc, 0, 0, dpi_, *notice_);
  else
    picture_.Draw(dc, 0, 0);
}

LRESULT CALLBACK Win32PreviewView::ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* view = reinterpret_cast<Win32PreviewView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  const WNDPROC original = view->button_default_;
  Designer* designer = view->designer_;
  const int index = GetDlgCtrlID(hwnd) - ids::kPreviewButtonFirst;
  switch (msg) {
    case BM_CLICK: {
      // The dialog manager clicks a button for its access key with BM_CLICK,
      // which makes up a press and a release of its own.
      if (designer) designer->OnProgramClickBegins();
      const LRESULT result = CallWindowProcW(original, hwnd, msg, wp, lp);
      if (designer) designer->OnProgramClickEnds();
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (designer) designer->OnPreviewButtonPressed(index, MouseButton::kLeft);
      // An owner-drawn button would only report a double click: a second
      // quick click presses it again, as it does a push button.
      if (view->style_) msg = WM_LBUTTONDOWN;
      break;  // the button's own handling takes the mouse
    case WM_ERASEBKGND:
      if (view->style_) return 1;  // the drawing covers the whole button
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      // Every mouse button presses and releases a preview button; only the
      // left one clicks it.
      SetCapture(hwnd);
      if (designer) designer->OnPreviewButtonPressed(index, ButtonOf(msg));
      return 0;
    case WM_MOUSELEAVE:
      view->SetHover(index, false);
      break;
    case WM_MOUSEMOVE: {
      // A held button gets the moves off it too.
      RECT client = {};
      GetClientRect(hwnd, &client);
      view->SetHover(index, PtInRect(&client, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}) != FALSE);
      if (designer) designer->OnPreviewPointerMoved(index, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
      break;
    }
    case WM_LBUTTONUP:
      if (designer) designer->OnPreviewButtonReleased(index, MouseButton::kLeft);
      break;  // the button's own handling raises the Click
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (designer) designer->OnPreviewButtonReleased(index, ButtonOf(msg));
      LetGoOnceNoButtonIsDown(hwnd, wp);
      return 0;
    case WM_CAPTURECHANGED:
      if (designer && LostTheMouse(hwnd, lp)) designer->OnPreviewButtonLostMouse(index);
      break;  // the button's own handling lets go of its pressed look
  }
  return CallWindowProcW(original, hwnd, msg, wp, lp);
}

}  // namespace lumo

/*
 * Builds a popup with one picture child and up to 20 push buttons, and passes what the mouse does
 * on the buttons to the Designer. Create makes the window, the fonts, the picture child and button
 * 0; CreateButton then copies button 0, so it does nothing before that. Window procedures find
 * their object through GWLP_USERDATA: the popup and the buttons hold the pointer, the picture
 * child asks its parent for it. Raw mouse events go straight from ButtonProc to the Designer,
 * while clicks come by way of the button's default procedure and WM_COMMAND in Proc.
 */
#include "designer/win32/preview_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cmath>

#include "designer/designer.h"
#include "designer/win32/art.h"
#include "designer/win32/control_ids.h"
#include "desktop/win32/picture.h"

namespace lumo {
namespace {

// WS_CLIPCHILDREN keeps the window's own background erasing off the picture and the buttons, which
// would otherwise flicker.
constexpr DWORD kPreviewStyle = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;
constexpr int kInitialClientWidth = 268;
constexpr int kInitialClientHeight = 220;

// A button at a fraction of a pixel is drawn where the player will put it:
// the menu file keeps the fraction and its readers drop it (floor).
int ToPixel(double v) {
  // The floor matters below zero: 12.7 gives 12 either way, but -0.5 gives -1 where the cast alone
  // would give 0.
  return static_cast<int>(std::floor(v));
}

}  // namespace

// Frees the two GDI objects held here. plain_ is a stock object of the system and is not deleted.
Win32PreviewView::~Win32PreviewView() {
  if (picture_) DeleteObject(picture_);
  if (struck_) DeleteObject(struck_);
}

void Win32PreviewView::Create() {
  if (hwnd_) return;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance_;
  wc.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(1));
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = ids::kPreviewClass;
  RegisterClassA(&wc);
  WNDCLASSA image = {};
  image.lpfnWndProc = ImageProc;
  image.hInstance = instance_;
  image.hCursor = LoadCursor(nullptr, IDC_ARROW);
  image.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  image.lpszClassName = ids::kImageClass;
  RegisterClassA(&image);

  plain_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTA lf = {};
  GetObjectA(plain_, sizeof(lf), &lf);
  // The struck font is the plain one with a single attribute changed, so switching a button
  // between them keeps its face and size.
  lf.lfStrikeOut = TRUE;
  struck_ = CreateFontIndirectA(&lf);

  const PixelSize outer = OuterSizeFor({kInitialClientWidth, kInitialClientHeight});
  // `this` travels as the creation parameter; Proc stores it on WM_NCCREATE, so messages sent from
  // then on find the object.
  hwnd_ = CreateWindowExA(0, ids::kPreviewClass, "", kPreviewStyle, 0, 0, outer.width, outer.height,
                          nullptr, nullptr, instance_, this);
  if (!hwnd_) return;
  image_ = CreateWindowExA(0, ids::kImageClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                           kPlaceholderWidth, kPlaceholderHeight, hwnd_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::kImage1)), instance_,
                           nullptr);
  buttons_[0] = NewButton(0, "Blank Button", 0, 0, 73, 25, plain_, true);
}

// Makes one child button and hooks its messages. Its control id is kLButtonFirst + index, from
// which Proc and ButtonProc work the index back out. Returns null when the window cannot be made,
// and Valid then keeps the setters off that slot.
HWND Win32PreviewView::NewButton(int index, const char* caption, int x, int y, int w, int h,
                                 HFONT font, bool visible) {
  HWND button = CreateWindowExA(
      0, "BUTTON", caption,
      WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_PUSHBUTTON | (visible ? WS_VISIBLE : 0), x, y, w,
      h, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::kLButtonFirst + index)),
      instance_, nullptr);
  if (!button) return nullptr;
  SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // Must come before the procedure is replaced: ButtonProc uses this pointer without testing it
  // for null.
  SetWindowLongPtrA(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  const auto previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ButtonProc)));
  // Kept from the first button only; all buttons are of the same system class, so one default
  // procedure serves them all.
  if (!button_default_) button_default_ = previous;
  // The picture stays under every button.
  if (image_)
    SetWindowPos(image_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return button;
}

// Adds the border to a client size. The adjusted rectangle starts at negative coordinates, so the
// size is a difference: with a border of one pixel, 268 x 220 becomes (-1, -1, 269, 221), which is
// 270 x 222.
PixelSize Win32PreviewView::OuterSizeFor(PixelSize client) {
  RECT r = {0, 0, client.width, client.height};
  AdjustWindowRectEx(&r, kPreviewStyle, FALSE, 0);
  return {r.right - r.left, r.bottom - r.top};
}

std::optional<PixelSize> Win32PreviewView::LoadPicture(const std::string& path) {
  // The player's loader: both programs take and refuse the same files.
  Picture loaded;
  // A file that is refused leaves the picture shown so far, and its size, untouched.
  if (!LoadPictureFile(path, &loaded)) return std::nullopt;
  if (picture_) DeleteObject(picture_);
  // The view owns the bitmap from here on, until the next successful load or the destructor
  // deletes it.
  picture_ = loaded.bitmap;
  picture_size_ = {loaded.width, loaded.height};
  if (image_) {
    // The picture child takes the bitmap's size; the popup itself keeps its size until
    // SetOuterSize is called.
    SetWindowPos(image_, nullptr, 0, 0, loaded.width, loaded.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(image_, nullptr, TRUE);
  }
  return picture_size_;
}

void Win32PreviewView::SetOuterSize(PixelSize outer) {
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.width, outer.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PreviewView::MoveTo(int left, int top) {
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PreviewView::Show() {
  // SW_SHOWNA shows the window without activating it, so the keyboard focus stays where it was.
  if (!IsWindowVisible(hwnd_)) ShowWindow(hwnd_, SW_SHOWNA);
}

void Win32PreviewView::Hide() {
  ShowWindow(hwnd_, SW_HIDE);
}

// Adds one of the buttons 1 to 19 as a hidden copy of button 0, with its caption, place, size and
// strike-out. An index already in use is left alone, so repeated calls do no harm.
void Win32PreviewView::CreateButton(int index) {
  if (index < 1 || index >= 20 || buttons_[index] || !buttons_[0]) return;
  char caption[256] = "";
  GetWindowTextA(buttons_[0], caption, sizeof(caption));
  RECT r = {};
  GetWindowRect(buttons_[0], &r);
  // GetWindowRect answers in screen coordinates, but a child is placed in its parent's client
  // coordinates; both corners are converted in one call.
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  is_struck_[index] = is_struck_[0];
  buttons_[index] = NewButton(index, caption, r.left, r.top, r.right - r.left, r.bottom - r.top,
                              is_struck_[0] ? struck_ : plain_, false);
}

void Win32PreviewView::SetButtonCaption(int index, const std::string& caption) {
  if (Valid(index)) SetWindowTextA(buttons_[index], caption.c_str());
}

// Moves and sizes in one call. The z-order is left alone, so the picture stays below the buttons.
void Win32PreviewView::SetButtonRect(int index, double left, double top, int width, int height) {
  if (!Valid(index)) return;
  SetWindowPos(buttons_[index], nullptr, ToPixel(left), ToPixel(top), width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PreviewView::SetButtonVisible(int index, bool visible) {
  if (!Valid(index)) return;
  if ((IsWindowVisible(buttons_[index]) != FALSE) != visible)
    ShowWindow(buttons_[index], visible ? SW_SHOWNA : SW_HIDE);
}

// Returns early when nothing changes, which spares a needless redraw. The state in is_struck_ must
// follow the font, since CreateButton copies it from button 0.
void Win32PreviewView::SetButtonStruck(int index, bool struck) {
  if (!Valid(index) || is_struck_[index] == struck) return;
  is_struck_[index] = struck;
  SendMessageA(buttons_[index], WM_SETFONT, reinterpret_cast<WPARAM>(struck ? struck_ : plain_),
               TRUE);
}

LRESULT CALLBACK Win32PreviewView::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lp);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Null for messages that arrive before WM_NCCREATE, hence the test of `view` below.
  auto* view = reinterpret_cast<Win32PreviewView*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_COMMAND: {
      // Button 0 has the id kLButtonFirst, so the difference is the index. Commands from other ids
      // fall outside 0 to 19 and are dropped.
      const int index = LOWORD(wp) - ids::kLButtonFirst;
      if (view && view->designer_ && HIWORD(wp) == BN_CLICKED && index >= 0 && index < 20)
        view->designer_->OnLButtonClick(index);
      return 0;
    }
    case WM_CLOSE:
      // The preview lasts as long as the program; only the panel ends it.
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT CALLBACK Win32PreviewView::ImageProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    auto* view =
        reinterpret_cast<Win32PreviewView*>(GetWindowLongPtrA(GetParent(hwnd), GWLP_USERDATA));
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (view) view->PaintImage(dc);
    EndPaint(hwnd, &ps);
    return 0;
  }
  // Lets mouse messages over the picture fall through to the popup beneath it.
  if (msg == WM_NCHITTEST) return HTTRANSPARENT;
  return DefWindowProcA(hwnd, msg, wp, lp);
}

void Win32PreviewView::PaintImage(HDC dc) {
  if (!picture_) {
    DrawPlaceholder(dc, 0, 0);
    return;
  }
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, picture_);
  BitBlt(dc, 0, 0, picture_size_.width, picture_size_.height, memory, 0, 0, SRCCOPY);
  // The bitmap has to be out of the memory DC before the DC goes: GDI does not delete a bitmap
  // that is still selected, and LoadPicture deletes this one when it is replaced.
  SelectObject(memory, old);
  DeleteDC(memory);
}

// Tells the Designer of presses, moves and releases, then mostly lets the system's procedure act.
// The right and middle buttons are handled here in full and do not reach it, so they cannot click.
LRESULT CALLBACK Win32PreviewView::ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto* view = reinterpret_cast<Win32PreviewView*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  const WNDPROC original = view->button_default_;
  Designer* designer = view->designer_;
  const int index = GetDlgCtrlID(hwnd) - ids::kLButtonFirst;
  const bool user = designer && !view->in_program_click_;
  switch (msg) {
    case BM_CLICK: {
      // The default handling of BM_CLICK sends the button a left press and release, which come
      // back through this procedure. The flag keeps them from the Designer as mouse events; the
      // click itself still reaches Proc.
      view->in_program_click_ = true;
      const LRESULT result = CallWindowProcA(original, hwnd, msg, wp, lp);
      view->in_program_click_ = false;
      return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (user) designer->OnLButtonMouseDown(index);
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      // Every mouse button presses and releases a preview button; only the
      // left one clicks it.
      SetCapture(hwnd);
      if (user) designer->OnLButtonMouseDown(index);
      return 0;
    case WM_MOUSEMOVE:
      if (user) designer->OnLButtonMouseMove(index, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
      break;
    case WM_LBUTTONUP:
      // Only the release of a press on this button (which holds the mouse
      // since the press): one that began elsewhere is not the button's.
      if (user && GetCapture() == hwnd) designer->OnLButtonMouseUp(index);
      break;  // the button's own handling raises the Click
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (GetCapture() != hwnd) return 0;
      // wp tells which buttons are still down. If right and middle were pressed and right is
      // released, the capture stays until middle goes up too.
      if ((wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) ReleaseCapture();
      if (user) designer->OnLButtonMouseUp(index);
      return 0;
  }
  return CallWindowProcA(original, hwnd, msg, wp, lp);
}

}  // namespace lumo

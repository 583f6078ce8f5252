#include "designer/win32/preview_view.h"

#include <windowsx.h>

#include "designer/designer.h"
#include "designer/placeholder.h"
#include "designer/preview_layout.h"
#include "designer/win32/control_ids.h"
#include "designer/win32/file_drop.h"
#include "designer/win32/mouse_buttons.h"
#include "designer/win32/pictures.h"
#include "desktop/win32/win32_desktop.h"
#include "desktop/win32/window_class.h"

namespace lumo {
namespace {

constexpr win32::MenuWindowKind kPreviewKind = {
    ids::kPreviewClassW,
    L"",
    // A window of the program's own in the taskbar, as an unowned window is
    // anyway; said outright so that under Wine a window manager manages it
    // too (an undecorated window shown without activation would be left to
    // X, above every managed window, and the panel's boxes would open behind
    // it).
    WS_EX_APPWINDOW,
    ids::kPreviewButtonFirst,
    // The buttons overlap while one is dragged over the others.
    WS_CLIPSIBLINGS,
    // Every move of a button repaints a part of the picture.
    ScaledPicture::Repaints::kOften,
    {kPreviewFirstClient, kBlankCaption, kFirstButtonSize},
};

}  // namespace

Win32PreviewView::Win32PreviewView(HINSTANCE instance)
    : Win32MenuWindow(kPreviewKind), instance_(instance) {}

void Win32PreviewView::Create() {
  if (hwnd() != nullptr) return;
  win32::RegisterWindowClass(instance_, ids::kImageClassW, DefWindowProcW, false);
  if (!CreateWindowAndFirstButton(instance_)) return;
  DragAcceptFiles(hwnd(), TRUE);
  // The picture's place, the size it is shown at; the window itself paints
  // the picture there, since under Wine a child window under the 20 buttons
  // made every move of a button expose and paint one more window.
  const PixelSize shown = PictureShownSize(kPlaceholderSize);
  picture_window_ = CreateWindowExW(
      0, ids::kImageClassW, L"", WS_CHILD, 0, 0, shown.width, shown.height, hwnd(),
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ids::kPicture)), instance_, nullptr);
}

void Win32PreviewView::SetDpi(int dpi) {
  Win32MenuWindow::SetDpi(dpi);
  SizePictureWindow();
}

std::optional<PixelSize> Win32PreviewView::LoadPicture(const std::string& path) {
  std::optional<PixelSize> size = Win32MenuWindow::LoadPicture(path);
  if (size) SizePictureWindow();
  return size;
}

void Win32PreviewView::SizePictureWindow() {
  if (picture_window_ == nullptr) return;
  const PixelSize shown = PictureShownSize(kPlaceholderSize);
  SetWindowPos(picture_window_, nullptr, 0, 0, shown.width, shown.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PreviewView::SetPlaceholderNotice(const PlaceholderNotice& notice) {
  notice_ = &notice;
  RepaintPicture();
}

void Win32PreviewView::ShowPlaceholder() {
  ClearPicture();
  SizePictureWindow();
}

void Win32PreviewView::PaintWithoutPicture(HDC dc, int dpi) {
  DrawPlaceholder(dc, 0, 0, dpi, *notice_);
}

bool Win32PreviewView::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam,
                                       LRESULT* result) {
  *result = 0;
  switch (message) {
    case WM_COMMAND: {
      const int index = LOWORD(wparam) - ids::kPreviewButtonFirst;
      if (designer_ && HIWORD(wparam) == BN_CLICKED && index >= 0 && index < kMaxButtons)
        designer_->OnPreviewButtonClicked(index,
                                          release_with_control_ || GetKeyState(VK_CONTROL) < 0);
      return true;
    }
    case WM_CLOSE:
      if (designer_ && designer_->OnPreviewCloseRequested() == AfterEvent::kEndProgram)
        win32::EndProgramNow();
      return true;
    case WM_DPICHANGED:
      // The Designer sizes and places the window itself, by its rule.
      if (designer_) designer_->OnPreviewDpiChanged(HIWORD(wparam));
      return true;
    case WM_DROPFILES:
      if (designer_)
        win32::ForwardPreviewDrop(*designer_, hwnd(), reinterpret_cast<HDROP>(wparam));
      else
        DragFinish(reinterpret_cast<HDROP>(wparam));
      return true;
  }
  (void)lparam;
  return false;
}

bool Win32PreviewView::OnButtonMessage(HWND button, int index, UINT message, WPARAM wparam,
                                       LPARAM lparam, LRESULT* result) {
  if (designer_ == nullptr) return false;
  switch (message) {
    case BM_CLICK:
      // The dialog manager clicks a button for its access key with BM_CLICK,
      // which makes up a press and a release of its own.
      designer_->OnProgramClickBegins();
      *result = CallButtonProc(button, message, wparam, lparam);
      designer_->OnProgramClickEnds();
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      designer_->OnPreviewButtonPressed(index, MouseButton::kLeft);
      return false;  // the button's own handling takes the mouse
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      // Every mouse button presses and releases a preview button; only the
      // left one clicks it.
      SetCapture(button);
      designer_->OnPreviewButtonPressed(index, ButtonOf(message));
      *result = 0;
      return true;
    case WM_MOUSEMOVE:
      // A held button gets the moves off it too.
      designer_->OnPreviewPointerMoved(index, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return false;
    case WM_LBUTTONUP:
      // Ctrl as the release itself carries it, for the Click that the
      // button's own handling raises.
      release_with_control_ = (wparam & MK_CONTROL) != 0;
      designer_->OnPreviewButtonReleased(index, MouseButton::kLeft);
      *result = CallButtonProc(button, message, wparam, lparam);
      release_with_control_ = false;
      return true;
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      designer_->OnPreviewButtonReleased(index, ButtonOf(message));
      LetGoOnceNoButtonIsDown(button, wparam);
      *result = 0;
      return true;
    case WM_CAPTURECHANGED:
      if (LostTheMouse(button, lparam)) designer_->OnPreviewButtonLostMouse(index);
      return false;  // the button's own handling lets go of its pressed look
  }
  return false;
}

}  // namespace lumo

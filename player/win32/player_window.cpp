#include "player/win32/player_window.h"

#include "desktop/win32/win32_desktop.h"
#include "player/player.h"

namespace lumo {

namespace {

// Posted to run a button's click after the button has finished its own
// handling.
constexpr UINT kRunClick = WM_APP + 1;

constexpr win32::MenuWindowKind kPlayerKind = {
    Win32PlayerWindow::kClassNameW,
    L"LUMOplay",  // only names the window in the task list
    0,
    Win32PlayerWindow::kFirstButtonId,
    0,
    ScaledPicture::Repaints::kSeldom,
    {{100, 100}, "", {100, 25}},
};

}  // namespace

Win32PlayerWindow::Win32PlayerWindow(void (*end_program)())
    : Win32MenuWindow(kPlayerKind), end_program_(end_program) {}

void Win32PlayerWindow::Carry(AfterEvent after) {
  if (after != AfterEvent::kEndProgram) return;
  if (end_program_ != nullptr) {
    // A given end_program_ replaces the real end; when it returns, the program runs on.
    end_program_();
    return;
  }
  win32::EndProgramNow();
}

void Win32PlayerWindow::SetTopmost(bool topmost) {
  win32::SetTopmost(hwnd(), topmost);
}

void Win32PlayerWindow::PostClick(int index) {
  PostMessageW(hwnd(), kRunClick, static_cast<WPARAM>(index), 0);
}

void Win32PlayerWindow::Post(std::function<AfterEvent()> continuation) {
  Win32MenuWindow::Post([this, continuation = std::move(continuation)] { Carry(continuation()); });
}

void Win32PlayerWindow::RestoreNormal() {
  ShowWindow(hwnd(), SW_RESTORE);
}

void Win32PlayerWindow::OnWindowGone() {
  PostQuitMessage(0);
}

bool Win32PlayerWindow::OnWindowMessage(UINT message, WPARAM wparam, LPARAM lparam,
                                        LRESULT* result) {
  if (player_ == nullptr) return false;
  *result = 0;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      if (id == IDOK) {
        player_->OnEnterPressed();
      } else if (HIWORD(wparam) == BN_CLICKED && id >= kFirstButtonId &&
                 id < kFirstButtonId + kMaxButtons) {
        player_->OnButtonClicked(id - kFirstButtonId);
      }
      return true;
    }
    case kRunClick:
      Carry(player_->RunClick(static_cast<int>(wparam)));
      return true;
    case WM_SIZE:
      if (wparam == SIZE_MINIMIZED || wparam == SIZE_MAXIMIZED) player_->OnMinimisedOrMaximised();
      return true;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) player_->OnDeactivated();
      return false;  // the system's handling too
    case WM_SETFOCUS:
      // The window itself never keeps the focus.
      player_->OnWindowFocused();
      return true;
    case WM_CLOSE:
      player_->OnCloseRequest();
      return true;
    case WM_DPICHANGED: {
      // Moved to a screen of another scale: laid out again there, at the
      // place the system suggests.
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      player_->OnDpiChanged(HIWORD(wparam), {suggested->left, suggested->top});
      return true;
    }
    case WM_ENDSESSION:
      // The program ends once this returns: the menu closes at once, with
      // its exit sound.
      if (wparam) player_->OnSessionEnd();
      return true;
  }
  return false;
}

}  // namespace lumo

#include "designer/win32/frame_window.h"

namespace lumo {
namespace {

constexpr char kFrameClass[] = "LumoFrame";

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      return SendMessageA(GetParent(hwnd), msg, wp, lp);
    case WM_SIZE: {
      // The group box drawing fills the whole frame.
      HWND box = GetDlgItem(hwnd, 0);
      if (box) MoveWindow(box, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    }
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace

bool RegisterFrameClass(HINSTANCE instance) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kFrameClass;
  return RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateFrame(HWND parent, const char* caption, int x, int y, int w, int h, int id, HFONT font) {
  HWND frame = CreateWindowExA(WS_EX_CONTROLPARENT, kFrameClass, caption,
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, w, h, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleA(nullptr), nullptr);
  if (!frame) return nullptr;
  // The group box drawing; FinishFrame puts it under the controls.
  HWND box =
      CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX,
                      0, 0, w, h, frame, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (box) SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return frame;
}

void FinishFrame(HWND frame) {
  HWND box = GetDlgItem(frame, 0);
  if (box) SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace lumo

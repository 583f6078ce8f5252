/*
 * Builds a container window whose first child is a group box, and relays what the controls inside
 * it report. Commands, scrolls and colour requests go up to the frame's own parent, and the
 * parent's answer goes back down. RegisterFrameClass has to succeed before CreateFrame, and
 * FinishFrame follows once the last control is in.
 */
#include "designer/win32/frame_window.h"

#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/window_class.h"

namespace lumo {
namespace {

constexpr wchar_t kFrameClass[] = L"LumoFrame";

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      // The result must be handed back: for the colour messages it is the brush that paints the
      // control's background.
      return SendMessageW(GetParent(hwnd), msg, wp, lp);
    // The box was made without an id, so it is found as 0. While the frame itself is being created
    // there is no box yet.
    case WM_SIZE: {
      // The group box drawing fills the whole frame.
      HWND box = GetDlgItem(hwnd, 0);
      if (box) MoveWindow(box, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    }
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

bool RegisterFrameClass(HINSTANCE instance) {
  return win32::RegisterWindowClass(instance, kFrameClass, FrameProc, false);
}

HWND CreateFrame(HWND parent, const char* caption, int x, int y, int w, int h, int id, HFONT font) {
  const win32::WideText wide_caption = win32::Widen(caption);
  // WS_EX_CONTROLPARENT lets the dialog keys, such as Tab, step into the controls inside the
  // frame.
  HWND frame = CreateWindowExW(WS_EX_CONTROLPARENT, kFrameClass, wide_caption.c_str(),
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, w, h, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  if (!frame) return nullptr;
  // The group box drawing; FinishFrame puts it under the controls.
  HWND box = CreateWindowExW(0, L"BUTTON", wide_caption.c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, 0, w, h,
                             frame, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (box) SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return frame;
}

void FinishFrame(HWND frame) {
  HWND box = GetDlgItem(frame, 0);
  if (box) SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace lumo

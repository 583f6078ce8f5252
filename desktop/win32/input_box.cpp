/*
 * Asks the user for one line of text in a modal window built by hand, without a dialog template.
 * RunInputBox measures the prompt, creates the window and its controls, then runs its own message
 * loop until the window procedure marks the shared BoxState as done. That state lives on
 * RunInputBox's stack and reaches the window through the creation parameter. The text is read
 * while the edit control still exists, and the font is deleted only after the window that uses it.
 */
#include "desktop/win32/input_box.h"

#include <vector>

#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/modal.h"
#include "desktop/win32/window_class.h"

namespace lumo::win32 {
namespace {

// Written by the window procedure, read by the loop. `ok` counts only together with `done`;
// closing the window sets `done` alone, which makes it a cancel.
struct BoxState {
  bool done = false;
  bool ok = false;
  HWND edit = nullptr;
};

LRESULT CALLBACK InputBoxProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  // Messages sent before this one find no state yet, hence the null tests below. The message still
  // goes on to DefWindowProcW, whose result lets the creation continue.
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
    SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtrW(w, GWLP_USERDATA));
  switch (msg) {
    case WM_COMMAND:
      // Besides the buttons' clicks, this catches Enter and Esc, which IsDialogMessageW turns into
      // IDOK and IDCANCEL.
      if (state && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        state->ok = LOWORD(wp) == IDOK;
        state->done = true;
        return 0;
      }
      break;
    case WM_CLOSE:
      // Not passed on: the default handling would destroy the window while the loop and the final
      // read still use it.
      if (state) state->done = true;
      return 0;
    case DM_GETDEFID:  // lets IsDialogMessage turn Enter into OK
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE && state && state->edit) {
        HWND focus = GetFocus();
        // Focus already on a control of the box, such as Cancel, is left there; otherwise typing
        // goes to the edit field.
        if (!focus || !IsChild(w, focus)) SetFocus(state->edit);
      }
      return 0;
    default:
      break;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

// The system's message-box font, owned by the caller.
HFONT MessageFont() {
  NONCLIENTMETRICSW m{};
  m.cbSize = sizeof m;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0)) {
    if (HFONT f = CreateFontIndirectW(&m.lfMessageFont)) return f;
  }
  return nullptr;
}

// Pixel sizes of the box, from the font's height.
struct Layout {
  int margin, button_w, button_h, client_w, client_h;
  RECT prompt, edit, ok, cancel;
};

// With a line height of 16: margin 14, buttons 96 x 26, client width 576, prompt width 576 - 42 -
// 96 = 438. A one-line prompt is lower than the two buttons (59), so the edit field starts at 14 +
// 59 + 14 = 87 and the client height is 125.
Layout Measure(HFONT font, const WideText& prompt) {
  Layout l{};
  HDC dc = GetDC(nullptr);
  HGDIOBJ old =
      SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  const int line = tm.tmHeight > 0 ? tm.tmHeight : 13;
  l.margin = line * 3 / 4 + 2;
  l.button_w = line * 6 > 75 ? line * 6 : 75;
  l.button_h = line + 10 > 23 ? line + 10 : 23;
  l.client_w = l.button_w * 6;

  const int prompt_w = l.client_w - 3 * l.margin - l.button_w;
  RECT text{0, 0, prompt_w, 0};
  if (!prompt.empty()) {
    // DT_CALCRECT draws nothing and only sets the rectangle's height. The flags mirror the static
    // control's styles (no "&" prefixes, edit-control wrapping), so that the measured lines break
    // where the shown ones do.
    DrawTextW(dc, prompt.c_str(), static_cast<int>(prompt.size()), &text,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL);
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);

  // A very long prompt is cut at a height that still fits on the screen.
  int prompt_h = text.bottom - text.top;
  const int screen_h = GetSystemMetrics(SM_CYSCREEN);
  const int max_prompt = screen_h / 2 > line ? screen_h / 2 : line;
  if (prompt_h > max_prompt) prompt_h = max_prompt;
  const int buttons_h = 2 * l.button_h + l.margin / 2;
  const int top_h = prompt_h > buttons_h ? prompt_h : buttons_h;

  l.prompt = RECT{l.margin, l.margin, l.margin + prompt_w, l.margin + prompt_h};
  l.ok = RECT{l.client_w - l.margin - l.button_w, l.margin, l.client_w - l.margin,
              l.margin + l.button_h};
  l.cancel = RECT{l.ok.left, l.ok.bottom + l.margin / 2, l.ok.right,
                  l.ok.bottom + l.margin / 2 + l.button_h};
  const int edit_top = l.margin + top_h + l.margin;
  l.edit = RECT{l.margin, edit_top, l.client_w - l.margin, edit_top + line + 8};
  l.client_h = l.edit.bottom + l.margin;
  return l;
}

HWND AddControl(HWND box, const wchar_t* cls, const WideText& text, DWORD style, DWORD exstyle,
                const RECT& r, int id, HFONT font) {
  // For a child window the menu parameter carries the control's id, which comes back in
  // WM_COMMAND.
  HWND c = CreateWindowExW(exstyle, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, box,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleW(nullptr), nullptr);
  // The control keeps only the handle, so the font must outlive it.
  if (c && font) SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return c;
}

// Where the box goes: centred across the work area, a third of the way down.
POINT PlaceOf(int outer_w, int outer_h) {
  // The whole screen stands in if the work area cannot be had.
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  int x = work.left + (work.right - work.left - outer_w) / 2;
  int y = work.top + (work.bottom - work.top - outer_h) / 3;
  // A 582 x 154 box in a 1920 x 1040 work area at 0,0 lands at 669,295. A box larger than the area
  // is held to its top left corner, which keeps the caption in reach.
  return POINT{x > work.left ? x : work.left, y > work.top ? y : work.top};
}

}  // namespace

// True only after OK, also with an empty text; in the other cases `*answer` is left as it was.
bool RunInputBox(HWND owner, const std::string& prompt, const std::string& title,
                 const std::string& default_text, std::string* answer) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!RegisterWindowClass(instance, kInputBoxClassW, InputBoxProc, false)) return false;
  const WideText wide_prompt = Widen(prompt);

  HFONT font = MessageFont();
  const Layout l = Measure(font, wide_prompt);
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  DWORD exstyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_WINDOWEDGE;
  if (BoxMustBeTopmost(owner)) exstyle |= WS_EX_TOPMOST;
  RECT outer{0, 0, l.client_w, l.client_h};
  // Grows the client size by caption and frame. Left and top turn negative, so the outer size is
  // taken as differences.
  AdjustWindowRectEx(&outer, style, FALSE, exstyle);
  const int outer_w = outer.right - outer.left, outer_h = outer.bottom - outer.top;
  const POINT at = PlaceOf(outer_w, outer_h);

  BoxState state;
  bool ok = false;
  int quit_code = 0;
  bool quit = false;
  {
    DisableOtherWindows modal(nullptr);
    HWND box = CreateWindowExW(exstyle, kInputBoxClassW, Widen(title).c_str(), style, at.x, at.y,
                               outer_w, outer_h, owner, nullptr, instance, &state);
    if (!box) {
      if (font) DeleteObject(font);
      return false;
    }
    AddControl(box, L"STATIC", wide_prompt, SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, 0, l.prompt,
               kInputPromptId, font);
    state.edit =
        AddControl(box, L"EDIT", Widen(default_text), ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP,
                   WS_EX_CLIENTEDGE, l.edit, kInputEditId, font);
    AddControl(box, L"BUTTON", Widen("OK"), BS_DEFPUSHBUTTON | WS_TABSTOP, 0, l.ok, IDOK, font);
    AddControl(box, L"BUTTON", Widen("Cancel"), BS_PUSHBUTTON | WS_TABSTOP, 0, l.cancel, IDCANCEL,
               font);

    // Selects the whole default text, so that typing replaces it.
    SendMessageW(state.edit, EM_SETSEL, 0, -1);
    ShowWindow(box, SW_SHOW);
    SetForegroundWindow(box);
    SetActiveWindow(box);
    SetFocus(state.edit);

    MSG msg;
    while (!state.done) {
      BOOL got = GetMessageW(&msg, nullptr, 0, 0);
      if (got == 0) {  // WM_QUIT: the program is ending; let its own loop see it too
        quit = true;
        quit_code = static_cast<int>(msg.wParam);
        break;
      }
      // GetMessageW gives -1 on an error; the box then ends as if cancelled.
      if (got < 0) break;
      // A message handled here has already been dispatched; sending it on would process it twice.
      if (IsDialogMessageW(box, &msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    ok = state.done && state.ok;
    if (ok && answer) {
      *answer = TextOf(state.edit);
    }
    // The owner is enabled again before the box goes, so that the
    // activation returns to it and not to some other program.
    modal.Restore();
    DestroyWindow(box);
  }
  if (font) DeleteObject(font);
  if (quit) PostQuitMessage(quit_code);
  return ok;
}

}  // namespace lumo::win32

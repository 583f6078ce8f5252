/*
 * Shows a ListDialog in a modal window, reports the user's actions to it and carries out what it
 * asks through ListDialogView. RunListDialog makes the controls from the dialog's texts; on
 * WM_INITDIALOG, Init gives them their places and font for the window's dpi, centres the window
 * and calls Opened. From then on OnCommand passes rows and buttons on by index, and the ListDialog
 * can act on the window through ShowRows, EnableButton and Close.
 */
#include "designer/win32/list_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "designer/list_dialog.h"
#include "designer/win32/control_ids.h"
#include "designer/win32/dialog_template.h"
#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/screen_dpi.h"
#include "menu/layout.h"

namespace lumo {
namespace {

class Win32ListDialog final : public ListDialogView {
 public:
  explicit Win32ListDialog(ListDialog& dialog) : dialog_(dialog) {}
  ~Win32ListDialog() override {
    // WM_SETFONT leaves the font with its creator. It is deleted here, after the modal call has
    // returned and the controls are gone.
    if (font_) DeleteObject(font_);
  }

  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  // ListDialogView
  void ShowRows(const std::vector<std::string>& rows, int selected) override;
  void EnableButton(int index, bool enabled) override;
  void Close() override { EndDialog(hwnd_, 0); }

 private:
  void Init(HWND hwnd);
  void Place(int id, const PixelRect& place);
  void OnCommand(int id, int code);
  int Selected() const;

  ListDialog& dialog_;
  HWND hwnd_ = nullptr;
  HFONT font_ = nullptr;
  int dpi_ = kBaseDpi;
  int buttons_ = 0;
};

void Win32ListDialog::Place(int id, const PixelRect& place) {
  const PixelRect at = ScaledRect(place, dpi_);
  HWND control = GetDlgItem(hwnd_, id);
  SetWindowPos(control, nullptr, at.left, at.top, at.width, at.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void Win32ListDialog::Init(HWND hwnd) {
  hwnd_ = hwnd;
  dpi_ = win32::WindowDpi(hwnd);
  font_ = win32::DefaultFontFor(dpi_, false);
  // The client area and every control at the layout's places for the dpi.
  RECT outer = {0, 0, ScaleForDpi(kListDialogClient.width, dpi_),
                ScaleForDpi(kListDialogClient.height, dpi_)};
  // Grows the client rectangle by the frame and title bar. Left and top turn negative, so the
  // window's size is the difference of the edges.
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
  SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Place(ids::kListCaption, kListDialogCaption);
  Place(ids::kList, kListDialogList);
  for (int i = 0; i < buttons_; ++i) Place(ids::kListButtonFirst + i, ListDialogButtonPlace(i));
  // Centred over the panel, on its screen.
  HWND owner = GetWindow(hwnd, GW_OWNER);
  RECT over = {}, box = {};
  // The box read here has the size set above, so the resize has to come first.
  if (owner && GetWindowRect(owner, &over) && GetWindowRect(hwnd, &box)) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const int w = box.right - box.left, h = box.bottom - box.top;
    int x = (over.left + over.right - w) / 2, y = (over.top + over.bottom - h) / 2;
    // Keeps the window inside the work area. With an owner from 1700 to 1900, a width of 400 and
    // an area from 0 to 1920, x is 1600 and is cut to 1520. The outer max lets the left and top
    // edges win when the dialog is larger than the area.
    x = std::max<int>(area.left, std::min<int>(x, area.right - w));
    y = std::max<int>(area.top, std::min<int>(y, area.bottom - h));
    SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  StandOverOwner(hwnd);
  // Comes last: once the ListDialog has the view it may call ShowRows, which uses hwnd_ and font_.
  dialog_.Opened(*this);
}

void Win32ListDialog::ShowRows(const std::vector<std::string>& rows, int selected) {
  HWND list = GetDlgItem(hwnd_, ids::kList);
  // Redrawing is off while the rows are replaced, to avoid flicker; the end of the method turns it
  // on again and repaints.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& row : rows)
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::Widen(row).c_str()));
  // Wide enough to scroll to a long row's end.
  HDC dc = GetDC(list);
  // A plain DC starts with the system font, so the list's own font is selected to measure the rows
  // as they are drawn.
  HGDIOBJ old = SelectObject(dc, font_);
  int widest = 0;
  for (const std::string& row : rows) {
    SIZE size = {};
    const win32::WideText text = win32::Widen(row);
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max<int>(widest, size.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  // A list box does not work out its horizontal extent itself. The 8 pixels leave a margin after
  // the widest row.
  SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void Win32ListDialog::EnableButton(int index, bool enabled) {
  EnableWindow(GetDlgItem(hwnd_, ids::kListButtonFirst + index), enabled);
}

int Win32ListDialog::Selected() const {
  // Gives LB_ERR, which is -1, when no row is selected; OnCommand passes that on unchanged.
  return static_cast<int>(SendDlgItemMessageW(hwnd_, ids::kList, LB_GETCURSEL, 0, 0));
}

void Win32ListDialog::OnCommand(int id, int code) {
  if (id == ids::kList) {
    if (code == LBN_SELCHANGE) dialog_.OnRowSelected(Selected());
    if (code == LBN_DBLCLK) dialog_.OnRowChosen(Selected());
    return;
  }
  if (id == IDOK) {
    // Enter: on the list it chooses the row; else the button with the focus
    // (the dialog manager sends its own id) or the default one.
    if (GetFocus() == GetDlgItem(hwnd_, ids::kList))
      dialog_.OnRowChosen(Selected());
    else
      dialog_.OnButtonClicked(0);
    return;
  }
  if (id == IDCANCEL) {  // Escape and the close box
    // The last button stands for cancelling: with three buttons, Escape reports index 2.
    dialog_.OnButtonClicked(buttons_ - 1);
    return;
  }
  const int button = id - ids::kListButtonFirst;
  if (code == BN_CLICKED && button >= 0 && button < buttons_) dialog_.OnButtonClicked(button);
}

INT_PTR CALLBACK Win32ListDialog::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* view = reinterpret_cast<Win32ListDialog*>(lp);
    SetWindowLongPtrW(hwnd, DWLP_USER, lp);
    // Init places the buttons by this count, so it is set before.
    view->buttons_ = static_cast<int>(view->dialog_.Buttons().size());
    view->Init(hwnd);
    SetFocus(GetDlgItem(hwnd, ids::kList));
    return FALSE;  // the focus set here: on the list
  }
  auto* view = reinterpret_cast<Win32ListDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  if (!view) return FALSE;
  if (msg == WM_COMMAND) {
    view->OnCommand(LOWORD(wp), HIWORD(wp));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void RunListDialog(HINSTANCE instance, HWND owner, ListDialog& dialog) {
  DialogTemplate t(win32::Widen(dialog.Title()).c_str(), 280, 170);
  // The places given to the controls here are replaced by Init, which works in pixels for the dpi.
  t.Add(ids::kListCaption, kStaticAtom, win32::Widen(dialog.ListCaption()).c_str(),
        SS_LEFTNOWORDWRAP, 0, 0, 10, 10);
  t.Add(ids::kList, kListBoxAtom, L"",
        LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP |
            WS_GROUP,
        0, 0, 10, 10);
  const std::vector<std::string> buttons = dialog.Buttons();
  // Ids run on from kListButtonFirst in the order of the captions, so OnCommand gets the index
  // back by subtraction: 712 is button 2.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    t.Add(ids::kListButtonFirst + static_cast<int>(i), kButtonAtom,
          win32::Widen(buttons[i]).c_str(),
          (i == 0 ? BS_DEFPUSHBUTTON | WS_GROUP : BS_PUSHBUTTON) | WS_TABSTOP, 0, 0, 10, 10);
  Win32ListDialog view(dialog);
  DialogBoxIndirectParamW(instance, t.get(), owner, Win32ListDialog::Proc,
                          reinterpret_cast<LPARAM>(&view));
}

}  // namespace lumo

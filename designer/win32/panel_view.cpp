/*
 * Runs the designer's main panel as a plain window that behaves like a dialog. Messages enter
 * through Proc, OnMessage sorts them with the help of OnCommand and OnScroll, and the Designer is
 * told what happened; it answers through the setters here, which change the controls. Create must
 * succeed before the other methods are of use, and until Connect has supplied the Designer its
 * events are dropped. The fonts and the nudge pad's picture belong to the view and are made for
 * dpi_, so LayOut changes all of them together with the places of the controls.
 */
#include "designer/win32/panel_view.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "designer/designer.h"
#include "designer/win32/button_style_dialog.h"
#include "designer/win32/control_ids.h"
#include "designer/win32/file_drop.h"
#include "designer/win32/frame_window.h"
#include "designer/win32/language_dialog.h"
#include "designer/win32/list_dialog.h"
#include "designer/win32/mouse_buttons.h"
#include "designer/win32/pictures.h"
#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/screen_dpi.h"
#include "desktop/win32/styled_button.h"
#include "desktop/win32/win32_desktop.h"
#include "desktop/win32/window_class.h"
#include "menu/layout.h"

namespace lumo {
namespace {

// Without a sizing border or a maximise box the user cannot resize the panel. OuterSizeAtDpi
// measures the border with this same style, so window and calculation must keep sharing it.
// WS_CLIPCHILDREN keeps the background from painting over the controls.
constexpr DWORD kPanelStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// Null until Proc has stored the view at WM_NCCREATE, so callers check the result.
Win32PanelView* ViewOf(HWND hwnd) {
  return reinterpret_cast<Win32PanelView*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// SB_ENDSCROLL has no entry: it is the end of a change, not a step, and OnScroll reports it by a
// separate call.
constexpr std::pair<int, ScrollAction> kScrollActions[] = {
    {SB_LINELEFT, ScrollAction::kLineLeft},
    {SB_LINERIGHT, ScrollAction::kLineRight},
    {SB_PAGELEFT, ScrollAction::kPageLeft},
    {SB_PAGERIGHT, ScrollAction::kPageRight},
    {SB_LEFT, ScrollAction::kToMin},
    {SB_RIGHT, ScrollAction::kToMax},
    {SB_THUMBTRACK, ScrollAction::kThumbTrack},
    {SB_THUMBPOSITION, ScrollAction::kThumbPosition},
};

// TRUE lets the enumeration go on to the next window; FALSE ends it, so the first window of the
// preview's class is the one kept.
BOOL CALLBACK KeepIfPreview(HWND w, LPARAM out) {
  wchar_t cls[32];
  if (!GetClassNameW(w, cls, 32) || lstrcmpW(cls, ids::kPreviewClassW) != 0) return TRUE;
  *reinterpret_cast<HWND*>(out) = w;
  return FALSE;
}

// The preview of this designer: its window on this thread.
HWND PreviewWindow() {
  // Stays null when this thread has no window of the preview's class.
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), KeepIfPreview, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The step of a nudge key that a key of the keyboard names: the arrows,
// and Home, Page Up, End and Page Down for the corners, as on a keypad.
std::optional<NudgeStep> NudgeStepOfKey(WPARAM key) {
  // The first number counts steps down and the second steps to the right, so Page Up, {-1, 1},
  // moves one up and one right.
  switch (key) {
    case VK_UP:
      return NudgeStep{-1, 0};
    case VK_DOWN:
      return NudgeStep{1, 0};
    case VK_LEFT:
      return NudgeStep{0, -1};
    case VK_RIGHT:
      return NudgeStep{0, 1};
    case VK_HOME:
      return NudgeStep{-1, -1};
    case VK_PRIOR:
      return NudgeStep{-1, 1};
    case VK_END:
      return NudgeStep{1, -1};
    case VK_NEXT:
      return NudgeStep{1, 1};
    default:
      return std::nullopt;
  }
}

// For the size type of a WM_SIZE message: whatever is neither minimised nor maximised counts as
// normal.
WindowSizeState SizeState(WPARAM size_type) {
  return size_type == SIZE_MINIMIZED   ? WindowSizeState::kMinimised
         : size_type == SIZE_MAXIMIZED ? WindowSizeState::kMaximised
                                       : WindowSizeState::kNormal;
}

}  // namespace

// font_ may be the stock font that MakeDpiResources falls back to; DeleteObject does no harm to
// stock objects, so it needs no case of its own.
Win32PanelView::~Win32PanelView() {
  if (font_) DeleteObject(font_);
  if (link_font_) DeleteObject(link_font_);
  if (black_) DeleteObject(black_);
  if (nudge_pad_) DeleteObject(nudge_pad_);
}

// The order matters: the window classes, dpi_ and the fonts must be there before CreateControls
// uses them. On false the panel has no window to work with, and WinMain ends the program with 1.
bool Win32PanelView::Create(HINSTANCE instance) {
  instance_ = instance;
  if (!RegisterFrameClass(instance)) return false;

  if (!win32::RegisterWindowClass(instance, ids::kPanelClassW, Proc, true)) return false;
  if (!win32::RegisterWindowClass(instance, ids::kNudgeClassW, NudgeKeyProc, false)) return false;

  // No window exists yet to ask for its dpi, so the system's value serves until the panel has come
  // up on a monitor.
  dpi_ = win32::SystemDpi();
  black_ = CreateSolidBrush(ColourRef(kBlack));
  MakeDpiResources();

  const PixelSize outer = OuterSizeAtDpi(dpi_);
  // The view travels as the creation parameter, and Proc stores it at WM_NCCREATE.
  // WM_GETMINMAXINFO is sent before that, so it gets the system's default answer, which limits the
  // size given here.
  hwnd_ = CreateWindowExW(0, ids::kPanelClassW, win32::Widen(kPanelTitle).c_str(), kPanelStyle, 0,
                          0, outer.width, outer.height, nullptr, nullptr, instance, this);
  if (!hwnd_) return false;
  // The creation's size was held to the screen before the panel could
  // answer for its own.
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.width, outer.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CreateControls();
  // Made for the system's dpi; the monitor it came up on may have another.
  if (win32::WindowDpi(hwnd_) != dpi_) LayOut(win32::WindowDpi(hwnd_));
  // Asks for WM_DROPFILES, which OnMessage passes on to the Designer.
  DragAcceptFiles(hwnd_, TRUE);
  return true;
}

// Scales by the dpi of the current layout, not by that of the monitor, so the result fits the
// controls as they now stand.
int Win32PanelView::S(int pixels) const {
  return ScaleForDpi(pixels, dpi_);
}

// Replaces both fonts and the pad's picture for dpi_, freeing the former ones. It deletes font_ at
// once, so a caller whose controls still use that font must take it out of the member first, as
// LayOut does.
void Win32PanelView::MakeDpiResources() {
  if (font_) DeleteObject(font_);
  font_ = win32::DefaultFontFor(dpi_, false);
  if (!font_) font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  if (link_font_) DeleteObject(link_font_);
  LOGFONTA lf = {};
  // A negative height asks for the size of the characters themselves; a positive one would include
  // the space above them and make the text smaller.
  lf.lfHeight = -S(kLinkFontPixels);
  lf.lfWeight = FW_NORMAL;
  lf.lfUnderline = TRUE;
  lf.lfCharSet = ANSI_CHARSET;
  // The copy is not bounded: the face name has room for 31 characters and the closing zero.
  lstrcpyA(lf.lfFaceName, kLinkFontFace);
  link_font_ = CreateFontIndirectA(&lf);
  // Drawn for the dpi, not a 96-dpi picture stretched.
  if (nudge_pad_) DeleteObject(nudge_pad_);
  nudge_pad_ = CreateNudgePadBitmap(dpi_);
}

// Gives the size of the whole window, title bar and border included, that leaves room for the
// scaled client area. Before the window exists, the border is measured for the dpi passed in.
PixelSize Win32PanelView::OuterSizeAtDpi(int dpi) const {
  RECT outer = {0, 0, ScaleForDpi(kPanelClientSize.width, dpi),
                ScaleForDpi(kPanelClientSize.height, dpi)};
  // The title bar and the border for the screen's dpi where the system
  // knows them: the system draws them so whatever the layout's scale.
  const int frame_dpi = hwnd_ ? win32::WindowDpi(hwnd_) : dpi;
  using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  // Looked up by name, once, because older versions of Windows lack the function; linked directly,
  // it would keep the program from starting there.
  static const auto adjust_for_dpi = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  if (!adjust_for_dpi ||
      !adjust_for_dpi(&outer, kPanelStyle, FALSE, 0, static_cast<UINT>(frame_dpi)))
    AdjustWindowRectEx(&outer, kPanelStyle, FALSE, 0);
  // The adjustment moves the left and top edges below zero, so the size is a difference: from -8
  // to 408 is 416 wide.
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Fits the whole panel to another dpi without moving it; a dpi of 0 or less counts as kBaseDpi.
// The controls are kept and only placed again, so their text, state and focus survive.
void Win32PanelView::LayOut(int dpi) {
  dpi_ = dpi > 0 ? dpi : kBaseDpi;
  HFONT old_font = font_;
  font_ = nullptr;  // kept until no control uses it
  MakeDpiResources();
  // The table is asked for again and matched with row_windows_ by position, so it must list the
  // same rows in the same order as at creation.
  const std::vector<LayoutRow> rows = PanelControlsInOrder();
  for (std::size_t i = 0; i < rows.size() && i < row_windows_.size(); ++i) {
    HWND control = row_windows_[i];
    if (!control) continue;
    const PixelRect place = PlaceAt(rows[i], dpi_);
    // The stacking order stays untouched, because CreateControls put the labels beneath their
    // neighbours and the tab order depends on it.
    SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const bool link = rows[i].kind == ControlKind::kLink;
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(link ? link_font_ : font_), TRUE);
    // A frame's group box drawing.
    if (rows[i].kind == ControlKind::kFrame) {
      if (HWND box = GetDlgItem(control, 0))
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
  }
  // WM_SETFONT hands over a handle, not a copy, so the old font may go only now that the controls
  // have the new one.
  if (old_font) DeleteObject(old_font);
  // dpi_ already holds the new value, so WM_GETMINMAXINFO, which this resize can bring, allows the
  // new size as well.
  const PixelSize outer = OuterSizeAtDpi(dpi_);
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.width, outer.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

PixelSize Win32PanelView::OuterSize() {
  RECT r = {};
  GetWindowRect(hwnd_, &r);
  return {r.right - r.left, r.bottom - r.top};
}

// Asks the window itself rather than returning dpi_: after a move to another monitor the two
// differ until LayOut has run.
int Win32PanelView::Dpi() {
  return win32::WindowDpi(hwnd_);
}

// The part of the panel's monitor that the taskbar leaves free, in screen coordinates, as place
// and size. On a second monitor spanning 1920 to 3840 the left edge is 1920 and the width 1920. If
// the monitor cannot be read, the primary monitor's area is used.
PixelRect Win32PanelView::WorkArea() {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor))
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
  const RECT& r = monitor.rcWork;
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32PanelView::SetTopmost(bool topmost) {
  win32::SetTopmost(hwnd_, topmost);
}

void Win32PanelView::MoveTo(int left, int top) {
  win32::MoveWindowTo(hwnd_, left, top);
}

void Win32PanelView::RestoreNormal() {
  ShowWindow(hwnd_, SW_RESTORE);
}

// Setting the position sends no WM_HSCROLL, so the change does not come back to the Designer as a
// scroll.
void Win32PanelView::SetSliderValue(Slider slider, int value) {
  SetScrollPos(sliders_[SliderIndex(slider)], SB_CTL, value, TRUE);
}

void Win32PanelView::SetValueLabel(Slider slider, const std::string& text) {
  win32::SetTextOf(value_labels_[SliderIndex(slider)], text);
}

void Win32PanelView::SetNameBoxText(NameBox box, const std::string& text) {
  // The box reports this as an edit; the Designer knows its own text.
  win32::SetTextOf(NameBoxWindow(box), text);
}

void Win32PanelView::SetMenuNameEnabled(bool enabled) {
  EnableWindow(NameBoxWindow(NameBox::kMenuFile), enabled);
}

// Clears the other options along with setting one, as plain radio buttons do not do that
// themselves. A code that matches no option, such as -1, leaves all of them clear. BM_SETCHECK
// reports no click, so nothing returns to the Designer.
void Win32PanelView::SetPositionSelected(int code) {
  for (int i = 0; i < kPositionOptions; ++i)
    SendMessageW(position_options_[i], BM_SETCHECK, i == code ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32PanelView::SetOrientationSelected(int index) {
  for (int i = 0; i < kOrientationOptions; ++i)
    SendMessageW(orientation_options_[i], BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32PanelView::SetExitAfterLaunch(CheckState state) {
  HWND check = exit_after_launch_check_;
  const bool greyed = state == CheckState::kGreyed;
  // A greyed box needs the three-state style to be drawn as such.
  SetWindowLongPtrW(
      check, GWL_STYLE,
      (GetWindowLongPtrW(check, GWL_STYLE) & ~0xF) | (greyed ? BS_3STATE : BS_CHECKBOX));
  // Comes after the change of style, because a plain check box does not take the indeterminate
  // state. The mask above clears only the four bits of the button's type, so a caption set to the
  // left of its box stays there.
  SendMessageW(check, BM_SETCHECK,
               state == CheckState::kChecked ? BST_CHECKED
               : greyed                      ? BST_INDETERMINATE
                                             : BST_UNCHECKED,
               0);
}

void Win32PanelView::SetDefaultName(bool checked) {
  SendMessageW(default_name_check_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The frame is raised to the top as it is shown, so that it covers the controls it shares its
// place with.
void Win32PanelView::ShowInformation(bool shown) {
  if (shown) {
    SetWindowPos(information_frame_, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  } else {
    // The focus must not stay on a hidden control.
    HWND focus = GetFocus();
    ShowWindow(information_frame_, SW_HIDE);
    // A focus outside the frame is left alone; one inside goes to the first slider, the same place
    // WM_ACTIVATE falls back to.
    if (focus && IsChild(information_frame_, focus)) SetFocus(sliders_[0]);
  }
}

// Takes 96-dpi places and scales them. LayOut puts the frame back at its place in the table, so a
// moved frame has to be moved again after it.
void Win32PanelView::MoveInformation(int left, int top) {
  SetWindowPos(information_frame_, nullptr, S(left), S(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// An index outside the pad is ignored.
void Win32PanelView::SetNudgeKeyBorder(int index, bool on) {
  if (index < 0 || index >= kNudgeKeys) return;
  HWND key = nudge_keys_[index];
  LONG_PTR style = GetWindowLongPtrW(key, GWL_STYLE);
  const LONG_PTR wanted = on ? (style | WS_BORDER) : (style & ~static_cast<LONG_PTR>(WS_BORDER));
  // Leaves early when the border is already as wanted, which spares the key a needless redraw.
  if (wanted == style) return;
  SetWindowLongPtrW(key, GWL_STYLE, wanted);
  // The system keeps using the old frame after a change of style alone; SWP_FRAMECHANGED makes it
  // work out the key's client area anew.
  SetWindowPos(key, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RedrawWindow(key, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

// Starting a timer that already runs replaces it, so a new period counts from now. The ticks go on
// until a period of 0 or less stops them.
void Win32PanelView::SetNudgeTimerPeriod(int ms) {
  if (ms > 0)
    SetTimer(hwnd_, ids::kNudgeTimer, static_cast<UINT>(ms), nullptr);
  else
    KillTimer(hwnd_, ids::kNudgeTimer);
}

void Win32PanelView::SetLanguageText(const std::string& text) {
  win32::SetTextOf(language_label_, text);
}

// The box gets the focus last: activating the panel runs WM_ACTIVATE, which sets the focus to the
// last focused control or the first slider and would undo an earlier SetFocus.
void Win32PanelView::FocusBitmapName() {
  HWND box = NameBoxWindow(NameBox::kBitmap);
  if (GetForegroundWindow() != hwnd_) SetForegroundWindow(hwnd_);
  if (GetActiveWindow() != hwnd_) SetActiveWindow(hwnd_);
  if (GetFocus() != box) SetFocus(box);
}

void Win32PanelView::RunListDialog(ListDialog& dialog) {
  // The qualifier picks the free function; the bare name would find this method instead.
  lumo::RunListDialog(instance_, hwnd_, dialog);
}

void Win32PanelView::SetProblemsLine(const std::string& text) {
  win32::SetTextOf(problems_line_, text);
}

// Runs out once per call, as OnMessage stops the timer at its first tick; 0 or less cancels a
// pause still running.
void Win32PanelView::SetPauseTimer(int ms) {
  if (ms > 0)
    SetTimer(hwnd_, ids::kPauseTimer, static_cast<UINT>(ms), nullptr);
  else
    KillTimer(hwnd_, ids::kPauseTimer);
}

// Finds the window through its row's position in the table. If no row matches, or its window could
// not be made, nothing happens.
void Win32PanelView::FocusControl(PanelControl control, int index) {
  const std::vector<LayoutRow> rows = PanelControlsInOrder();
  for (std::size_t i = 0; i < rows.size() && i < row_windows_.size(); ++i) {
    if (rows[i].control != control || rows[i].index != index || !row_windows_[i]) continue;
    if (GetForegroundWindow() != hwnd_) SetForegroundWindow(hwnd_);
    // As the keyboard would: the focus mark shows.
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetFocus(row_windows_[i]);
    return;
  }
}

void Win32PanelView::SetPlayEnabled(bool enabled) {
  EnableWindow(play_button_, enabled);
}

void Win32PanelView::BringToFront() {
  // Restores only a minimised panel, and does so first, since a minimised window would come to the
  // front without showing its controls.
  if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
  SetForegroundWindow(hwnd_);
  SetActiveWindow(hwnd_);
}

// Reads the state from the window itself instead of waiting for a WM_SIZE. WinMain calls it once,
// after the Designer has loaded the panel.
void Win32PanelView::ReportFirstShowing() {
  if (!designer_) return;
  designer_->OnPanelResized(IsIconic(hwnd_)   ? WindowSizeState::kMinimised
                            : IsZoomed(hwnd_) ? WindowSizeState::kMaximised
                                              : WindowSizeState::kNormal);
}

std::string Win32PanelView::TextOf(HWND control) const {
  return win32::TextOf(control);
}

LRESULT CALLBACK Win32PanelView::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
    auto* view = static_cast<Win32PanelView*>(create->lpCreateParams);
    // Set here because CreateWindowExW has not returned yet, while the messages it sends during
    // creation already need the handle.
    view->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
  }
  Win32PanelView* view = ViewOf(hwnd);
  if (!view) return DefWindowProcW(hwnd, msg, wp, lp);
  return view->OnMessage(msg, wp, lp);
}

// A case that returns has dealt with the message; one that breaks leaves it to DefWindowProcW at
// the end.
LRESULT Win32PanelView::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
      return 0;
    // IsDialogMessageW asks this to learn which button Enter presses. The panel is no real dialog,
    // so it has to give the answer itself.
    case DM_GETDEFID:
      return MAKELRESULT(ids::Of(PanelControl::kWriteButton), DC_HASDEFID);
    case WM_NEXTDLGCTL: {
      // As a dialog moves the focus: the dialog manager asks so for a
      // caption's access key, which goes to the control after it.
      HWND to = lp ? reinterpret_cast<HWND>(wp)
                   : GetNextDlgTabItem(hwnd_, GetFocus(), static_cast<BOOL>(wp != 0));
      if (to) SetFocus(to);
      return 0;
    }
    case WM_HSCROLL:
      OnScroll(reinterpret_cast<HWND>(lp), LOWORD(wp));
      return 0;
    case WM_TIMER:
      if (wp == ids::kNudgeTimer && designer_) designer_->OnNudgeTimerTick();
      if (wp == ids::kPauseTimer) {
        // Once: the Designer sets the next period.
        KillTimer(hwnd_, ids::kPauseTimer);
        if (designer_) designer_->OnPauseTimerElapsed();
      }
      return 0;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wp);
      HWND control = reinterpret_cast<HWND>(lp);
      if (control == information_box_) {
        // Read-only, but a text box all the same.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      // The position options get a black background. The brush is a member because the system uses
      // it after this returns and does not free it.
      for (HWND option : position_options_) {
        if (control == option) {
          SetBkColor(dc, ColourRef(kBlack));
          return reinterpret_cast<LRESULT>(black_);
        }
      }
      break;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
      if (item->hwndItem != more_info_link_) break;
      FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
      HGDIOBJ old = SelectObject(item->hDC, link_font_);
      SetTextColor(item->hDC, ColourRef(kLinkColour));
      SetBkMode(item->hDC, TRANSPARENT);
      const std::string text = TextOf(more_info_link_);
      RECT r = item->rcItem;
      // DT_NOCLIP lets text wider than the label run out on the left instead of being cut off.
      DrawTextW(item->hDC, win32::Widen(text).c_str(), -1, &r,
                DT_RIGHT | DT_SINGLELINE | DT_NOCLIP);
      // The DC belongs to the system, so it gets its former font back.
      SelectObject(item->hDC, old);
      return TRUE;
    }
    case WM_ACTIVATE:
      // Keep the focused control across deactivation, as a dialog does.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) last_focus_ = focus;
      } else if (last_focus_ && IsWindow(last_focus_) && IsWindowVisible(last_focus_) &&
                 IsWindowEnabled(last_focus_)) {
        // Returning without DefWindowProcW matters here: that would put the focus on the panel
        // itself, and no control would have it.
        SetFocus(last_focus_);
        return 0;
      } else {
        // Reached on the first activation, and when the remembered control is gone, hidden or
        // disabled.
        SetFocus(sliders_[0]);
        return 0;
      }
      break;
    case WM_SIZE:
      if (designer_) designer_->OnPanelResized(SizeState(wp));
      return 0;
    case WM_GETMINMAXINFO: {
      // The panel's size is its layout's: on a screen too small for it at
      // its scale the system must not cut the bottom controls off.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lp);
      const PixelSize outer = OuterSizeAtDpi(dpi_);
      // Raises the limit but does not lower it: a system limit larger than the panel stays.
      limits->ptMaxTrackSize.x = std::max<LONG>(limits->ptMaxTrackSize.x, outer.width);
      limits->ptMaxTrackSize.y = std::max<LONG>(limits->ptMaxTrackSize.y, outer.height);
      return 0;
    }
    case WM_DPICHANGED:
      // The system's place for the panel on its new screen; the Designer
      // lays it out again there.
      if (designer_) {
        const auto* suggested = reinterpret_cast<const RECT*>(lp);
        // Only the suggested corner is passed on; the size comes from the layout for the new dpi.
        designer_->OnPanelDpiChanged(HIWORD(wp), {suggested->left, suggested->top});
      }
      return 0;
    // The Designer may refuse. The message then ends here, because DefWindowProcW would destroy
    // the window.
    case WM_CLOSE:
      if (!designer_)
        DestroyWindow(hwnd_);
      else if (designer_->OnPanelCloseRequested() == AfterEvent::kEndProgram)
        win32::EndProgramNow();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    case WM_DROPFILES:
      if (designer_)
        win32::ForwardPanelDrop(*designer_, reinterpret_cast<HDROP>(wp));
      else
        DragFinish(reinterpret_cast<HDROP>(wp));
      return 0;
  }
  return DefWindowProcW(hwnd_, msg, wp, lp);
}

// Takes the id apart into control and index, the reverse of what CreateControl did. Ids that do
// not belong to the panel are ignored. A click has the code 0 for buttons and static controls
// alike, and Enter on the default button arrives the same way.
void Win32PanelView::OnCommand(int id, int code, HWND control) {
  if (!designer_ || !ids::IsPanelId(id)) return;
  const int index = ids::IndexOf(id);
  const bool clicked = code == BN_CLICKED;
  switch (ids::ControlOf(id)) {
    case PanelControl::kPositionOption:
      if (clicked) designer_->OnPositionOptionClicked(index);
      break;
    case PanelControl::kOrientationOption:
      if (clicked) designer_->OnOrientationOptionClicked(index);
      break;
    case PanelControl::kBitmapNameBox:
      // Also comes when SetNameBoxText changes the text, not just when the user types.
      if (code == EN_CHANGE) designer_->OnNameEdited(NameBox::kBitmap, TextOf(control));
      if (code == EN_KILLFOCUS) designer_->OnNameBoxLeft(NameBox::kBitmap);
      break;
    case PanelControl::kMenuNameBox:
      if (code == EN_CHANGE) designer_->OnNameEdited(NameBox::kMenuFile, TextOf(control));
      if (code == EN_KILLFOCUS) designer_->OnNameBoxLeft(NameBox::kMenuFile);
      break;
    case PanelControl::kMoreInfoLink:
      if (code == STN_CLICKED) designer_->OnMoreInfoClicked();
      break;
    case PanelControl::kExitAfterLaunchCheck:
      if (clicked) designer_->OnExitAfterLaunchClicked();
      break;
    case PanelControl::kDefaultNameCheck:
      if (clicked) designer_->OnDefaultNameClicked();
      break;
    case PanelControl::kExitButton:
      if (clicked && designer_->OnExitClicked() == AfterEvent::kEndProgram) win32::EndProgramNow();
      break;
    case PanelControl::kWriteButton:
      if (clicked) designer_->OnWriteClicked();
      break;
    case PanelControl::kDoneReadingButton:
      if (clicked) designer_->OnDoneReadingClicked();
      break;
    case PanelControl::kReadmeButton:
      if (clicked) designer_->OnViewReadmeClicked();
      break;
    case PanelControl::kButtonStyleButton:
      // The preview's window is looked up at each click instead of being remembered.
      if (clicked)
        RunButtonStyleDialog(instance_, hwnd_, PreviewWindow(), *designer_,
                             win32::ReadSystemLook());
      break;
    case PanelControl::kLanguagesButton:
      if (clicked) RunLanguageDialog(instance_, hwnd_, *designer_);
      break;
    case PanelControl::kMenusButton:
      if (clicked) designer_->OnMenusClicked();
      break;
    case PanelControl::kPlayButton:
      if (clicked) designer_->OnPlayClicked();
      break;
    case PanelControl::kProblemsLine:
      if (clicked) designer_->OnProblemsLineClicked();
      break;
    default:
      break;
  }
}

// Passes a scroll bar's message on as a step of its slider. The bar does not move its thumb by
// itself; it moves when SetSliderValue is called.
void Win32PanelView::OnScroll(HWND bar, int code) {
  if (!designer_) return;
  std::optional<Slider> slider;
  for (Slider s : kAllSliders)
    if (sliders_[SliderIndex(s)] == bar) slider = s;
  if (!slider) return;
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  // Reads the thumb's place from the bar in full, as the message itself carries just 16 bits of
  // it.
  si.fMask = SIF_TRACKPOS;
  GetScrollInfo(bar, SB_CTL, &si);
  for (const auto& [scroll_code, action] : kScrollActions) {
    if (scroll_code == code) designer_->OnSliderScrolled(*slider, action, si.nTrackPos);
  }
  // The mouse button or the key is up: a held arrow or a thumb's drag was
  // one change.
  if (code == SB_ENDSCROLL) designer_->OnSliderScrollEnded(*slider);
}

LRESULT CALLBACK Win32PanelView::NameBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                             DWORD_PTR ref) {
  auto* view = reinterpret_cast<Win32PanelView*>(ref);
  if (msg == WM_CHAR && view->designer_) {
    // The Designer sees the key first. A refused key is dropped and takes
    // the selection with it, as the key and a Backspace would.
    const NameBox box =
        hwnd == view->NameBoxWindow(NameBox::kBitmap) ? NameBox::kBitmap : NameBox::kMenuFile;
    if (view->designer_->OnNameKeyTyped(box, static_cast<char32_t>(wp))) {
      // EM_GETSEL fills these two in full, while its return value holds only 16 bits for each.
      // With the characters from 1 to 3 of MENU selected, the replacement below leaves MU; with
      // equal ends there is no selection to remove.
      DWORD from = 0, to = 0;
      SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
      if (from != to) SendMessageW(hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
      return 0;
    }
  } else if (msg == WM_NCDESTROY) {
    // A subclass has to be taken off before its window is gone; the message still goes on to the
    // box afterwards.
    RemoveWindowSubclass(hwnd, NameBoxProc, kNameBoxSubclass);
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

// One window procedure serves all the nudge keys. It finds the view through the panel above the
// key and the key's index through its control id, so the key stores nothing itself.
LRESULT CALLBACK Win32PanelView::NudgeKeyProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Win32PanelView* view = ViewOf(GetAncestor(hwnd, GA_ROOT));
  Designer* designer = view ? view->designer_ : nullptr;
  const int index = ids::IndexOf(GetDlgCtrlID(hwnd));
  switch (msg) {
    case WM_PAINT: {
      // BeginPaint and EndPaint run even without a view; otherwise the area would stay invalid and
      // WM_PAINT would keep coming.
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (view) view->PaintNudgeKey(dc, index);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // The key holds the mouse, so its release comes here even when the
      // pointer has left it.
      SetCapture(hwnd);
      if (designer) designer->OnNudgeKeyPressed(index, ButtonOf(msg));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // The release is reported before the mouse is let go, because ReleaseCapture sends
      // WM_CAPTURECHANGED at once and so leads to OnNudgeKeyLostMouse. If the left button goes up
      // while the right is still down, the key keeps the mouse.
      if (designer) designer->OnNudgeKeyReleased(index, ButtonOf(msg));
      LetGoOnceNoButtonIsDown(hwnd, wp);
      return 0;
    case WM_CAPTURECHANGED:
      if (designer && LostTheMouse(hwnd, lp)) designer->OnNudgeKeyLostMouse(index);
      return 0;
    // The pad's tab stop: the arrows, Home, End, Page Up and Page Down
    // press the key that steps that way, held as long as the key is.
    case WM_GETDLGCODE:
      // Without this, IsDialogMessageW would use the arrows to move the focus and the key would
      // not see them.
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
    case WM_KEYUP: {
      const std::optional<NudgeStep> step = NudgeStepOfKey(wp);
      if (!step || !designer || !view) break;
      // Bit 30 tells that the key was already down, so this is the keyboard repeating. Repeats are
      // swallowed and not reported as new presses.
      const bool repeat = msg == WM_KEYDOWN && (lp & (1 << 30)) != 0;
      if (msg == WM_KEYDOWN && !repeat) {
        view->held_arrow_ = step;
        designer->OnNudgeArrowPressed(*step);
      } else if (msg == WM_KEYUP && view->held_arrow_) {
        // A key-up with nothing held, as after the focus has gone, does not get here, so the
        // release is not reported twice.
        view->held_arrow_.reset();
        designer->OnNudgeArrowReleased(*step);
      }
      return 0;
    }
    case WM_KILLFOCUS:
      // An arrow held while the focus goes is let go of.
      if (view && view->held_arrow_ && designer) {
        // Copied first, because the reset destroys the value the Designer still has to be given.
        const NudgeStep step = *view->held_arrow_;
        view->held_arrow_.reset();
        designer->OnNudgeArrowReleased(step);
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case WM_SETFOCUS:
    case WM_UPDATEUISTATE:
      // The painting happens later, after DefWindowProcW has stored the new state of the focus
      // mark, so PaintNudgeKey reads the current one.
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

// Draws nothing when the pad's picture could not be made or the index is outside the pad.
void Win32PanelView::PaintNudgeKey(HDC dc, int index) {
  if (!nudge_pad_ || index < 0 || index >= kNudgeKeys) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, nudge_pad_);
  // The key's part of the pad as drawn for the dpi, pixel for pixel.
  const PixelRect part = NudgeCellAt(index, dpi_);
  BitBlt(dc, 0, 0, part.width, part.height, memory, part.left, part.top, SRCCOPY);
  // The pad must leave the DC again, since a bitmap still selected in one cannot be deleted, and
  // MakeDpiResources deletes this one when the dpi changes.
  SelectObject(memory, old);
  DeleteDC(memory);
  // The keyboard's focus on the pad, as the system marks it.
  HWND key = nudge_keys_[index];
  // The system hides focus marks until the keyboard is used; FocusControl clears that state on
  // purpose.
  const bool cues_hidden = (SendMessageW(key, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
  if (GetFocus() == key && !cues_hidden) {
    // DrawFocusRect inverts the pixels, so a second call would erase the mark; the picture copied
    // beneath it beforehand gives it a fresh ground.
    RECT r = {};
    GetClientRect(key, &r);
    DrawFocusRect(dc, &r);
  }
}

}  // namespace lumo

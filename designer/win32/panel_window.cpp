/*
 * Builds the settings panel's window and controls in code and stands between Windows messages and
 * the Designer. Create makes the drawing resources first and the controls last, because the
 * controls need the font, the dpi and the panel's handle. Proc ties the window to its view object
 * and passes messages to Handle, which turns clicks, edits, scrolls and timer ticks into Designer
 * calls; the nudge keys and the two name boxes have window procedures of their own. The Designer
 * answers through the setters: check boxes, radio buttons and sliders don't change by themselves
 * on a click. designer_ is null until it is connected, so every path to it tests it first.
 */
#include "designer/win32/panel_window.h"

#include <commctrl.h>

#include <vector>

#include "designer/designer.h"
#include "designer/win32/art.h"
#include "designer/win32/control_ids.h"
#include "designer/win32/frame_window.h"
#include "designer/win32/info_text.h"
#include "desktop/win32/win32_desktop.h"

namespace lumo {
namespace {

constexpr char kTitle[] = "LUMOmenu Programmer";
// The Information frame is created at left 224, to the right of this client width of 209, so it
// has no room in the panel until the Designer moves it or widens the view.
constexpr int kClientWidth = 209;
constexpr int kClientHeight = 513;
// There is no sizing border or maximize box, so the user can't drag the panel to another size.
// WS_VISIBLE is left out, so creation doesn't show it. WS_CLIPCHILDREN keeps the panel's
// background from being painted over the controls.
constexpr DWORD kPanelStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Some controls overlap on purpose. WS_CLIPSIBLINGS keeps a lower one from painting over the one
// above it, so the z-order decides what is seen.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
// SetWindowSubclass and RemoveWindowSubclass find a subclass by its procedure and this id
// together, so both must use the same value.
constexpr UINT_PTR kEditSubclass = 1;

// Gives null for a window in which no view was stored, which is also the case for messages that
// come before WM_NCCREATE. Callers must test the result.
Win32PanelView* ViewOf(HWND hwnd) {
  return reinterpret_cast<Win32PanelView*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

}  // namespace

// font_ is left out because it is a stock object, which the system owns.
Win32PanelView::~Win32PanelView() {
  if (link_font_) DeleteObject(link_font_);
  if (black_) DeleteObject(black_);
  if (nudge_pad_) DeleteObject(nudge_pad_);
}

// Returns false at the first class or window that can't be made. The order matters: the dpi sets
// the font height and the window size, and the font must exist before CreateControls, since Child
// sends it to each control.
bool Win32PanelView::Create(HINSTANCE instance) {
  instance_ = instance;
  if (!RegisterFrameClass(instance)) return false;

  WNDCLASSA wc = {};
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // A system colour used as a class brush is given as its index plus one, so that zero can mean no
  // brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = ids::kPanelClass;
  if (!RegisterClassA(&wc)) return false;

  // The nudge keys get a class of their own because they report press and release separately and
  // draw their own part of the picture, which a button would not do.
  WNDCLASSA nudge = {};
  nudge.lpfnWndProc = NudgeProc;
  nudge.hInstance = instance;
  nudge.hCursor = LoadCursor(nullptr, IDC_ARROW);
  nudge.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  nudge.lpszClassName = ids::kNudgeClass;
  if (!RegisterClassA(&nudge)) return false;

  HDC screen = GetDC(nullptr);
  dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  if (dpi_ <= 0) dpi_ = 96;

  font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTA lf = {};
  // A negative height asks for the height of the characters without the internal leading. At 96
  // dpi this is -11; at 120 dpi 11 * 120 / 96 = 13.75 rounds to -14.
  lf.lfHeight = -MulDiv(11, dpi_, 96);  // 8.25 point
  lf.lfWeight = FW_NORMAL;
  lf.lfUnderline = TRUE;
  lf.lfCharSet = ANSI_CHARSET;
  lstrcpyA(lf.lfFaceName, "MS Sans Serif");
  link_font_ = CreateFontIndirectA(&lf);
  black_ = CreateSolidBrush(RGB(0, 0, 0));
  nudge_pad_ = CreateNudgePad();

  // The rectangle starts as the wanted client area and grows by the caption and borders. Its left
  // and top become negative, so the size has to be taken as right minus left and bottom minus top.
  RECT outer = {0, 0, S(kClientWidth), S(kClientHeight)};
  AdjustWindowRectEx(&outer, kPanelStyle, FALSE, 0);
  // Passing this as the last argument lets Proc find the view in WM_NCCREATE, before this call has
  // returned.
  hwnd_ = CreateWindowExA(0, ids::kPanelClass, kTitle, kPanelStyle, 0, 0, outer.right - outer.left,
                          outer.bottom - outer.top, nullptr, nullptr, instance, this);
  if (!hwnd_) return false;
  CreateControls();
  return true;
}

// Creates one visible child and gives it the default font, since a new control would otherwise
// draw in the system font. The id travels in the menu parameter, as Windows expects for child
// windows. Returns null on failure.
HWND Win32PanelView::Child(HWND parent, const char* cls, const char* text, DWORD style,
                           DWORD ex_style, int x, int y, int w, int h, int id) {
  HWND control =
      CreateWindowExA(ex_style, cls, text, kChild | style, S(x), S(y), S(w), S(h), parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  if (control) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return control;
}

// The order of creation is the tab order, and among siblings an earlier control lies above a later
// one. Moving a call therefore changes both.
void Win32PanelView::CreateControls() {
  HWND p = hwnd_;
  struct SliderRow {
    int label_id, value_id, bar_id, y;
    const char* caption;
    int value_x, value_w;
    const char* value;
    int min, max;
  };
  // The value text of each row and the number in kStartValues describe the same start value, once
  // for the label and once for the thumb, so they must be changed together.
  static const SliderRow kSliders[4] = {
      {ids::kLabel1, ids::kLabel2, ids::kHScroll1, 8, "No of Buttons", 144, 57, "1", 1, 20},
      {ids::kLabel3, ids::kLabel4, ids::kHScroll2, 48, "Gap between Buttons", 152, 49, "5", 0, 100},
      {ids::kLabel5, ids::kLabel6, ids::kHScroll3, 88, "Width of Buttons", 152, 49, "100", 20, 500},
      {ids::kLabel11, ids::kLabel12, ids::kHScroll4, 128, "Height of Buttons", 152, 49, "25", 15,
       100},
  };
  static const int kStartValues[4] = {1, 5, 100, 25};
  // Sliders count from 1 to 4, as in the calls to and from the Designer, while the tables count
  // from 0. Slot 0 of value_label_ and hscroll_ is not filled here.
  for (int k = 1; k <= 4; ++k) {
    const SliderRow& row = kSliders[k - 1];
    Child(p, "STATIC", row.caption, SS_LEFTNOWORDWRAP, 0, 8, row.y, 121, 17, row.label_id);
    value_label_[k] = Child(p, "STATIC", row.value, SS_RIGHT, 0, row.value_x, row.y, row.value_w,
                            17, row.value_id);
    // For the second row, y is 48: the label covers 48 to 65 and the bar starts at 64, so they
    // share one pixel row. The z-order change at the end settles which one shows there.
    hscroll_[k] =
        Child(p, "SCROLLBAR", "", SBS_HORZ | WS_TABSTOP, 0, 8, row.y + 16, 193, 17, row.bar_id);
    // No page size is set, so the thumb can reach nMax itself, such as 500 for the width. With a
    // page size the highest position would be lower.
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_POS;
    si.nMin = row.min;
    si.nMax = row.max;
    si.nPos = kStartValues[k - 1];
    SetScrollInfo(hscroll_[k], SB_CTL, &si, FALSE);
  }

  Child(p, "STATIC", "Bitmap to be used*", SS_LEFTNOWORDWRAP, 0, 8, 168, 121, 17, ids::kLabel7);
  // Drawn by the panel: right-aligned on one line even where the font
  // that stands in for "MS Sans Serif" is wider than the label.
  label8_ =
      Child(p, "STATIC", "More Info", SS_OWNERDRAW | SS_NOTIFY, 0, 152, 168, 49, 17, ids::kLabel8);
  SendMessageA(label8_, WM_SETFONT, reinterpret_cast<WPARAM>(link_font_), FALSE);
  text1_ = Child(p, "EDIT", "logo.bmp", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 8,
                 184, 193, 19, ids::kText1);
  // BS_CHECKBOX is not an automatic style: a click only sends BN_CLICKED, and the tick changes
  // when the Designer calls SetCheck1.
  check1_ = Child(p, "BUTTON", "Exit when any button is clicked", BS_CHECKBOX | WS_TABSTOP, 0, 8,
                  212, 193, 17, ids::kCheck1);

  HWND frame5 =
      CreateFrame(p, "Button Orientation", S(8), S(232), S(193), S(41), ids::kFrame5, font_);
  // Plain radio buttons: the Designer says which one is selected, and none
  // is at start.
  option2_[0] = Child(frame5, "BUTTON", "Horizontal", BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 0, 8,
                      16, 73, 17, ids::kOption2First);
  option2_[1] = Child(frame5, "BUTTON", "Vertical", BS_RADIOBUTTON, 0, 104, 16, 65, 17,
                      ids::kOption2First + 1);

  Child(p, "STATIC", "INI File Name", SS_LEFTNOWORDWRAP, 0, 8, 384, 81, 17, ids::kLabel13);
  check2_ = Child(p, "BUTTON", "Default", BS_CHECKBOX | BS_LEFTTEXT | WS_TABSTOP | WS_GROUP, 0, 136,
                  384, 65, 17, ids::kCheck2);
  text5_ = Child(p, "EDIT", "lumoplay.ini", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                 8, 400, 193, 19, ids::kText5);
  // The subclass keeps a raw pointer to this view, so the view must outlive both text boxes.
  SetWindowSubclass(text1_, EditProc, kEditSubclass, reinterpret_cast<DWORD_PTR>(this));
  SetWindowSubclass(text5_, EditProc, kEditSubclass, reinterpret_cast<DWORD_PTR>(this));

  HWND frame1 = CreateFrame(p, "Buttons", S(8), S(432), S(65), S(73), ids::kFrame1, font_);
  // NudgeCell gives each key's place both here and in PaintNudge, so every window shows exactly
  // its own part of the picture. The 8 and 16 set the pad inside the frame.
  for (int k = 0; k < 9; ++k) {
    const CellRect cell = NudgeCell(k);
    nudge_[k] = Child(frame1, ids::kNudgeClass, "", 0, 0, 8 + cell.left, 16 + cell.top, cell.width,
                      cell.height, ids::kNudgeFirst + k);
  }

  // The position picker: a black monitor with an option button at each
  // place on its screen. The option buttons come first so that they lie
  // over the screen.
  HWND frame2 = CreateFrame(p, "Where?", S(80), S(432), S(65), S(73), ids::kFrame2, font_);
  // The index into this table is the one the Designer gets and sets: 0 is the centre, then top
  // left, top right, bottom left and bottom right.
  static const POINT kOptionAt[5] = {{24, 32}, {8, 16}, {40, 16}, {8, 48}, {40, 48}};
  for (int i = 0; i < 5; ++i) {
    // Only the first button has a tab stop and starts the group, so Tab treats the five as one
    // stop.
    option1_[i] = Child(frame2, "BUTTON", "", BS_RADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0),
                        0, kOptionAt[i].x, kOptionAt[i].y, 17, 17, ids::kOption1First + i);
  }
  SendMessageA(option1_[0], BM_SETCHECK, BST_CHECKED, 0);
  Child(frame2, "STATIC", "", SS_BLACKRECT, 0, 8, 16, 49, 41, ids::kShape2);
  Child(frame2, "STATIC", "", SS_BLACKRECT, 0, 24, 56, 17, 11, ids::kShape1);
  Child(frame2, "STATIC", "", SS_BLACKRECT, 0, 16, 67, 32, 1, ids::kLine1);  // the foot

  // The default-button look agrees with the answer to DM_GETDEFID in Handle; if another button
  // becomes the default, change both.
  Child(p, "BUTTON", "&WRITE", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 152, 432, 49, 33,
        ids::kCommand2);
  Child(p, "BUTTON", "E&XIT", BS_PUSHBUTTON | WS_TABSTOP, 0, 152, 472, 49, 33, ids::kCommand1);

  frame4_ = CreateFrame(p, "Information", S(224), S(8), S(193), S(497), ids::kFrame4, font_);
  text4_ = Child(frame4_, "EDIT", kInformationText,
                 ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                 WS_EX_CLIENTEDGE, 8, 16, 177, 393, ids::kText4);
  Child(frame4_, "BUTTON", "Thanks, I'm done reading this...", BS_PUSHBUTTON | WS_TABSTOP, 0, 8,
        416, 177, 25, ids::kCommand4);
  Child(frame4_, "BUTTON", "View Readme File", BS_PUSHBUTTON | WS_TABSTOP, 0, 8, 440, 177, 25,
        ids::kCommand6);
  for (HWND frame : {frame5, frame1, frame2, frame4_}) FinishFrame(frame);
  ShowWindow(frame4_, SW_HIDE);

  // A label's last row overlaps the text box or slider under it: the labels
  // go beneath, so those keep their whole border. Labels take no tab stop,
  // so the tab order stays.
  std::vector<HWND> labels;
  char cls[16];
  // The labels are collected first and moved afterwards. Moving one to the bottom during the walk
  // would put it ahead of the walk again, which would then never end. Only direct children are
  // visited, so the shapes inside the frames keep their places.
  for (HWND c = GetWindow(p, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    // The comparison ignores case because Windows reports the class under its own spelling,
    // "Static".
    if (GetClassNameA(c, cls, sizeof cls) && lstrcmpiA(cls, "STATIC") == 0) labels.push_back(c);
  }
  for (HWND label : labels)
    SetWindowPos(label, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The size includes the caption and borders, in screen pixels. It is 0 by 0 if the rectangle can't
// be read.
PixelSize Win32PanelView::OuterSize() {
  RECT r = {};
  GetWindowRect(hwnd_, &r);
  return {r.right - r.left, r.bottom - r.top};
}

void Win32PanelView::SetTopmost(bool topmost) {
  win32::SetTopmost(hwnd_, topmost);
}

void Win32PanelView::MoveTo(int left, int top) {
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// SW_RESTORE also shows the window if it was hidden, and activates it.
void Win32PanelView::RestoreNormal() {
  ShowWindow(hwnd_, SW_RESTORE);
}

// k runs from 1 to 4; other values are ignored. Setting the position sends no WM_HSCROLL, so this
// doesn't call back into the Designer.
void Win32PanelView::SetSliderValue(int k, int value) {
  if (k < 1 || k > 4) return;
  SetScrollPos(hscroll_[k], SB_CTL, value, TRUE);
}

void Win32PanelView::SetValueLabel(int k, const std::string& text) {
  if (k < 1 || k > 4) return;
  SetWindowTextA(value_label_[k], text.c_str());
}

// Equal text is left alone, because setting it again would throw the caret back to the start while
// the user types. The edit box sends EN_CHANGE from within SetWindowTextA, so the flag must be up
// around the call for OnCommand to tell this change from the user's.
void Win32PanelView::SetText1(const std::string& text) {
  if (TextOf(text1_) == text) return;
  setting_text_ = true;
  SetWindowTextA(text1_, text.c_str());
  setting_text_ = false;
}

void Win32PanelView::SetText5(const std::string& text) {
  if (TextOf(text5_) == text) return;
  setting_text_ = true;
  SetWindowTextA(text5_, text.c_str());
  setting_text_ = false;
}

void Win32PanelView::SetText5Enabled(bool enabled) {
  EnableWindow(text5_, enabled);
}

// An index outside 0 to 4, such as -1, clears all five. BM_SETCHECK sends no click, so the
// Designer isn't called back.
void Win32PanelView::SetOption1Selected(int index) {
  for (int i = 0; i < 5; ++i)
    SendMessageA(option1_[i], BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32PanelView::SetOption2Selected(int index) {
  for (int i = 0; i < 2; ++i)
    SendMessageA(option2_[i], BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

// 1 ticks the box, 2 greys it and any other value clears it. The low four style bits hold the
// button's type; only they are replaced. The style is set before the check state, because a
// two-state box can't take BST_INDETERMINATE.
void Win32PanelView::SetCheck1(int value) {
  // A greyed box needs the three-state style to be drawn as such.
  SetWindowLongPtrA(
      check1_, GWL_STYLE,
      (GetWindowLongPtrA(check1_, GWL_STYLE) & ~0xF) | (value == 2 ? BS_3STATE : BS_CHECKBOX));
  SendMessageA(check1_, BM_SETCHECK,
               value == 1   ? BST_CHECKED
               : value == 2 ? BST_INDETERMINATE
                            : BST_UNCHECKED,
               0);
}

// Unlike the other check box this one has no grey state: 1 ticks it and anything else, 2 included,
// clears it.
void Win32PanelView::SetCheck2(int value) {
  SendMessageA(check2_, BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32PanelView::ShowInformation(bool shown) {
  if (shown) {
    SetWindowPos(frame4_, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  } else {
    // The focus must not stay on a hidden control.
    HWND focus = GetFocus();
    // The focus was read before this call, since hiding may change it. If it was inside the frame,
    // it goes to the first slider.
    ShowWindow(frame4_, SW_HIDE);
    if (focus && IsChild(frame4_, focus)) SetFocus(hscroll_[1]);
  }
}

void Win32PanelView::MoveInformation(int left, int top) {
  SetWindowPos(frame4_, nullptr, S(left), S(top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// With the border on, the key's client area starts one pixel further in, and PaintNudge draws from
// its corner, so the picture shifts slightly and the key looks pressed. An unchanged style returns
// early, which avoids a needless redraw.
void Win32PanelView::SetNudgeBorder(int k, bool on) {
  if (k < 0 || k > 8) return;
  HWND cell = nudge_[k];
  LONG_PTR style = GetWindowLongPtrA(cell, GWL_STYLE);
  const LONG_PTR wanted = on ? (style | WS_BORDER) : (style & ~static_cast<LONG_PTR>(WS_BORDER));
  if (wanted == style) return;
  SetWindowLongPtrA(cell, GWL_STYLE, wanted);
  // Windows keeps the old frame measurements after a style change until SWP_FRAMECHANGED makes it
  // work them out again.
  SetWindowPos(cell, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RedrawWindow(cell, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

// Setting a timer that already runs replaces it and starts the new period afresh; zero or less
// stops it. A tick already in the queue can still arrive after KillTimer.
void Win32PanelView::SetTimerPeriod(int ms) {
  if (ms > 0)
    SetTimer(hwnd_, ids::kTimer1, static_cast<UINT>(ms), nullptr);
  else
    KillTimer(hwnd_, ids::kTimer1);
}

// The focus comes last because activating the panel runs WM_ACTIVATE, which puts the focus on the
// remembered control or the first slider.
void Win32PanelView::FocusText1() {
  if (GetForegroundWindow() != hwnd_) SetForegroundWindow(hwnd_);
  if (GetActiveWindow() != hwnd_) SetActiveWindow(hwnd_);
  if (GetFocus() != text1_) SetFocus(text1_);
}

// Until this is called, WM_SIZE is not passed on, so sizes set during creation stay unreported.
// The present state is then reported once at once, as no WM_SIZE need follow.
void Win32PanelView::StartResizeEvents() {
  resize_events_ = true;
  if (designer_)
    designer_->OnForm2Resize(IsIconic(hwnd_)   ? PanelWindowState::Minimized
                             : IsZoomed(hwnd_) ? PanelWindowState::Maximized
                                               : PanelWindowState::Normal);
}

// The buffer has one byte more than the length for the terminating null: "logo.bmp" needs 9. The
// reported length can be larger than the real one, so the string is cut to what was copied. An
// empty control or a failure gives an empty string.
std::string Win32PanelView::TextOf(HWND control) const {
  const int length = GetWindowTextLengthA(control);
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  const int got = GetWindowTextA(control, &text[0], length + 1);
  text.resize(static_cast<size_t>(got > 0 ? got : 0));
  return text;
}

// hwnd_ is set here rather than only after CreateWindowExA returns, because Handle uses it for
// messages that arrive during creation.
LRESULT CALLBACK Win32PanelView::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lp);
    auto* view = static_cast<Win32PanelView*>(create->lpCreateParams);
    view->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
  }
  Win32PanelView* view = ViewOf(hwnd);
  if (!view) return DefWindowProcA(hwnd, msg, wp, lp);
  return view->Handle(msg, wp, lp);
}

// A case that deals with its message returns; one that breaks leaves it to the default procedure.
LRESULT Win32PanelView::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
      return 0;
    // IsDialogMessage asks this to learn which button Enter presses. The panel is a plain window,
    // not a dialog, so it has to answer for itself.
    case DM_GETDEFID:
      return MAKELRESULT(ids::kCommand2, DC_HASDEFID);
    case WM_HSCROLL:
      OnScroll(reinterpret_cast<HWND>(lp), LOWORD(wp));
      return 0;
    case WM_TIMER:
      if (wp == ids::kTimer1 && designer_) designer_->OnTimer1Timer();
      return 0;
    // Read-only text boxes and radio buttons ask for their colours through this message too, not
    // only labels. The text background is set apart from the returned brush, which fills the rest.
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wp);
      HWND control = reinterpret_cast<HWND>(lp);
      if (control == text4_) {
        // Read-only, but a text box all the same.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      for (HWND option : option1_) {
        if (control == option) {
          SetBkColor(dc, RGB(0, 0, 0));
          return reinterpret_cast<LRESULT>(black_);
        }
      }
      break;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
      if (item->hwndItem != label8_) break;
      // The text is drawn transparently, so the background has to be filled first, or each redraw
      // would add to the last.
      FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
      HGDIOBJ old = SelectObject(item->hDC, link_font_);
      SetTextColor(item->hDC, RGB(0, 0, 255));
      SetBkMode(item->hDC, TRANSPARENT);
      const std::string text = TextOf(label8_);
      RECT r = item->rcItem;
      DrawTextA(item->hDC, text.c_str(), -1, &r, DT_RIGHT | DT_SINGLELINE | DT_NOCLIP);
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
        // Returning 0 skips the default handling, which would move the focus to the panel window
        // itself. A remembered control that is now hidden or disabled, such as a disabled file
        // name box, is passed over for the first slider.
        SetFocus(last_focus_);
        return 0;
      } else {
        SetFocus(hscroll_[1]);
        return 0;
      }
      break;
    case WM_SIZE:
      if (resize_events_ && designer_) {
        designer_->OnForm2Resize(wp == SIZE_MINIMIZED   ? PanelWindowState::Minimized
                                 : wp == SIZE_MAXIMIZED ? PanelWindowState::Maximized
                                                        : PanelWindowState::Normal);
      }
      return 0;
    case WM_CLOSE:
      // Without a Designer the window closes directly and WM_DESTROY ends the message loop. With
      // one, the panel stays open unless the answer is kEndProgram.
      if (!designer_)
        DestroyWindow(hwnd_);
      else if (designer_->OnForm2CloseRequest() == AfterEvent::kEndProgram)
        win32::EndProgramNow();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(hwnd_, msg, wp, lp);
}

void Win32PanelView::OnCommand(int id, int code, HWND control) {
  if (!designer_) return;
  // Option buttons have consecutive ids, so the index is the distance from the first:
  // kOption1First + 3 is reported as 3.
  if (id >= ids::kOption1First && id < ids::kOption1First + 5) {
    if (code == BN_CLICKED) designer_->OnOption1Click(id - ids::kOption1First);
    return;
  }
  if (id >= ids::kOption2First && id < ids::kOption2First + 2) {
    if (code == BN_CLICKED) designer_->OnOption2Click(id - ids::kOption2First);
    return;
  }
  switch (id) {
    case ids::kText1:
    case ids::kText5:
      if (code == EN_CHANGE && !setting_text_) {
        if (id == ids::kText1)
          designer_->OnText1Edited(TextOf(control));
        else
          designer_->OnText5Edited(TextOf(control));
      }
      return;
    case ids::kLabel8:
      if (code == STN_CLICKED) designer_->OnLabel8Click();
      return;
  }
  // Past this point only buttons remain, and their other notifications are dropped.
  if (code != BN_CLICKED) return;
  switch (id) {
    case ids::kCheck1:
      designer_->OnCheck1Click();
      break;
    case ids::kCheck2:
      designer_->OnCheck2Click();
      break;
    case ids::kCommand1:
      if (designer_->OnCommand1Click() == AfterEvent::kEndProgram) win32::EndProgramNow();
      break;
    case ids::kCommand2:
      designer_->OnCommand2Click();
      break;
    case ids::kCommand4:
      designer_->OnCommand4Click();
      break;
    case ids::kCommand6:
      designer_->OnCommand6Click();
      break;
  }
}

// The thumb of a scroll bar control doesn't move by itself. Each action goes to the Designer, and
// the bar changes only when SetSliderValue is called.
void Win32PanelView::OnScroll(HWND bar, int code) {
  int k = 0;
  for (int i = 1; i <= 4; ++i)
    if (hscroll_[i] == bar) k = i;
  if (k == 0 || !designer_) return;
  // The drag position is read from the bar because the message itself carries only 16 bits of it.
  // It has meaning just for the two thumb actions; the others pass 0.
  SCROLLINFO si = {};
  si.cbSize = sizeof(si);
  si.fMask = SIF_TRACKPOS;
  GetScrollInfo(bar, SB_CTL, &si);
  switch (code) {
    case SB_LINELEFT:
      designer_->OnHScroll(k, ScrollAction::LineLeft, 0);
      break;
    case SB_LINERIGHT:
      designer_->OnHScroll(k, ScrollAction::LineRight, 0);
      break;
    case SB_PAGELEFT:
      designer_->OnHScroll(k, ScrollAction::PageLeft, 0);
      break;
    case SB_PAGERIGHT:
      designer_->OnHScroll(k, ScrollAction::PageRight, 0);
      break;
    case SB_LEFT:
      designer_->OnHScroll(k, ScrollAction::ToMin, 0);
      break;
    case SB_RIGHT:
      designer_->OnHScroll(k, ScrollAction::ToMax, 0);
      break;
    case SB_THUMBTRACK:
      designer_->OnHScroll(k, ScrollAction::ThumbTrack, si.nTrackPos);
      break;
    case SB_THUMBPOSITION:
      designer_->OnHScroll(k, ScrollAction::ThumbPosition, si.nTrackPos);
      break;
    default:
      break;  // SB_ENDSCROLL: the release came with SB_THUMBPOSITION
  }
}

LRESULT CALLBACK Win32PanelView::EditProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                          DWORD_PTR ref) {
  auto* view = reinterpret_cast<Win32PanelView*>(ref);
  if (msg == WM_CHAR && view->designer_) {
    // The Designer sees the key first. A refused key is dropped and takes
    // the selection with it, as the key and a Backspace would.
    if (view->designer_->OnTextKeyPress(hwnd == view->text1_ ? TextBox::Text1 : TextBox::Text5,
                                        static_cast<char>(wp))) {
      DWORD from = 0, to = 0;
      SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
      // Taking out the selection sends EN_CHANGE with setting_text_ down, so the Designer hears of
      // it as a user's edit. With "logo" selected in "logo.bmp", a refused key leaves ".bmp".
      if (from != to) SendMessageA(hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
      return 0;
    }
  } else if (msg == WM_NCDESTROY) {
    // The subclass must be taken off before the window is gone. The message still goes on to
    // DefSubclassProc, so the edit box can do its own cleanup.
    RemoveWindowSubclass(hwnd, EditProc, kEditSubclass);
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

LRESULT CALLBACK Win32PanelView::NudgeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // The keys sit inside a frame, so their parent is not the panel; the view is stored in the
  // top-level window.
  Win32PanelView* view = ViewOf(GetAncestor(hwnd, GA_ROOT));
  const int index = GetDlgCtrlID(hwnd) - ids::kNudgeFirst;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint and EndPaint run even without a view, because they mark the area as painted.
      // Otherwise WM_PAINT would come again and again.
      HDC dc = BeginPaint(hwnd, &ps);
      if (view) view->PaintNudge(dc, index);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // Any mouse button presses the key; the release comes here even when
      // the pointer has left the key.
      SetCapture(hwnd);
      if (view && view->designer_) view->designer_->OnNudgeMouseDown(index);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // Only the release of a press on this key: one that began elsewhere
      // is not the key's.
      if (GetCapture() != hwnd) return 0;
      // wp tells which buttons are still down. If left and right are both pressed and left is let
      // go, the capture stays for the right one; the Designer hears of each release.
      if ((wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) ReleaseCapture();
      if (view && view->designer_) view->designer_->OnNudgeMouseUp(index);
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

// Copies the key's part of the unscaled picture, stretched to the size Child gave the window.
// Without a picture, or with an index outside 0 to 8, the key keeps its plain background.
void Win32PanelView::PaintNudge(HDC dc, int index) {
  if (!nudge_pad_ || index < 0 || index > 8) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, nudge_pad_);
  const CellRect part = NudgeCell(index);
  StretchBlt(dc, 0, 0, S(part.width), S(part.height), memory, part.left, part.top, part.width,
             part.height, SRCCOPY);
  // A bitmap can be selected into only one device context at a time, so it is taken out before
  // this one is deleted and is free for the next key.
  SelectObject(memory, old);
  DeleteDC(memory);
}

}  // namespace lumo

/*
 * Shows a modal dialog for the style of the menu's buttons: colours, font, corner radius and
 * transparency. The template is built in memory, and the dialog procedure turns clicks and typing
 * into calls of a ButtonStyleEditor. The editor holds the style; it answers through ShowStyle,
 * which writes the style into the controls, and Close, which ends the dialog. The editor exists
 * only from WM_INITDIALOG on, once the window handle is stored, so the message handlers check for
 * it first.
 */
#include "designer/win32/button_style_dialog.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designer/button_style_editing.h"
#include "designer/win32/control_ids.h"
#include "designer/win32/dialog_template.h"
#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/modal.h"

namespace lumo {
namespace {

// Positions are in dialog units, and the order of the Add calls is the tab order. Colour row i
// starts at 7 + 18 * i, so row 4 is at 79 and the font row at 97 leaves room for five colours.
DialogTemplate MakeTemplate() {
  DialogTemplate t(win32::Widen(kStyleDialogTitle).c_str(), 206, 196);
  constexpr DWORD kTab = WS_TABSTOP;
  for (int i = 0; i < kStyleColourCount; ++i) {
    const short y = static_cast<short>(7 + i * 18);
    t.Add(ids::kStyleColourFirst + i, kButtonAtom,
          win32::Widen(kStyleColourTexts[i].caption).c_str(),
          BS_PUSHBUTTON | kTab | (i == 0 ? WS_GROUP : 0), 7, y, 84, 14);
    t.Add(ids::kStyleSwatchFirst + i, kStaticAtom, L"", SS_CENTER | SS_CENTERIMAGE | WS_BORDER, 98,
          y, 60, 14);
  }
  t.Add(ids::kStyleFont, kButtonAtom, win32::Widen(kStyleFontCaption).c_str(), BS_PUSHBUTTON | kTab,
        7, 97, 84, 14);
  t.Add(ids::kStyleFontText, kStaticAtom, L"", SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, 98, 97, 101, 14);
  t.Add(ids::kStyleRadiusLabel, kStaticAtom, win32::Widen(kStyleRadiusCaption).c_str(), SS_LEFT, 7,
        119, 88, 10);
  t.Add(ids::kStyleRadius, kEditAtom, L"0", ES_NUMBER | ES_LEFT | WS_BORDER | kTab, 98, 117, 36,
        14);
  // UDS_AUTOBUDDY pairs the spin with the control before it, so it must directly follow the radius
  // box. It takes its place and height from that box, hence the zeros. UDS_NOTHOUSANDS keeps the
  // box plain digits, which GetDlgItemInt can read.
  t.Add(ids::kStyleRadiusSpin, UPDOWN_CLASSW, L"",
        UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0,
        0);
  // Not an automatic check box: a click alone changes nothing, and ShowStyle sets the mark from
  // the editor's state.
  t.Add(ids::kStyleTransparent, kButtonAtom, win32::Widen(kStyleTransparentCaption).c_str(),
        BS_CHECKBOX | kTab, 7, 137, 192, 12);
  t.Add(ids::kStyleSystemNote, kStaticAtom, win32::Widen(kStyleSystemNote).c_str(), SS_LEFT, 7, 155,
        192, 10);
  t.Add(ids::kStyleSystemButtons, kButtonAtom, win32::Widen(kStyleSystemButtonsCaption).c_str(),
        BS_PUSHBUTTON | kTab, 7, 175, 70, 14);
  t.Add(IDOK, kButtonAtom, L"OK", BS_DEFPUSHBUTTON | kTab, 96, 175, 50, 14);
  t.Add(IDCANCEL, kButtonAtom, L"Cancel", BS_PUSHBUTTON | kTab, 149, 175, 50, 14);
  return t;
}

// ---- The dialog ----

int Overlap(const RECT& a, const RECT& b) {
  // The shared area in square pixels, 0 when the rectangles do not meet.
  RECT both = {};
  return IntersectRect(&both, &a, &b) ? (both.right - both.left) * (both.bottom - both.top) : 0;
}

// Beside the preview, so that the author sees each change on it: of the
// four sides, held on the preview's screen, the one that covers the least
// of it.
void PlaceBeside(HWND dialog, HWND preview) {
  RECT box = {}, shown = {};
  GetWindowRect(dialog, &box);
  const int w = box.right - box.left, h = box.bottom - box.top;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  // With no visible preview the dialog stays where the system put it. These calls also fill
  // `shown` and `monitor`, which the rest relies on.
  if (!preview || !IsWindowVisible(preview) || !GetWindowRect(preview, &shown) ||
      !GetMonitorInfoW(MonitorFromWindow(preview, MONITOR_DEFAULTTONEAREST), &monitor))
    return;
  const RECT& area = monitor.rcWork;
  constexpr int kGap = 8;
  const POINT places[] = {
      {shown.right + kGap, shown.top},
      {shown.left - kGap - w, shown.top},
      {shown.left, shown.bottom + kGap},
      {shown.left, shown.top - kGap - h},
  };
  std::optional<POINT> best;
  int least = 0;
  for (POINT p : places) {
    // The left and top limits are applied last, so a dialog larger than the work area keeps its
    // top-left corner in view. With an area from 0 to 1920, a dialog 400 wide and a preview ending
    // at 1700, the right-hand place 1708 becomes 1520 and covers 180 pixels of the preview's
    // width.
    p.x = std::max<LONG>(area.left, std::min<LONG>(p.x, area.right - w));
    p.y = std::max<LONG>(area.top, std::min<LONG>(p.y, area.bottom - h));
    const int covered = Overlap({p.x, p.y, p.x + w, p.y + h}, shown);
    // Strictly less, so on a tie the earlier place wins: right, left, below, above.
    if (!best || covered < least) {
      best = p;
      least = covered;
    }
  }
  SetWindowPos(dialog, nullptr, best->x, best->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The style holds 0xRRGGBB, while a COLORREF has red in its lowest byte: 0xFFCC66 becomes
// 0x0066CCFF.
COLORREF ToColorRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
std::uint32_t FromColorRef(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// Lives on the stack of RunButtonStyleDialog and outlasts the window, so the pointer kept in
// DWLP_USER holds for as long as messages arrive.
class StyleDialog : public ButtonStyleDialogView {
 public:
  StyleDialog(Designer& designer, HWND preview, const SystemLook& system)
      : designer_(designer), preview_(preview), system_(system) {}
  ~StyleDialog() override {
    for (HBRUSH b : swatch_brushes_)
      if (b) DeleteObject(b);
  }

  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  // ButtonStyleDialogView
  void ShowStyle(const StyleShown& shown) override;
  // EndDialog only marks the dialog to end once its procedure returns, so the editor may call this
  // from inside one of its handlers.
  void Close() override { EndDialog(hwnd_, 0); }

 private:
  INT_PTR OnMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnCommand(int id, int code);
  void ChooseColour(StyleColour which);
  void ChooseFont();

  Designer& designer_;
  HWND preview_;
  SystemLook system_;
  HWND hwnd_ = nullptr;
  std::optional<ButtonStyleEditor> editor_;
  // Owned here: WM_CTLCOLORSTATIC lends them to the system for painting, ShowStyle replaces them
  // and the destructor deletes the last ones.
  std::array<HBRUSH, kStyleColourCount> swatch_brushes_{};
  // The colour chooser reads and writes these, so custom colours last from one choice to the next
  // while this dialog is open.
  std::array<COLORREF, 16> custom_colours_{};
  bool showing_ = false;  // the dialog setting its own controls
};

void StyleDialog::ShowStyle(const StyleShown& shown) {
  showing_ = true;
  for (int i = 0; i < kStyleColourCount; ++i) {
    const std::uint32_t rgb = shown.colours[i];
    // No message is handled between deleting the old brush and storing the new one, so a repaint
    // cannot pick up a deleted brush.
    if (swatch_brushes_[i]) DeleteObject(swatch_brushes_[i]);
    swatch_brushes_[i] = CreateSolidBrush(ToColorRef(rgb));
    HWND swatch = GetDlgItem(hwnd_, ids::kStyleSwatchFirst + i);
    win32::SetTextOf(swatch, HexOf(rgb));
    InvalidateRect(swatch, nullptr, TRUE);
  }
  win32::SetTextOf(GetDlgItem(hwnd_, ids::kStyleFontText), FontSummary(shown.font));
  // Only when it differs: setting the text while the author types would
  // move the caret.
  BOOL ok = FALSE;
  const UINT radius = GetDlgItemInt(hwnd_, ids::kStyleRadius, &ok, FALSE);
  // A box that is empty or holds no readable number is filled from the style too; "007" reads as 7
  // and is left as typed.
  if (!ok || static_cast<int>(radius) != shown.radius)
    SetDlgItemInt(hwnd_, ids::kStyleRadius, static_cast<UINT>(shown.radius), FALSE);
  CheckDlgButton(hwnd_, ids::kStyleTransparent, shown.transparent ? BST_CHECKED : BST_UNCHECKED);
  ShowWindow(GetDlgItem(hwnd_, ids::kStyleSystemNote), shown.system_buttons ? SW_SHOW : SW_HIDE);
  showing_ = false;
}

void StyleDialog::ChooseColour(StyleColour which) {
  CHOOSECOLORW cc = {};
  cc.lStructSize = sizeof(cc);
  cc.hwndOwner = hwnd_;
  cc.rgbResult = ToColorRef(editor_->shown().colour(which));
  cc.lpCustColors = custom_colours_.data();
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  // Cancelling returns FALSE and leaves the style alone.
  if (ChooseColorW(&cc)) editor_->OnColourChosen(which, FromColorRef(cc.rgbResult));
}

void StyleDialog::ChooseFont() {
  const StyleFont& font = editor_->shown().font;
  HDC dc = GetDC(hwnd_);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(hwnd_, dc);
  LOGFONTW lf = {};
  // A negative height asks for the character height without internal leading: 9 points at 96 dpi
  // give -12.
  lf.lfHeight = -MulDiv(font.points, dpi, 72);
  lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(lf.lfFaceName, win32::Widen(font.family).c_str(), LF_FACESIZE);
  // The dialog lists real faces only: a name the system stands another
  // face in for ("MS Shell Dlg") opens it at the face it stands for.
  if (HFONT made = CreateFontIndirectW(&lf)) {
    HDC measure = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(measure, made);
    wchar_t face[LF_FACESIZE] = {};
    if (GetTextFaceW(measure, LF_FACESIZE, face) > 0) lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    SelectObject(measure, old);
    ReleaseDC(hwnd_, measure);
    DeleteObject(made);
  }
  CHOOSEFONTW cf = {};
  cf.lStructSize = sizeof(cf);
  cf.hwndOwner = hwnd_;
  cf.lpLogFont = &lf;
  // The size limits below count only with CF_LIMITSIZE, and `lf` preselects the current font only
  // with CF_INITTOLOGFONTSTRUCT.
  cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE | CF_NOVERTFONTS;
  cf.nSizeMin = kMinButtonPoints;
  cf.nSizeMax = kMaxButtonPoints;
  // On success `lf` holds the chosen face and weight. Sizes round to whole points, 105 tenths
  // giving 11, and a weight of 600 or more counts as bold.
  if (!ChooseFontW(&cf)) return;
  // iPointSize is in tenths of a point.
  editor_->OnFontChosen(
      {win32::Narrow(lf.lfFaceName), (cf.iPointSize + 5) / 10, lf.lfWeight >= FW_SEMIBOLD});
}

void StyleDialog::OnCommand(int id, int code) {
  // Controls can send notifications while the dialog is still being set up, before there is an
  // editor to take them.
  if (!editor_) return;
  // The offset from the first id is the StyleColour itself, so the buttons must be added in the
  // order of that enumeration.
  if (id >= ids::kStyleColourFirst && id < ids::kStyleColourFirst + kStyleColourCount) {
    if (code == BN_CLICKED) ChooseColour(static_cast<StyleColour>(id - ids::kStyleColourFirst));
    return;
  }
  switch (id) {
    case ids::kStyleFont:
      if (code == BN_CLICKED) ChooseFont();
      break;
    case ids::kStyleRadius:
      // SetDlgItemInt raises EN_CHANGE before it returns; without the flag, ShowStyle would report
      // its own number to the editor as typing.
      if (code == EN_CHANGE && !showing_) {
        BOOL ok = FALSE;
        // Read as unsigned and capped before the cast: 4000000000 would not fit an int and is
        // passed on as 1000.
        const UINT radius = GetDlgItemInt(hwnd_, ids::kStyleRadius, &ok, FALSE);
        // An empty box is the author on the way to another number.
        if (ok) editor_->OnRadiusChanged(radius > 1000 ? 1000 : static_cast<int>(radius));
      }
      break;
    case ids::kStyleTransparent:
      if (code == BN_CLICKED) editor_->OnTransparentClicked();
      break;
    case ids::kStyleSystemButtons:
      if (code == BN_CLICKED) editor_->OnSystemButtonsClicked();
      break;
    case IDOK:
      editor_->OnOkClicked();
      break;
    case IDCANCEL:  // also Escape and the close box
      editor_->OnCancelClicked();
      break;
    default:
      break;
  }
}

INT_PTR StyleDialog::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      OnCommand(LOWORD(wp), HIWORD(wp));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lp));
      const int i = id - ids::kStyleSwatchFirst;
      // The other labels fall through to the default colours.
      if (i < 0 || i >= kStyleColourCount || !editor_) return FALSE;
      // The colour itself, its name in black or white, whichever shows.
      const std::uint32_t rgb = editor_->shown().colours[i];
      // The weights add up to 1000, so the result stays within 0 to 255: 0xFFCC66 gives 207 and
      // takes black text.
      const int luma =
          (((rgb >> 16) & 0xFF) * 299 + ((rgb >> 8) & 0xFF) * 587 + (rgb & 0xFF) * 114) / 1000;
      HDC dc = reinterpret_cast<HDC>(wp);
      SetBkColor(dc, ToColorRef(rgb));
      SetTextColor(dc, luma < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0));
      // A dialog procedure returns this message's brush directly, not through DWLP_MSGRESULT. It
      // fills the swatch around the text, whose background SetBkColor gave the same colour.
      return reinterpret_cast<INT_PTR>(swatch_brushes_[i]);
    }
  }
  return FALSE;
}

// WM_INITDIALOG brings the StyleDialog passed to DialogBoxIndirectParamW. Messages that come
// earlier find DWLP_USER still 0 and get the default handling.
INT_PTR CALLBACK StyleDialog::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<StyleDialog*>(lp);
    dialog->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, DWLP_USER, lp);
    // Limits the arrows, not what is typed. The control's default range runs from 100 down to 0,
    // which would make the up arrow count down.
    SendDlgItemMessageW(hwnd, ids::kStyleRadiusSpin, UDM_SETRANGE32, kMinButtonRadius,
                        kMaxButtonRadius);
    PlaceBeside(hwnd, dialog->preview_);
    StandOverOwner(hwnd);
    // Needs hwnd_ set above, since the editor's calls to ShowStyle and Close work on that window.
    dialog->editor_.emplace(dialog->designer_, *dialog, dialog->system_);
    return TRUE;  // the focus on the first tab stop
  }
  auto* dialog = reinterpret_cast<StyleDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  return dialog ? dialog->OnMessage(msg, wp, lp) : FALSE;
}

}  // namespace

// Returns only when the dialog has closed, so the template and the StyleDialog can be locals.
void RunButtonStyleDialog(HINSTANCE instance, HWND owner, HWND preview, Designer& designer,
                          const SystemLook& system) {
  // The up-down class must be registered before the dialog is created, as a template naming an
  // unknown class fails.
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  const DialogTemplate t = MakeTemplate();
  StyleDialog dialog(designer, preview, system);
  DialogBoxIndirectParamW(instance, t.get(), owner, StyleDialog::Proc,
                          reinterpret_cast<LPARAM>(&dialog));
}

}  // namespace lumo

// The panel's controls as Win32 windows, one for each row of the layout
// table (designer/panel_layout.h), scaled to the screen.
#include <windows.h>

#include <commctrl.h>

#include <map>
#include <vector>

#include "designer/win32/control_ids.h"
#include "designer/win32/frame_window.h"
#include "designer/win32/panel_view.h"
#include "desktop/win32/ansi_code_page.h"

namespace lumo {
namespace {

// Rows marked hidden start visible too; CreateControls hides them once all the controls exist.
// WS_CLIPSIBLINGS keeps a control from painting over a sibling that lies above it, which matters
// where labels overlap boxes.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// WS_GROUP marks where a group begins for the dialog manager: the arrow keys move between controls
// up to the next one that carries it.
DWORD TabStyle(const LayoutRow& row) {
  return (row.tab_stop ? WS_TABSTOP : 0) | (row.starts_group ? WS_GROUP : 0);
}

}  // namespace

// Returns null when the window cannot be made. The id travels in the menu parameter, as it does
// for child windows, and comes back in WM_COMMAND. The control uses font_ without owning it, so
// the font must live until the control has another.
HWND Win32PanelView::Child(HWND parent, const char* cls, const char* text, DWORD style,
                           DWORD ex_style, const PixelRect& place, int id) {
  HWND control =
      CreateWindowExW(ex_style, win32::Widen(cls).c_str(), win32::Widen(text).c_str(),
                      kChild | style, place.left, place.top, place.width, place.height, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  return control;
}

// The id built here from the control and its index is what OnCommand later takes apart again. dpi_
// and the fonts must be set first, since places and text depend on them.
HWND Win32PanelView::CreateControl(HWND parent, const LayoutRow& row) {
  const int id = ids::Of(row.control, row.index);
  const PixelRect place = PlaceAt(row, dpi_);
  const char* text = row.caption.c_str();
  const DWORD tab = TabStyle(row);
  switch (row.kind) {
    case ControlKind::kLabel:
      return Child(parent, "STATIC", text, row.right_aligned ? SS_RIGHT : SS_LEFTNOWORDWRAP, 0,
                   place, id);
    case ControlKind::kLink: {
      // Drawn by the panel: right-aligned on one line even where the font
      // that stands in for the link font is wider than the label.
      HWND link = Child(parent, "STATIC", text, SS_OWNERDRAW | SS_NOTIFY, 0, place, id);
      SendMessageW(link, WM_SETFONT, reinterpret_cast<WPARAM>(link_font_), FALSE);
      return link;
    }
    case ControlKind::kSlider: {
      HWND bar = Child(parent, "SCROLLBAR", "", SBS_HORZ | tab, 0, place, id);
      const SliderRange& range = RangeOf(row.slider.value_or(Slider::kCount));
      SCROLLINFO si = {};
      si.cbSize = sizeof(si);
      // No page size is set, so it stays 0 and the thumb can reach nMax itself; a page of 10 would
      // stop it at nMax - 9.
      si.fMask = SIF_RANGE | SIF_POS;
      si.nMin = range.min;
      si.nMax = range.max;
      si.nPos = range.start;
      SetScrollInfo(bar, SB_CTL, &si, FALSE);
      return bar;
    }
    case ControlKind::kTextBox: {
      HWND box =
          Child(parent, "EDIT", text, ES_LEFT | ES_AUTOHSCROLL | tab, WS_EX_CLIENTEDGE, place, id);
      // The view goes along as reference data, so it must outlive the box. NameBoxProc then sees a
      // typed character before the edit control does.
      SetWindowSubclass(box, NameBoxProc, kNameBoxSubclass, reinterpret_cast<DWORD_PTR>(this));
      return box;
    }
    case ControlKind::kReadOnlyText:
      return Child(parent, "EDIT", text,
                   ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | tab,
                   WS_EX_CLIENTEDGE, place, id);
    case ControlKind::kCheckBox:
      // Plain check boxes: the Designer says when one is checked.
      return Child(parent, "BUTTON", text,
                   BS_CHECKBOX | (row.box_after_caption ? BS_LEFTTEXT : 0) | tab, 0, place, id);
    case ControlKind::kFrame:
      return CreateFrame(parent, text, place.left, place.top, place.width, place.height, id, font_);
    case ControlKind::kOptionButton: {
      // Plain radio buttons: the Designer says which one is selected.
      HWND option = Child(parent, "BUTTON", text, BS_RADIOBUTTON | tab, 0, place, id);
      if (row.selected) SendMessageW(option, BM_SETCHECK, BST_CHECKED, 0);
      return option;
    }
    case ControlKind::kPushButton:
      return Child(parent, "BUTTON", text,
                   (row.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | tab, 0, place, id);
    case ControlKind::kFilledRect:
      return Child(parent, "STATIC", "", SS_BLACKRECT, 0, place, id);
    case ControlKind::kNudgeKey:
      return Child(parent, ids::kNudgeClass, "", tab, 0, place, id);
  }
  return nullptr;
}

// Files the window where the setters, OnScroll and the painting look for it. Rows of value labels,
// sliders and name boxes must carry their slider or name_box, which is read here without a check;
// the index of an option or nudge key must fit its array.
void Win32PanelView::Keep(const LayoutRow& row, HWND control) {
  switch (row.control) {
    case PanelControl::kCountValue:
    case PanelControl::kGapValue:
    case PanelControl::kWidthValue:
    case PanelControl::kHeightValue:
      value_labels_[SliderIndex(*row.slider)] = control;
      break;
    case PanelControl::kCountSlider:
    case PanelControl::kGapSlider:
    case PanelControl::kWidthSlider:
    case PanelControl::kHeightSlider:
      sliders_[SliderIndex(*row.slider)] = control;
      break;
    case PanelControl::kBitmapNameBox:
    case PanelControl::kMenuNameBox:
      name_boxes_[static_cast<int>(*row.name_box)] = control;
      break;
    case PanelControl::kMoreInfoLink:
      more_info_link_ = control;
      break;
    case PanelControl::kExitAfterLaunchCheck:
      exit_after_launch_check_ = control;
      break;
    case PanelControl::kDefaultNameCheck:
      default_name_check_ = control;
      break;
    case PanelControl::kOrientationOption:
      orientation_options_[row.index] = control;
      break;
    case PanelControl::kPositionOption:
      position_options_[row.index] = control;
      break;
    case PanelControl::kNudgeKey:
      nudge_keys_[row.index] = control;
      break;
    case PanelControl::kInformationFrame:
      information_frame_ = control;
      break;
    case PanelControl::kInformationBox:
      information_box_ = control;
      break;
    case PanelControl::kProblemsLine:
      problems_line_ = control;
      break;
    case PanelControl::kPlayButton:
      play_button_ = control;
      break;
    case PanelControl::kLanguageLabel:
      language_label_ = control;
      break;
    default:
      break;  // never changed after its creation
  }
}

// A frame's row must come before the rows inside it, because their parent is looked up among the
// frames made so far. Creation order also sets the tab order among siblings.
void Win32PanelView::CreateControls() {
  std::map<PanelControl, HWND> frames;
  std::vector<HWND> hidden;
  for (const LayoutRow& row : PanelControlsInOrder()) {
    HWND parent = row.frame ? frames[*row.frame] : hwnd_;
    HWND control = CreateControl(parent, row);
    // Kept even when null, so that entry i belongs to row i; LayOut and FocusControl pair the two
    // lists by position.
    row_windows_.push_back(control);
    if (!control) continue;
    if (row.kind == ControlKind::kFrame) frames[row.control] = control;
    if (row.hidden) hidden.push_back(control);
    Keep(row, control);
  }
  for (const auto& frame : frames) FinishFrame(frame.second);
  for (HWND control : hidden) ShowWindow(control, SW_HIDE);

  // A label's last row overlaps the text box or slider under it: the labels
  // go beneath, so those keep their whole border. Labels take no tab stop,
  // so the tab order stays.
  std::vector<HWND> labels;
  wchar_t cls[16];
  // Walks the panel's direct children, so labels inside frames stay where they are. Labels are
  // collected first and moved afterwards: one sent to the bottom during the walk would be met
  // again at its end, and the walk would not finish.
  for (HWND c = GetWindow(hwnd_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    // The problems' caption overlaps nothing, and its access key goes to the
    // control after it in the tab order.
    if (GetDlgCtrlID(c) == ids::Of(PanelControl::kProblemsCaption)) continue;
    if (GetClassNameW(c, cls, 16) && lstrcmpiW(cls, L"STATIC") == 0) labels.push_back(c);
  }
  // Sending them down in the order found keeps their order among themselves: of A above B, A goes
  // to the bottom first and B then goes beneath it.
  for (HWND label : labels)
    SetWindowPos(label, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace lumo

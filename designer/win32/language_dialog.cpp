/*
 * Shows a modal list of menu languages and hands the Designer one choice after it closes.
 * RunLanguageDialog builds the template; Proc stores the LanguageDialog pointer in the window,
 * fills the list and routes commands to OnCommand. Finish records the choice and ends the dialog.
 * The object lives on the stack of RunLanguageDialog, which stays inside DialogBoxIndirectParamW
 * until then, so the stored pointer holds.
 */
#include "designer/win32/language_dialog.h"

#include <optional>
#include <vector>

#include "designer/designer.h"
#include "designer/win32/control_ids.h"
#include "designer/win32/dialog_template.h"
#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/modal.h"

namespace lumo {
namespace {

DialogTemplate MakeTemplate() {
  // The widened strings are temporaries; the template copies their characters before each
  // statement ends. The order of the Add calls is also the tab order.
  DialogTemplate t(win32::Widen(kLanguageDialogTitle).c_str(), 200, 126);
  constexpr DWORD kTab = WS_TABSTOP;
  t.Add(ids::kLanguageListLabel, kStaticAtom, win32::Widen(kLanguageListCaption).c_str(), SS_LEFT,
        7, 7, 186, 10);
  t.Add(ids::kLanguageList, kListBoxAtom, L"",
        LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | kTab | WS_GROUP, 7, 19, 186,
        80);
  t.Add(IDOK, kButtonAtom, win32::Widen(kLanguageOpenCaption).c_str(),
        BS_DEFPUSHBUTTON | kTab | WS_GROUP, 7, 105, 50, 14);
  t.Add(ids::kLanguageAdd, kButtonAtom, win32::Widen(kAddLanguageCaption).c_str(),
        BS_PUSHBUTTON | kTab, 61, 105, 78, 14);
  t.Add(IDCANCEL, kButtonAtom, win32::Widen(kLanguageCloseCaption).c_str(), BS_PUSHBUTTON | kTab,
        143, 105, 50, 14);
  return t;
}

class LanguageDialog {
 public:
  explicit LanguageDialog(std::vector<MenuLanguageChoice> choices) : choices_(std::move(choices)) {}

  static INT_PTR CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  const LanguageChoice& choice() const { return choice_; }

 private:
  void Fill();
  void Finish(LanguageChoice choice);
  INT_PTR OnCommand(int id, int code);

  HWND hwnd_ = nullptr;
  std::vector<MenuLanguageChoice> choices_;
  LanguageChoice choice_;
  // The preview takes no click while the dialog is open, as under a box.
  std::optional<win32::DisableOtherWindows> others_;
};

void LanguageDialog::Fill() {
  HWND list = GetDlgItem(hwnd_, ids::kLanguageList);
  // The first row is selected when no choice is in hand. The list has no LBS_SORT, so row i stays
  // choices_[i], which open_selected relies on.
  int selected = 0;
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    SendMessageW(list, LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(win32::Widen(choices_[i].text).c_str()));
    if (choices_[i].in_hand) selected = static_cast<int>(i);
  }
  SendMessageW(list, LB_SETCURSEL, selected, 0);
}

void LanguageDialog::Finish(LanguageChoice choice) {
  choice_ = std::move(choice);
  // Released here and not left to the destructor, which runs only after OnLanguageChosen has
  // returned.
  others_.reset();
  EndDialog(hwnd_, 0);
}

INT_PTR LanguageDialog::OnCommand(int id, int code) {
  const auto open_selected = [this] {
    // LB_GETCURSEL gives LB_ERR, which is -1, when no row is selected: then nothing is chosen and
    // the dialog stays open.
    const LRESULT i = SendDlgItemMessageW(hwnd_, ids::kLanguageList, LB_GETCURSEL, 0, 0);
    if (i < 0 || static_cast<std::size_t>(i) >= choices_.size()) return;
    Finish({LanguageChoice::Kind::kOpen, choices_[static_cast<std::size_t>(i)].name});
  };
  switch (id) {
    case ids::kLanguageList:
      if (code == LBN_DBLCLK) open_selected();
      return TRUE;
    case IDOK:
      open_selected();
      return TRUE;
    case ids::kLanguageAdd:
      if (code == BN_CLICKED) Finish({LanguageChoice::Kind::kAdd, ""});
      return TRUE;
    case IDCANCEL:  // also Escape and the close box
      Finish({});
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK LanguageDialog::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<LanguageDialog*>(lp);
    // Fill finds the list through hwnd_, so this is set first.
    dialog->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, DWLP_USER, lp);
    StandOverOwner(hwnd);
    dialog->others_.emplace(hwnd);
    dialog->Fill();
    return TRUE;  // the focus on the list
  }
  auto* dialog = reinterpret_cast<LanguageDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  // Messages that come before WM_INITDIALOG, such as WM_SETFONT, find no pointer yet.
  if (dialog == nullptr) return FALSE;
  if (msg == WM_COMMAND) return dialog->OnCommand(LOWORD(wp), HIWORD(wp));
  return FALSE;
}

}  // namespace

void RunLanguageDialog(HINSTANCE instance, HWND owner, Designer& designer) {
  const DialogTemplate t = MakeTemplate();
  LanguageDialog dialog(designer.LanguageChoices());
  DialogBoxIndirectParamW(instance, t.get(), owner, LanguageDialog::Proc,
                          reinterpret_cast<LPARAM>(&dialog));
  // The dialog window is gone by now. After Close, or if the dialog could not be created, the
  // choice is a default LanguageChoice.
  designer.OnLanguageChosen(dialog.choice());
}

}  // namespace lumo

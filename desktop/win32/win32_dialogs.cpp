#include "desktop/win32/win32_dialogs.h"

#include <windows.h>

#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/input_box.h"
#include "desktop/win32/modal.h"

namespace lumo::win32 {
namespace {

UINT IconFlag(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kNone:
      return 0;
    case MessageIcon::kStop:
      return MB_ICONSTOP;
    case MessageIcon::kQuestion:
      return MB_ICONQUESTION;
    case MessageIcon::kExclamation:
      return MB_ICONEXCLAMATION;
    case MessageIcon::kInformation:
      return MB_ICONINFORMATION;
  }
  return 0;
}

}  // namespace

MessageAnswer Win32Dialogs::ShowMessage(const std::string& text, MessageIcon icon,
                                        MessageButtons buttons, const std::string& title) {
  HWND owner = PickBoxOwner(main_window_);
  UINT flags =
      IconFlag(icon) | (buttons == MessageButtons::kYesNo ? MB_YESNO : MB_OK) | MB_SETFOREGROUND;
  if (BoxMustBeTopmost(owner)) flags |= MB_TOPMOST;
  // MessageBoxW disables the owner; the program's other windows wait too.
  DisableOtherWindows modal(owner);
  const int answer = ::MessageBoxW(owner, Widen(text).c_str(),
                                   Widen(title.empty() ? program_name_ : title).c_str(), flags);
  switch (answer) {
    case IDYES:
      return MessageAnswer::kYes;
    case IDNO:
      return MessageAnswer::kNo;
    default:
      return buttons == MessageButtons::kYesNo ? MessageAnswer::kNo : MessageAnswer::kOk;
  }
}

std::string Win32Dialogs::AskText(const std::string& prompt, const std::string& title,
                                  const std::string& default_text) {
  std::string answer;
  if (!RunInputBox(PickBoxOwner(main_window_), prompt, title.empty() ? program_name_ : title,
                   default_text, &answer)) {
    return "";
  }
  return answer;
}

}  // namespace lumo::win32

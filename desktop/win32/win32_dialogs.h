// Message boxes and the input box, modal for every window of the program.
#pragma once

#include <windows.h>

#include <string>

#include "desktop/dialogs.h"

namespace lumo::win32 {

class Win32Dialogs : public Dialogs {
 public:
  // program_name: the title of a box that has none of its own.
  explicit Win32Dialogs(std::string program_name) : program_name_(std::move(program_name)) {}

  // The program's main window, which owns every box from now on (a box
  // opened over another box is owned by that one).
  void SetOwner(HWND main_window) { main_window_ = main_window; }

  MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons,
                            const std::string& title) override;
  std::string AskText(const std::string& prompt, const std::string& title,
                      const std::string& default_text) override;

 private:
  std::string program_name_;
  HWND main_window_ = nullptr;
};

}  // namespace lumo::win32

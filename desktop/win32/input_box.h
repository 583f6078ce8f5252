// A modal input box, which Win32 does not have: a prompt of several lines,
// an edit box holding the default text (selected), OK and Cancel. Enter is
// OK, Escape and the close box are Cancel.
//
// Window class "LumoInputBox"; prompt static id 1000, edit id 1001, the
// buttons IDOK and IDCANCEL (the end-to-end tests find them by these).
#pragma once

#include <windows.h>

#include <string>

namespace lumo::win32 {

constexpr const char* kInputBoxClass = "LumoInputBox";
constexpr const wchar_t* kInputBoxClassW = L"LumoInputBox";
constexpr int kInputPromptId = 1000;
constexpr int kInputEditId = 1001;

// Shows the box owned by `owner` (may be null) and waits for it. Texts are
// UTF-8. Returns
// true with the edit's text on OK, false on Cancel. Every other window of
// the thread is disabled meanwhile. A WM_QUIT met in the box's loop
// cancels the box and is posted again for the program's own loop.
bool RunInputBox(HWND owner, const std::string& prompt, const std::string& title,
                 const std::string& default_text, std::string* answer);

}  // namespace lumo::win32

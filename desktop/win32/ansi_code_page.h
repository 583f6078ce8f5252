// The Win32 edge of the programs' text: the system's ANSI code page for the
// menu file, and UTF-16 for the wide Win32 calls.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/win32/wide_text.h"
#include "menu/text_encoding.h"

namespace lumo::win32 {

// The ANSI code page (CP_ACP) as the menu file's 8-bit code page. A
// character counts as representable only when it converts without a
// best-fit or default character and converts back to itself.
class AnsiCodePage final : public EightBitCodePage {
 public:
  std::string ToUtf8(std::string_view bytes) const override;
  std::optional<std::string> FromUtf8(std::string_view utf8) const override;
};

// UTF-8 to UTF-16 and back; an invalid sequence or a lone surrogate
// becomes U+FFFD. A text too long for the Win32 calls gives the empty text.
WideText Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A window's text as UTF-8, and setting it from UTF-8.
std::string TextOf(HWND window);
void SetTextOf(HWND window, std::string_view utf8);

}  // namespace lumo::win32

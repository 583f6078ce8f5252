// The Win32 edge of the programs' text: the system's ANSI code page for the
// menu file, and UTF-16 for the wide Win32 calls.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A UTF-16 text for the wide calls, always ended by a NUL. Held in a
// vector rather than a std::wstring: the library's wide string costs the
// programs some 35 KB.
class WideText {
 public:
  WideText() : chars_(1, L'\0') {}
  // `chars` without the ending NUL.
  explicit WideText(std::vector<wchar_t> chars) : chars_(std::move(chars)) {
    chars_.push_back(L'\0');
  }
  const wchar_t* c_str() const { return chars_.data(); }
  wchar_t* data() { return chars_.data(); }  // for calls that take a writable buffer
  std::size_t size() const { return chars_.size() - 1; }
  bool empty() const { return size() == 0; }
  std::wstring_view view() const { return {chars_.data(), size()}; }
  bool operator==(const WideText& o) const { return view() == o.view(); }
  bool operator!=(const WideText& o) const { return !(*this == o); }

 private:
  std::vector<wchar_t> chars_;
};

// UTF-8 to UTF-16 and back; an invalid sequence or a lone surrogate
// becomes U+FFFD. A text too long for the Win32 calls gives the empty text.
WideText Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A window's text as UTF-8, and setting it from UTF-8.
std::string TextOf(HWND window);
void SetTextOf(HWND window, std::string_view utf8);

}  // namespace lumo::win32

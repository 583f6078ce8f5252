#include "desktop/win32/ansi_code_page.h"

#include <climits>

namespace lumo::win32 {
namespace {

// The Win32 conversions count in int; a 32-bit program holds no text
// near that size twice, so a longer one is refused rather than cut.
bool FitsInt(std::size_t size) {
  return size <= static_cast<std::size_t>(INT_MAX);
}

// Multi-byte text of `code_page` to UTF-16. `flags` 0 replaces what does
// not convert; MB_ERR_INVALID_CHARS makes it fail instead (nullopt).
std::optional<WideText> ToWide(UINT code_page, DWORD flags, std::string_view bytes) {
  if (bytes.empty()) return WideText();
  if (!FitsInt(bytes.size())) return std::nullopt;
  const int in_size = static_cast<int>(bytes.size());
  int size = MultiByteToWideChar(code_page, flags, bytes.data(), in_size, nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::vector<wchar_t> out(static_cast<std::size_t>(size), L'\0');
  size = MultiByteToWideChar(code_page, flags, bytes.data(), in_size, out.data(), size);
  if (size <= 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(size));
  return WideText(std::move(out));
}

// UTF-16 to multi-byte text of `code_page`. With `used_default` given, the
// conversion takes no best-fit character and reports a default one.
std::optional<std::string> FromWide(UINT code_page, DWORD flags, std::wstring_view wide,
                                    BOOL* used_default) {
  if (wide.empty()) return std::string();
  if (!FitsInt(wide.size())) return std::nullopt;
  const int in_size = static_cast<int>(wide.size());
  int size = WideCharToMultiByte(code_page, flags, wide.data(), in_size, nullptr, 0, nullptr,
                                 used_default);
  if (size <= 0) return std::nullopt;
  std::string out(static_cast<std::size_t>(size), '\0');
  size = WideCharToMultiByte(code_page, flags, wide.data(), in_size, &out[0], size, nullptr,
                             used_default);
  if (size <= 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(size));
  return out;
}

}  // namespace

std::string AnsiCodePage::ToUtf8(std::string_view bytes) const {
  std::optional<WideText> wide = ToWide(CP_ACP, 0, bytes);
  return wide ? Narrow(wide->view()) : std::string();
}

std::optional<std::string> AnsiCodePage::FromUtf8(std::string_view utf8) const {
  std::optional<WideText> wide = ToWide(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
  if (!wide) return std::nullopt;
  BOOL used_default = FALSE;
  std::optional<std::string> bytes =
      FromWide(CP_ACP, WC_NO_BEST_FIT_CHARS, wide->view(), &used_default);
  // Some code pages (UTF-8 as the ANSI code page among them) take neither
  // the flag nor the report; converting back then decides alone.
  if (!bytes &&
      (GetLastError() == ERROR_INVALID_FLAGS || GetLastError() == ERROR_INVALID_PARAMETER)) {
    used_default = FALSE;
    bytes = FromWide(CP_ACP, 0, wide->view(), nullptr);
  }
  if (!bytes || used_default) return std::nullopt;
  std::optional<WideText> back = ToWide(CP_ACP, 0, *bytes);
  if (!back || *back != *wide) return std::nullopt;
  return bytes;
}

WideText Widen(std::string_view utf8) {
  return ToWide(CP_UTF8, 0, utf8).value_or(WideText());
}

std::string Narrow(std::wstring_view utf16) {
  return FromWide(CP_UTF8, 0, utf16, nullptr).value_or(std::string());
}

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return std::string();
  std::vector<wchar_t> text(static_cast<size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  return Narrow(std::wstring_view(text.data(), got > 0 ? static_cast<size_t>(got) : 0));
}

void SetTextOf(HWND window, std::string_view utf8) {
  SetWindowTextW(window, Widen(utf8).c_str());
}

}  // namespace lumo::win32

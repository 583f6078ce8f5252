// A UTF-16 text for the wide Win32 calls, always ended by a NUL. Held in a
// vector rather than a std::wstring: the library's wide string costs a
// program some 35 KB. Needs no Win32 header, so that the disc tool's file
// names (disc/win32/file_system.h) are these texts too.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace lumo::win32 {

class WideText {
 public:
  WideText() : chars_(1, L'\0') {}
  // `chars` without the ending NUL.
  explicit WideText(std::vector<wchar_t> chars) : chars_(std::move(chars)) {
    chars_.push_back(L'\0');
  }
  explicit WideText(std::wstring_view text) : chars_(text.begin(), text.end()) {
    chars_.push_back(L'\0');
  }
  const wchar_t* c_str() const { return chars_.data(); }
  wchar_t* data() { return chars_.data(); }  // for calls that take a writable buffer
  std::size_t size() const { return chars_.size() - 1; }
  bool empty() const { return size() == 0; }
  wchar_t back() const { return chars_[size() - 1]; }
  void clear() { chars_.assign(1, L'\0'); }
  std::wstring_view view() const { return {chars_.data(), size()}; }
  WideText& operator+=(wchar_t c) {
    chars_.back() = c;
    chars_.push_back(L'\0');
    return *this;
  }
  WideText& operator+=(std::wstring_view text) {
    chars_.insert(chars_.end() - 1, text.begin(), text.end());
    return *this;
  }
  WideText& operator+=(const WideText& text) { return *this += text.view(); }
  bool operator==(const WideText& o) const { return view() == o.view(); }
  bool operator!=(const WideText& o) const { return !(*this == o); }

 private:
  std::vector<wchar_t> chars_;
};

}  // namespace lumo::win32

namespace std {
template <>
struct hash<lumo::win32::WideText> {
  size_t operator()(const lumo::win32::WideText& text) const noexcept {
    return hash<wstring_view>()(text.view());
  }
};
}  // namespace std

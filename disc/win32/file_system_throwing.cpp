// The forms of lumo::disc::fs that throw std::system_error where the others
// give an error code. They are an object of their own: the library's
// system_error and its category bring in its exception classes and their
// reference-counted string, which a program that never calls them (the
// designer) does without.
#include <windows.h>

#include <system_error>

#include "disc/win32/file_system.h"

namespace lumo::disc::fs {

namespace {

[[noreturn]] void Throw(const error_code& ec) {
  throw std::system_error(static_cast<int>(ec.value()), std::system_category());
}

}  // namespace

file_status status(const path& p) {
  error_code ec;
  const file_status s = status(p, ec);
  if (!status_known(s)) Throw(ec);
  return s;
}

bool exists(const path& p) {
  return exists(status(p));
}

bool is_directory(const path& p) {
  return is_directory(status(p));
}

bool is_regular_file(const path& p) {
  return is_regular_file(status(p));
}

path canonical(const path& p) {
  error_code ec;
  path result = canonical(p, ec);
  if (ec) Throw(ec);
  return result;
}

path temp_directory_path() {
  wchar_t buffer[MAX_PATH + 2];
  const DWORD n = GetTempPathW(MAX_PATH + 2, buffer);
  if (n == 0 || n > MAX_PATH + 1) Throw(error_code(GetLastError()));
  // Without the separator at the end, but a root's.
  const std::size_t length = n > 3 && (buffer[n - 1] == L'\\' || buffer[n - 1] == L'/') ? n - 1 : n;
  return std::wstring_view(buffer, length);
}

bool create_directories(const path& p) {
  error_code ec;
  const bool made = create_directories(p, ec);
  if (ec) Throw(ec);
  return made;
}

void create_symlink(const path& target, const path& link) {
  error_code ec;
  create_symlink(target, link, ec);
  Throw(ec);
}

bool remove(const path& p) {
  error_code ec;
  const bool removed = remove(p, ec);
  if (ec) Throw(ec);
  return removed;
}

std::uintmax_t remove_all(const path& p) {
  error_code ec;
  const std::uintmax_t n = remove_all(p, ec);
  if (ec) Throw(ec);
  return n;
}

directory_iterator::directory_iterator(const path& folder) {
  error_code ec;
  *this = directory_iterator(folder, ec);
  if (ec) Throw(ec);
}

directory_iterator& directory_iterator::operator++() {
  error_code ec;
  increment(ec);
  if (ec) Throw(ec);
  return *this;
}

}  // namespace lumo::disc::fs

#include "desktop/win32/file_io.h"

#include <windows.h>

#include <vector>

#include "desktop/win32/ansi_code_page.h"

namespace lumo::win32 {
namespace {

// The file opened for reading with its size, or INVALID_HANDLE_VALUE when it
// cannot be opened; *ok false as well when it holds more than `max_bytes`.
HANDLE OpenToRead(const std::string& path, unsigned long long max_bytes, DWORD flags,
                  LARGE_INTEGER* size, bool* ok) {
  *ok = false;
  if (path.empty()) return INVALID_HANDLE_VALUE;
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) return file;
  *ok = GetFileSizeEx(file, size) && size->QuadPart >= 0 &&
        static_cast<unsigned long long>(size->QuadPart) <= max_bytes;
  return file;
}

}  // namespace

bool ReadWholeFile(const std::string& path, unsigned long long max_bytes, std::string* content) {
  if (!content) return false;
  LARGE_INTEGER size{};
  bool ok = false;
  HANDLE file = OpenToRead(path, max_bytes, FILE_ATTRIBUTE_NORMAL, &size, &ok);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::string bytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    while (ok && done < bytes.size()) {
      DWORD got = 0;
      const size_t left = bytes.size() - done;
      const DWORD chunk = static_cast<DWORD>(left > (1u << 30) ? (1u << 30) : left);
      ok = ::ReadFile(file, &bytes[done], chunk, &got, nullptr) != 0;
      if (got == 0) break;  // the file got shorter meanwhile
      done += got;
    }
    bytes.resize(done);
  }
  CloseHandle(file);
  if (ok) *content = std::move(bytes);
  return ok;
}

bool ReadInPieces(const std::string& path, unsigned long long max_bytes,
                  const std::function<void(std::string_view)>& take) {
  LARGE_INTEGER size{};
  bool ok = false;
  HANDLE file = OpenToRead(path, max_bytes, FILE_FLAG_SEQUENTIAL_SCAN, &size, &ok);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::vector<char> buffer(1 << 16);
  unsigned long long total = 0;
  while (ok) {
    DWORD got = 0;
    ok = ::ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) != 0;
    if (!ok || got == 0) break;
    // A file that grows while it is read is held to the limit too.
    total += got;
    ok = total <= max_bytes;
    if (ok) take(std::string_view(buffer.data(), got));
  }
  CloseHandle(file);
  return ok;
}

}  // namespace lumo::win32

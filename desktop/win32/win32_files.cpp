#include "desktop/win32/win32_files.h"

#include <windows.h>

#include <shlobj.h>

#include <vector>

#include "desktop/safe_write.h"
#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/file_io.h"

namespace lumo::win32 {
namespace {

// The rest of `source` through `put`.
bool CopyAll(HANDLE source, const SafeWritePut& put) {
  std::vector<char> chunk(1 << 16);
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(source, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr))
      return false;
    if (got == 0) return true;
    if (!put(chunk.data(), got)) return false;
  }
}

}  // namespace

bool Win32Files::Exists(const std::string& path) {
  if (path.empty()) return false;
  DWORD a = GetFileAttributesW(Widen(path).c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return false;
  // What Explorer does not show its user counts as missing.
  return (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

bool Win32Files::Read(const std::string& path, std::string* content) {
  return ReadWholeFile(path, kMaxReadBytes, content);
}

bool Win32Files::TooLargeToRead(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (path.empty() || !GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return false;
  const unsigned long long size =
      (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return size > kMaxReadBytes;
}

bool Win32Files::ReadPieces(const std::string& path,
                            const std::function<void(std::string_view)>& take) {
  return ReadInPieces(path, kMaxReadBytes, take);
}

bool Win32Files::WriteSafely(const std::string& path, const std::string& content) {
  return WriteFileSafely(path, content) == SafeWriteResult::kWritten;
}

bool Win32Files::Copy(const std::string& from, const std::string& to) {
  HANDLE source = CreateFileW(Widen(from).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (source == INVALID_HANDLE_VALUE) return false;
  // A pipe or a device ("CON", "\\.\pipe\x") could hold the copy up for
  // ever: only a file on a disk is copied.
  const bool ok = GetFileType(source) == FILE_TYPE_DISK &&
                  WriteFileSafely(to, [source](const SafeWritePut& put) {
                    return CopyAll(source, put);
                  }) == SafeWriteResult::kWritten;
  CloseHandle(source);
  return ok;
}

bool Win32Files::IsFolder(const std::string& path) {
  if (path.empty()) return false;
  DWORD a = GetFileAttributesW(Widen(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Win32Files::CanCreateFileIn(const std::string& folder) {
  if (!IsFolder(folder)) return false;
  // A real file, made and removed: the folder's read-only attribute says
  // nothing on Windows, and its rights only the system can weigh.
  wchar_t probe[MAX_PATH + 16] = {};
  if (!GetTempFileNameW(Widen(folder).c_str(), L"lmo", 0, probe)) return false;
  DeleteFileW(probe);
  return true;
}

bool Win32Files::MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  // Wants a full path; every folder above is made as well.
  const int made = SHCreateDirectoryExW(nullptr, Widen(folder).c_str(), nullptr);
  return (made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS || made == ERROR_FILE_EXISTS) &&
         IsFolder(folder);
}

bool Win32Files::Remove(const std::string& path) {
  return !path.empty() && !IsFolder(path) && DeleteFileW(Widen(path).c_str()) != 0;
}

}  // namespace lumo::win32

namespace lumo::win32 {

std::vector<std::string> Win32Files::FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  std::string pattern = folder;
  if (pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Widen(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // What Exists finds: no folder, nothing hidden or of the system.
    constexpr DWORD kNotShown =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if ((found.dwFileAttributes & kNotShown) == 0) names.push_back(Narrow(found.cFileName));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

}  // namespace lumo::win32

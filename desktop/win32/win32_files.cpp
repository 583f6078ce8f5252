#include "desktop/win32/win32_files.h"

#include <windows.h>

#include <shlobj.h>

#include <vector>

#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/file_io.h"

namespace lumo::win32 {
namespace {

// Whole files above this size are refused rather than read into memory:
// no menu file or flag file comes near it.
constexpr unsigned long long kMaxReadBytes = 64ull * 1024 * 1024;

// The folder part of a path for the temporary file, "." for a bare name.
std::string FolderForTemp(const std::string& path) {
  size_t cut = path.find_last_of("\\/");
  if (cut == std::string::npos) {
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    return ".";
  }
  if (cut == 0) return path.substr(0, 1);
  if (cut == 2 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, cut);
}

bool WriteAll(HANDLE file, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    DWORD chunk = static_cast<DWORD>(text.size() - done > 1u << 20 ? 1u << 20 : text.size() - done);
    DWORD put = 0;
    if (!::WriteFile(file, text.data() + done, chunk, &put, nullptr) || put == 0) return false;
    done += put;
  }
  return true;
}

// The rest of `source` into `file`.
bool CopyAll(HANDLE source, HANDLE file) {
  std::vector<char> chunk(1 << 16);
  char* buffer = chunk.data();
  for (;;) {
    DWORD got = 0;
    if (!::ReadFile(source, buffer, static_cast<DWORD>(chunk.size()), &got, nullptr)) return false;
    if (got == 0) return true;
    DWORD put = 0;
    for (DWORD done = 0; done < got; done += put) {
      if (!::WriteFile(file, buffer + done, got - done, &put, nullptr) || put == 0) return false;
    }
  }
}

// Puts a new file at `path` that `write` fills: written into a temporary
// file in the same folder, which replaces the old file only once it is
// complete. On failure the old file is as it was, and no temporary file is
// left. A read-only file is not replaced.
template <typename Write>
bool ReplaceSafely(const std::string& path, Write write) {
  if (path.empty()) return false;
  const WideText wide_path = Widen(path);
  const DWORD attributes = GetFileAttributesW(wide_path.c_str());
  // A read-only file is not replaced: the system would refuse to overwrite
  // it, but a rename over it can succeed.
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
    return false;
  }
  const WideText folder = Widen(FolderForTemp(path));
  wchar_t temp[MAX_PATH + 16] = {};
  WideText temp_path;
  if (GetTempFileNameW(folder.c_str(), L"lmo", 0, temp)) {
    // Made empty by the call, in the target's folder.
    temp_path = WideText(std::vector<wchar_t>(temp, temp + lstrlenW(temp)));
  } else {
    temp_path = Widen(path + ".tmp~");
  }
  HANDLE file = CreateFileW(temp_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DeleteFileW(temp_path.c_str());
    return false;
  }
  bool ok = write(file);
  ok = FlushFileBuffers(file) && ok;
  ok = CloseHandle(file) && ok;
  // The old file is replaced only by a complete new one.
  ok = ok && MoveFileExW(temp_path.c_str(), wide_path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temp_path.c_str());
  return ok;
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

bool Win32Files::WriteSafely(const std::string& path, const std::string& content) {
  return ReplaceSafely(path, [&content](HANDLE file) { return WriteAll(file, content); });
}

bool Win32Files::Copy(const std::string& from, const std::string& to) {
  HANDLE source = CreateFileW(Widen(from).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (source == INVALID_HANDLE_VALUE) return false;
  const bool ok = ReplaceSafely(to, [source](HANDLE file) { return CopyAll(source, file); });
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

}  // namespace lumo::win32

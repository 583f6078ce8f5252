#include "desktop/safe_write.h"

#include <windows.h>

#include <vector>

#include "desktop/win32/ansi_code_page.h"

namespace lumo {
namespace {

using win32::Widen;
using win32::WideText;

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

bool WriteAll(HANDLE file, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const DWORD chunk = static_cast<DWORD>(size - done > 1u << 20 ? 1u << 20 : size - done);
    DWORD put = 0;
    if (!::WriteFile(file, data + done, chunk, &put, nullptr) || put == 0) return false;
    done += put;
  }
  return true;
}

}  // namespace

SafeWriteResult WriteFileSafely(const std::string& path, const SafeWriteFill& fill,
                                SafeWriteOptions) {
  if (path.empty()) return SafeWriteResult::kCannotWrite;
  const WideText wide_path = Widen(path);
  const DWORD attributes = GetFileAttributesW(wide_path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return SafeWriteResult::kFolder;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return SafeWriteResult::kNotAFile;
    // The system would refuse to overwrite a read-only file, but a rename
    // over it can succeed.
    if (attributes & FILE_ATTRIBUTE_READONLY) return SafeWriteResult::kReadOnly;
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
    return SafeWriteResult::kCannotWrite;
  }
  bool ok = fill([file](const char* data, std::size_t size) { return WriteAll(file, data, size); });
  ok = FlushFileBuffers(file) && ok;
  ok = CloseHandle(file) && ok;
  if (!ok) {
    DeleteFileW(temp_path.c_str());
    return SafeWriteResult::kCannotWrite;
  }
  // The old file is replaced only by a complete new one.
  if (!MoveFileExW(temp_path.c_str(), wide_path.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temp_path.c_str());
    return SafeWriteResult::kCannotReplace;
  }
  return SafeWriteResult::kWritten;
}

}  // namespace lumo

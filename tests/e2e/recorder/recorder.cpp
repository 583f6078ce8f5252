// Stands in for a program or document that a menu button opens: appends its
// command line and its current folder, one line each in UTF-8, to the file
// named by LUMO_RECORD (else "recorded.txt" beside itself) and exits at once.
#include <windows.h>

#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
  out.resize(static_cast<size_t>(n) - 1);
  return out;
}

bool Append(HANDLE file, const std::string& text) {
  const std::string line = text + "\r\n";
  DWORD put = 0;
  return WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &put, nullptr) &&
         put == line.size();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  wchar_t target[MAX_PATH * 2] = {};
  DWORD n = GetEnvironmentVariableW(L"LUMO_RECORD", target, MAX_PATH * 2);
  if (n == 0 || n >= MAX_PATH * 2) {
    DWORD len = GetModuleFileNameW(nullptr, target, MAX_PATH);
    wchar_t* slash = wcsrchr(target, L'\\');
    if (len == 0 || !slash) return 1;
    lstrcpyW(slash + 1, L"recorded.txt");
  }
  wchar_t folder[MAX_PATH * 2] = {};
  GetCurrentDirectoryW(MAX_PATH * 2, folder);

  // One record is written whole; several recorders may append at once, and
  // on a busy machine the one holding the file may take a while.
  HANDLE file = INVALID_HANDLE_VALUE;
  const ULONGLONG give_up = GetTickCount64() + 60000;
  for (;;) {
    file = CreateFileW(target, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) break;
    // Held by another (or being replaced): worth waiting for; anything else
    // (no such folder) does not pass.
    const DWORD error = GetLastError();
    if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) break;
    if (GetTickCount64() >= give_up) break;
    Sleep(10);
  }
  if (file == INVALID_HANDLE_VALUE) return 1;
  bool ok = Append(file, Utf8(GetCommandLineW())) && Append(file, Utf8(folder));
  CloseHandle(file);
  return ok ? 0 : 1;
}

// Stands in for a program or document that a menu button opens: appends its
// command line and its current folder, one line each, to the file named by
// LUMO_RECORD (else "recorded.txt" beside itself) and exits at once.
#include <windows.h>

#include <cstring>

namespace {

bool Append(HANDLE file, const char* text) {
  DWORD len = static_cast<DWORD>(std::strlen(text));
  DWORD put = 0;
  return WriteFile(file, text, len, &put, nullptr) && put == len &&
         WriteFile(file, "\r\n", 2, &put, nullptr) && put == 2;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char target[MAX_PATH * 2] = {};
  DWORD n = GetEnvironmentVariableA("LUMO_RECORD", target, sizeof target);
  if (n == 0 || n >= sizeof target) {
    DWORD len = GetModuleFileNameA(nullptr, target, MAX_PATH);
    char* slash = std::strrchr(target, '\\');
    if (len == 0 || !slash) return 1;
    std::strcpy(slash + 1, "recorded.txt");
  }
  char folder[MAX_PATH * 2] = {};
  GetCurrentDirectoryA(sizeof folder, folder);

  // One record is written whole; several recorders may append at once.
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 200 && file == INVALID_HANDLE_VALUE; ++attempt) {
    file = CreateFileA(target, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) Sleep(10);
  }
  if (file == INVALID_HANDLE_VALUE) return 1;
  bool ok = Append(file, GetCommandLineA()) && Append(file, folder);
  CloseHandle(file);
  return ok ? 0 : 1;
}

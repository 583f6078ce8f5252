/*
 * Tells the program where it runs, which arguments it got, how large the screen is and where its
 * settings go, asking Win32 on each call and caching nothing. Text crosses the wide system calls
 * through Narrow and Widen. FolderOfModule and ArgumentsOf are plain string work, applied by
 * ProgramLocation and CommandLine to what the system returns.
 */
#include "desktop/win32/win32_environment.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <vector>

#include "desktop/win32/ansi_code_page.h"

namespace lumo::win32 {

std::string Win32Environment::FolderOfModule(const std::string& module_path) {
  size_t cut = module_path.find_last_of('\\');
  if (cut == std::string::npos) return module_path;
  std::string folder = module_path.substr(0, cut);
  // "R:\LUMOplay.exe" is cut to "R:", which alone would mean the current folder of that drive, so
  // the backslash is put back.
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  return folder;
}

ProgramFolder Win32Environment::ProgramLocation() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    // Too small a buffer gets a cut-off path and n equals its size, so only a smaller n proves the
    // path whole. The size doubles from 260 to at most 33280.
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return {};
    if (n < buf.size())
      return WindowsProgramFolder(FolderOfModule(Narrow(std::wstring_view(buf.data(), n))));
    if (buf.size() >= 32768) return {};
    buf.resize(buf.size() * 2);
  }
}

PixelSize Win32Environment::Screen() {
  return PixelSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::string Win32Environment::ArgumentsOf(const std::string& command_line) {
  size_t i = 0;
  const size_t n = command_line.size();
  while (i < n && (command_line[i] == ' ' || command_line[i] == '\t')) ++i;
  if (i < n && command_line[i] == '"') {
    size_t close = command_line.find('"', i + 1);
    // A quote that is never closed makes the whole line the name and leaves no arguments.
    i = close == std::string::npos ? n : close + 1;
  }
  // The rest of the name: up to the first blank (also after a closing quote
  // that is not followed by one, as the system's own parser reads it).
  while (i < n && command_line[i] != ' ' && command_line[i] != '\t') ++i;
  if (i < n) ++i;  // the one separating blank; any further blanks are the caller's
  return command_line.substr(i);
}

std::string Win32Environment::CommandLine() {
  const wchar_t* line = GetCommandLineW();
  return ArgumentsOf(line ? Narrow(line) : std::string());
}

std::vector<std::string> Win32Environment::Arguments() {
  std::vector<std::string> out;
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv == nullptr) return out;
  for (int i = 1; i < count; ++i) out.push_back(Narrow(argv[i]));
  LocalFree(argv);
  return out;
}

ProgramFolder Win32Environment::LocationOf(const std::string& path) {
  const WideText wide = Widen(path.empty() ? "." : path);
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    // On success n is the length without the NUL; when the buffer is too small it is the size
    // needed, NUL included, so n + 1 is room enough for the next try.
    DWORD n = GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buf.size()), buf.data(), nullptr);
    if (n == 0) return WindowsProgramFolder(path);
    if (n < buf.size()) {
      std::string full = Narrow(std::wstring_view(buf.data(), n));
      // "D:\MENU" is the folder "D:\MENU"; "D:" stays a root.
      while (full.size() > 3 && full.back() == '\\') full.pop_back();
      return WindowsProgramFolder(full);
    }
    if (buf.size() >= 32768) return WindowsProgramFolder(path);
    buf.resize(n + 1);
  }
}

std::string Win32Environment::SettingsFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)) ||
      folder[0] == 0)
    return "";
  return Narrow(folder) + "\\LUMOmenu";
}

}  // namespace lumo::win32

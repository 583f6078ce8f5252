#include "desktop/win32/win32_launcher.h"

#include <windows.h>

#include <shellapi.h>

#include <utility>

#include "desktop/win32/ansi_code_page.h"

namespace lumo::win32 {
namespace {

constexpr wchar_t kWatchClass[] = L"LumoProgramWatch";
constexpr UINT kProgramEnded = WM_APP + 1;

// A program started and watched until it ends.
struct Watch {
  HANDLE process = nullptr;
  HANDLE wait = nullptr;
  std::function<void()> ended;
};

LRESULT CALLBACK WatchProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != kProgramEnded) return DefWindowProcW(hwnd, msg, wp, lp);
  Watch* watch = reinterpret_cast<Watch*>(lp);
  // Here, not in the pool's callback, which must not wait for itself.
  UnregisterWaitEx(watch->wait, INVALID_HANDLE_VALUE);
  CloseHandle(watch->process);
  std::function<void()> ended = std::move(watch->ended);
  delete watch;
  if (ended) ended();
  return 0;
}

// The window the pool's callback posts to: its messages are handled on this
// thread, in the main loop and in every box's loop alike.
HWND WatchWindow() {
  static HWND window = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = WatchProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kWatchClass;
    RegisterClassW(&wc);
    return CreateWindowExW(0, kWatchClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                           nullptr);
  }();
  return window;
}

void CALLBACK OnProcessEnded(PVOID watch, BOOLEAN) {
  PostMessageW(WatchWindow(), kProgramEnded, 0, reinterpret_cast<LPARAM>(watch));
}

// One argument as the C runtime's parser reads it back: quoted, a quote
// escaped, and backslashes doubled only before a quote.
void AppendArgument(WideText* line, std::wstring_view argument) {
  if (!line->empty()) *line += L' ';
  *line += L'"';
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    for (std::size_t i = 0; i < (c == L'"' ? 2 * backslashes + 1 : backslashes); ++i)
      *line += L'\\';
    backslashes = 0;
    *line += c;
  }
  for (std::size_t i = 0; i < 2 * backslashes; ++i) *line += L'\\';
  *line += L'"';
}

// The running program's folder, with its last separator.
WideText OwnFolder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return WideText();
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    if (path.size() >= 32768) return WideText();
    path.resize(path.size() * 2);
  }
  while (!path.empty() && path.back() != L'\\' && path.back() != L'/') path.pop_back();
  return WideText(std::move(path));
}

}  // namespace

LaunchOutcome Win32Launcher::Open(WindowRef owner, const std::string& target,
                                  const std::string& folder, WindowShow show) {
  // Kept in a variable because the call below takes a pointer into it.
  const WideText wide_folder = Widen(folder);
  const HINSTANCE r =
      ShellExecuteW(static_cast<HWND>(owner), nullptr, Widen(target).c_str(), nullptr,
                    folder.empty() ? nullptr : wide_folder.c_str(),
                    show == WindowShow::kMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  // The returned HINSTANCE is a number, not a handle; INT_PTR matches a pointer's width before the
  // cut to int.
  const int code = static_cast<int>(reinterpret_cast<INT_PTR>(r));
  // Above 32 is success; every smaller value names a failure.
  if (code > 32) return {LaunchResult::kStarted, 0};
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
      return {LaunchResult::kFileNotFound, code};
    case ERROR_PATH_NOT_FOUND:
      return {LaunchResult::kPathNotFound, code};
    case SE_ERR_NOASSOC:
      return {LaunchResult::kNoProgram, code};
    default:
      return {LaunchResult::kFailed, code};
  }
}

std::string Win32Launcher::FindPlayer() {
  WideText path = OwnFolder();
  if (path.empty()) return "";
  path += std::wstring_view(L"LUMOplay.exe");
  const DWORD a = GetFileAttributesW(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) return "";
  return Narrow(path.view());
}

bool Win32Launcher::StartAndWatch(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const std::string& folder, std::function<void()> ended) {
  const WideText wide_program = Widen(program);
  WideText line;
  AppendArgument(&line, wide_program.view());
  for (const std::string& argument : arguments) AppendArgument(&line, Widen(argument).view());
  const WideText wide_folder = Widen(folder);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(wide_program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : wide_folder.c_str(), &startup, &info))
    return false;
  CloseHandle(info.hThread);
  auto* watch = new Watch{info.hProcess, nullptr, std::move(ended)};
  WatchWindow();  // made on this thread, before the pool may post to it
  if (!RegisterWaitForSingleObject(&watch->wait, info.hProcess, OnProcessEnded, watch, INFINITE,
                                   WT_EXECUTEONLYONCE)) {
    // Started, but never to be heard of again: say so now.
    CloseHandle(info.hProcess);
    delete watch;
    return false;
  }
  return true;  // freed by WatchProc
}

}  // namespace lumo::win32

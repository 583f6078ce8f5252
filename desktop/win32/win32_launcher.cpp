#include "desktop/win32/win32_launcher.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>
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
  std::unique_ptr<Watch> watch(reinterpret_cast<Watch*>(lp));
  // Here, not in the pool's callback, which must not wait for itself.
  UnregisterWaitEx(watch->wait, INVALID_HANDLE_VALUE);
  CloseHandle(watch->process);
  if (watch->ended) watch->ended();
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
void AppendArgument(std::wstring* line, const std::wstring& argument) {
  if (!line->empty()) line->push_back(L' ');
  line->push_back(L'"');
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line->append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line->push_back(c);
  }
  line->append(2 * backslashes, L'\\');
  line->push_back(L'"');
}

std::wstring OwnFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return L"";
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    if (path.size() >= 32768) return L"";
    path.resize(path.size() * 2);
  }
  const std::size_t cut = path.find_last_of(L"\\/");
  return cut == std::wstring::npos ? L"" : path.substr(0, cut);
}

}  // namespace

LaunchOutcome Win32Launcher::Open(WindowRef owner, const std::string& target,
                                  const std::string& folder, WindowShow show) {
  const WideText wide_folder = Widen(folder);
  const HINSTANCE r =
      ShellExecuteW(static_cast<HWND>(owner), nullptr, Widen(target).c_str(), nullptr,
                    folder.empty() ? nullptr : wide_folder.c_str(),
                    show == WindowShow::kMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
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
  const std::wstring path = OwnFolder() + L"\\LUMOplay.exe";
  const DWORD a = GetFileAttributesW(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) return "";
  return Narrow(path);
}

bool Win32Launcher::StartAndWatch(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const std::string& folder, std::function<void()> ended) {
  const std::wstring wide_program(Widen(program).c_str());
  std::wstring line;
  AppendArgument(&line, wide_program);
  for (const std::string& argument : arguments)
    AppendArgument(&line, std::wstring(Widen(argument).c_str()));
  const WideText wide_folder = Widen(folder);
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(wide_program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : wide_folder.c_str(), &startup, &info))
    return false;
  CloseHandle(info.hThread);
  auto watch = std::make_unique<Watch>();
  watch->process = info.hProcess;
  watch->ended = std::move(ended);
  WatchWindow();  // made on this thread, before the pool may post to it
  if (!RegisterWaitForSingleObject(&watch->wait, info.hProcess, OnProcessEnded, watch.get(),
                                   INFINITE, WT_EXECUTEONLYONCE)) {
    // Started, but never to be heard of again: say so now.
    CloseHandle(info.hProcess);
    return false;
  }
  watch.release();  // freed by WatchProc
  return true;
}

}  // namespace lumo::win32

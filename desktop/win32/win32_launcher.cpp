/*
 * Starts a link's target through the shell and turns the shell's reply into a LaunchOutcome. The
 * numeric code is passed on with each failure, while a start reports 0.
 */
#include "desktop/win32/win32_launcher.h"

#include <windows.h>

#include <shellapi.h>

#include "desktop/win32/ansi_code_page.h"

namespace lumo::win32 {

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

}  // namespace lumo::win32

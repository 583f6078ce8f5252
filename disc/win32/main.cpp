// `lumo.exe`, the Win32 console build: arguments and output in Unicode,
// 8-bit menu files in the ANSI code page (as the Windows player reads them),
// drives and mounted folders as the media's roots, and no disc images.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "desktop/win32/ansi_code_page.h"
#include "disc/cli/lumo_cli.h"

namespace lumo::disc {
namespace {

class Win32Platform final : public Platform {
 public:
  const EightBitCodePage& CodePage() const override { return code_page_; }

  fs::path MountPointOf(const fs::path& path) const override {
    fs::error_code ec;
    const fs::path full = fs::absolute(path, ec);
    wchar_t volume[MAX_PATH + 1] = {};
    if (GetVolumePathNameW(full.c_str(), volume, MAX_PATH)) return fs::path(volume);
    return full.root_path();
  }

  bool WritesImages(std::string* why_not) const override {
    *why_not = "lumo iso is not available on Windows; build the image on Linux";
    return false;
  }

  bool WriteImage(const fs::path&, const fs::path&, const std::string&,
                  std::string* error) const override {
    return WritesImages(error);
  }

 private:
  win32::AnsiCodePage code_page_;
};

// A console shows the text as characters; a file or a pipe gets UTF-8.
void Write(DWORD which, const std::string& text) {
  if (text.empty()) return;
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  DWORD mode = 0;
  DWORD written = 0;
  if (GetConsoleMode(handle, &mode)) {
    const win32::WideText wide = win32::Widen(text);
    WriteConsoleW(handle, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

}  // namespace
}  // namespace lumo::disc

int main() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) args.push_back(lumo::win32::Narrow(wide[i]));
  if (wide) LocalFree(wide);
  const lumo::disc::Win32Platform platform;
  const lumo::disc::CommandResult result = lumo::disc::RunLumo(args, platform);
  lumo::disc::Write(STD_OUTPUT_HANDLE, result.out);
  lumo::disc::Write(STD_ERROR_HANDLE, result.err);
  return result.exit_code;
}

// Wine's own window management for the programs a test starts. The Wine
// environment leaves every window unmanaged (no window manager runs on its
// display); a test run under with-openbox.sh asks Wine, through the prefix's
// per-program settings, to let openbox manage the windows of the program it
// tests, as a desktop would. The setting goes when the object goes; such a
// test runs alone.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

class ManagedWindows {
 public:
  // `exe`: the program's file name ("LUMOedit.exe"). Nothing is changed
  // unless `on`.
  ManagedWindows(const std::string& exe, bool on) {
    if (!on) return;
    key_ = "Software\\Wine\\AppDefaults\\" + exe + "\\X11 Driver";
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
      return;
    ok_ = RegSetValueExA(key, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("Y"), 2) ==
          ERROR_SUCCESS;
    RegCloseKey(key);
  }
  ~ManagedWindows() {
    if (key_.empty()) return;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
      return;
    RegDeleteValueA(key, "Managed");
    RegCloseKey(key);
  }
  ManagedWindows(const ManagedWindows&) = delete;
  ManagedWindows& operator=(const ManagedWindows&) = delete;
  // Whether the setting was made (false when not asked for).
  bool ok() const { return ok_; }

 private:
  std::string key_;
  bool ok_ = false;
};

}  // namespace e2e

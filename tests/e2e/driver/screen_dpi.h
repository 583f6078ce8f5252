// The screen's dpi of the Wine prefix for the programs a test starts: the
// prefix's LogPixels, which programs started after the change read. A test
// that sets it changes what every program sees, so it runs alone (SERIAL),
// and the setting goes back to 96 when the object goes.
#pragma once

#include <windows.h>

namespace e2e {

inline bool SetLogPixels(DWORD dpi) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_SET_VALUE, &key) !=
      ERROR_SUCCESS)
    return false;
  const bool ok = RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<BYTE*>(&dpi),
                                 sizeof(dpi)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

class ScreenDpi {
 public:
  explicit ScreenDpi(DWORD dpi) : ok_(SetLogPixels(dpi)) {}
  ~ScreenDpi() { SetLogPixels(96); }
  ScreenDpi(const ScreenDpi&) = delete;
  ScreenDpi& operator=(const ScreenDpi&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

}  // namespace e2e

#include "desktop/win32/win32_instance_lock.h"

#include <windows.h>

#include "desktop/win32/ansi_code_page.h"

namespace lumo::win32 {

Win32InstanceLock::Win32InstanceLock(const std::string& program_name) {
  // The marker lives as long as this program; a copy started meanwhile
  // finds it already there.
  const std::string name = "Local\\LumoMenu.Instance." + program_name;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, Widen(name).c_str());
  another_ = mutex && GetLastError() == ERROR_ALREADY_EXISTS;
  mutex_ = mutex;
}

Win32InstanceLock::~Win32InstanceLock() {
  if (mutex_) CloseHandle(static_cast<HANDLE>(mutex_));
}

}  // namespace lumo::win32

#include "desktop/win32/win32_sounds.h"

#include <windows.h>

#include <mmsystem.h>

#include "desktop/win32/ansi_code_page.h"

namespace lumo::win32 {

void Win32Sounds::Play(const std::string& path, SoundMode mode) {
  // SND_NODEFAULT: a file that cannot be played stays silent instead of
  // sounding the system's default beep.
  const UINT flags = (mode == SoundMode::kSync ? SND_SYNC : SND_ASYNC) | SND_NODEFAULT;
  // winmm is loaded at the first sound, not with the program: under Wine its
  // load costs about a tenth of the player's start-up, and most menus have
  // no sounds.
  using SndPlaySound = BOOL(WINAPI*)(LPCWSTR, UINT);
  static const SndPlaySound play = [] {
    HMODULE winmm = LoadLibraryW(L"winmm.dll");
    return winmm ? reinterpret_cast<SndPlaySound>(
                       reinterpret_cast<void*>(GetProcAddress(winmm, "sndPlaySoundW")))
                 : nullptr;
  }();
  if (play) play(Widen(path).c_str(), flags);
}

}  // namespace lumo::win32

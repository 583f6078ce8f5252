#include <windows.h>

#include <mmsystem.h>
#include <shellapi.h>

#include <utility>
#include <vector>

#include "desktop/win32/input_box.h"
#include "desktop/win32/modal.h"
#include "desktop/win32/win32_desktop.h"

namespace lumo {
namespace {

// Whole files above this size are refused rather than read into memory:
// no menu file, bitmap name list or flag file comes near it.
constexpr ULONGLONG kMaxReadBytes = 64ull * 1024 * 1024;

// The folder part of a path for the temporary file, "." for a bare name.
std::string FolderForTemp(const std::string& path) {
  size_t cut = path.find_last_of("\\/");
  if (cut == std::string::npos) {
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    return ".";
  }
  if (cut == 0) return path.substr(0, 1);
  if (cut == 2 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, cut);
}

bool WriteAll(HANDLE file, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    DWORD chunk = static_cast<DWORD>(text.size() - done > 1u << 20 ? 1u << 20 : text.size() - done);
    DWORD put = 0;
    if (!::WriteFile(file, text.data() + done, chunk, &put, nullptr) || put == 0) return false;
    done += put;
  }
  return true;
}

}  // namespace

Win32Desktop::Win32Desktop(std::string program_name) : program_name_(std::move(program_name)) {
  // The marker lives as long as this program; a copy started meanwhile
  // finds it already there.
  std::string name = "Local\\LumoMenu.Instance." + program_name_;
  HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
  previous_instance_ = mutex && GetLastError() == ERROR_ALREADY_EXISTS;
  instance_marker_ = mutex;
}

Win32Desktop::~Win32Desktop() {
  if (instance_marker_) CloseHandle(static_cast<HANDLE>(instance_marker_));
}

int Win32Desktop::ShellExecute(WindowRef owner, const std::string& file,
                               const std::string& directory, ShowState show) {
  HINSTANCE r =
      ShellExecuteA(static_cast<HWND>(owner), nullptr, file.c_str(), nullptr,
                    directory.empty() ? nullptr : directory.c_str(), static_cast<int>(show));
  return static_cast<int>(reinterpret_cast<INT_PTR>(r));
}

void Win32Desktop::PlaySound(const std::string& path, SoundMode mode) {
  // SND_NODEFAULT: a file that cannot be played stays silent instead of
  // sounding the system's default beep.
  UINT flags = (mode == SoundMode::Sync ? SND_SYNC : SND_ASYNC) | SND_NODEFAULT;
  // winmm is loaded at the first sound, not with the program: under Wine its
  // load costs about a tenth of the player's start-up, and most menus have
  // no sounds.
  using SndPlaySound = BOOL(WINAPI*)(LPCSTR, UINT);
  static const SndPlaySound play = [] {
    HMODULE winmm = LoadLibraryA("winmm.dll");
    return winmm ? reinterpret_cast<SndPlaySound>(
                       reinterpret_cast<void*>(GetProcAddress(winmm, "sndPlaySoundA")))
                 : nullptr;
  }();
  if (play) play(path.c_str(), flags);
}

void Win32Desktop::SetTopmost(WindowRef window, bool topmost) {
  HWND w = static_cast<HWND>(window);
  RECT r{};
  if (!w || !GetWindowRect(w, &r)) return;
  SetWindowPos(w, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, r.left, r.top, r.right - r.left,
               r.bottom - r.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

std::string Win32Desktop::FolderOfModule(const std::string& module_path) {
  size_t cut = module_path.find_last_of('\\');
  if (cut == std::string::npos) return module_path;
  std::string folder = module_path.substr(0, cut);
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  return folder;
}

std::string Win32Desktop::ProgramFolder() {
  std::vector<char> buf(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return "";
    if (n < buf.size()) return FolderOfModule(std::string(buf.data(), n));
    if (buf.size() >= 32768) return "";
    buf.resize(buf.size() * 2);
  }
}

ScreenSize Win32Desktop::Screen() {
  return ScreenSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::string Win32Desktop::ArgumentsOf(const std::string& command_line) {
  size_t i = 0;
  const size_t n = command_line.size();
  while (i < n && (command_line[i] == ' ' || command_line[i] == '\t')) ++i;
  if (i < n && command_line[i] == '"') {
    size_t close = command_line.find('"', i + 1);
    i = close == std::string::npos ? n : close + 1;
  }
  // The rest of the name: up to the first blank (also after a closing quote
  // that is not followed by one, as the system's own parser reads it).
  while (i < n && command_line[i] != ' ' && command_line[i] != '\t') ++i;
  if (i < n) ++i;  // the one separating blank; any further blanks are the caller's
  return command_line.substr(i);
}

std::string Win32Desktop::CommandLine() {
  const char* line = GetCommandLineA();
  return ArgumentsOf(line ? line : "");
}

bool Win32Desktop::FileExists(const std::string& path) {
  if (path.empty()) return false;
  DWORD a = GetFileAttributesA(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return false;
  return (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

int Win32Desktop::MessageBox(const std::string& text, int style, const std::string& title) {
  HWND owner = win32::PickBoxOwner();
  UINT flags = static_cast<UINT>(style) | MB_SETFOREGROUND;
  if (!owner && win32::ThreadHasTopmostWindow()) flags |= MB_TOPMOST;
  // MessageBoxA disables the owner; the program's other windows wait too.
  win32::DisableOtherWindows modal(owner);
  return ::MessageBoxA(owner, text.c_str(), (title.empty() ? program_name_ : title).c_str(), flags);
}

std::string Win32Desktop::InputBox(const std::string& prompt, const std::string& title,
                                   const std::string& default_text) {
  std::string answer;
  if (!win32::RunInputBox(win32::PickBoxOwner(), prompt, title.empty() ? program_name_ : title,
                          default_text, &answer)) {
    return "";
  }
  return answer;
}

void Win32Desktop::RunPendingEvents() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Not ours to take: the program's own loop must still see it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    // Keyboard navigation and access keys work as in the program's own loop.
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && IsDialogMessageA(root, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Win32Desktop::SendBackspace() {
  // Posted behind whatever the focused control is handling now, as a typed
  // Backspace would arrive; no key-down, so no second character is made.
  if (HWND focus = GetFocus()) {
    PostMessageA(focus, WM_CHAR, VK_BACK, 0x000E0001);
    return;
  }
  keybd_event(VK_BACK, 0x0E, 0, 0);
  keybd_event(VK_BACK, 0x0E, KEYEVENTF_KEYUP, 0);
}

void Win32Desktop::EndProgram() {
  ExitProcess(0);
}

bool Win32Desktop::ReadFile(const std::string& path, std::string* text) {
  if (path.empty() || !text) return false;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool ok = GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
            static_cast<ULONGLONG>(size.QuadPart) <= kMaxReadBytes;
  std::string content;
  if (ok) {
    content.resize(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    while (ok && done < content.size()) {
      DWORD got = 0;
      ok = ::ReadFile(file, &content[done], static_cast<DWORD>(content.size() - done), &got,
                      nullptr) != 0;
      if (got == 0) break;  // the file got shorter meanwhile
      done += got;
    }
    content.resize(done);
  }
  CloseHandle(file);
  if (ok) *text = std::move(content);
  return ok;
}

bool Win32Desktop::WriteFile(const std::string& path, const std::string& text) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // A read-only file is not replaced: the system would refuse to overwrite
  // it, but a rename over it can succeed.
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
    return false;
  }
  const std::string folder = FolderForTemp(path);
  char temp[MAX_PATH + 16] = {};
  std::string temp_path;
  if (GetTempFileNameA(folder.c_str(), "lmo", 0, temp)) {
    temp_path = temp;  // made empty by the call, in the target's folder
  } else {
    temp_path = path + ".tmp~";
  }
  HANDLE file = CreateFileA(temp_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DeleteFileA(temp_path.c_str());
    return false;
  }
  bool ok = WriteAll(file, text);
  ok = FlushFileBuffers(file) && ok;
  ok = CloseHandle(file) && ok;
  // The old file is replaced only by a complete new one.
  ok = ok && MoveFileExA(temp_path.c_str(), path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileA(temp_path.c_str());
  return ok;
}

}  // namespace lumo

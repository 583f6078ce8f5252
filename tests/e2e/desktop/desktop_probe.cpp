// A tiny program that uses Win32Desktop for one thing, chosen on its
// command line, and writes what came back to the file named by the
// environment variable LUMO_PROBE_RESULT. The end-to-end test drives the
// boxes it opens and reads the result.
//
//   desktop_probe message <style> <title|-> <one|breaks>
//   desktop_probe input <title> <default>
//   desktop_probe shell <file> <directory>
//   desktop_probe exists <path>
//   desktop_probe write <path> <text>
//   desktop_probe write-kb <path> <kilobytes>   (that many KB of text)
//   desktop_probe read <path>
//   desktop_probe sound <path> <sync|async>
//   desktop_probe folder | screen | topmost | pending | backspace | instance
//   LUMO_PROBE_ACTION=cmdline desktop_probe <anything>   (the argument text)
#include <windows.h>

#include <cstdlib>
#include <string>

#include "desktop/win32/win32_desktop.h"

namespace {

constexpr const char* kProgramName = "DesktopProbe";
constexpr const char* kMultiLineText = "First line\r\nSecond line\rThird line";
constexpr const char* kInputPrompt =
    "Type the Text for this Button\r\n\r\nMust be at least one character long\r\n"
    "Use the & Symbol to designate the keyboard shortcut";

std::string Env(const char* name) {
  char buf[2048] = {};
  DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
  return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

void Result(const std::string& text) {
  std::string path = Env("LUMO_PROBE_RESULT");
  if (path.empty()) return;
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  DWORD put = 0;
  WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &put, nullptr);
  CloseHandle(f);
}

LRESULT CALLBACK ProbeProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_APP) {
    // Marks that a posted message was dispatched.
    SetWindowLongPtrA(w, GWLP_USERDATA, 1);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

HWND MakeWindow(const char* title, int x, int y, int w, int h, bool show) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ProbeProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "LumoProbe";
  RegisterClassA(&wc);  // the second call fails harmlessly
  HWND win = CreateWindowExA(0, "LumoProbe", title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, x, y,
                             w, h, nullptr, nullptr, wc.hInstance, nullptr);
  if (win && show) {
    ShowWindow(win, SW_SHOW);
    UpdateWindow(win);
  }
  return win;
}

std::string Rect(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top);
}

std::string TopmostState(HWND w) {
  bool topmost = (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  return std::string("visible=") + (IsWindowVisible(w) ? "1" : "0") +
         " topmost=" + (topmost ? "1" : "0") + " rect=" + Rect(w) +
         " active=" + (GetActiveWindow() == w ? "1" : "0");
}

int Run(lumo::Win32Desktop& desk, int argc, char** argv) {
  std::string action = Env("LUMO_PROBE_ACTION");
  if (action.empty() && argc > 1) action = argv[1];
  auto arg = [&](int i) { return i < argc ? std::string(argv[i]) : std::string(); };

  if (action == "cmdline") {
    Result("[" + desk.CommandLine() + "]");
  } else if (action == "message") {
    // Two windows of the program: the box must hold both.
    MakeWindow("Probe main", 40, 40, 300, 200, true);
    MakeWindow("Probe second", 400, 40, 300, 200, true);
    std::string title = arg(3) == "-" ? "" : arg(3);
    std::string text = arg(4) == "one" ? "One line" : kMultiLineText;
    Result(std::to_string(desk.MessageBox(text, std::atoi(arg(2).c_str()), title)));
  } else if (action == "input") {
    MakeWindow("Probe main", 40, 40, 300, 200, true);
    MakeWindow("Probe second", 400, 40, 300, 200, true);
    Result("[" + desk.InputBox(kInputPrompt, arg(2), arg(3)) + "]");
  } else if (action == "shell") {
    HWND main = MakeWindow("Probe main", 40, 40, 300, 200, true);
    Result(std::to_string(desk.ShellExecute(main, arg(2), arg(3), lumo::ShowState::Normal)));
  } else if (action == "exists") {
    Result(desk.FileExists(arg(2)) ? "1" : "0");
  } else if (action == "write") {
    Result(desk.WriteFile(arg(2), arg(3)) ? "1" : "0");
  } else if (action == "write-kb") {
    const std::string text(static_cast<size_t>(std::atoi(arg(3).c_str())) * 1024, 'x');
    Result(desk.WriteFile(arg(2), text) ? "1" : "0");
  } else if (action == "read") {
    std::string text = "untouched";
    bool ok = desk.ReadFile(arg(2), &text);
    Result(ok ? "1:" + text : "0:" + text);
  } else if (action == "sound") {
    desk.PlaySound(arg(2), arg(3) == "sync" ? lumo::SoundMode::Sync : lumo::SoundMode::Async);
    Result("played");
  } else if (action == "folder") {
    Result("[" + desk.ProgramFolder() + "]");
  } else if (action == "screen") {
    lumo::ScreenSize s = desk.Screen();
    HDC dc = GetDC(nullptr);
    int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    Result(std::to_string(s.width) + "x" + std::to_string(s.height) + "@" + std::to_string(dpi));
  } else if (action == "topmost") {
    HWND other = MakeWindow("Probe active", 500, 300, 200, 150, true);
    SetActiveWindow(other);
    HWND w = MakeWindow("Probe topmost", 100, 120, 300, 200, false);
    std::string before = Rect(w);
    desk.SetTopmost(w, true);
    std::string on = TopmostState(w);
    desk.SetTopmost(w, false);
    Result("before=" + before + "\non: " + on + "\noff: " + TopmostState(w));
  } else if (action == "pending") {
    HWND w = MakeWindow("Probe pending", 40, 40, 200, 100, false);
    PostMessageA(w, WM_APP, 0, 0);
    PostQuitMessage(5);
    desk.RunPendingEvents();
    bool dispatched = GetWindowLongPtrA(w, GWLP_USERDATA) == 1;
    MSG msg{};
    bool quit = PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
    Result(std::string("dispatched=") + (dispatched ? "1" : "0") +
           " quit=" + (quit ? std::to_string(msg.wParam) : std::string("none")));
  } else if (action == "backspace") {
    HWND w = MakeWindow("Probe edit", 40, 40, 300, 100, true);
    HWND edit = CreateWindowExA(0, "EDIT", "abc", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200,
                                24, w, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 3, 3);
    desk.SendBackspace();
    desk.RunPendingEvents();
    char buf[64] = {};
    GetWindowTextA(edit, buf, sizeof buf);
    Result(std::string("[") + buf + "]");
  } else if (action == "instance") {
    Result(desk.PreviousInstance() ? "1" : "0");
    // Stays until the test answers, so that a second copy can look.
    desk.MessageBox("Instance probe running", lumo::kMessagePlain, "");
  } else {
    Result("unknown action " + action);
    return 2;
  }
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  lumo::Win32Desktop desk(kProgramName);
  return Run(desk, __argc, __argv);
}

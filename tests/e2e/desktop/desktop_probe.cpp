// A tiny program that uses the Win32 desktop services for one thing, chosen
// on its command line, and writes what came back to the file named by the
// environment variable LUMO_PROBE_RESULT. The end-to-end test drives the
// boxes it opens and reads the result.
//
//   desktop_probe message <none|stop|question|exclamation|information> <ok|yesno>
//                 <title|-> <one|breaks>                 (ok, yes or no)
//   desktop_probe input <title> <default>
//   desktop_probe shell <file> <directory>              (started, file-not-found, ...)
//   desktop_probe exists <path>
//   desktop_probe write <path> <text>
//   desktop_probe write-kb <path> <kilobytes>   (that many KB of text)
//   desktop_probe read <path>
//   desktop_probe copy <from> <to>
//   desktop_probe is-folder <path>
//   desktop_probe sound <path> <sync|async>
//   desktop_probe files-in <folder>                    (the names, sorted, one a line)
//   desktop_probe folder | screen | topmost | pending | instance
//   desktop_probe languages                           (the user's, "de-AT en", "-" for none)
//   LUMO_PROBE_ACTION=cmdline desktop_probe <anything>   (the argument text)
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/win32/win32_desktop.h"
#include "menu/menu_paths.h"

namespace {

// Carries out one desktop service call, or a small group of them, per run and leaves the outcome
// as plain text that another program can compare. WinMain builds the Win32Desktop, Run picks the
// branch by its action word, and the operands are read by position from the command line. The
// helpers turn enum values and window state into fixed words, so a change to one of those words
// changes the result text. Branches that open a box write their result only after the box is
// answered; "instance" writes it first.
constexpr const char* kProgramName = "DesktopProbe";
constexpr const char* kMultiLineText = "First line\r\nSecond line\rThird line";
constexpr const char* kInputPrompt =
    "Type the Text for this Button\r\n\r\nMust be at least one character long\r\n"
    "Use the & Symbol to designate the keyboard shortcut";

// A missing, an empty and an oversized variable all give an empty string. For a value that does
// not fit, the call returns the size it needs, so n < sizeof buf turns it down; 2047 characters is
// the longest accepted.
std::string Env(const char* name) {
  char buf[2048] = {};
  DWORD n = GetEnvironmentVariableA(name, buf, sizeof buf);
  return n > 0 && n < sizeof buf ? std::string(buf, n) : std::string();
}

// CREATE_ALWAYS empties an older file, so after two calls only the second text remains. The text
// goes out by its length with no line end added, which keeps zero bytes in it intact. With no
// path, or one that cannot be opened, nothing is reported.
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
  // User data of a new window starts at 0, so the 1 set here can only come from a dispatched
  // WM_APP; the "pending" branch reads it back.
  if (msg == WM_APP) {
    // Marks that a posted message was dispatched.
    SetWindowLongPtrA(w, GWLP_USERDATA, 1);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

// The width and height are those of the whole window with its frame, so Rect gives the same
// numbers back. Returns null when the window cannot be made.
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
    // SW_SHOW also activates the window, and UpdateWindow paints it at once without waiting for a
    // message loop.
    ShowWindow(win, SW_SHOW);
    UpdateWindow(win);
  }
  return win;
}

// Screen position, then size: a window from (100, 120) to (400, 320) gives "100,120,300,200".
std::string Rect(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top);
}

// GetActiveWindow knows only the calling thread's windows, which is enough because the probe makes
// its windows on one thread.
std::string TopmostState(HWND w) {
  bool topmost = (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  return std::string("visible=") + (IsWindowVisible(w) ? "1" : "0") +
         " topmost=" + (topmost ? "1" : "0") + " rect=" + Rect(w) +
         " active=" + (GetActiveWindow() == w ? "1" : "0");
}

// "none" has no test of its own: it and a misspelt name both end as kNone, a box without an icon.
lumo::MessageIcon IconNamed(const std::string& name) {
  if (name == "stop") return lumo::MessageIcon::kStop;
  if (name == "question") return lumo::MessageIcon::kQuestion;
  if (name == "exclamation") return lumo::MessageIcon::kExclamation;
  if (name == "information") return lumo::MessageIcon::kInformation;
  return lumo::MessageIcon::kNone;
}

const char* AnswerName(lumo::MessageAnswer answer) {
  switch (answer) {
    case lumo::MessageAnswer::kOk:
      return "ok";
    case lumo::MessageAnswer::kYes:
      return "yes";
    case lumo::MessageAnswer::kNo:
      return "no";
  }
  return "?";
}

const char* ResultName(lumo::LaunchResult result) {
  switch (result) {
    case lumo::LaunchResult::kStarted:
      return "started";
    case lumo::LaunchResult::kFileNotFound:
      return "file-not-found";
    case lumo::LaunchResult::kPathNotFound:
      return "path-not-found";
    case lumo::LaunchResult::kNoProgram:
      return "no-program";
    case lumo::LaunchResult::kFailed:
      return "failed";
  }
  return "?";
}

// The return value tells only whether the action word was known (0, or 2 if not). A service that
// fails still ends with 0, and the failure stands in the result text.
int Run(lumo::win32::Win32Desktop& services, int argc, char** argv) {
  const lumo::Desktop desk = services.services();
  std::string action = Env("LUMO_PROBE_ACTION");
  // The environment goes first, so that the whole command line can be test material; otherwise
  // argv[1] would have to be the action word.
  if (action.empty() && argc > 1) action = argv[1];
  // Counts as argv does, so with the action in argv[1] its first operand is arg(2). An operand
  // left out reads as empty instead of running past argv.
  auto arg = [&](int i) { return i < argc ? std::string(argv[i]) : std::string(); };

  if (action == "cmdline") {
    // The brackets keep blanks at either end visible and set an empty answer, "[]", apart from no
    // result at all.
    Result("[" + desk.environment.CommandLine() + "]");
  } else if (action == "arguments") {
    std::string joined;
    // Brackets around each argument show where the split fell: "[a b]" is one argument, "[a][b]"
    // two.
    for (const std::string& a : desk.environment.Arguments()) joined += "[" + a + "]";
    Result(joined);
  } else if (action == "location") {
    const lumo::ProgramFolder f = desk.environment.LocationOf(arg(2));
    Result("[" + f.root + "][" + f.below + "]");
  } else if (action == "settings") {
    Result("[" + desk.environment.SettingsFolder() + "]");
  } else if (action == "can-create") {
    Result(desk.files.CanCreateFileIn(arg(2)) ? "1" : "0");
  } else if (action == "make-folders") {
    Result(desk.files.MakeFolders(arg(2)) ? "1" : "0");
  } else if (action == "message") {
    // Two windows of the program: the box must hold both.
    MakeWindow("Probe main", 40, 40, 300, 200, true);
    MakeWindow("Probe second", 400, 40, 300, 200, true);
    std::string title = arg(4) == "-" ? "" : arg(4);
    // A word other than "one" gives the three-line text, a missing operand included.
    std::string text = arg(5) == "one" ? "One line" : kMultiLineText;
    const auto buttons =
        arg(3) == "yesno" ? lumo::MessageButtons::kYesNo : lumo::MessageButtons::kOk;
    Result(AnswerName(desk.dialogs.ShowMessage(text, IconNamed(arg(2)), buttons, title)));
  } else if (action == "input") {
    MakeWindow("Probe main", 40, 40, 300, 200, true);
    MakeWindow("Probe second", 400, 40, 300, 200, true);
    // Cancelling and confirming an emptied box both come out as "[]".
    Result("[" + desk.dialogs.AskText(kInputPrompt, arg(2), arg(3)) + "]");
  } else if (action == "shell") {
    HWND main = MakeWindow("Probe main", 40, 40, 300, 200, true);
    Result(ResultName(desk.launcher.Open(main, arg(2), arg(3), lumo::WindowShow::kNormal).result));
  } else if (action == "exists") {
    Result(desk.files.Exists(arg(2)) ? "1" : "0");
  } else if (action == "write") {
    Result(desk.files.WriteSafely(arg(2), arg(3)) ? "1" : "0");
  } else if (action == "write-kb") {
    // The text is made here, so the command line stays short: "64" gives 65536 bytes, and a word
    // that is no number gives an empty text.
    const std::string text(static_cast<size_t>(std::atoi(arg(3).c_str())) * 1024, 'x');
    Result(desk.files.WriteSafely(arg(2), text) ? "1" : "0");
  } else if (action == "copy") {
    Result(desk.files.Copy(arg(2), arg(3)) ? "1" : "0");
  } else if (action == "is-folder") {
    Result(desk.files.IsFolder(arg(2)) ? "1" : "0");
  } else if (action == "read") {
    // The starting value shows whether a failed Read left the caller's string alone: "0:untouched"
    // means it did.
    std::string text = "untouched";
    bool ok = desk.files.Read(arg(2), &text);
    Result(ok ? "1:" + text : "0:" + text);
  } else if (action == "sound") {
    desk.sounds.Play(arg(2), arg(3) == "sync" ? lumo::SoundMode::kSync : lumo::SoundMode::kAsync);
    Result("played");
  } else if (action == "folder") {
    Result("[" + lumo::FolderPath(desk.environment.ProgramLocation()) + "]");
  } else if (action == "languages") {
    std::string tags;
    for (const lumo::LanguageTag& tag : desk.environment.PreferredLanguages())
      tags += (tags.empty() ? "" : " ") + tag.Text();
    Result(tags.empty() ? "-" : tags);
  } else if (action == "files-in") {
    std::vector<std::string> names = desk.files.FileNamesIn(arg(2));
    // The listing order is not relied on. This sorts by bytes, so capitals come before small
    // letters and UTF-8 letters beyond ASCII come last.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) text += name + "\n";
    Result(text);
  } else if (action == "screen") {
    lumo::PixelSize s = desk.environment.Screen();
    HDC dc = GetDC(nullptr);
    int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    Result(std::to_string(s.width) + "x" + std::to_string(s.height) + "@" + std::to_string(dpi));
  } else if (action == "topmost") {
    HWND other = MakeWindow("Probe active", 500, 300, 200, 150, true);
    // Another window is active beforehand, so "active=1" for the second one would mean that
    // SetTopmost had activated it.
    SetActiveWindow(other);
    // Created hidden, so "visible=1" afterwards is the work of SetTopmost.
    HWND w = MakeWindow("Probe topmost", 100, 120, 300, 200, false);
    std::string before = Rect(w);
    lumo::win32::SetTopmost(w, true);
    std::string on = TopmostState(w);
    lumo::win32::SetTopmost(w, false);
    Result("before=" + before + "\non: " + on + "\noff: " + TopmostState(w));
  } else if (action == "pending") {
    HWND w = MakeWindow("Probe pending", 40, 40, 200, 100, false);
    PostMessageA(w, WM_APP, 0, 0);
    // The quit request comes after the posted message, and 5 is an exit code to recognise: it
    // comes back as the wParam of WM_QUIT.
    PostQuitMessage(5);
    desk.events.RunPending();
    bool dispatched = GetWindowLongPtrA(w, GWLP_USERDATA) == 1;
    MSG msg{};
    // Looks for WM_QUIT alone. If RunPending had taken it out of the queue, the result would say
    // "quit=none".
    bool quit = PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
    Result(std::string("dispatched=") + (dispatched ? "1" : "0") +
           " quit=" + (quit ? std::to_string(msg.wParam) : std::string("none")));
  } else if (action == "instance") {
    // Written before the box opens, because the test reads the answer while this copy is still
    // running.
    Result(desk.instance.AnotherInstanceRunning() ? "1" : "0");
    // Stays until the test answers, so that a second copy can look.
    (void)desk.dialogs.ShowMessage("Instance probe running", lumo::MessageIcon::kNone,
                                   lumo::MessageButtons::kOk, "");
  } else {
    Result("unknown action " + action);
    return 2;
  }
  return 0;
}

}  // namespace

// Run needs the arguments split with the program name at index 0, as __argc and __argv hold them;
// the LPSTR parameter is one unsplit string without that name. Run's return value becomes the exit
// code.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  lumo::win32::Win32Desktop desk(kProgramName);
  return Run(desk, __argc, __argv);
}

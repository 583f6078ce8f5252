// Times the two programs against the floor program (baseline_window.exe),
// side by side in one run, alternating the two, and writes one Markdown table
// row per figure. Run under Wine by bench/run.sh, which prepares the folders:
//
//   bench_timer <play-folder> <edit-folder> <runs> <out-file> [<png-folder>
//               [<styled-folder> [<long-folder> [<problems-folder>]]]]
//   bench_timer /fitted <fit-folder> <runs> <out-file>
//   bench_timer /variants <play-folder> <variants-folder> <runs> <out-file>
//
// play-folder: LUMOplay.exe, baseline_window.exe, alpha.bmp, beta.bmp and the
// two chained 20-button menus lumoplay.ini (captions "Alpha &i", links to
// lumo2.ini) and lumo2.ini (captions "Beta &i", links back).
// edit-folder: LUMOedit.exe, alpha.bmp, LUMOedit.ini (no first-use notice) and
// lumoplay.ini with 20 buttons "Alpha &i", button 0 at left 150, top 10.
// png-folder: LUMOplay.exe, baseline_window.exe, wide.png (1920 x 1080) and
// lumoplay.ini with 20 buttons "Alpha &i" on it.
// styled-folder: LUMOplay.exe, alpha.bmp and the play folder's lumoplay.ini
// with a button style on line 10 (hover colour kStyledHover).
// variants-folder: the play folder with three translations of each of its
// menus beside them (lumoplay-de.ini, lumo2-fr.ini...), none in the
// language of the user Wine runs for: the player tests each of its
// variant names, then reads the plain menus.
// long-folder: three player folders, each with LUMOplay.exe and the demo's
// files: demo\ as it is, caption\ with a first caption of 60 MB, lines\
// with ten million lines after the closing lines.
// problems-folder: LUMOedit.exe, alpha.bmp, LUMOedit.ini and the edit
// folder's lumoplay.ini, each link naming one of the 1,000 files beside it.
// fit-folder: LUMOplay.exe, large.bmp (1024 x 768) and lumoplay.ini with 20
// buttons "Alpha &i" on it; run on a 1920 x 1080 screen, where at 144 dpi
// the menu is fitted to 134 dpi (a window of 1431 x 1074).
//
// The figure at 144 dpi sets the Wine prefix's LogPixels before each start
// of the player and puts 96 back at the end.
//
// The preview's figures at 144 dpi set the Wine prefix's LogPixels before
// the designer and its floors start, and put 96 back after.
//
// A program that is missing gives a row that says so instead of a figure.
#include <windows.h>
// psapi.h needs the types of windows.h first.
#include <psapi.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "designer/win32/control_ids.h"

namespace {

constexpr int kButtons = 20;
// Generous: a wait ends at its condition, and a busy machine can be slow to show a window.
constexpr double kTimeoutMs = 60000;
const char kPlayerClass[] = "LUMOplayMenu";
const char kBaselineClass[] = "LumoBaselineMenu";
const char kPanelTitle[] = "LUMOmenu Programmer";
// The hover fill of the styled menu's buttons (bench/run.sh writes it).
constexpr COLORREF kStyledHover = RGB(0x2E, 0x4A, 0x7A);

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool FileExists(const std::string& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

struct Stats {
  double median = 0, low = 0, high = 0;
};

Stats Summarise(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  s.low = v.front();
  s.high = v.back();
  return s;
}

std::string Format(const char* pattern, ...) {
  char text[512];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(text, sizeof text, pattern, args);
  va_end(args);
  return text;
}

std::string Show(const Stats& s, const char* unit, int decimals) {
  return Format("%.*f %s (%.*f–%.*f)", decimals, s.median, unit, decimals, s.low, decimals, s.high);
}

// ---- processes and windows -------------------------------------------------

struct Program {
  PROCESS_INFORMATION pi = {};
  bool running = false;
};

// The screen's dpi for the programs started after the change.
bool SetLogPixels(DWORD dpi) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_SET_VALUE, &key) !=
      ERROR_SUCCESS)
    return false;
  const bool ok = RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<BYTE*>(&dpi),
                                 sizeof(dpi)) == ERROR_SUCCESS;
  RegCloseKey(key);
  return ok;
}

Program Start(const std::string& exe, const std::string& folder, const char* args = nullptr) {
  Program p;
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  std::string command = "\"" + exe + "\"";
  if (args) command += std::string(" ") + args;
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  p.running = CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             folder.c_str(), &si, &p.pi) != 0;
  return p;
}

void Stop(Program& p) {
  if (!p.running) return;
  TerminateProcess(p.pi.hProcess, 0);
  WaitForSingleObject(p.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
  CloseHandle(p.pi.hThread);
  CloseHandle(p.pi.hProcess);
  p.running = false;
}

struct TopSearch {
  DWORD pid;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTop(HWND hwnd, LPARAM data) {
  auto* s = reinterpret_cast<TopSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  if (owner == s->pid) s->found.push_back(hwnd);
  return TRUE;
}

std::vector<HWND> TopWindows(DWORD pid) {
  TopSearch search{pid, {}};
  EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string ClassOf(HWND hwnd) {
  char name[128] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

std::string TextOf(HWND hwnd) {
  char text[256] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

struct ChildSearch {
  const char* className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM data) {
  auto* s = reinterpret_cast<ChildSearch*>(data);
  if (lstrcmpiA(ClassOf(hwnd).c_str(), s->className) == 0) s->found.push_back(hwnd);
  return TRUE;
}

std::vector<HWND> Children(HWND parent, const char* className) {
  ChildSearch search{className, {}};
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Rectangle of a child in its parent's client coordinates.
RECT ChildRect(HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// A visible window whose visible buttons are exactly the menu's 20, every one
// captioned with `prefix`.
bool ShowsMenu(HWND window, const char* prefix) {
  if (!window || !IsWindowVisible(window)) return false;
  int shown = 0;
  for (HWND b : Children(window, "Button")) {
    if (!IsWindowVisible(b)) continue;
    if (TextOf(b).rfind(prefix, 0) != 0) return false;
    ++shown;
  }
  return shown == kButtons;
}

HWND FindByClass(DWORD pid, const char* className) {
  for (HWND w : TopWindows(pid)) {
    if (ClassOf(w) == className) return w;
  }
  return nullptr;
}

HWND FindButton(HWND window, const std::string& caption) {
  for (HWND b : Children(window, "Button")) {
    if (TextOf(b) == caption) return b;
  }
  return nullptr;
}

// Polls `done` every millisecond until it holds or the time runs out; returns
// the milliseconds from `start` to the first poll that saw it, or -1.
template <typename Condition>
double WaitFor(double start, Condition done, double timeoutMs = kTimeoutMs) {
  for (;;) {
    if (done()) return Now() - start;
    if (Now() - start > timeoutMs) return -1;
    Sleep(1);
  }
}

double PeakWorkingSetKb(HANDLE process) {
  PROCESS_MEMORY_COUNTERS pmc = {};
  pmc.cb = sizeof pmc;
  if (!GetProcessMemoryInfo(process, &pmc, sizeof pmc)) return -1;
  return static_cast<double>(pmc.PeakWorkingSetSize) / 1024.0;
}

// ---- the scenarios ---------------------------------------------------------

struct MenuSamples {
  std::vector<double> startMs, switchMs, peakKb;
  std::string failure;
  SIZE shown = {};  // the last window's outer size once shown
};

// One start of a menu program: start-up time, peak working set once idle, and
// (with `switches`) the two chained switches there and back.
void MeasureMenuProgram(const std::string& exe, const std::string& folder, const char* className,
                        MenuSamples& out, const char* args = nullptr, bool switches = true) {
  const double start = Now();
  Program p = Start(exe, folder, args);
  if (!p.running) {
    out.failure = "could not start " + exe;
    return;
  }
  const DWORD pid = p.pi.dwProcessId;
  HWND window = nullptr;
  const double shown = WaitFor(start, [&] {
    window = FindByClass(pid, className);
    return ShowsMenu(window, "Alpha ");
  });
  if (shown < 0) {
    out.failure = exe + ": the 20-button menu did not show";
    Stop(p);
    return;
  }
  out.startMs.push_back(shown);
  RECT outer = {};
  GetWindowRect(window, &outer);
  out.shown = {outer.right - outer.left, outer.bottom - outer.top};
  WaitForInputIdle(p.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
  out.peakKb.push_back(PeakWorkingSetKb(p.pi.hProcess));

  const char* from = "Alpha ";
  const char* to = "Beta ";
  for (int leg = 0; leg < (switches ? 2 : 0); ++leg) {
    HWND button0 = FindButton(window, std::string(from) + "&0");
    if (!button0) {
      out.failure = exe + ": no button 0 to click";
      break;
    }
    const double click = Now();
    PostMessageA(button0, BM_CLICK, 0, 0);
    const double switched = WaitFor(click, [&] { return ShowsMenu(window, to); });
    if (switched < 0) {
      out.failure = exe + ": the chained menu did not show";
      break;
    }
    out.switchMs.push_back(switched);
    WaitForInputIdle(p.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
    std::swap(from, to);
  }
  Stop(p);
}

struct Designer {
  Program program;
  HWND panel = nullptr;
  HWND preview = nullptr;
  std::vector<HWND> sliders;  // buttons, gap, width, height: top to bottom
};

bool StartDesigner(const std::string& folder, Designer& d, std::string& failure) {
  const double start = Now();
  d.program = Start(folder + "\\LUMOedit.exe", folder);
  if (!d.program.running) {
    failure = "could not start LUMOedit.exe";
    return false;
  }
  const DWORD pid = d.program.pi.dwProcessId;
  const double ready = WaitFor(start, [&] {
    d.panel = nullptr;
    d.preview = nullptr;
    for (HWND w : TopWindows(pid)) {
      if (!IsWindowVisible(w)) continue;
      if (TextOf(w) == kPanelTitle) {
        d.panel = w;
      } else if (ShowsMenu(w, "Alpha ")) {
        d.preview = w;
      }
    }
    return d.panel && d.preview;
  });
  if (ready < 0) {
    failure = "LUMOedit.exe: the panel and the 20-button preview did not show";
    return false;
  }
  WaitForInputIdle(d.program.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
  d.sliders = Children(d.panel, "ScrollBar");
  std::sort(d.sliders.begin(), d.sliders.end(),
            [](HWND a, HWND b) { return ChildRect(a).top < ChildRect(b).top; });
  if (d.sliders.size() < 4) {
    failure = "LUMOedit.exe: fewer than four sliders on the panel";
    return false;
  }
  return true;
}

// 100 slider steps: gap, width and height in turn, 50 steps up then 50 down.
template <typename Step>
double Sweep(Step step) {
  const double start = Now();
  for (int i = 0; i < 100; ++i) step(i % 3, i < 50 ? +1 : -1);
  return Now() - start;
}

// Starts the floor program and waits for its 20-button window.
HWND StartFloor(const std::string& playFolder, const char* args, Program& program,
                std::string& failure) {
  const double start = Now();
  program = Start(playFolder + "\\baseline_window.exe", playFolder, args);
  HWND window = nullptr;
  if (WaitFor(start, [&] {
        window = FindByClass(program.pi.dwProcessId, kBaselineClass);
        return ShowsMenu(window, "Alpha ");
      }) < 0) {
    failure = "baseline_window.exe did not show";
  }
  return window;
}

// The designer's sweeps against the floor that does the same visible work
// (moves and sizes the 20 buttons and redraws one slider and its label), and
// against the floor that only moves and sizes the buttons, all started on a
// screen of `dpi`.
struct PreviewSamples {
  std::vector<double> designerMs, sliderMs, buttonsOnlyMs;
  std::string failure;
};

void MeasurePreview(const std::string& playFolder, const std::string& editFolder, int runs, int dpi,
                    PreviewSamples& out) {
  if (!SetLogPixels(static_cast<DWORD>(dpi))) {
    out.failure = "the prefix's LogPixels could not be set";
    return;
  }
  Designer d;
  if (!StartDesigner(editFolder, d, out.failure)) {
    Stop(d.program);
    SetLogPixels(96);
    return;
  }
  Program base, slider;
  HWND baseWindow = StartFloor(playFolder, nullptr, base, out.failure);
  HWND sliderWindow = StartFloor(playFolder, "/slider", slider, out.failure);
  const auto floorSweep = [](HWND window) {
    return Sweep(
        [&](int setting, int direction) { SendMessageA(window, WM_APP, setting, direction); });
  };
  for (int r = 0; r < runs && out.failure.empty(); ++r) {
    // Each program draws uncovered: the floors' topmost windows are hidden
    // while another program sweeps.
    ShowWindow(baseWindow, SW_HIDE);
    ShowWindow(sliderWindow, SW_HIDE);
    out.designerMs.push_back(Sweep([&](int setting, int direction) {
      HWND bar = d.sliders[1 + setting];
      SendMessageA(GetParent(bar), WM_HSCROLL, direction > 0 ? SB_LINERIGHT : SB_LINELEFT,
                   reinterpret_cast<LPARAM>(bar));
    }));
    WaitForInputIdle(d.program.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
    ShowWindow(sliderWindow, SW_SHOWNA);
    out.sliderMs.push_back(floorSweep(sliderWindow));
    WaitForInputIdle(slider.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
    ShowWindow(sliderWindow, SW_HIDE);
    ShowWindow(baseWindow, SW_SHOWNA);
    out.buttonsOnlyMs.push_back(floorSweep(baseWindow));
    WaitForInputIdle(base.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
  }
  Stop(slider);
  Stop(base);
  Stop(d.program);
  SetLogPixels(96);
}

void Press(POINT at, bool down);

// Real keys: each virtual key of `keys` down and up, with Ctrl held around
// each when `ctrl`, in one SendInput so that they queue together.
void TypeKeys(const std::vector<WORD>& keys, bool ctrl) {
  std::vector<INPUT> inputs;
  auto key = [&inputs](WORD vk, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(input);
  };
  for (WORD vk : keys) {
    if (ctrl) key(VK_CONTROL, false);
    key(vk, false);
    key(vk, true);
    if (ctrl) key(VK_CONTROL, true);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The window in the foreground with the pointer over it, where Wine sends
// the keys.
bool Foreground(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  SetCursorPos((r.left + r.right) / 2, r.top + 12);
  SetForegroundWindow(window);
  return WaitFor(Now(), [&] { return GetForegroundWindow() == window; }) >= 0;
}

// 100 undos of single slider steps against the floor's 100 slider steps:
// each run makes 100 changes (a step of the gap, width or height slider in
// turn, each scroll ended, so each its own change), then Ctrl+Z 100 times
// as real keys, timed from the keys to the three sliders back at their
// start. Every undo is a full redraw, as the step it takes back.
struct UndoSamples {
  std::vector<double> undoMs, floorMs;
  std::string failure;
};

void MeasureUndo(const std::string& playFolder, const std::string& editFolder, int runs,
                 UndoSamples& out) {
  Designer d;
  if (!StartDesigner(editFolder, d, out.failure)) {
    Stop(d.program);
    return;
  }
  Program slider;
  HWND sliderWindow = StartFloor(playFolder, "/slider", slider, out.failure);
  int start[3];
  for (int s = 0; s < 3; ++s) start[s] = GetScrollPos(d.sliders[1 + s], SB_CTL);
  for (int r = 0; r < runs && out.failure.empty(); ++r) {
    ShowWindow(sliderWindow, SW_HIDE);
    for (int i = 0; i < 100; ++i) {
      HWND bar = d.sliders[1 + i % 3];
      SendMessageA(GetParent(bar), WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(bar));
      SendMessageA(GetParent(bar), WM_HSCROLL, SB_ENDSCROLL, reinterpret_cast<LPARAM>(bar));
    }
    WaitForInputIdle(d.program.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
    if (!Foreground(d.panel)) {
      out.failure = "LUMOedit.exe: the panel did not come to the foreground";
      break;
    }
    // A key of no meaning first: under Wine the first keys after the
    // foreground changed can go before the window takes them.
    TypeKeys({VK_SHIFT}, false);
    WaitForInputIdle(d.program.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
    // One Ctrl+Z after the other, each sent once the one before has put its
    // slider back (the next then waits behind its redraw), the last one's
    // redraw waited for too.
    const double begin = Now();
    for (int i = 99; i >= 0 && out.failure.empty(); --i) {
      HWND bar = d.sliders[1 + i % 3];
      const int before = GetScrollPos(bar, SB_CTL);
      TypeKeys({'Z'}, true);
      if (WaitFor(Now(), [&] { return GetScrollPos(bar, SB_CTL) == before - 1; }) < 0)
        out.failure = Format("LUMOedit.exe: undo %d did not take its step back", 100 - i);
    }
    WaitForInputIdle(d.program.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
    if (!out.failure.empty()) break;
    for (int s = 0; s < 3; ++s)
      if (GetScrollPos(d.sliders[1 + s], SB_CTL) != start[s])
        out.failure = "LUMOedit.exe: 100 undos did not bring the sliders back";
    if (!out.failure.empty()) break;
    out.undoMs.push_back(Now() - begin);
    ShowWindow(sliderWindow, SW_SHOWNA);
    out.floorMs.push_back(Sweep([&](int setting, int direction) {
      SendMessageA(sliderWindow, WM_APP, setting, direction);
    }));
    WaitForInputIdle(slider.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
  }
  Stop(slider);
  Stop(d.program);
}

// The problems line after the last keystroke: a letter typed at the end of
// the bitmap's name makes the picture missing ("1 error" once checked), and
// the Backspace that takes it out again is the last keystroke, timed from
// the key to the line saying "No problems" again.
void MeasureProblems(const std::string& folder, int runs, std::vector<double>& ms,
                     std::string& failure) {
  Designer d;
  if (!StartDesigner(folder, d, failure)) {
    Stop(d.program);
    return;
  }
  HWND line = GetDlgItem(d.panel, lumo::ids::Of(lumo::PanelControl::kProblemsLine));
  HWND name_box = GetDlgItem(d.panel, lumo::ids::Of(lumo::PanelControl::kBitmapNameBox));
  if (!line || !name_box) {
    failure = "LUMOedit.exe: no problems line or bitmap name box";
    Stop(d.program);
    return;
  }
  if (WaitFor(Now(), [&] { return TextOf(line) == "No problems"; }) < 0) {
    failure = "LUMOedit.exe: the folder has problems: " + TextOf(line);
    Stop(d.program);
    return;
  }
  // The caret to the end of the name.
  RECT box = ChildRect(name_box);
  POINT at = {box.right - 3, (box.top + box.bottom) / 2};
  ClientToScreen(d.panel, &at);
  if (!Foreground(d.panel)) failure = "LUMOedit.exe: the panel did not come to the foreground";
  Press(at, true);
  Press(at, false);
  WaitForInputIdle(d.program.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
  TypeKeys({VK_END}, false);
  for (int r = 0; r < runs && failure.empty(); ++r) {
    TypeKeys({'X'}, false);
    if (WaitFor(Now(), [&] { return TextOf(line) == "1 error"; }) < 0) {
      failure = "LUMOedit.exe: the line did not say \"1 error\": " + TextOf(line);
      break;
    }
    const double begin = Now();
    TypeKeys({VK_BACK}, false);
    if (WaitFor(begin, [&] { return TextOf(line) == "No problems"; }) < 0) {
      failure = "LUMOedit.exe: the line did not say \"No problems\" again";
      break;
    }
    ms.push_back(Now() - begin);
  }
  Stop(d.program);
}

void Press(POINT at, bool down) {
  SetCursorPos(at.x, at.y);
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  SendInput(1, &input, sizeof input);
}

// Holds a nudge arrow for two seconds per run, right and left in turn, and
// takes button 0's rate of steps once the repeat has begun (from its second
// step on: the first step comes alone, before the pause).
void MeasureNudge(const std::string& editFolder, int runs, std::vector<double>& rates,
                  std::vector<double>& steps, std::string& failure) {
  Designer d;
  if (!StartDesigner(editFolder, d, failure)) {
    Stop(d.program);
    return;
  }
  HWND button0 = FindButton(d.preview, "Alpha &0");
  HWND button1 = FindButton(d.preview, "Alpha &1");
  if (!button0 || !button1) {
    failure = "LUMOedit.exe: no button 0 on the preview";
    Stop(d.program);
    return;
  }
  for (int r = 0; r < runs && failure.empty(); ++r) {
    // Centre of Nudge 5 (right) or Nudge 3 (left): the pad's frame stands at
    // 8, 432 on the panel, the two pictures at 41, 33 and 8, 33 inside it.
    POINT at = {r % 2 == 0 ? 8 + 41 + 8 : 8 + 8 + 8, 432 + 33 + 8};
    ClientToScreen(d.panel, &at);
    std::vector<double> changes;
    LONG last = ChildRect(button0).left;
    Press(at, true);
    const double start = Now();
    while (Now() - start < 2000) {
      const LONG left = ChildRect(button0).left;
      if (left != last) {
        changes.push_back(Now());
        last = left;
      }
      Sleep(1);
    }
    Press(at, false);
    // The release chains the other buttons behind button 0 again.
    if (WaitFor(Now(), [&] { return ChildRect(button1).left == ChildRect(button0).left; }) < 0) {
      failure = "LUMOedit.exe: the buttons did not follow button 0 after the release";
    }
    steps.push_back(static_cast<double>(changes.size()));
    if (changes.size() >= 3) {
      const double span = changes.back() - changes[1];
      rates.push_back(1000.0 * static_cast<double>(changes.size() - 2) / span);
    } else {
      failure = Format("LUMOedit.exe: button 0 made %u steps in a 2-second hold",
                       static_cast<unsigned>(changes.size()));
    }
  }
  Stop(d.program);
}

// ---- the table -------------------------------------------------------------

struct Table {
  FILE* file;
  void Row(const std::string& figure, const std::string& program, const std::string& floor,
           const std::string& value, const std::string& target, const std::string& met) {
    std::fprintf(file, "| %s | %s | %s | %s | %s | %s |\n", figure.c_str(), program.c_str(),
                 floor.c_str(), value.c_str(), target.c_str(), met.c_str());
    std::fflush(file);
  }
  void Missing(const std::string& figure, const std::string& target, const std::string& why) {
    Row(figure, "not measured: " + why, "", "", target, "no");
  }
};

void RatioRow(Table& t, const std::string& figure, const std::vector<double>& a,
              const std::vector<double>& b, const char* unit, int decimals, double limit) {
  const Stats sa = Summarise(a), sb = Summarise(b);
  const double ratio = sb.median > 0 ? sa.median / sb.median : 0;
  t.Row(figure, Show(sa, unit, decimals), Show(sb, unit, decimals), Format("%.3f", ratio),
        Format("≤ %.2f", limit), ratio > 0 && ratio <= limit ? "yes" : "no");
}

}  // namespace

// The player on a 1920 x 1080 PNG against the floor that decodes the same
// PNG with the imaging component.
void MeasurePng(Table& table, const std::string& png, int runs) {
  const char* startFigure = "Start-up, 20 buttons on a 1920×1080 PNG";
  const char* memoryFigure = "Peak working set, the 1920×1080 PNG";
  const std::string player = png + "\\LUMOplay.exe";
  if (!FileExists(player)) {
    table.Missing(startFigure, "≤ 1.15", "LUMOplay.exe is not built");
    table.Missing(memoryFigure, "≤ 1.10", "LUMOplay.exe is not built");
    return;
  }
  MenuSamples a, b;
  for (int r = 0; r < runs && a.failure.empty() && b.failure.empty(); ++r) {
    MeasureMenuProgram(player, png, kPlayerClass, a, nullptr, false);
    MeasureMenuProgram(png + "\\baseline_window.exe", png, kBaselineClass, b, "/png", false);
    std::fprintf(stderr, "png run %d/%d\n", r + 1, runs);
  }
  const std::string failure = a.failure.empty() ? b.failure : a.failure;
  if (!failure.empty()) {
    table.Missing(startFigure, "≤ 1.15", failure);
    table.Missing(memoryFigure, "≤ 1.10", failure);
    return;
  }
  RatioRow(table, startFigure, a.startMs, b.startMs, "ms", 1, 1.15);
  RatioRow(table, memoryFigure, a.peakKb, b.peakKb, "KB", 0, 1.1);
}

// The player on the menu of `folder` at 144 dpi against itself at 96 dpi;
// `fitted_width`, when not 0, is the width the window must show at 144 dpi
// for the figure to count.
void MeasureAtDpi(Table& table, const char* figure, const std::string& folder, int runs,
                  LONG fitted_width = 0) {
  const std::string player = folder + "\\LUMOplay.exe";
  if (!FileExists(player)) {
    table.Missing(figure, "≤ 1.10", "LUMOplay.exe is not built");
    return;
  }
  MenuSamples high, normal;
  std::string failure;
  for (int r = 0; r < runs && high.failure.empty() && normal.failure.empty(); ++r) {
    if (!SetLogPixels(144)) {
      failure = "the prefix's LogPixels could not be set";
      break;
    }
    MeasureMenuProgram(player, folder, kPlayerClass, high, nullptr, false);
    SetLogPixels(96);
    MeasureMenuProgram(player, folder, kPlayerClass, normal, nullptr, false);
    if (failure.empty() && fitted_width != 0 && high.failure.empty() &&
        high.shown.cx != fitted_width)
      failure = Format("the window at 144 dpi was %ld pixels wide, not the fitted %ld",
                       high.shown.cx, fitted_width);
    std::fprintf(stderr, "dpi run %d/%d\n", r + 1, runs);
    if (!failure.empty()) break;
  }
  SetLogPixels(96);
  if (failure.empty()) failure = high.failure.empty() ? normal.failure : high.failure;
  if (!failure.empty()) {
    table.Missing(figure, "≤ 1.10", failure);
    return;
  }
  RatioRow(table, figure, high.startMs, normal.startMs, "ms", 1, 1.1);
}

// The player on the same menu at 144 dpi (its window, buttons and picture
// half as large again) against itself at 96 dpi.
void MeasureDpi(Table& table, const std::string& play, int runs) {
  MeasureAtDpi(table, "Start-up at 144 dpi against 96 dpi, 20 buttons on 640×480", play, runs);
}

// A menu too large for the screen at 144 dpi, shown fitted at 134 dpi, against
// itself at 96 dpi.
void MeasureFitted(Table& table, const std::string& fit, int runs) {
  MeasureAtDpi(table,
               "Start-up of a 1024×768 menu fitted at 144 dpi (shown at 134) against 96 dpi, "
               "20 buttons, 1920×1080 screen",
               fit, runs, 1431);
}

// The mouse moved onto a styled button until the screen shows its hover
// fill, 10 pixels in from its left edge: one hover repaint, timed.
double HoverRepaint(HWND button) {
  RECT r;
  GetWindowRect(button, &r);
  const POINT at = {r.left + 10, (r.top + r.bottom) / 2};
  HDC screen = GetDC(nullptr);
  const double start = Now();
  SetCursorPos(at.x, at.y);
  mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
  double seen = -1;
  while (Now() - start < kTimeoutMs) {
    if (GetPixel(screen, at.x, at.y) == kStyledHover) {
      seen = Now() - start;
      break;
    }
    Sleep(0);
  }
  ReleaseDC(nullptr, screen);
  return seen;
}

// The player's start-up on the styled menu against the same menu without a
// style, and in each styled start the hover repaints from one button to the
// next, down the column and back.
void MeasureStyled(Table& table, const std::string& play, const std::string& styled, int runs) {
  const char* startFigure = "Start-up, styled 20 buttons against unstyled, on 640×480";
  const char* hoverFigure = "Hover repaint, styled button";
  const std::string player = play + "\\LUMOplay.exe";
  const std::string styledPlayer = styled + "\\LUMOplay.exe";
  if (!FileExists(player) || !FileExists(styledPlayer)) {
    table.Missing(startFigure, "≤ 1.10", "LUMOplay.exe is not built");
    table.Missing(hoverFigure, "≤ 16.7 ms", "LUMOplay.exe is not built");
    return;
  }
  MenuSamples withStyle, without;
  std::vector<double> hoverMs;
  std::string failure;
  for (int r = 0; r < runs && failure.empty(); ++r) {
    SetCursorPos(0, 0);
    MeasureMenuProgram(styledPlayer, styled, kPlayerClass, withStyle, nullptr, false);
    MeasureMenuProgram(player, play, kPlayerClass, without, nullptr, false);
    if (!withStyle.failure.empty() || !without.failure.empty()) break;

    Program p = Start(styledPlayer, styled);
    HWND window = nullptr;
    if (p.running && WaitFor(Now(), [&] {
                       window = FindByClass(p.pi.dwProcessId, kPlayerClass);
                       return ShowsMenu(window, "Alpha ");
                     }) >= 0) {
      WaitForInputIdle(p.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
      for (int step = 0; step < 2 * (kButtons - 1) && failure.empty(); ++step) {
        const int index = step < kButtons - 1 ? step + 1 : 2 * (kButtons - 1) - step - 1;
        HWND button = FindButton(window, "Alpha &" + std::to_string(index));
        const double ms = button ? HoverRepaint(button) : -1;
        if (ms < 0)
          failure = "the hover fill did not show";
        else
          hoverMs.push_back(ms);
      }
    } else {
      failure = styledPlayer + ": the styled menu did not show";
    }
    Stop(p);
    SetCursorPos(0, 0);
    std::fprintf(stderr, "styled run %d/%d\n", r + 1, runs);
  }
  if (failure.empty()) failure = withStyle.failure.empty() ? without.failure : withStyle.failure;
  if (!failure.empty()) {
    table.Missing(startFigure, "≤ 1.10", failure);
    table.Missing(hoverFigure, "≤ 16.7 ms", failure);
    return;
  }
  RatioRow(table, startFigure, withStyle.startMs, without.startMs, "ms", 1, 1.1);
  const Stats hover = Summarise(hoverMs);
  table.Row(hoverFigure, Show(hover, "ms", 2), "", Format("%.2f ms", hover.median),
            "≤ 16.7 ms (a frame at 60 Hz)", hover.median <= 16.7 ? "yes" : "no");
}

// The player's peak working set on a menu of one 60 MB caption and on one
// of ten million lines, each against the same on the demo: reading costs no
// more than what a reader keeps.
void MeasureLongMenus(Table& table, const std::string& folder, int runs) {
  const char* kinds[] = {"demo", "caption", "lines"};
  const char* figures[] = {"", "Peak working set, a 60 MB caption against the demo",
                           "Peak working set, ten million lines against the demo"};
  std::vector<double> peak[3];
  std::string failure;
  for (int r = 0; r < runs && failure.empty(); ++r) {
    for (int k = 0; k < 3 && failure.empty(); ++k) {
      const std::string at = folder + "\\" + kinds[k];
      const std::string player = at + "\\LUMOplay.exe";
      if (!FileExists(player)) {
        failure = "LUMOplay.exe is not built";
        break;
      }
      const double start = Now();
      Program p = Start(player, at);
      HWND window = nullptr;
      const double shown = WaitFor(start, [&] {
        window = FindByClass(p.pi.dwProcessId, kPlayerClass);
        if (!window || !IsWindowVisible(window)) return false;
        for (HWND b : Children(window, "Button"))
          if (IsWindowVisible(b)) return true;
        return false;
      });
      if (shown < 0) {
        failure = std::string("the menu of ") + kinds[k] + " did not show";
      } else {
        WaitForInputIdle(p.pi.hProcess, static_cast<DWORD>(kTimeoutMs));
        peak[k].push_back(PeakWorkingSetKb(p.pi.hProcess));
      }
      Stop(p);
    }
    std::fprintf(stderr, "long menus run %d/%d\n", r + 1, runs);
  }
  for (int k = 1; k < 3; ++k) {
    if (!failure.empty()) {
      table.Missing(figures[k], "≤ 1.50", failure);
      continue;
    }
    RatioRow(table, figures[k], peak[k], peak[0], "KB", 0, 1.5);
  }
}

// The player's start-up and chained switch in a folder with three variants
// of each menu against the same folder without them: the lookup of the
// user's language costs a few file tests at each load.
int MeasureVariants(const std::string& play, const std::string& variants, int runs,
                    const char* out_path) {
  FILE* out = std::fopen(out_path, "a");
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", out_path);
    return 2;
  }
  Table table{out};
  const char* startFigure = "Start-up, three variants of each menu against none";
  const char* switchFigure = "Chained switch, three variants of each menu against none";
  const std::string player = play + "\\LUMOplay.exe";
  const std::string variantPlayer = variants + "\\LUMOplay.exe";
  if (!FileExists(player) || !FileExists(variantPlayer)) {
    table.Missing(startFigure, "≤ 1.05", "LUMOplay.exe is not built");
    table.Missing(switchFigure, "≤ 1.05", "LUMOplay.exe is not built");
    std::fclose(out);
    return 0;
  }
  MenuSamples with, without;
  for (int r = 0; r < runs && with.failure.empty() && without.failure.empty(); ++r) {
    MeasureMenuProgram(variantPlayer, variants, kPlayerClass, with);
    MeasureMenuProgram(player, play, kPlayerClass, without);
    std::fprintf(stderr, "variants run %d/%d\n", r + 1, runs);
  }
  const std::string failure = with.failure.empty() ? without.failure : with.failure;
  if (!failure.empty()) {
    table.Missing(startFigure, "≤ 1.05", failure);
    table.Missing(switchFigure, "≤ 1.05", failure);
  } else {
    RatioRow(table, startFigure, with.startMs, without.startMs, "ms", 1, 1.05);
    RatioRow(table, switchFigure, with.switchMs, without.switchMs, "ms", 1, 1.05);
  }
  std::fclose(out);
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "/fitted") == 0) {
    FILE* out = std::fopen(argv[4], "a");
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", argv[4]);
      return 2;
    }
    Table table{out};
    MeasureFitted(table, argv[2], std::max(1, std::atoi(argv[3])));
    std::fclose(out);
    return 0;
  }
  if (argc == 6 && std::string(argv[1]) == "/variants")
    return MeasureVariants(argv[2], argv[3], std::max(1, std::atoi(argv[4])), argv[5]);
  if (argc < 5 || argc > 9) {
    std::fprintf(stderr,
                 "usage: bench_timer <play-folder> <edit-folder> <runs> <out-file> [<png-folder> "
                 "[<styled-folder> [<long-folder> [<problems-folder>]]]]\n"
                 "       bench_timer /fitted <fit-folder> <runs> <out-file>\n");
    return 2;
  }
  const std::string play = argv[1], edit = argv[2];
  const int runs = std::max(1, std::atoi(argv[3]));
  FILE* out = std::fopen(argv[4], "w");
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", argv[4]);
    return 2;
  }
  Table table{out};
  const std::string player = play + "\\LUMOplay.exe";
  const std::string baseline = play + "\\baseline_window.exe";
  const std::string designer = edit + "\\LUMOedit.exe";
  const char* startFigure = "Start-up, 20 buttons on 640×480";
  const char* switchFigure = "Chained switch, 20 to 20 buttons";
  const char* memoryFigure = "Peak working set at start-up";
  const char* previewFigure = "Preview redraw, 100 slider steps";
  const char* nudgeFigure = "Nudge rate, 2-second hold";
  const char* undoFigure = "Undo, 100 slider steps taken back with Ctrl+Z, 96 dpi";
  const char* problemsFigure =
      "Problems line, from the last keystroke to the line updated, a folder of 1,000 files";

  if (!FileExists(baseline)) {
    std::fprintf(stderr, "no floor program %s\n", baseline.c_str());
    return 2;
  }
  if (FileExists(player)) {
    // The floor runs twice per round: its second start against its first
    // shows how far the method itself scatters.
    MenuSamples a, b, again;
    for (int r = 0; r < runs && a.failure.empty() && b.failure.empty(); ++r) {
      MeasureMenuProgram(player, play, kPlayerClass, a);
      MeasureMenuProgram(baseline, play, kBaselineClass, b);
      MeasureMenuProgram(baseline, play, kBaselineClass, again);
      std::fprintf(stderr, "menu run %d/%d\n", r + 1, runs);
    }
    const std::string failure = a.failure.empty() ? b.failure : a.failure;
    if (failure.empty()) {
      RatioRow(table, startFigure, a.startMs, b.startMs, "ms", 1, 1.15);
      RatioRow(table, switchFigure, a.switchMs, b.switchMs, "ms", 1, 1.2);
      RatioRow(table, memoryFigure, a.peakKb, b.peakKb, "KB", 0, 1.1);
      const Stats noise = Summarise(again.startMs), floor = Summarise(b.startMs);
      table.Row("Start-up, the floor against itself", Show(noise, "ms", 1), Show(floor, "ms", 1),
                Format("%.3f", noise.median / floor.median), "(the method's own scatter)", "—");
    } else {
      table.Missing(startFigure, "≤ 1.15", failure);
      table.Missing(switchFigure, "≤ 1.20", failure);
      table.Missing(memoryFigure, "≤ 1.10", failure);
    }
  } else {
    table.Missing(startFigure, "≤ 1.15", "LUMOplay.exe is not built");
    table.Missing(switchFigure, "≤ 1.20", "LUMOplay.exe is not built");
    table.Missing(memoryFigure, "≤ 1.10", "LUMOplay.exe is not built");
  }
  if (argc >= 6) MeasurePng(table, argv[5], runs);
  MeasureDpi(table, play, runs);
  if (argc >= 7) MeasureStyled(table, play, argv[6], runs);
  if (argc >= 8) MeasureLongMenus(table, argv[7], runs);

  if (FileExists(designer)) {
    for (int dpi : {96, 144}) {
      PreviewSamples preview;
      MeasurePreview(play, edit, runs, dpi, preview);
      std::fprintf(stderr, "preview at %d dpi done\n", dpi);
      const std::string figure = Format("%s, %d dpi", previewFigure, dpi);
      if (!preview.failure.empty()) {
        table.Missing(figure, "≤ 1.10", preview.failure);
        continue;
      }
      RatioRow(table, figure, preview.designerMs, preview.sliderMs, "ms", 1, 1.1);
      const Stats sa = Summarise(preview.designerMs), sb = Summarise(preview.buttonsOnlyMs);
      table.Row(Format("%s, %d dpi, against a floor that only moves and sizes the buttons",
                       previewFigure, dpi),
                Show(sa, "ms", 1), Show(sb, "ms", 1), Format("%.3f", sa.median / sb.median),
                "(the slider's own repaint)", "—");
    }
    std::string failure;
    std::vector<double> rates, steps;
    MeasureNudge(edit, runs, rates, steps, failure);
    std::fprintf(stderr, "nudge done\n");
    if (failure.empty()) {
      const Stats s = Summarise(rates);
      const double off = (s.median - 25.0) / 25.0 * 100.0;
      table.Row(nudgeFigure, Show(s, "steps/s", 2),
                Format("25 steps/s; %s per hold", Show(Summarise(steps), "steps", 0).c_str()),
                Format("%+.1f %%", off), "within ±4 %", off >= -4 && off <= 4 ? "yes" : "no");
    } else {
      table.Missing(nudgeFigure, "within ±4 %", failure);
    }
    UndoSamples undo;
    MeasureUndo(play, edit, runs, undo);
    std::fprintf(stderr, "undo done\n");
    if (undo.failure.empty())
      RatioRow(table, undoFigure, undo.undoMs, undo.floorMs, "ms", 1, 1.1);
    else
      table.Missing(undoFigure, "≤ 1.10", undo.failure);
    if (argc >= 9) {
      std::vector<double> lineMs;
      std::string problemsFailure;
      MeasureProblems(argv[8], runs, lineMs, problemsFailure);
      std::fprintf(stderr, "problems done\n");
      if (problemsFailure.empty()) {
        const Stats s = Summarise(lineMs);
        table.Row(problemsFigure, Show(s, "ms", 1), "", Format("%.1f ms", s.median), "≤ 200 ms",
                  s.high <= 200 ? "yes" : "no");
      } else {
        table.Missing(problemsFigure, "≤ 200 ms", problemsFailure);
      }
    }
  } else {
    table.Missing(previewFigure, "≤ 1.10", "LUMOedit.exe is not built");
    table.Missing(nudgeFigure, "within ±4 %", "LUMOedit.exe is not built");
    table.Missing(undoFigure, "≤ 1.10", "LUMOedit.exe is not built");
  }
  std::fclose(out);
  return 0;
}

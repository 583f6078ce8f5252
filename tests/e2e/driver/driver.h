// The end-to-end driver: a small check framework and the services a test
// needs to run one of the programs under Wine and work its windows from
// outside, as a user would.
//
// A test program is a Win32 console .exe built by lumo_e2e_test(). It holds
// cases declared with E2E_CASE; the driver's main() runs them in order (or
// those named by --case=<part of a name>), prints each failed check with
// the expected and the actual value, ends with "N passed, N failed" and
// exits 1 when a check failed (77 when every case was skipped).
//
// Paths given to the driver on the command line as Linux paths are turned
// into Wine paths (Z:\...). Every wait polls with a timeout; nothing here
// sleeps for a fixed time as a way of synchronising.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace e2e {

// ---- Checks -----------------------------------------------------------

// Text of a value for a failure message.
inline std::string ToText(const std::string& v) {
  return "\"" + v + "\"";
}
inline std::string ToText(const char* v) {
  return v ? ToText(std::string(v)) : "(null)";
}
inline std::string ToText(bool v) {
  return v ? "true" : "false";
}
std::string ToText(const void* v);
template <typename T>
std::string ToText(const T& v) {
  if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(v));
  } else if constexpr (std::is_signed_v<T>) {
    return std::to_string(static_cast<long long>(v));
  } else {
    return std::to_string(static_cast<unsigned long long>(v));
  }
}

template <typename T>
std::string ToText(const std::vector<T>& v) {
  std::string out = "{";
  for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + ToText(v[i]);
  return out + "}";
}

// Records a failed check of the running case (and its scopes).
void Fail(const char* file, int line, const std::string& what);
// Ends the running case as skipped, with the reason printed.
[[noreturn]] void Skip(const std::string& why);
// Thrown by REQUIRE* to leave the running case; caught by the runner.
struct CaseAborted {};

// Names a part of a case (a row of a table) in every failure inside it:
//   for (const auto& row : rows) { e2e::Scope s(row.name); ... }
class Scope {
 public:
  explicit Scope(const std::string& name);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

// Registers a case; use E2E_CASE.
struct CaseRegistrar {
  CaseRegistrar(const char* name, void (*body)());
};

// The command line the harness gave the test: --name=value pairs, with
// Linux paths already turned into Wine paths. Empty when absent.
std::string Arg(const std::string& name);
// The arguments that are not --name=value pairs, in order.
const std::vector<std::string>& ExtraArgs();

}  // namespace e2e

#define E2E_CONCAT2(a, b) a##b
#define E2E_CONCAT(a, b) E2E_CONCAT2(a, b)

// E2E_CASE(name) { body }: one named case; cases run in source order.
#define E2E_CASE(name)                                                                         \
  static void E2E_CONCAT(e2e_case_, name)();                                                   \
  static ::e2e::CaseRegistrar E2E_CONCAT(e2e_reg_, name)(#name, &E2E_CONCAT(e2e_case_, name)); \
  static void E2E_CONCAT(e2e_case_, name)()

#define E2E_CHECK_IMPL(cond, text, on_fail)  \
  do {                                       \
    if (!(cond)) {                           \
      ::e2e::Fail(__FILE__, __LINE__, text); \
      on_fail;                               \
    }                                        \
  } while (0)

#define E2E_CHECK_EQ_IMPL(expected, actual, on_fail)                                   \
  do {                                                                                 \
    const auto& e2e_e = (expected);                                                    \
    const auto& e2e_a = (actual);                                                      \
    if (!(e2e_e == e2e_a)) {                                                           \
      ::e2e::Fail(__FILE__, __LINE__,                                                  \
                  std::string(#actual) + "\n      expected: " + ::e2e::ToText(e2e_e) + \
                      "\n      actual:   " + ::e2e::ToText(e2e_a));                    \
      on_fail;                                                                         \
    }                                                                                  \
  } while (0)

#define E2E_CHECK_NE_IMPL(unexpected, actual, on_fail)                                           \
  do {                                                                                           \
    const auto& e2e_e = (unexpected);                                                            \
    const auto& e2e_a = (actual);                                                                \
    if (e2e_e == e2e_a) {                                                                        \
      ::e2e::Fail(__FILE__, __LINE__,                                                            \
                  std::string(#actual) + "\n      should differ from: " + ::e2e::ToText(e2e_e)); \
      on_fail;                                                                                   \
    }                                                                                            \
  } while (0)

// CHECK*: a failure is recorded and the case goes on.
#define CHECK(cond) E2E_CHECK_IMPL(cond, #cond, (void)0)
#define CHECK_EQ(expected, actual) E2E_CHECK_EQ_IMPL(expected, actual, (void)0)
#define CHECK_NE(unexpected, actual) E2E_CHECK_NE_IMPL(unexpected, actual, (void)0)
// REQUIRE*: a failure is recorded and the case ends (the next case runs).
#define REQUIRE(cond) E2E_CHECK_IMPL(cond, #cond, throw ::e2e::CaseAborted())
#define REQUIRE_EQ(expected, actual) E2E_CHECK_EQ_IMPL(expected, actual, throw ::e2e::CaseAborted())

namespace e2e {

// ---- Paths and files (Windows paths) ----------------------------------

// Z: and backslashes for a Linux path; other text is returned unchanged.
std::string WinePath(const std::string& linux_path);
// Folder and name joined by exactly one backslash.
std::string Join(const std::string& folder, const std::string& name);
// The folder part of a path, without the trailing backslash.
std::string FolderOf(const std::string& path);

bool FileExists(const std::string& path);  // a file (not a folder)
bool FolderExists(const std::string& path);
// Text is UTF-8 throughout: window texts, paths and records.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

bool MakeFolders(const std::string& path);  // with all missing parents
bool RemoveTree(const std::string& path);   // file or folder, recursively
// Removes everything inside the folder (creating it when missing).
bool EmptyFolder(const std::string& path);
bool ReadText(const std::string& path, std::string* text);
bool WriteText(const std::string& path, const std::string& text);
bool CopyTo(const std::string& from, const std::string& to);  // replaces `to`

// The harness's folders and programs, from the command line. Empty when
// the build has no such program (a test that needs it should Skip).
struct Harness {
  std::string work;      // this test's own work folder, emptied before the first case
  std::string recorder;  // recorder.exe
  std::string player;    // LUMOplay.exe
  std::string editor;    // LUMOedit.exe
  std::string bmpsuite;  // folder of sample BMP files, or empty when absent
  std::string rdrive;    // the folder that is the root R:\ (its Z: path)
  std::string source;    // the source folder of the test (where its fixtures live)
};
const Harness& Paths();

// ---- Waiting ----------------------------------------------------------

// Generous on purpose: a wait ends as soon as its condition holds, so the
// bound costs nothing where things work, while a small machine busy with
// other builds can take many seconds to show a window.
constexpr int kDefaultTimeoutMs = 60000;

// Polls cond every 15 ms until it holds (true) or the time is up (false).
bool WaitFor(const std::function<bool()>& cond, int timeout_ms = kDefaultTimeoutMs);

// ---- Processes --------------------------------------------------------

// A started program; killed when the object goes while it still runs.
class Process {
 public:
  Process() = default;
  ~Process();
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts exe with the argument text (appended after the quoted exe path)
  // in the working folder (empty: the folder of exe).
  bool Start(const std::string& exe, const std::string& args = "", const std::string& folder = "");
  // Starts exe with exactly this command line (program name included).
  bool StartCommandLine(const std::string& exe, const std::string& command_line,
                        const std::string& folder = "");
  bool Running() const;
  // Waits for the end; the exit code goes to *code when given.
  bool WaitExit(int timeout_ms = kDefaultTimeoutMs, DWORD* code = nullptr);
  void Kill();
  DWORD pid() const { return pid_; }
  HANDLE handle() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
  DWORD pid_ = 0;
};

// ---- Windows ----------------------------------------------------------

std::string ClassOf(HWND w);
std::string TextOf(HWND w);  // GetWindowText (also works across processes)
RECT WindowRect(HWND w);     // screen coordinates
RECT ClientRect(HWND w);     // client area in screen coordinates
LONG StyleOf(HWND w);
LONG ExStyleOf(HWND w);
bool IsTopmost(HWND w);  // WS_EX_TOPMOST
bool IsVisible(HWND w);

// Top-level windows of a process, in z-order; cls / title empty = any.
std::vector<HWND> TopWindows(DWORD pid, const std::string& cls = "", const std::string& title = "",
                             bool visible_only = true);
// Waits for a top-level window of the process; nullptr on time-out.
HWND WaitTopWindow(DWORD pid, const std::string& cls = "", const std::string& title = "",
                   int timeout_ms = kDefaultTimeoutMs, bool visible_only = true);
// Direct and deeper children, in z-order; cls / text empty = any.
std::vector<HWND> Children(HWND parent, const std::string& cls = "", const std::string& text = "");
HWND ChildById(HWND parent, int id);

// Presses a button with a posted BM_CLICK, so the driver does not block on
// a modal box that the click opens.
void Click(HWND button);
// Posts WM_COMMAND id (as a button of the window would).
void Command(HWND window, int id);

// ---- Message boxes and the input box ----------------------------------

enum class BoxIcon { None, Stop, Question, Exclamation, Information, Unknown };
const char* IconName(BoxIcon icon);
inline std::string ToText(BoxIcon icon) {
  return IconName(icon);
}

struct MessageBoxInfo {
  HWND hwnd = nullptr;
  std::string title;
  std::string text;  // as the box holds it (its line breaks)
  BoxIcon icon = BoxIcon::None;
  std::vector<int> buttons;               // command ids in z-order: IDOK, IDYES, IDNO...
  std::vector<std::string> button_texts;  // their captions
};

// A visible message box (class #32770) of the process, or nullptr.
HWND FindMessageBox(DWORD pid);
HWND WaitMessageBox(DWORD pid, int timeout_ms = kDefaultTimeoutMs);
MessageBoxInfo ReadMessageBox(HWND box);
// Presses the box's button with that id (IDOK, IDYES, IDNO); false if absent.
bool AnswerMessageBox(HWND box, int id);

struct InputBoxInfo {
  HWND hwnd = nullptr;
  std::string title;
  std::string prompt;
  std::string text;  // the edit box's text
  int selection_start = 0, selection_end = 0;
};
constexpr const char* kInputBoxClass = "LumoInputBox";
HWND WaitInputBox(DWORD pid, int timeout_ms = kDefaultTimeoutMs);
InputBoxInfo ReadInputBox(HWND box);
void TypeInInputBox(HWND box, const std::string& text);  // replaces the edit's text
void InputBoxOk(HWND box);
void InputBoxCancel(HWND box);

// Waits until the window is gone (destroyed or hidden).
bool WaitGone(HWND w, int timeout_ms = kDefaultTimeoutMs);

// ---- Real input -------------------------------------------------------

// Screen coordinates. Left button unless right is set.
void MouseMove(int x, int y);
void MouseDown(int x, int y, bool right = false);
void MouseUp(int x, int y, bool right = false);
void ClickAt(int x, int y, bool right = false);
// Press at `from`, move in steps to `to`, release there.
void Drag(POINT from, POINT to, int steps = 8);
// A key press and release to the focused window (virtual-key code).
void PressKey(WORD vk);
// The centre of a window, in screen coordinates.
POINT CentreOf(HWND w);

// ---- The recorder -----------------------------------------------------

struct Record {
  std::string command_line;  // as the recorder's GetCommandLineW gave it, in UTF-8
  std::string folder;        // its current folder
};
// Reads every record of a record file (two lines each).
std::vector<Record> ReadRecords(const std::string& path);
// Waits until the record file holds at least `count` records.
bool WaitRecords(const std::string& path, size_t count, std::vector<Record>* records,
                 int timeout_ms = kDefaultTimeoutMs);

}  // namespace e2e

/*
 * Runs the registered test cases one after another and gives them the means to drive other
 * programs from outside: starting them, finding their windows, pressing their buttons, reading
 * their files and screen pixels. One RunState is shared by it all: CaseRegistrar adds cases to it,
 * RunCases fills in the arguments and paths before the first case, and Fail marks the running case
 * in it. A skip travels to RunCases as an exception, while a plain Fail returns and lets the case
 * go on. As the programs under test run on their own time, the waiting helpers poll through
 * WaitFor.
 */
#include "driver/driver.h"
#include "driver/screen_dpi.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace e2e {
namespace internal {

// The runner's state; one test program runs one list of cases.
struct RunState {
  std::vector<std::pair<std::string, void (*)()>> cases;
  // Names of the Scope objects now alive, outermost first; Fail prints them before its message.
  std::vector<std::string> scopes;
  std::map<std::string, std::string> args;
  std::vector<std::string> extra;
  Harness paths;
  // Set by Fail and by exceptions, reset by RunCases before each case. Once set, it stays set for
  // the rest of that case.
  bool case_failed = false;
};

// The state is built on first use, so a CaseRegistrar constructed during static initialisation
// finds it ready, whatever order the source files are initialised in.
RunState& State() {
  static RunState state;
  return state;
}

}  // namespace internal

using internal::State;

// ---- Checks -----------------------------------------------------------

std::string ToText(const void* v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%p", v);
  return buf;
}

// Records and prints the failure, then returns: it does not end the case, so code after it must
// cope with the failed condition.
void Fail(const char* file, int line, const std::string& what) {
  State().case_failed = true;
  const char* base = file;
  // Cuts the path after its last separator of either kind: both "a/b.cpp" and "a\b.cpp" print as
  // "b.cpp".
  for (const char* p = file; *p; ++p) {
    if (*p == '/' || *p == '\\') base = p + 1;
  }
  std::string where;
  for (const auto& s : State().scopes) where += "[" + s + "] ";
  std::printf("    FAILED %s:%d: %s%s\n", base, line, where.c_str(), what.c_str());
}

// Carries the reason from Skip to the handler in RunCases. It has no std::exception base, so a
// catch of that type in a test body lets it through.
struct CaseSkipped {
  std::string why;
};

// Does not return. A failure recorded earlier in the case outweighs the skip, as RunCases looks at
// case_failed first.
void Skip(const std::string& why) {
  throw CaseSkipped{why};
}

Scope::Scope(const std::string& name) {
  State().scopes.push_back(name);
}
// Runs on unwinding too, so a scope left by an exception is popped as well. Popping the last name
// is right because scopes nest as local objects do.
Scope::~Scope() {
  State().scopes.pop_back();
}

CaseRegistrar::CaseRegistrar(const char* name, void (*body)()) {
  State().cases.emplace_back(name, body);
}

// An argument that was not given and one given an empty value both come back as an empty string.
std::string Arg(const std::string& name) {
  auto it = State().args.find(name);
  return it == State().args.end() ? std::string() : it->second;
}

const std::vector<std::string>& ExtraArgs() {
  return State().extra;
}

// The fields are filled by RunCases from the arguments; before that, during static initialisation
// for example, they are not set yet.
const Harness& Paths() {
  return State().paths;
}

// ---- Paths and files --------------------------------------------------

std::string WinePath(const std::string& linux_path) {
  // Wine maps Z: to the Unix root, so "/tmp/a" becomes "Z:\tmp\a". Relative paths and those that
  // already have a drive letter pass unchanged.
  if (linux_path.empty() || linux_path[0] != '/') return linux_path;
  std::string out = "Z:";
  for (char c : linux_path) out += c == '/' ? '\\' : c;
  return out;
}

// Puts a single separator between the parts: "C:\w" and "\a" give "C:\w\a". Leading separators of
// the name are dropped, so that it lands below the folder. With an empty folder the name is
// returned as it is.
std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  std::string out = folder;
  if (out.back() != '\\' && out.back() != '/') out += '\\';
  size_t i = 0;
  while (i < name.size() && (name[i] == '\\' || name[i] == '/')) ++i;
  return out + name.substr(i);
}

std::string FolderOf(const std::string& path) {
  size_t p = path.find_last_of("\\/");
  if (p == std::string::npos) return "";
  // Keeps the backslash of a drive root: "C:\a" gives "C:\", since "C:" alone would mean the
  // current folder of that drive. The root is thereby its own parent, which MakeFolders has to
  // check for.
  if (p == 2 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, p);
}

std::wstring Wide(const std::string& utf8) {
  // The conversion call treats a length of 0 as an error, so empty text is answered here.
  if (utf8.empty()) return std::wstring();
  // The first call counts, the second fills. The length is passed in, so no terminator is counted
  // and the string gets exactly n characters.
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &out[0], n);
  return out;
}

std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &out[0], n, nullptr,
                      nullptr);
  return out;
}

static DWORD Attributes(const std::string& path) {
  return GetFileAttributesW(Wide(path).c_str());
}

bool FileExists(const std::string& path) {
  DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
  DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool MakeFolders(const std::string& path) {
  if (path.empty() || FolderExists(path)) return true;
  std::string parent = FolderOf(path);
  // Parents are made first, by recursion. The comparison with path ends it at a drive root, whose
  // FolderOf is itself; without it a missing drive would recurse without end.
  if (!parent.empty() && parent != path && !MakeFolders(parent)) return false;
  // Creating fails if the folder has appeared meanwhile, or if path ends in a separator and the
  // recursion has just made it. The second look counts both as success.
  return CreateDirectoryW(Wide(path).c_str(), nullptr) || FolderExists(path);
}

// Empties a folder but keeps the folder itself. It and RemoveTree call each other to go down the
// tree.
static bool RemoveInside(const std::string& folder) {
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(Wide(Join(folder, "*")).c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return true;
  bool ok = true;
  do {
    std::string name = Utf8(fd.cFileName);
    // These two entries are the folder itself and its parent; following them would lead the
    // deletion back up.
    if (name == "." || name == "..") continue;
    // RemoveTree stands before ok, so that one entry that cannot be removed does not short-circuit
    // the removal of the others.
    ok = RemoveTree(Join(folder, name)) && ok;
  } while (FindNextFileW(h, &fd));
  FindClose(h);
  return ok;
}

// Removes a file or a whole folder. A path that does not exist counts as success, so callers may
// use it to make sure that nothing is there.
bool RemoveTree(const std::string& path) {
  DWORD a = Attributes(path);
  if (a == INVALID_FILE_ATTRIBUTES) return true;
  // A read-only file cannot be deleted, so the attribute is cleared first.
  SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
  if (a & FILE_ATTRIBUTE_DIRECTORY) {
    bool ok = RemoveInside(path);
    // Windows removes empty folders only, hence RemoveInside first. The removal is tried even if
    // that reported a failure.
    return RemoveDirectoryW(Wide(path).c_str()) && ok;
  }
  return DeleteFileW(Wide(path).c_str()) != 0;
}

bool EmptyFolder(const std::string& path) {
  if (!MakeFolders(path)) return false;
  return RemoveInside(path);
}

bool ReadText(const std::string& path, std::string* text) {
  // Sharing for writing lets the file be read while the program under test still has it open to
  // write.
  HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  std::string out;
  char buf[8192];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ::ReadFile(h, buf, sizeof buf, &got, nullptr) != 0) && got > 0) out.append(buf, got);
  CloseHandle(h);
  if (ok) *text = out;
  return ok;
}

bool WriteText(const std::string& path, const std::string& text) {
  HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD put = 0;
  // CREATE_ALWAYS has already cut the file to nothing, so empty text needs no write. Otherwise a
  // short write counts as a failure.
  bool ok = text.empty() ||
            (::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &put, nullptr) &&
             put == text.size());
  // Closing comes first in the expression, so the handle is released even after a failed write.
  return CloseHandle(h) && ok;
}

bool CopyTo(const std::string& from, const std::string& to) {
  // Copying over a read-only file fails, so the target's attributes are reset. If there is no
  // target yet, this call fails without effect.
  SetFileAttributesW(Wide(to).c_str(), FILE_ATTRIBUTE_NORMAL);
  return CopyFileW(Wide(from).c_str(), Wide(to).c_str(), FALSE) != 0;
}

// ---- Waiting ----------------------------------------------------------

bool WaitFor(const std::function<bool()>& cond, int timeout_ms) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeout_ms);
  for (;;) {
    if (cond()) return true;
    // One more look after the deadline, as the condition may have come true since the last one.
    // The condition is thus called at least once, and twice with a timeout of 0 if the first call
    // is false, which matters for conditions that count their calls.
    if (GetTickCount64() >= end) return cond();
    Sleep(15);  // the poll interval, not a synchronisation
  }
}

// ---- Processes --------------------------------------------------------

Process::~Process() {
  // The program lives no longer than its Process object: leaving the scope of a test ends it.
  Kill();
  if (handle_) CloseHandle(handle_);
}

Process::Process(Process&& other) noexcept : handle_(other.handle_), pid_(other.pid_) {
  // Without this, the destructor of the moved-from object would kill the process just handed over.
  other.handle_ = nullptr;
  other.pid_ = 0;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // The program this object held until now is ended before the other one is taken over.
    Kill();
    if (handle_) CloseHandle(handle_);
    handle_ = other.handle_;
    pid_ = other.pid_;
    other.handle_ = nullptr;
    other.pid_ = 0;
  }
  return *this;
}

// Only the program's path is quoted here. The arguments go in as they are, so one with spaces must
// be quoted by the caller, as probe::Quote does.
bool Process::Start(const std::string& exe, const std::string& args, const std::string& folder) {
  std::string line = "\"" + exe + "\"";
  if (!args.empty()) line += " " + args;
  return StartCommandLine(exe, line, folder);
}

bool Process::StartCommandLine(const std::string& exe, const std::string& line,
                               const std::string& folder) {
  // One object holds one process: starting again ends the earlier one first.
  if (handle_) {
    Kill();
    CloseHandle(handle_);
    handle_ = nullptr;
    pid_ = 0;
  }
  std::string dir = folder.empty() ? FolderOf(exe) : folder;
  // CreateProcessW may write into the command line it is given, so it gets a buffer of its own.
  std::wstring buf = Wide(line);
  buf.push_back(L'\0');
  const std::wstring wide_dir = Wide(dir);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(Wide(exe).c_str(), &buf[0], nullptr, nullptr, FALSE, 0, nullptr,
                      dir.empty() ? nullptr : wide_dir.c_str(), &si, &pi)) {
    std::printf("    cannot start %s (error %lu)\n", line.c_str(), GetLastError());
    return false;
  }
  CloseHandle(pi.hThread);
  // While this handle is open Windows does not give the pid to another process, so searches for
  // windows by pid stay with this program.
  handle_ = pi.hProcess;
  pid_ = pi.dwProcessId;
  return true;
}

bool Process::Running() const {
  return handle_ && WaitForSingleObject(handle_, 0) == WAIT_TIMEOUT;
}

// False means either that nothing was started or that the time ran out; in both cases code is left
// untouched.
bool Process::WaitExit(int timeout_ms, DWORD* code) {
  if (!handle_) return false;
  if (WaitForSingleObject(handle_, static_cast<DWORD>(timeout_ms)) != WAIT_OBJECT_0) return false;
  if (code) GetExitCodeProcess(handle_, code);
  return true;
}

void Process::Kill() {
  if (Running()) {
    // Termination is only requested here, and the wait lets it take effect. The handle stays open,
    // so WaitExit still works afterwards and gives 99 for a process ended this way.
    TerminateProcess(handle_, 99);
    WaitForSingleObject(handle_, kDefaultTimeoutMs);
  }
}

// ---- Windows ----------------------------------------------------------

std::string ClassOf(HWND w) {
  char buf[256] = {};
  GetClassNameA(w, buf, sizeof buf);
  return buf;
}

std::string TextOf(HWND w) {
  if (lstrcmpiA(ClassOf(w).c_str(), "Edit") == 0) {
    // An edit box keeps its text to itself: only WM_GETTEXT reaches the
    // current text in another process.
    DWORD_PTR len = 0;
    if (SendMessageTimeoutW(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kDefaultTimeoutMs, &len)) {
      // Room for the terminator, with one character to spare. If the second message times out, got
      // stays 0 and the text comes back empty.
      std::vector<wchar_t> buf(len + 2, L'\0');
      DWORD_PTR got = 0;
      SendMessageTimeoutW(w, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()),
                          SMTO_ABORTIFHUNG, kDefaultTimeoutMs, &got);
      return Utf8(std::wstring(buf.data(), got < buf.size() ? got : 0));
    }
  }
  // Captions and static texts: read without waiting on the window's thread,
  // which may be busy (a modal loop, a sound played to its end).
  int len = GetWindowTextLengthW(w);
  if (len <= 0) return "";
  std::vector<wchar_t> buf(static_cast<size_t>(len) + 2, L'\0');
  int got = GetWindowTextW(w, buf.data(), static_cast<int>(buf.size()));
  return Utf8(std::wstring(buf.data(), got > 0 ? static_cast<size_t>(got) : 0));
}

RECT WindowRect(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return r;
}

RECT ClientRect(HWND w) {
  RECT r{};
  GetClientRect(w, &r);
  // A RECT is laid out as two POINTs, so one call takes both corners from client to screen
  // coordinates.
  MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

LONG StyleOf(HWND w) {
  return GetWindowLongA(w, GWL_STYLE);
}
LONG ExStyleOf(HWND w) {
  return GetWindowLongA(w, GWL_EXSTYLE);
}
bool IsTopmost(HWND w) {
  return (ExStyleOf(w) & WS_EX_TOPMOST) != 0;
}
bool IsVisible(HWND w) {
  return IsWindow(w) && IsWindowVisible(w);
}

namespace {

// What OnTopWindow looks for and what it has found, passed through the LPARAM. An empty class or
// title matches every window.
struct TopSearch {
  DWORD pid;
  std::string cls, title;
  bool visible_only;
  std::vector<HWND> found;
};

// Returns TRUE for windows that do not fit as well, because FALSE would end the enumeration. The
// text is compared last, since TextOf may have to wait for an answer from another process.
BOOL CALLBACK OnTopWindow(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<TopSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid != s->pid) return TRUE;
  if (s->visible_only && !IsWindowVisible(w)) return TRUE;
  if (!s->cls.empty() && ClassOf(w) != s->cls) return TRUE;
  if (!s->title.empty() && TextOf(w) != s->title) return TRUE;
  s->found.push_back(w);
  return TRUE;
}

struct ChildSearch {
  std::string cls, text;
  std::vector<HWND> found;
};

BOOL CALLBACK OnChild(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<ChildSearch*>(lp);
  // Class names of children are compared without regard to case, unlike those of top windows in
  // OnTopWindow.
  if (!s->cls.empty() && lstrcmpiA(ClassOf(w).c_str(), s->cls.c_str()) != 0) return TRUE;
  if (!s->text.empty() && TextOf(w) != s->text) return TRUE;
  s->found.push_back(w);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopWindows(DWORD pid, const std::string& cls, const std::string& title,
                             bool visible_only) {
  TopSearch s{pid, cls, title, visible_only, {}};
  EnumWindows(OnTopWindow, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND WaitTopWindow(DWORD pid, const std::string& cls, const std::string& title, int timeout_ms,
                   bool visible_only) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        auto all = TopWindows(pid, cls, title, visible_only);
        // Set anew at each poll, so after a timeout it is null and not a window from an earlier
        // look.
        found = all.empty() ? nullptr : all.front();
        return found != nullptr;
      },
      timeout_ms);
  return found;
}

// Finds descendants at any depth, whereas ChildById looks among the direct children only.
std::vector<HWND> Children(HWND parent, const std::string& cls, const std::string& text) {
  ChildSearch s{cls, text, {}};
  EnumChildWindows(parent, OnChild, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND ChildById(HWND parent, int id) {
  return GetDlgItem(parent, id);
}

void Click(HWND button) {
  // Posted, not sent: if the click opens a modal box, a sent message would not return until that
  // box closes, and the test could not answer it.
  PostMessageA(button, BM_CLICK, 0, 0);
}

void Command(HWND window, int id) {
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// ---- Message boxes ----------------------------------------------------

const char* IconName(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::None:
      return "none";
    case BoxIcon::Stop:
      return "stop";
    case BoxIcon::Question:
      return "question";
    case BoxIcon::Exclamation:
      return "exclamation";
    case BoxIcon::Information:
      return "information";
    case BoxIcon::Unknown:
      break;
  }
  return "unknown";
}

// "#32770" is the system's class for dialogs, so another visible standard dialog of the process
// fits as well.
HWND FindMessageBox(DWORD pid) {
  auto boxes = TopWindows(pid, "#32770");
  return boxes.empty() ? nullptr : boxes.front();
}

HWND WaitMessageBox(DWORD pid, int timeout_ms) {
  return WaitTopWindow(pid, "#32770", "", timeout_ms);
}

namespace {

// The icon static of a box: a visible static control with SS_ICON.
HWND IconStatic(HWND box) {
  for (HWND c : Children(box, "Static")) {
    // The low style bits of a static are a type number and not separate flags, so they are masked
    // and compared as a whole.
    if ((StyleOf(c) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(c)) return c;
  }
  return nullptr;
}

// Pixels of a screen area, as 0x00RRGGBB values.
std::vector<DWORD> Grab(HDC src, int x, int y, int w, int h) {
  std::vector<DWORD> px(static_cast<size_t>(w) * h);
  HDC mem = CreateCompatibleDC(src);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A negative height makes the rows run from the top down, so pixel (x, y) is at index y * w + x.
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(mem, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, src, x, y, SRCCOPY);
  // GDI may still be holding the copy back in its batch; it must be finished before the bits are
  // read directly.
  GdiFlush();
  const DWORD* p = static_cast<const DWORD*>(bits);
  // The top byte is not part of the colour and may hold anything, so it is cleared for
  // comparisons.
  for (size_t i = 0; i < px.size(); ++i) px[i] = p[i] & 0xFFFFFF;
  // A bitmap cannot be deleted while it is selected, so the old one goes back first.
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  return px;
}

// A system icon drawn by this process on the given background.
std::vector<DWORD> Render(HICON icon, DWORD background, int w, int h) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(mem, bmp);
  // COLORREF keeps red in the lowest byte, the reverse of the pixel values: 0x1E2A44 becomes
  // 0x442A1E.
  COLORREF bg = RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
  HBRUSH brush = CreateSolidBrush(bg);
  RECT all{0, 0, w, h};
  FillRect(mem, &all, brush);
  DeleteObject(brush);
  DrawIconEx(mem, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
  std::vector<DWORD> px = Grab(mem, 0, 0, w, h);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return px;
}

// Sums the absolute differences of the three colour channels over all pixels: 0x102030 against
// 0x102833 adds 0 + 8 + 3 = 11.
long long Distance(const std::vector<DWORD>& a, const std::vector<DWORD>& b) {
  long long d = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8) {
      int x = static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
      d += x < 0 ? -x : x;
    }
  }
  return d;
}

// Which system icon the box shows: its icon static's pixels on the screen
// compared with this process's own drawing of each candidate.
BoxIcon WhichIcon(HWND icon_static) {
  RECT r = ClientRect(icon_static);
  int w = GetSystemMetrics(SM_CXICON), h = GetSystemMetrics(SM_CYICON);
  // In a smaller static the grab would take in pixels beside it, so no comparison is made.
  if (r.right - r.left < w || r.bottom - r.top < h) return BoxIcon::Unknown;
  HDC screen = GetDC(nullptr);
  std::vector<DWORD> shown = Grab(screen, r.left, r.top, w, h);
  ReleaseDC(nullptr, screen);
  struct Candidate {
    BoxIcon icon;
    LPCSTR id;
  } candidates[] = {{BoxIcon::Stop, IDI_HAND},
                    {BoxIcon::Question, IDI_QUESTION},
                    {BoxIcon::Exclamation, IDI_EXCLAMATION},
                    {BoxIcon::Information, IDI_ASTERISK}};
  BoxIcon best = BoxIcon::Unknown;
  long long best_d = -1;
  for (const auto& c : candidates) {
    // The top left pixel shown is taken as the background, on which each candidate is then drawn;
    // this needs an icon that is transparent in that corner.
    long long d = Distance(shown, Render(LoadIconA(nullptr, c.id), shown[0], w, h));
    if (best_d < 0 || d < best_d) {
      best_d = d;
      best = c.icon;
    }
  }
  // A near match only: the box may not be painted yet, or be covered.
  const long long limit = static_cast<long long>(w) * h * 3 * 8;
  // The limit allows an average difference of 8 in each channel: for a 32 x 32 icon, 32 * 32 * 3 *
  // 8 = 24576. Above that even the best candidate is not accepted.
  return best_d >= 0 && best_d <= limit ? best : BoxIcon::Unknown;
}

}  // namespace

MessageBoxInfo ReadMessageBox(HWND box) {
  MessageBoxInfo info;
  info.hwnd = box;
  // For a window already gone, only hwnd is filled in and the other fields keep their defaults.
  if (!IsWindow(box)) return info;
  info.title = TextOf(box);
  if (HWND text = ChildById(box, 0xFFFF)) info.text = TextOf(text);
  for (HWND b : Children(box, "Button")) {
    // Both lists grow together, so an id and its caption have the same index.
    info.buttons.push_back(GetDlgCtrlID(b));
    info.button_texts.push_back(TextOf(b));
  }
  HWND icon = IconStatic(box);
  DWORD_PTR handle = 0;
  if (icon)
    SendMessageTimeoutA(icon, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kDefaultTimeoutMs, &handle);
  // None means that there is no icon static or that it reports no icon; Unknown is kept for an
  // icon that is there but not recognised.
  if (!icon || !handle) {
    info.icon = BoxIcon::None;
  } else {
    // The box may still be drawing itself: look again for a while.
    BoxIcon seen = BoxIcon::Unknown;
    WaitFor([&] { return (seen = WhichIcon(icon)) != BoxIcon::Unknown; }, 1000);
    if (seen == BoxIcon::Unknown) {
      const bool was_topmost = IsTopmost(box);
      // Tests share one display: a window of another test (a topmost menu)
      // may lie over the box. Lift the box above it and have it drawn anew
      // while its pixels are read, then put it back in its layer.
      SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      // This marks the box as needing paint but does not paint: the box's own thread does that
      // later, hence the polling below.
      RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      // Until a known icon shows, or until what shows has stayed the same
      // for a while: an icon this process does not draw alike (one scaled
      // for another dpi) stays Unknown, and needs no minute to say so.
      std::vector<DWORD> last;
      int unchanged = 0;
      WaitFor([&] {
        if ((seen = WhichIcon(icon)) != BoxIcon::Unknown) return true;
        const RECT r = ClientRect(icon);
        HDC screen = GetDC(nullptr);
        std::vector<DWORD> now = Grab(screen, r.left, r.top, r.right - r.left, r.bottom - r.top);
        ReleaseDC(nullptr, screen);
        bool painted = false;
        // An area of one single colour counts as not painted yet, so a blank box does not pass for
        // a settled picture.
        for (DWORD p : now) painted = painted || p != now.front();
        // Counts looks in a row with the same pixels; a change or a blank area starts it again at
        // 0. With 15 ms between polls, 30 of them take at least 450 ms.
        unchanged = painted && now == last ? unchanged + 1 : 0;
        last = std::move(now);
        return unchanged >= 30;  // about half a second
      });
      // A box that was topmost by itself must stay so, or reading it would change the style that
      // IsTopmost reports.
      if (!was_topmost) {
        SetWindowPos(box, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
    }
    info.icon = seen;
  }
  return info;
}

// Posts what the box would get from a click on that button, and returns before the box has acted
// on it; use WaitGone to see it close. False means that the box has no such button.
bool AnswerMessageBox(HWND box, int id) {
  HWND button = ChildById(box, id);
  if (!button) return false;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  return true;
}

// ---- The input box ----------------------------------------------------

HWND WaitInputBox(DWORD pid, int timeout_ms) {
  return WaitTopWindow(pid, kInputBoxClass, "", timeout_ms);
}

InputBoxInfo ReadInputBox(HWND box) {
  InputBoxInfo info;
  info.hwnd = box;
  if (!IsWindow(box)) return info;
  info.title = TextOf(box);
  if (HWND prompt = ChildById(box, 1000)) info.prompt = TextOf(prompt);
  if (HWND edit = ChildById(box, 1001)) {
    info.text = TextOf(edit);
    DWORD_PTR sel = 0;
    SendMessageTimeoutA(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, kDefaultTimeoutMs, &sel);
    // The answer packs both positions into 32 bits, start in the low half: 0x00050002 means from 2
    // to 5. Without an answer both are 0.
    info.selection_start = LOWORD(sel);
    info.selection_end = HIWORD(sel);
  }
  return info;
}

void TypeInInputBox(HWND box, const std::string& text) {
  if (HWND edit = ChildById(box, 1001)) {
    DWORD_PTR unused = 0;
    const std::wstring wide = Wide(text);
    // Replaces the whole text at once, with no key presses. Windows carries the WM_SETTEXT string
    // over to the other process.
    SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()),
                        SMTO_ABORTIFHUNG, kDefaultTimeoutMs, &unused);
  }
}

void InputBoxOk(HWND box) {
  Click(ChildById(box, IDOK));
}
void InputBoxCancel(HWND box) {
  Click(ChildById(box, IDCANCEL));
}

// A window that is merely hidden counts as gone, as does one that was destroyed.
bool WaitGone(HWND w, int timeout_ms) {
  return WaitFor([&] { return !IsVisible(w); }, timeout_ms);
}

// ---- Real input -------------------------------------------------------

void MouseMove(int x, int y) {
  SetCursorPos(x, y);
  mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

void MouseDown(int x, int y, bool right) {
  // The button event carries no position of its own and takes effect where the cursor is, so the
  // cursor is placed first.
  SetCursorPos(x, y);
  mouse_event(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
}

void MouseUp(int x, int y, bool right) {
  SetCursorPos(x, y);
  mouse_event(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

void ClickAt(int x, int y, bool right) {
  MouseDown(x, y, right);
  MouseUp(x, y, right);
}

void Drag(POINT from, POINT to, int steps) {
  // With no steps the loop would make no move at all between press and release.
  if (steps < 1) steps = 1;
  MouseDown(from.x, from.y);
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing keeps the steps even and ends exactly on the target: from 0 to
    // 10 in 4 steps gives 2, 5, 7, 10.
    MouseMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
  }
  MouseUp(to.x, to.y);
}

// The key goes to whichever window has the keyboard focus, so the test must see to the focus
// first.
void PressKey(WORD vk) {
  keybd_event(static_cast<BYTE>(vk), 0, 0, 0);
  keybd_event(static_cast<BYTE>(vk), 0, KEYEVENTF_KEYUP, 0);
}

POINT CentreOf(HWND w) {
  RECT r = WindowRect(w);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// ---- The recorder -----------------------------------------------------

std::vector<Record> ReadRecords(const std::string& path) {
  std::vector<Record> out;
  std::string text;
  // A file that is not there yet reads as no records, which lets WaitRecords start before the
  // recorder has written.
  if (!ReadText(path, &text)) return out;
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      // Drops the \r of a Windows line end. Text after the last \n is not taken as a line, so
      // "a\r\nb\r\nc" gives a and b.
      size_t end = i > start && text[i - 1] == '\r' ? i - 1 : i;
      lines.push_back(text.substr(start, end - start));
      start = i + 1;
    }
  }
  // Only complete pairs of lines: the recorder may be writing just now.
  for (size_t i = 0; i + 1 < lines.size(); i += 2) out.push_back(Record{lines[i], lines[i + 1]});
  return out;
}

// Waits for at least count records and hands over all that the last look found: perhaps more than
// count, or fewer after a timeout. records may be null.
bool WaitRecords(const std::string& path, size_t count, std::vector<Record>* records,
                 int timeout_ms) {
  std::vector<Record> got;
  bool ok = WaitFor(
      [&] {
        got = ReadRecords(path);
        return got.size() >= count;
      },
      timeout_ms);
  if (records) *records = got;
  return ok;
}

// ---- The runner -------------------------------------------------------

namespace {

// Every program the test starts, and what those start, ends with the test:
// a test stopped at its time-out would otherwise leave a player running
// that holds the single-instance lock against the tests after it. The job
// is closed, and its processes ended, when this process ends however it does.
void EndProgramsWithTheTest() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  // This process joins the job itself, and what it starts joins by inheritance. On success the
  // handle is left open on purpose: closing the last one would end this very process.
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
      !AssignProcessToJobObject(job, GetCurrentProcess())) {
    std::printf("    (programs the test starts may outlive it: no job, error %lu)\n",
                GetLastError());
    CloseHandle(job);
  }
}

}  // namespace

namespace internal {

int RunCases(int argc, char** argv) {
  // Without buffering, what was printed before a crash or a kill is not lost.
  setvbuf(stdout, nullptr, _IONBF, 0);
  EndProgramsWithTheTest();
  // A dpi test stopped at its time-out never put the prefix's dpi back; the
  // tests after it would all see its screen. Tests that change the dpi run
  // alone, so no other test's setting is undone here.
  SetLogPixels(96);
  RunState& st = State();
  std::vector<std::string> filters;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    size_t eq = a.find('=');
    // "--probe=/tmp/p" is stored as probe with the value "Z:\tmp\p". WinePath is applied to each
    // such value, so one that starts with a slash is rewritten even if it is no path. An argument
    // without "=" goes to extra, leading dashes or not.
    if (a.rfind("--", 0) == 0 && eq != std::string::npos) {
      std::string name = a.substr(2, eq - 2);
      std::string value = WinePath(a.substr(eq + 1));
      if (name == "case") {
        filters.push_back(value);
      } else {
        st.args[name] = value;
      }
    } else {
      st.extra.push_back(a);
    }
  }
  st.paths.work = Arg("work");
  st.paths.recorder = Arg("recorder");
  st.paths.player = Arg("player");
  st.paths.editor = Arg("editor");
  st.paths.bmpsuite = Arg("bmpsuite");
  st.paths.rdrive = Arg("rdrive");
  st.paths.source = Arg("source");
  // Results left by an earlier run must not be taken for new ones. Everything in the folder given
  // as --work is deleted, so it must be one that holds nothing else.
  if (!st.paths.work.empty() && !EmptyFolder(st.paths.work)) {
    std::printf("cannot empty the work folder %s\n", st.paths.work.c_str());
    return 1;
  }

  int passed = 0, failed = 0, skipped = 0;
  for (const auto& c : st.cases) {
    if (!filters.empty()) {
      bool wanted = false;
      // --case may be given several times; a case runs if its name contains at least one of the
      // texts.
      for (const auto& f : filters) wanted = wanted || c.first.find(f) != std::string::npos;
      if (!wanted) continue;
    }
    std::printf("[ RUN     ] %s\n", c.first.c_str());
    st.case_failed = false;
    st.scopes.clear();
    bool was_skipped = false;
    try {
      c.second();
    } catch (const CaseAborted&) {
      st.case_failed = true;
    } catch (const CaseSkipped& s) {
      was_skipped = true;
      std::printf("    skipped: %s\n", s.why.c_str());
    } catch (const std::exception& e) {
      st.case_failed = true;
      std::printf("    FAILED: exception %s\n", e.what());
    } catch (...) {
      st.case_failed = true;
      std::printf("    FAILED: unknown exception\n");
    }
    // Failure is looked at before the skip, so a case that failed a check and then skipped counts
    // as failed.
    if (st.case_failed) {
      ++failed;
      std::printf("[  FAILED ] %s\n", c.first.c_str());
    } else if (was_skipped) {
      ++skipped;
      std::printf("[ SKIPPED ] %s\n", c.first.c_str());
    } else {
      ++passed;
      std::printf("[      OK ] %s\n", c.first.c_str());
    }
  }
  std::printf("%d passed, %d failed", passed, failed);
  if (skipped) std::printf(", %d skipped", skipped);
  std::printf("\n");
  if (failed) return 1;
  // 77 is the exit code by which test harnesses such as Automake's know a skipped test. It is
  // given only if nothing passed: one passed and two skipped give 0.
  if (skipped && !passed) return 77;
  return 0;
}

}  // namespace internal
}  // namespace e2e

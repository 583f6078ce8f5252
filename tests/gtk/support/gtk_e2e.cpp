/*
 * Runs the programs under test as child processes on a private Xvfb display and lets tests drive
 * and observe them. An XServer must exist first, because RunCommand and App::Start take the
 * display from it through g_server. App starts a program with a fixed environment, and the program
 * writes its state to report.txt. App::Ask sends SIGUSR1 and polls that file until ParseReport
 * finds a complete report with a higher serial; WaitReport repeats this until a condition holds.
 * Input goes out through xdotool, while pixels and window data come back through import, xwininfo
 * and xprop.
 */
#include "tests/gtk/support/gtk_e2e.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "driver/bitmaps.h"
#include "tests/support/ppm_image.h"

namespace gtk_e2e {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Starts argv with the extra environment; -1 when it cannot.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            int keep_fd = -1, const std::string& working_folder = "") {
  // The parent returns here with the pid, or -1 when fork fails. What follows runs in the child,
  // which must leave by _exit and never return into the test's own code.
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (!working_folder.empty() && chdir(working_folder.c_str()) != 0) _exit(126);
  // putenv keeps the pointer it is given, so each string is duplicated and left allocated until
  // exec replaces the process.
  for (const std::string& e : env) putenv(strdup(e.c_str()));
  // Each program its own process group, so that what it starts ends with it.
  setpgid(0, 0);
  const int devnull = open("/dev/null", O_RDWR);
  dup2(devnull, 0);
  if (Env("LUMO_E2E_VERBOSE").empty()) {
    dup2(devnull, 1);
    dup2(devnull, 2);
  }
  // Descriptors inherited from the test, such as pipe ends, would otherwise stay open in the
  // program and hold back an end-of-file. keep_fd is the exception: Xvfb reports its display
  // number through it.
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != keep_fd) close(fd);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // execvp needs the null at the end of the list; a name without a slash, such as Xvfb, is looked
  // up in PATH.
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Kills the process with its group and reaps it. The guard matters: kill with pid -1 would signal
// every process the user may signal. The second kill reaches a child that has not yet made its own
// group.
void EndProcess(pid_t pid) {
  if (pid <= 0) return;
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Turns \t, \n and \r back into their characters; after a backslash any other character stands for
// itself, so two backslashes become one. A lone backslash at the very end is kept.
std::string Unescape(const std::string& v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\' || i + 1 == v.size()) {
      out += v[i];
      continue;
    }
    const char c = v[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

// Set by the XServer constructor as soon as the display number is known and cleared by the
// destructor of that same server. Not owned here.
XServer* g_server = nullptr;

}  // namespace

// Tests cond at least once, even with a timeout of 0. The limit is checked between calls, so a
// slow cond can overrun it.
bool WaitFor(const std::function<bool()>& cond, int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (cond()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Makes one shell word. A single quote closes the quoting, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string RunCommand(const std::string& command, int* status) {
  // The DISPLAY assignment stands before the command and so holds for the first simple command of
  // the line. A command may begin with further assignments, as in LC_ALL=C.UTF-8 xdotool.
  const std::string line = "DISPLAY=" + Server().display() + " " + command + " 2>/dev/null";
  std::string out;
  FILE* p = popen(line.c_str(), "r");
  if (p == nullptr) {
    if (status) *status = -1;
    return out;
  }
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, got);
  const int s = pclose(p);
  // A shell that was ended by a signal gives -1, the same as one that could not be started.
  if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return out;
}

std::uint32_t ScreenPixel(int x, int y) {
  ScreenArea area;
  // ReadScreen packs colours into the low 24 bits, so ~0u cannot be confused with a pixel, not
  // even white (0xFFFFFF).
  if (!ReadScreen(x, y, 1, 1, &area)) return ~0u;
  return area.At(0, 0);
}

// Reads a rectangle that may hang over the screen's edge; false when no part of it is on the
// screen. With x = -10 and width 30, columns 0 to 19 of the screen are grabbed and land in columns
// 10 to 29 of the result, and columns 0 to 9 stay white.
bool ReadScreen(int x, int y, int width, int height, ScreenArea* out) {
  // The part on the screen.
  const int left = std::max(0, x), top = std::max(0, y);
  const int right = std::min(kScreenWidth, x + width), bottom = std::min(kScreenHeight, y + height);
  if (width < 1 || height < 1 || right <= left || bottom <= top) return false;
  const std::string ppm =
      RunCommand("import -window root -crop " + std::to_string(right - left) + "x" +
                 std::to_string(bottom - top) + "+" + std::to_string(left) + "+" +
                 std::to_string(top) + " -depth 8 ppm:-");
  const lumo::test::PpmImage image = lumo::test::ReadPpm(ppm);
  // The copy below runs over the picture's own size, so a picture larger than the grabbed part
  // would write outside rgb. Until this check has passed, *out is left untouched.
  if (image.width != right - left || image.height != bottom - top) return false;
  out->width = width;
  out->height = height;
  out->rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFu);
  for (int row = 0; row < image.height; ++row) {
    for (int col = 0; col < image.width; ++col) {
      const lumo::test::Rgb p = image.At(col, row);
      // left - x and top - y are the widths of the strips cut off at the left and the top. The
      // colour is packed as 0xRRGGBB: 255, 128, 0 gives 0xFF8000.
      out->rgb[static_cast<std::size_t>(top - y + row) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(left - x + col)] = static_cast<unsigned>(p.r) << 16 |
                                                           static_cast<unsigned>(p.g) << 8 |
                                                           static_cast<unsigned>(p.b);
    }
  }
  return true;
}

// Writes the binary PPM form: a text header, then red, green and blue as one byte each. The casts
// drop the higher bits, so no masks are needed.
std::string PpmOf(const ScreenArea& area) {
  std::string bytes =
      "P6\n" + std::to_string(area.width) + " " + std::to_string(area.height) + "\n255\n";
  for (unsigned v : area.rgb) {
    bytes.push_back(static_cast<char>(v >> 16));
    bytes.push_back(static_cast<char>(v >> 8));
    bytes.push_back(static_cast<char>(v));
  }
  return bytes;
}

bool WriteFile(const std::string& path, const std::string& bytes, int mode) {
  const std::size_t cut = path.find_last_of('/');
  // Missing parent folders are made first; the test for cut > 0 skips a file directly under the
  // root.
  if (cut != std::string::npos && cut > 0) MakeFolders(path.substr(0, cut));
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that the file is closed even after a short write, and its result also
  // tells of data that failed to be flushed. chmod sets the exact mode, which fopen leaves to the
  // umask or to the file already there.
  return fclose(f) == 0 && ok && chmod(path.c_str(), static_cast<mode_t>(mode)) == 0;
}

// When the file cannot be opened, *bytes keeps its old content; an empty file gives true and an
// empty string.
bool ReadFile(const std::string& path, std::string* bytes) {
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  bytes->clear();
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) bytes->append(buffer, got);
  fclose(f);
  return true;
}

bool MakeFolders(const std::string& path) {
  int status = 0;
  std::string cmd = "mkdir -p " + Quoted(path);
  // Uses system rather than RunCommand, which needs a running X server. A folder that already
  // exists counts as success.
  status = system(cmd.c_str());
  return status == 0;
}

void RemoveTree(const std::string& path) {
  if (path.size() < 5) return;  // never anything near the root
  const std::string cmd = "rm -rf " + Quoted(path);
  if (system(cmd.c_str()) != 0) {
    // A folder that cannot go is overwritten file by file instead.
  }
}

std::string PlayerPath() {
  return Env("LUMO_PLAYER");
}

std::string EditorPath() {
  return Env("LUMO_EDITOR");
}

std::string WorkFolder() {
  const std::string work = Env("LUMO_WORK");
  // Without one, a folder of this process's own: the runtime folder in it
  // holds the programs' single-instance locks, which another run on the
  // machine must not share.
  return work.empty() ? "/tmp/lumo-gtk-e2e-" + std::to_string(getpid()) : work;
}

std::string RuntimeFolder() {
  return WorkFolder() + "/run";
}
std::string DataHome() {
  return WorkFolder() + "/data";
}
std::string ConfigHome() {
  return WorkFolder() + "/config";
}

// display_ is filled once Xvfb has told its number, and emptied again when openbox does not take
// over, so an empty display_ marks a failed start.
XServer::XServer(bool window_manager) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return;
  // With -displayfd Xvfb picks a free display number itself, so runs side by side do not fight
  // over one.
  server_pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                       "1024x768x24", "-nolisten", "tcp", "-noreset"},
                      {}, pipe_fds[1]);
  // The parent's copy of the write end must go before the read: otherwise, if Xvfb died, the read
  // would wait forever instead of meeting the end of the pipe.
  close(pipe_fds[1]);
  std::string number;
  char c;
  // Xvfb writes the number it took once it is ready.
  while (read(pipe_fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipe_fds[0]);
  if (number.empty()) {
    EndProcess(server_pid_);
    server_pid_ = -1;
    return;
  }
  display_ = ":" + number;
  // Must be set before the wait below, whose RunCommand gets the display through Server().
  g_server = this;
  if (!window_manager) return;
  wm_pid_ = Spawn({"openbox", "--sm-disable"}, {"DISPLAY=" + display_});
  // openbox counts as ready once the root window carries the property by which a window manager
  // announces itself.
  const bool managing = WaitFor([] {
    return RunCommand("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") !=
           std::string::npos;
  });
  if (!managing) {
    EndProcess(wm_pid_);
    wm_pid_ = -1;
    display_.clear();
  }
}

XServer::~XServer() {
  // The window manager is a client of the server, so it ends first. The server gets SIGTERM, not
  // SIGKILL, so that it can remove its lock file and socket.
  EndProcess(wm_pid_);
  if (server_pid_ > 0) {
    kill(server_pid_, SIGTERM);
    waitpid(server_pid_, nullptr, 0);
  }
  if (g_server == this) g_server = nullptr;
}

// Call this only while an XServer that got its display number is alive; the pointer is not
// checked.
XServer& Server() {
  return *g_server;
}

std::string ReportLine::Get(const std::string& key) const {
  auto it = fields.find(key);
  return it == fields.end() ? "" : it->second;
}

// A missing field and text that is no number both give 0, so a caller cannot tell them from a real
// 0.
int ReportLine::Int(const std::string& key) const {
  return std::atoi(Get(key).c_str());
}

ReportLine Report::First(const std::string& kind) const {
  for (const ReportLine& l : lines)
    if (l.kind == kind) return l;
  // The empty line lets callers chain Get and Int without a check; an empty kind tells that
  // nothing was found.
  return {};
}

std::vector<ReportLine> Report::All(const std::string& kind) const {
  std::vector<ReportLine> out;
  for (const ReportLine& l : lines)
    if (l.kind == kind) out.push_back(l);
  return out;
}

ReportLine Report::ButtonLine(int index) const {
  for (const ReportLine& l : lines)
    if (l.kind == "button" && l.Int("index") == index) return l;
  return {};
}

std::vector<ReportLine> Report::VisibleButtons() const {
  std::vector<ReportLine> out;
  for (const ReportLine& l : lines)
    if (l.kind == "button" && l.Int("visible") == 1) out.push_back(l);
  return out;
}

// Reads one record a line: a kind, then key=value parts, separated by tabs. Only the line "end"
// makes the report complete, so a file caught half written is recognised and can be read again.
Report ParseReport(const std::string& text) {
  Report r;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "end") {
      r.complete = true;
      break;
    }
    ReportLine l;
    std::size_t start = 0;
    bool first = true;
    // Ends because the last part sets start to size + 1. The <= also lets an empty line or an
    // empty last part through once.
    while (start <= line.size()) {
      std::size_t end = line.find('\t', start);
      if (end == std::string::npos) end = line.size();
      const std::string part = line.substr(start, end - start);
      start = end + 1;
      if (first) {
        l.kind = part;
        first = false;
        continue;
      }
      const std::size_t eq = part.find('=');
      // Splitting at the first '=' lets a value contain more of them. Unescaping comes after the
      // split at tabs, so an escaped tab inside a caption does not cut the field.
      if (eq != std::string::npos) l.fields[part.substr(0, eq)] = Unescape(part.substr(eq + 1));
    }
    if (l.kind == "report") r.serial = std::atoll(l.Get("serial").c_str());
    r.lines.push_back(l);
  }
  return r;
}

MenuFolder::MenuFolder(const std::string& name, bool with_player) {
  path = WorkFolder() + "/menus/" + name;
  // Leftovers of an earlier folder with the same name would otherwise mix with this test's files.
  RemoveTree(path);
  MakeFolders(path);
  if (with_player) {
    player = At("lumoplay");
    std::string bytes;
    ReadFile(PlayerPath(), &bytes);
    WriteFile(player, bytes, 0755);
  }
}

void MenuFolder::Write(const std::string& name, const std::string& bytes, int mode) const {
  WriteFile(At(name), bytes, mode);
}

App::~App() {
  Kill();
}

bool App::Start(const std::string& program, const std::vector<std::string>& args,
                const std::vector<std::string>& env, const std::string& report_folder,
                const std::string& working_folder) {
  const std::size_t cut = program.find_last_of('/');
  std::string folder = report_folder;
  if (folder.empty()) folder = cut == std::string::npos ? "." : program.substr(0, cut);
  report_path_ = folder + "/report.txt";
  // A report left by an earlier run would satisfy the wait below before the new program had
  // written anything.
  unlink(report_path_.c_str());
  MakeFolders(RuntimeFolder());
  // The XDG rules ask for a runtime folder that only its owner can enter; the mode mkdir gives
  // depends on the umask.
  chmod(RuntimeFolder().c_str(), 0700);
  std::vector<std::string> all_env = {
      "DISPLAY=" + Server().display(), "XDG_RUNTIME_DIR=" + RuntimeFolder(),
      "XDG_DATA_HOME=" + DataHome(), "XDG_CONFIG_HOME=" + ConfigHome(),
      "LUMO_TEST_REPORT=" + report_path_,
      // No accessibility bus, no virtual file systems, no settings daemon:
      // nothing of the session that a test machine lacks.
      "NO_AT_BRIDGE=1", "GIO_USE_VFS=local", "GSETTINGS_BACKEND=memory"};
  // The caller's entries come last, and Spawn sets them in order, so they override the defaults
  // above.
  all_env.insert(all_env.end(), env.begin(), env.end());
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_ = Spawn(argv, all_env, -1, working_folder);
  ended_ = false;
  // Any serial from 0 up counts as new to the next Ask, including that of the report Start waits
  // for here.
  last_serial_ = -1;
  if (pid_ <= 0) return false;
  // The hook answers signals once its first report is there.
  return WaitFor([this] {
           std::string text;
           if (ReadFile(report_path_, &text) && ParseReport(text).complete) return true;
           // A program that has ended also ends the wait; the Running() after it then makes Start
           // return false.
           return !Running();
         }) &&
         Running();
}

// Also reaps the program: its exit status can be collected just once, so ended_ and exit_code_
// keep it for later calls.
bool App::Running() {
  if (pid_ <= 0 || ended_) return false;
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    ended_ = true;
    // Follows the shell's convention for a death by signal: SIGTERM (15) gives 143, which a test
    // can tell from a clean exit's 0.
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  return r == 0;
}

bool App::WaitExit(int* code, int timeout_ms) {
  const bool ended = WaitFor([this] { return !Running(); }, timeout_ms);
  // exit_code_ was stored by the Running() call that saw the end. On a timeout *code stays as it
  // was.
  if (ended && code) *code = exit_code_;
  return ended;
}

void App::Kill() {
  if (pid_ > 0 && Running()) {
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    ended_ = true;
  }
  // What the program started (recorders) goes too.
  if (pid_ > 0) kill(-pid_, SIGKILL);
}

Report App::Ask() {
  if (!Running()) return {};
  // SIGUSR1 would end a program that has no handler for it, which is why Start waits for the first
  // report before any Ask.
  kill(pid_, SIGUSR1);
  Report fresh;
  WaitFor([&] {
    std::string text;
    if (!ReadFile(report_path_, &text)) return !Running();
    Report r = ParseReport(text);
    // The old report stays readable until the new one replaces it; the serial tells them apart,
    // and an incomplete one is simply read again.
    if (r.complete && r.serial > last_serial_) {
      fresh = r;
      return true;
    }
    return !Running();
  });
  if (fresh.complete) last_serial_ = fresh.serial;
  // Comes back incomplete when the program ended or did not answer in time; last_serial_ then
  // stays where it was.
  return fresh;
}

// Asks for a new report on each round and shows cond complete ones only. *out gets the last answer
// even on failure, for use in messages. Each Ask has a time limit of its own, so the whole can
// outlast timeout_ms.
bool App::WaitReport(const std::function<bool(const Report&)>& cond, Report* out, int timeout_ms) {
  Report last;
  bool met = false;
  // A program that has ended answers no more: no use waiting.
  WaitFor(
      [&] {
        last = Ask();
        met = last.complete && cond(last);
        return met || !Running();
      },
      timeout_ms);
  if (out) *out = last;
  return met;
}

bool App::WaitShown(Report* out) {
  return WaitReport(
      [](const Report& r) {
        const ReportLine w = r.First("window");
        // A root_x of 0 is taken as not yet placed, so the first visible button must not stand at
        // the screen's left edge.
        return w.Int("visible") == 1 && w.Int("width") > 0 && !r.VisibleButtons().empty() &&
               r.VisibleButtons()[0].Int("root_x") != 0;
      },
      out);
}

// Makes a script the default application for the given types. It works because App::Start points
// XDG_DATA_HOME and XDG_CONFIG_HOME at the same folders. Each launch appends two lines to
// `record`, the arguments and the current folder, as ReadRecords expects.
void RegisterRecorderApplication(const std::vector<std::string>& mime_types,
                                 const std::string& record) {
  const std::string script = DataHome() + "/lumo-recorder-app.sh";
  WriteFile(script, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$*\" \"$(pwd)\" >> " + Quoted(record) + "\n",
            0755);
  std::string types;
  for (const std::string& t : mime_types) types += t + ";";
  WriteFile(DataHome() + "/applications/lumo-recorder.desktop",
            "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + script +
                " %U\nMimeType=" + types + "\nNoDisplay=true\n");
  std::string defaults = "[Default Applications]\n";
  for (const std::string& t : mime_types) defaults += t + "=lumo-recorder.desktop\n";
  WriteFile(ConfigHome() + "/mimeapps.list", defaults);
}

// Unlike the registered application, this script also records its own name and takes the file's
// path from LUMO_RECORD when it runs, so that variable must be in its environment.
std::string RecorderScript() {
  return "#!/bin/sh\nprintf '%s\\n%s\\n' \"$0 $*\" \"$(pwd)\" >> \"$LUMO_RECORD\"\n";
}

// Takes the lines in pairs. Arguments whose folder line is not there yet are left out, and a
// missing file gives no records.
std::vector<Record> ReadRecords(const std::string& path) {
  std::vector<Record> records;
  std::string text;
  if (!ReadFile(path, &text)) return records;
  std::istringstream in(text);
  Record r;
  while (std::getline(in, r.arguments) && std::getline(in, r.folder)) records.push_back(r);
  return records;
}

// More records than `count` also satisfy the wait; after a timeout *records holds what was last
// read.
bool WaitRecords(const std::string& path, std::size_t count, std::vector<Record>* records) {
  return WaitFor([&] {
    *records = ReadRecords(path);
    return records->size() >= count;
  });
}

void ClickAt(int x, int y) {
  RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

// Several keys may be given, separated by spaces, as in "ctrl+a BackSpace"; they are not quoted,
// so that the shell passes each as its own argument.
void PressKeys(const std::string& keys) {
  RunCommand("xdotool key --clearmodifiers " + keys);
}

void ClickButton(const ReportLine& button) {
  // Aims at the middle: a 150 by 30 button at (342, 274) is clicked at (417, 289).
  ClickAt(button.Int("root_x") + button.Int("width") / 2,
          button.Int("root_y") + button.Int("height") / 2);
}

Geometry WindowGeometry(const std::string& xid) {
  Geometry g;
  const std::string out = RunCommand("xwininfo -id " + xid);
  // Reads the number after the first place where the label occurs; -1 stands for a missing label,
  // as when the window is gone. The search minds case, so "Width:" does not match "Border width:".
  auto value = [&out](const std::string& label) {
    const std::size_t at = out.find(label);
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + label.size());
  };
  g.x = value("Absolute upper-left X:");
  g.y = value("Absolute upper-left Y:");
  g.width = value("Width:");
  g.height = value("Height:");
  return g;
}

// Returns xprop's whole output, name included, so callers search in it rather than compare. An
// unset property and an unknown name both give an empty string.
std::string WindowProperty(const std::string& xid, const std::string& property) {
  const std::string out = RunCommand("xprop -id " + xid + " " + property);
  if (out.find("not found") != std::string::npos || out.find("no such atom") != std::string::npos)
    return "";
  return out;
}

std::string SolidBmp(int width, int height, unsigned rgb) {
  return e2e::SolidBmp(width, height, rgb);
}

}  // namespace gtk_e2e

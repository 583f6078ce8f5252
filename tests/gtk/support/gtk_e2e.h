// What the Linux end-to-end tests need to run the real programs on a
// private X server and work them from outside, as a user would: the
// server (Xvfb, with or without a window manager), the program with its
// test report (desktop/gtk/test_report.h), the X tools (xwininfo, xprop,
// xdotool) and menu folders. Every wait polls a condition with a bound;
// nothing sleeps to synchronise.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gtk_e2e {

// Generous on purpose: a wait ends as soon as its condition holds, so the
// bound costs nothing where things work, while a small machine busy with
// other builds can take many seconds to show a window.
constexpr int kTimeoutMs = 60000;

// Polls `cond` every 10 ms until it holds (true) or the time is up.
bool WaitFor(const std::function<bool()>& cond, int timeout_ms = kTimeoutMs);

// Runs a command line through /bin/sh with the X display of the run;
// returns its standard output, and its exit status in *status.
std::string RunCommand(const std::string& command, int* status = nullptr);
// A word quoted for the shell.
std::string Quoted(const std::string& word);

bool WriteFile(const std::string& path, const std::string& bytes, int mode = 0644);
bool ReadFile(const std::string& path, std::string* bytes);
bool MakeFolders(const std::string& path);
void RemoveTree(const std::string& path);

// The build's programs and folders, from the environment CTest gives the
// test: LUMO_PLAYER (lumoplay), LUMO_EDITOR (lumoedit), LUMO_WORK (this
// test's own folder; /tmp/lumo-gtk-e2e-<pid> when not set).
std::string PlayerPath();
std::string EditorPath();
std::string WorkFolder();

// A private X server for one test program: Xvfb 1024 x 768 on a display
// number it picks itself, and openbox on it when asked.
class XServer {
 public:
  explicit XServer(bool window_manager);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool ok() const { return !display_.empty(); }
  const std::string& display() const { return display_; }
  bool managed() const { return wm_pid_ > 0; }

 private:
  std::string display_;
  pid_t server_pid_ = -1;
  pid_t wm_pid_ = -1;
};

// The server of the test program (made by the test's main()).
XServer& Server();

// One line of the report: its kind and its fields.
struct ReportLine {
  std::string kind;
  std::map<std::string, std::string> fields;
  std::string Get(const std::string& key) const;
  int Int(const std::string& key) const;
};

struct Report {
  std::vector<ReportLine> lines;
  long long serial = -1;
  bool complete = false;
  // The first line of a kind (an empty line when none).
  ReportLine First(const std::string& kind) const;
  std::vector<ReportLine> All(const std::string& kind) const;
  // Button i's line; an empty line when it does not exist.
  ReportLine ButtonLine(int index) const;
  std::vector<ReportLine> VisibleButtons() const;
};

Report ParseReport(const std::string& text);

// A folder of its own in the test's work folder, emptied first, with a
// copy of lumoplay in it.
struct MenuFolder {
  std::string path;
  std::string player;
  explicit MenuFolder(const std::string& name, bool with_player = true);
  std::string At(const std::string& name) const { return path + "/" + name; }
  void Write(const std::string& name, const std::string& bytes, int mode = 0644) const;
};

// A running program with its report.
class App {
 public:
  App() = default;
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Starts `program` with the arguments and extra environment ("NAME=value"),
  // in a runtime folder, data and configuration folders of the test's own
  // (so that GIO finds the test's applications), with the report in
  // report.txt beside the program (or in `report_folder`), in the current
  // folder of the test (or `working_folder`). Waits for the first report.
  bool Start(const std::string& program, const std::vector<std::string>& args = {},
             const std::vector<std::string>& env = {}, const std::string& report_folder = "",
             const std::string& working_folder = "");
  pid_t pid() const { return pid_; }
  bool Running();
  // Waits for the end; the exit status in *code (128 + signal when killed).
  bool WaitExit(int* code = nullptr, int timeout_ms = kTimeoutMs);
  void Kill();

  // Asks for a fresh report and reads it; an empty report when the program
  // has ended or does not answer.
  Report Ask();
  // Asks until `cond` holds for a report (false at once when the program
  // ends); that report, or the last one.
  bool WaitReport(const std::function<bool(const Report&)>& cond, Report* out = nullptr,
                  int timeout_ms = kTimeoutMs);
  // Waits until the window is shown with at least one visible button.
  bool WaitShown(Report* out = nullptr);

 private:
  pid_t pid_ = -1;
  std::string report_path_;
  long long last_serial_ = -1;
  bool ended_ = false;
  int exit_code_ = 0;
};

// The private runtime, data and configuration folders of the test program.
std::string RuntimeFolder();
std::string DataHome();
std::string ConfigHome();

// Registers a desktop application that records how it was started (its
// arguments and working folder, appended to `record`) as the default for
// these MIME types (e.g. "text/plain", "x-scheme-handler/http").
void RegisterRecorderApplication(const std::vector<std::string>& mime_types,
                                 const std::string& record);

// A shell script that appends "<arguments>\n<working folder>\n" to the file
// named by $LUMO_RECORD.
std::string RecorderScript();

struct Record {
  std::string arguments;
  std::string folder;
};
std::vector<Record> ReadRecords(const std::string& path);
bool WaitRecords(const std::string& path, std::size_t count, std::vector<Record>* records);

// Real input through the X server (xdotool).
void ClickAt(int x, int y);
void PressKeys(const std::string& keys);  // xdotool key names, e.g. "Return", "alt+x"
// Clicks the middle of a button of the report (root coordinates).
void ClickButton(const ReportLine& button);
// The outer geometry the X server gives a window: xwininfo's absolute
// upper-left corner, width and height.
struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};
Geometry WindowGeometry(const std::string& xid);
// A window property as xprop prints it ("" when not set).
std::string WindowProperty(const std::string& xid, const std::string& property);

// A rectangle of the screen's pixels, read once, each 0xRRGGBB.
struct ScreenArea {
  int width = 0, height = 0;
  std::vector<unsigned> rgb;
  unsigned At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height
               ? rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)]
               : 0xFFFFFFu;
  }
};
constexpr int kScreenWidth = 1024;  // the private X server's screen
constexpr int kScreenHeight = 768;

// Reads the screen's rectangle at (x, y) of width x height (ImageMagick's
// import); its pixels off the screen are white. False when it cannot.
bool ReadScreen(int x, int y, int width, int height, ScreenArea* out);
// The colour of one pixel of the screen, 0xRRGGBB (~0 when unread).
std::uint32_t ScreenPixel(int x, int y);
// The area as a binary PPM file's bytes.
std::string PpmOf(const ScreenArea& area);

// The bytes of a 24-bit BMP file: one colour, or a pattern.
std::string SolidBmp(int width, int height, unsigned rgb = 0x3060A0);

}  // namespace gtk_e2e

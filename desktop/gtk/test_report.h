// The programs' own test hook. With LUMO_TEST_REPORT naming a file, a
// program writes what its windows show into it: once as soon as the hook
// is ready, and again whenever it receives SIGUSR1. End-to-end tests read
// it beside what the X server tells (xwininfo, xprop); without the
// variable nothing of this runs.
//
// The file is text, one line per thing shown: a kind, then tab-separated
// key=value fields, values escaped (\t, \n, \r and \\).
#pragma once

#include <gtk/gtk.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "desktop/gtk/gtk_dialogs.h"

namespace lumo::gtk {

class ReportLine {
 public:
  explicit ReportLine(const std::string& kind) : text_(kind) {}
  ReportLine& Add(const std::string& key, const std::string& value);
  ReportLine& Add(const std::string& key, long long value);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A window's place and size on the screen (outer, root coordinates), its
// X window id and whether it is visible, as a "window" line under `kind`.
ReportLine WindowLine(const std::string& kind, GtkWidget* window);
// The X window id of the window that `window` (a toplevel) stands over, the
// one it is transient for; 0 when none.
long long OwnerXid(GtkWidget* window);

// A widget's rectangle in root coordinates.
GdkRectangle RootRect(GtkWidget* widget);

class TestReport {
 public:
  // Reads LUMO_TEST_REPORT; does nothing more when it is not set.
  TestReport();

  bool enabled() const { return !path_.empty(); }

  // What the program adds to each report (its windows' lines); the open
  // message and input boxes of `dialogs` are added after them. A report
  // asked for while `window` is shown is written once its next frame has
  // been laid out and painted, so that it tells what the screen shows.
  void Start(std::function<void(std::string*)> program_lines, const GtkDialogs* dialogs,
             GtkWidget* window);
  // The same for a program of several windows: the report waits for the
  // next frame of each one shown (each toplevel has a frame clock of its
  // own).
  void Start(std::function<void(std::string*)> program_lines, const GtkDialogs* dialogs,
             std::vector<GtkWidget*> windows);

  // A window made after the start, whose frames the report waits for too.
  void AddWindow(GtkWidget* window);

  // Writes the report now.
  void Write();
  // Writes it after the windows' next frames (now when none is shown).
  void WriteAfterNextFrame();

  // One window's next frame under way.
  struct Awaited {
    TestReport* report = nullptr;
    GtkWidget* window = nullptr;
    GdkFrameClock* clock = nullptr;
    gulong after_paint = 0;
  };
  // A window's frame was painted: the report once every window's was.
  void FramePainted(Awaited* awaited);

 private:
  void StopAwaiting();

  std::string path_;
  std::function<void(std::string*)> program_lines_;
  const GtkDialogs* dialogs_ = nullptr;
  std::deque<Awaited> windows_;  // in place: the signal handlers point into it
  int frames_awaited_ = 0;
  long long serial_ = 0;
};

}  // namespace lumo::gtk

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

#include <functional>
#include <string>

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

  // Writes the report now.
  void Write();
  // Writes it after the window's next frame (now when it is not shown).
  void WriteAfterNextFrame();

 private:
  std::string path_;
  std::function<void(std::string*)> program_lines_;
  const GtkDialogs* dialogs_ = nullptr;
  GtkWidget* window_ = nullptr;
  gulong after_paint_ = 0;
  GdkFrameClock* clock_ = nullptr;
  long long serial_ = 0;
};

}  // namespace lumo::gtk

// lumoedit under test: a copy of it in a menu folder, started there (also
// its current folder, where its first-use flag lives), read through its test
// report, its controls found by their role in the panel's layout table, its
// boxes answered with real input.
#pragma once

#include <string>
#include <vector>

#include "designer/panel_layout.h"
#include "tests/gtk/support/player_menus.h"

namespace gtk_e2e {

// A menu folder with lumoedit (and lumoplay) in it; `used_before` leaves the
// first-use flag there, so that the designer starts without its notice.
struct DesignerFolder : MenuFolder {
  std::string editor;
  explicit DesignerFolder(const std::string& name, bool used_before = true);
};

// GTK's answers of a box's buttons.
constexpr int kOk = -5;
constexpr int kYes = -8;
constexpr int kNo = -9;
constexpr int kCancel = -6;

class DesignerApp {
 public:
  // Starts the folder's lumoedit there, with the extra environment
  // ("NAME=value"); waits for its first report.
  bool Start(const DesignerFolder& f, const std::vector<std::string>& args = {},
             const std::vector<std::string>& env = {});
  // Waits until the panel and the preview are shown, laid out, and no box
  // is open.
  bool WaitReady(Report* r = nullptr);
  // Waits until a box (with that title, when given) is shown with its
  // buttons; false when none comes.
  bool WaitBox(Report* r, const std::string& title = "");
  // Clicks the box's button for `response` and waits for the box to go
  // (or for another box, with another title, to come).
  bool Answer(const Report& r, int response);
  // Replaces the text of the open input box by `text` and presses Enter.
  bool Type(const Report& r, const std::string& text);
  bool WaitReport(const std::function<bool(const Report&)>& cond, Report* out = nullptr) {
    return app.WaitReport(cond, out);
  }
  // Moves the pointer from (x, y) by (dx, dy) `steps` times, each move
  // taken by the designer before the next (the toolkit would merge moves
  // that queue up, and the designer counts them).
  void MoveInSteps(int x, int y, int dx, int dy, int steps);

  App app;
};

// The report's line of a control of the panel (an empty line when none).
ReportLine ControlLine(const Report& r, lumo::PanelControl role, int index = 0);
// The open box (an empty line when none).
ReportLine BoxLine(const Report& r);
// Clicks the middle of a control, a preview button or a box button with
// real input.
void ClickMiddle(const ReportLine& line);
// Real input: a mouse button down or up at a point, the pointer moved.
void MouseDown(int x, int y, int button = 1);
void MouseUp(int x, int y, int button = 1);
void MouseMove(int x, int y);

}  // namespace gtk_e2e

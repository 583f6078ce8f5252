#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

constexpr char kFlagText[] =
    "This file is a flag that just says you have previously used the program, delete it to bring "
    "up the first use message.\r\n";

// Visible alone is not enough: a part without a width yet has no place to click.
bool Laid(const ReportLine& window) {
  return window.Int("visible") == 1 && window.Int("width") > 0;
}

}  // namespace

DesignerFolder::DesignerFolder(const std::string& name, bool used_before) : MenuFolder(name) {
  editor = At("lumoedit");
  std::string bytes;
  ReadFile(EditorPath(), &bytes);
  WriteFile(editor, bytes, 0755);
  if (used_before) Write("LUMOedit.ini", kFlagText);
}

bool DesignerApp::Start(const DesignerFolder& f, const std::vector<std::string>& args,
                        const std::vector<std::string>& env) {
  // The test's desktop runs no animations (a check box's mark fading in),
  // so that a report and a screenshot tell what the screen shows for good.
  WriteFile(ConfigHome() + "/gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=false\n");
  const std::size_t cut = f.editor.find_last_of('/');
  return app.Start(f.editor, args, env, "", f.editor.substr(0, cut));
}

bool DesignerApp::WaitReady(Report* out) {
  return app.WaitReport(
      [](const Report& r) {
        // A root_x of 0 is taken as not yet placed on the screen. An open box also counts as not
        // ready, so first-use tests must wait for the box instead.
        const ReportLine button = r.ButtonLine(0);
        return Laid(r.First("panel")) && Laid(r.First("preview")) && r.All("box").empty() &&
               button.Int("visible") == 1 && button.Int("root_x") != 0;
      },
      out);
}

bool DesignerApp::WaitBox(Report* out, const std::string& title) {
  return app.WaitReport(
      [&title](const Report& r) {
        const ReportLine box = BoxLine(r);
        const auto buttons = r.All("box_button");
        return box.Int("visible") == 1 && (title.empty() || box.Get("title") == title) &&
               !buttons.empty() && buttons[0].Int("width") > 1;
      },
      out);
}

bool DesignerApp::Answer(const Report& r, int response) {
  const ReportLine box = BoxLine(r);
  for (const ReportLine& b : r.All("box_button")) {
    if (b.Int("response") != response) continue;
    ClickMiddle(b);
    // Waits for the innermost box to change, not for all to go, because closing one may leave an
    // outer box open.
    const std::string xid = box.Get("xid");
    return app.WaitReport([&xid](const Report& now) { return BoxLine(now).Get("xid") != xid; }) ||
           !app.Running();
  }
  return false;
}

bool DesignerApp::Type(const Report& r, const std::string& text) {
  const ReportLine box = BoxLine(r);
  if (box.Get("kind") != "input") return false;
  // The keys go to the box under the pointer when no window manager
  // gives the focus.
  MouseMove(box.Int("x") + box.Int("width") / 2, box.Int("y") + 20);
  // xdotool types a letter beyond the keyboard's by mapping a key for it,
  // and on a busy machine such a letter is now and then lost: typed again
  // until the box holds the text (as two reports in a row show it).
  for (int attempt = 0; attempt < 5; ++attempt) {
    PressKeys("ctrl+a BackSpace");
    // xdotool reads its argument through the locale: in one without UTF-8
    // (no LANG at all) it would type none of the letters beyond ASCII.
    if (!text.empty()) RunCommand("LC_ALL=C.UTF-8 xdotool type --delay 5 " + Quoted(text));
    std::string shown = "\n";  // no entry holds a line feed
    app.WaitReport([&](const Report& now) {
      const std::string entry = BoxLine(now).Get("entry");
      const bool settled = entry == text || entry == shown;
      shown = entry;
      return settled;
    });
    if (shown == text) break;
  }
  PressKeys("Return");
  const std::string xid = box.Get("xid");
  return app.WaitReport([&xid](const Report& now) { return BoxLine(now).Get("xid") != xid; });
}

void DesignerApp::MoveInSteps(int x, int y, int dx, int dy, int steps) {
  // The start point itself is not visited: x 100, dx 5 and 3 steps give 105, 110 and 115. Asking
  // for a report after each move lets the program keep up.
  for (int step = 1; step <= steps; ++step) {
    MouseMove(x + step * dx, y + step * dy);
    app.Ask();
  }
}

ReportLine ControlLine(const Report& r, lumo::PanelControl role, int index) {
  for (const ReportLine& l : r.All("control"))
    if (l.Int("role") == static_cast<int>(role) && l.Int("index") == index) return l;
  return {};
}

ReportLine BoxLine(const Report& r) {
  // The innermost box comes last.
  const auto boxes = r.All("box");
  return boxes.empty() ? ReportLine{} : boxes.back();
}

void ClickMiddle(const ReportLine& line) {
  // Box buttons carry screen coordinates in x and y, other lines in root_x and root_y.
  const bool box_button = line.kind == "box_button";
  const int x = box_button ? line.Int("x") : line.Int("root_x");
  const int y = box_button ? line.Int("y") : line.Int("root_y");
  ClickAt(x + line.Int("width") / 2, y + line.Int("height") / 2);
}

void MouseDown(int x, int y, int button) {
  RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown " +
             std::to_string(button));
}

void MouseUp(int x, int y, int button) {
  RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " mouseup " +
             std::to_string(button));
}

void MouseMove(int x, int y) {
  RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}

}  // namespace gtk_e2e

// gtk_button_rects <menu folder> <out> [<i,j,...>]: starts the lumoplay of a
// menu folder on a private X server and writes the same lines as the Win32
// tool tests/e2e/rects/button_rects.cpp, for tests/gtk/same_rectangles.sh:
//   window <outer width> <outer height> <left> <top>
//   button <index> <left> <top> <width> <height> <caption>
// then, for each index of the list, clicks that button (a chained menu) and
// writes the same lines of the menu it loads.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/gtk/support/gtk_e2e.h"

namespace {

std::string ButtonsShown(const gtk_e2e::Report& r) {
  std::string text;
  for (const gtk_e2e::ReportLine& b : r.VisibleButtons())
    text += "button " + b.Get("index") + " " + b.Get("x") + " " + b.Get("y") + " " +
            b.Get("width") + " " + b.Get("height") + " " + b.Get("caption") + "\n";
  return text;
}

std::string Shown(const gtk_e2e::Report& r) {
  using namespace gtk_e2e;
  const Geometry g = WindowGeometry(r.First("window").Get("xid"));
  return "window " + std::to_string(g.width) + " " + std::to_string(g.height) + " " +
         std::to_string(g.x) + " " + std::to_string(g.y) + "\n" + ButtonsShown(r);
}

// Whether the X server has the window where the report says it is: a
// window moved at the end of a load may reach it after the report.
bool Settled(const gtk_e2e::Report& r) {
  using namespace gtk_e2e;
  const ReportLine w = r.First("window");
  const Geometry g = WindowGeometry(w.Get("xid"));
  return g.x == w.Int("x") && g.y == w.Int("y");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace gtk_e2e;
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: gtk_button_rects <menu folder> <out> [<i,j,...>]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const std::string clicks = argc == 4 ? argv[3] : "";
  XServer server(false);
  if (!server.ok()) return 1;
  App app;
  Report r;
  if (!app.Start(folder + "/lumoplay") || !app.WaitShown(&r) || !app.WaitReport(Settled, &r)) {
    std::fprintf(stderr, "gtk_button_rects: no window for %s\n", folder.c_str());
    return 1;
  }
  std::string text = Shown(r);
  for (std::size_t from = 0; from < clicks.size();) {
    const std::size_t comma = clicks.find(',', from);
    const int index = std::atoi(clicks.substr(from, comma - from).c_str());
    from = comma == std::string::npos ? clicks.size() : comma + 1;
    const std::string before = ButtonsShown(r);
    ClickButton(r.ButtonLine(index));
    // The chained menu is in once the window shows other buttons, where the
    // X server has it.
    if (!app.WaitReport(
            [&before](const Report& now) {
              return !now.VisibleButtons().empty() && ButtonsShown(now) != before && Settled(now);
            },
            &r)) {
      std::fprintf(stderr, "gtk_button_rects: button %d loaded nothing\n", index);
      return 1;
    }
    text += Shown(r);
  }
  app.Kill();
  return WriteFile(argv[2], text) ? 0 : 1;
}

// gtk_button_rects <menu folder> <out>: starts the lumoplay of a menu folder
// on a private X server and writes the same lines as the Win32 tool
// tests/e2e/rects/button_rects.cpp, for tests/gtk/same_rectangles.sh:
//   window <outer width> <outer height> <left> <top>
//   button <index> <left> <top> <width> <height> <caption>
#include <cstdio>
#include <string>

#include "tests/gtk/support/gtk_e2e.h"

int main(int argc, char** argv) {
  using namespace gtk_e2e;
  if (argc != 3) {
    std::fprintf(stderr, "usage: gtk_button_rects <menu folder> <out>\n");
    return 2;
  }
  const std::string folder = argv[1];
  XServer server(false);
  if (!server.ok()) return 1;
  App app;
  Report r;
  if (!app.Start(folder + "/lumoplay") || !app.WaitShown(&r)) {
    std::fprintf(stderr, "gtk_button_rects: no window for %s\n", folder.c_str());
    return 1;
  }
  const Geometry g = WindowGeometry(r.First("window").Get("xid"));
  std::string text = "window " + std::to_string(g.width) + " " + std::to_string(g.height) + " " +
                     std::to_string(g.x) + " " + std::to_string(g.y) + "\n";
  for (const ReportLine& b : r.VisibleButtons())
    text += "button " + b.Get("index") + " " + b.Get("x") + " " + b.Get("y") + " " +
            b.Get("width") + " " + b.Get("height") + " " + b.Get("caption") + "\n";
  app.Kill();
  return WriteFile(argv[2], text) ? 0 : 1;
}

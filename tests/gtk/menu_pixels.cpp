// gtk_menu_pixels shot <menu folder> <out> <scale>: starts the lumoplay of a
// menu folder on a private X server at that desktop scale (GDK_SCALE),
// waits until its window has painted, and writes the pixels inside its
// border (where LUMOplay.exe's client area is) as a binary PPM, for
// tests/gtk/same_pictures.sh, which compares them with the Win32 tool
// tests/e2e/rects/menu_pixels.cpp's.
// gtk_menu_pixels fixtures <folder>: writes there the metafiles both players
// are compared on (tests/support/quadrant_pictures.h, metafile_drawings.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/gtk/support/gtk_e2e.h"
#include "tests/support/metafile_drawings.h"
#include "tests/support/quadrant_pictures.h"

namespace {

using namespace gtk_e2e;

std::string Text(const lumo::test::Bytes& b) {
  return std::string(b.begin(), b.end());
}

int Fixtures(const std::string& folder) {
  const struct {
    const char* name;
    lumo::test::Bytes bytes;
  } files[] = {
      {"quadrants.emf", lumo::test::QuadrantEmf(120, 90)},
      {"quadrants.wmf", lumo::test::QuadrantWmf(120, 90)},
      {"shapes.emf", lumo::test::ShapesEmf()},
      {"text.emf", lumo::test::TextEmf("Liberation Sans")},
  };
  for (const auto& f : files)
    if (!WriteFile(folder + "/" + f.name, Text(f.bytes))) return 1;
  return 0;
}

int Shot(const std::string& folder, const std::string& out, int scale) {
  XServer server(false);
  if (!server.ok()) return 1;
  App app;
  Report r;
  if (!app.Start(folder + "/lumoplay", {}, {"GDK_SCALE=" + std::to_string(scale)}) ||
      !app.WaitShown(&r)) {
    std::fprintf(stderr, "gtk_menu_pixels: no window for %s\n", folder.c_str());
    return 1;
  }
  const Geometry g = WindowGeometry(r.First("window").Get("xid"));
  // Painted: the same pixels on two reads in a row.
  ScreenArea area, before;
  const bool settled = WaitFor(
      [&] {
        if (!ReadScreen(g.x + scale, g.y + scale, g.width - 2 * scale, g.height - 2 * scale, &area))
          return false;
        const bool same = area.rgb == before.rgb;
        before = area;
        return same;
      },
      60000);
  app.Kill();
  return settled && WriteFile(out, PpmOf(area)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "fixtures") return Fixtures(argv[2]);
  if (argc == 5 && std::string(argv[1]) == "shot")
    return Shot(argv[2], argv[3], std::atoi(argv[4]));
  std::fprintf(stderr,
               "usage: gtk_menu_pixels fixtures <folder>\n"
               "       gtk_menu_pixels shot <menu folder> <out> <scale>\n");
  return 2;
}

// The player on the bundled demo menu, saved as a screenshot (PNG) for the
// documentation: <build>/screenshots/player.png.
#include "driver/screen_dpi.h"
#include "tests/e2e/player/player_e2e.h"

using namespace player_e2e;

namespace {

// The Linux path of a Z: path.
std::string LinuxPath(const std::string& wine_path) {
  std::string p = wine_path;
  if (p.size() >= 2 && (p[0] == 'Z' || p[0] == 'z') && p[1] == ':') p.erase(0, 2);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

void CopyDemo(const MenuFolder& f, const std::string& demo) {
  for (const char* name :
       {"lumoplay.ini", "lumo2.ini", "logo.bmp", "logo2.bmp", "docs\\readme.txt"}) {
    e2e::Scope s(name);
    e2e::MakeFolders(e2e::FolderOf(f.At(name)));
    REQUIRE(e2e::CopyTo(e2e::Join(demo, name), f.At(name)));
  }
}

}  // namespace

// The demo's artwork (an 8-bit bitmap) read on a grid at 96 dpi, and again
// at each dpi at the scaled places: the sky's gradient, the circles and the
// dark panel behind the buttons stay where they were, only larger. A
// picture upside down or mirrored would differ nearly everywhere.
E2E_CASE(the_demos_artwork_stays_under_its_buttons_at_every_dpi) {
  NeedPlayer();
  const std::string demo = e2e::Arg("demo");
  REQUIRE(!demo.empty());
  MenuFolder f("demo-dpi");
  CopyDemo(f, demo);
  // The grid over the 400 x 300 picture, but for the buttons' column (150
  // wide from 228, three 30 high from 95, gap 8) and a margin round it.
  std::vector<POINT> grid;
  for (int y = 10; y < 300; y += 20)
    for (int x = 10; x < 400; x += 20)
      if (x < 224 || x > 382 || y < 91 || y > 235) grid.push_back({x, y});
  std::vector<COLORREF> at_96;
  for (int dpi : {96, 120, 144, 192}) {
    e2e::Scope s(std::to_string(dpi) + " dpi");
    e2e::ScreenDpi screen_dpi(dpi);
    REQUIRE(screen_dpi.ok());
    RunningPlayer p;
    REQUIRE(p.Start(f));
    std::vector<COLORREF> seen, before;
    // Read until two reads agree and the window has painted (not black).
    CHECK(e2e::WaitFor([&] {
      const RECT c = e2e::ClientRect(p.window);
      if (Width(c) != MulDiv(400, dpi, 96)) return false;
      HDC screen = GetDC(nullptr);
      seen.clear();
      for (const POINT& at : grid)
        seen.push_back(
            GetPixel(screen, c.left + MulDiv(at.x, dpi, 96), c.top + MulDiv(at.y, dpi, 96)));
      ReleaseDC(nullptr, screen);
      const bool painted = std::count(seen.begin(), seen.end(), RGB(0, 0, 0)) < 10;
      const bool settled = painted && seen == before;
      before = seen;
      return settled;
    }));
    if (dpi == 96) {
      at_96 = seen;
    } else {
      REQUIRE_EQ(at_96.size(), seen.size());
      int differ = 0;
      for (std::size_t i = 0; i < seen.size(); ++i) {
        const COLORREF a = at_96[i], b = seen[i];
        differ += std::abs(GetRValue(a) - GetRValue(b)) > 40 ||
                  std::abs(GetGValue(a) - GetGValue(b)) > 40 ||
                  std::abs(GetBValue(a) - GetBValue(b)) > 40;
      }
      std::printf("      %d of %d places differ from 96 dpi\n", differ,
                  static_cast<int>(seen.size()));
      // The circles' edges may fall on either side of a place.
      CHECK(differ <= static_cast<int>(seen.size()) / 25);
    }
    CHECK(p.Close());
  }
}

E2E_CASE(demo_menu_screenshot) {
  NeedPlayer();
  const std::string demo = e2e::Arg("demo");
  const std::string shots = e2e::Arg("shots");
  REQUIRE(!demo.empty() && !shots.empty());
  MenuFolder f("demo");
  CopyDemo(f, demo);
  RunningPlayer p;
  REQUIRE(p.Start(f));
  CHECK_EQ(402, Width(e2e::WindowRect(p.window)));
  CHECK_EQ(static_cast<size_t>(3), VisibleButtons(p.window).size());
  // The big circle's centre at (70, 80) of the bitmap is painted orange.
  const RECT c = e2e::ClientRect(p.window);
  HDC screen = GetDC(nullptr);
  CHECK(e2e::WaitFor([&] {
    const COLORREF px = GetPixel(screen, c.left + 70, c.top + 80);
    return GetRValue(px) == 255 && GetGValue(px) > 150 && GetBValue(px) < 120;
  }));
  ReleaseDC(nullptr, screen);

  REQUIRE(e2e::MakeFolders(shots));
  const std::string png = e2e::Join(shots, "player.png");
  e2e::RemoveTree(png);
  // ImageMagick runs as a Linux program on the same display. Wine cannot
  // wait for a Linux process, so the shot is written under another name and
  // renamed once complete.
  const std::string part = LinuxPath(png) + ".part.png";
  e2e::Process import;
  REQUIRE(import.Start(
      "Z:\\bin\\sh",
      "-c \"import -window root '" + part + "' && mv '" + part + "' '" + LinuxPath(png) + "'\"",
      f.path));
  CHECK(e2e::WaitFor([&] { return e2e::FileExists(png); }, 60000));
  CHECK(p.Close());
}

// The player on the bundled demo menu, saved as a screenshot (PNG) for the
// documentation: <build>/screenshots/player.png.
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

}  // namespace

E2E_CASE(demo_menu_screenshot) {
  NeedPlayer();
  const std::string demo = e2e::Arg("demo");
  const std::string shots = e2e::Arg("shots");
  REQUIRE(!demo.empty() && !shots.empty());
  MenuFolder f("demo");
  for (const char* name :
       {"lumoplay.ini", "lumo2.ini", "logo.bmp", "logo2.bmp", "docs\\readme.txt"}) {
    e2e::Scope s(name);
    e2e::MakeFolders(e2e::FolderOf(f.At(name)));
    REQUIRE(e2e::CopyTo(e2e::Join(demo, name), f.At(name)));
  }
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

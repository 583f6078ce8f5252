// A menu larger than the 1024 x 768 screen at a high dpi: LUMOplay.exe and
// LUMOedit.exe's preview show it at the largest whole dpi at which the
// whole window fits the work area of its monitor, wholly on the screen,
// every rectangle the file's value scaled by MulDiv at that dpi, and the
// preview on the player's pixels. Each case sets the prefix's LogPixels
// and puts it back, so the test runs alone.
#include <string>
#include <vector>

#include "designer/win32/control_ids.h"
#include "designer_support.h"
#include "driver/bitmaps.h"
#include "driver/screen_dpi.h"

using designer_e2e::Designer;
using designer_e2e::RectIn;
using designer_e2e::RectText;
using designer_e2e::ScreenPixels;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

int S(int pixels, int dpi) {
  return MulDiv(pixels, dpi, 96);
}

// 800 x 600 in four quadrants of their own colour: a picture shown turned
// or mirrored puts the wrong colour in a corner.
constexpr std::uint32_t kQuadrants[2][2] = {{0xC03020, 0x20A040}, {0x2050C0, 0xE0C020}};
std::string QuadrantBitmap() {
  return e2e::Bmp24(800, 600, [](int x, int y) { return kQuadrants[y >= 300][x >= 400]; });
}

COLORREF Ref(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Three buttons 100 x 25 in a column from (30, 40), gap 5, at position
// `code`.
std::string Menu(const std::string& code) {
  return designer_e2e::Lines({"quadrants.bmp", code, "5", "100", "25", "40", "30", "0", "0", "", "",
                              "&One", "%one.txt", "T&wo", "%two.txt", "&Three", "%three.txt", "",
                              ""});
}

std::string Folder(const std::string& name) {
  const std::string folder = designer_e2e::MenuFolder(name, true);
  designer_e2e::MarkUsed(folder);
  REQUIRE(e2e::WriteText(e2e::Join(folder, "quadrants.bmp"), QuadrantBitmap()));
  return folder;
}

// The colours at a grid of points of the picture's right half (clear of
// the buttons), each stored point scaled to `dpi`, read from the screen.
std::vector<COLORREF> Samples(POINT client, int dpi) {
  const ScreenPixels screen;
  std::vector<COLORREF> out;
  for (int y = 25; y < 600; y += 50)
    for (int x = 425; x < 800; x += 50) out.push_back(screen.At(client, S(x, dpi), S(y, dpi)));
  return out;
}

POINT ClientOrigin(HWND w) {
  const RECT r = e2e::ClientRect(w);
  return {r.left, r.top};
}

void SaveShot(const std::string& name) {
  const std::string shots = e2e::Arg("shots");
  if (!shots.empty()) CHECK(designer_e2e::SaveScreen(e2e::Join(shots, name)));
}

struct Fit {
  int screen_dpi;
  int shown_dpi;  // 1002 x 752 fits at 120; at 122, 1019 x 765 is the largest that does
};
constexpr Fit kFits[] = {{120, 120}, {144, 122}, {192, 122}};

}  // namespace

E2E_CASE(the_player_fits_the_menu_to_the_screen) {
  const std::string folder = Folder("fit-player");
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), Menu("0")));
  for (const Fit& fit : kFits) {
    e2e::Scope s(std::to_string(fit.screen_dpi) + " dpi");
    e2e::ScreenDpi screen_dpi(fit.screen_dpi);
    REQUIRE(screen_dpi.ok());
    e2e::Process player;
    REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
    HWND menu = e2e::WaitTopWindow(player.pid(), "LUMOplayMenu");
    REQUIRE(menu != nullptr);
    const int dpi = fit.shown_dpi;
    const int width = S(800, dpi) + 2, height = S(600, dpi) + 2;
    const RECT outer = e2e::WindowRect(menu);
    CHECK_EQ(RectText((1024 - width) / 2, (768 - height) / 2, width, height), RectText(outer));
    // Wholly on the screen.
    CHECK(outer.left >= 0 && outer.top >= 0 && outer.right <= 1024 && outer.bottom <= 768);
    const RECT client = e2e::ClientRect(menu);
    CHECK_EQ(RectText(0, 0, S(800, dpi), S(600, dpi)),
             RectText(0, 0, client.right - client.left, client.bottom - client.top));
    const char* const kCaptions[] = {"&One", "T&wo", "&Three"};
    for (int i = 0; i < 3; ++i) {
      e2e::Scope b(kCaptions[i]);
      const std::vector<HWND> found = e2e::Children(menu, "Button", kCaptions[i]);
      REQUIRE_EQ(size_t{1}, found.size());
      CHECK_EQ(RectText(S(30, dpi), S(40 + 30 * i, dpi), S(100, dpi), S(25, dpi)),
               RectText(RectIn(menu, found[0])));
    }
    // The picture upright, each quadrant where the file has it.
    const POINT origin = ClientOrigin(menu);
    CHECK(e2e::WaitFor([&] {
      const ScreenPixels screen;
      for (int qy = 0; qy < 2; ++qy)
        for (int qx = 0; qx < 2; ++qx)
          if (screen.At(origin, S(200 + 400 * qx, dpi), S(150 + 300 * qy, dpi)) !=
              Ref(kQuadrants[qy][qx]))
            return false;
      return true;
    }));
    if (fit.screen_dpi == 144) SaveShot("player-fitted-144dpi.bmp");
    player.Kill();
  }
}

// The same menu in the preview and in the player, both at the top-left
// corner: the same dpi, the same rectangles, the same pixels of the picture.
E2E_CASE(the_preview_is_fitted_as_the_player_is) {
  const std::string folder = Folder("fit-preview");
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), Menu("1")));
  for (const Fit& fit : kFits) {
    e2e::Scope s(std::to_string(fit.screen_dpi) + " dpi");
    e2e::ScreenDpi screen_dpi(fit.screen_dpi);
    REQUIRE(screen_dpi.ok());
    const int dpi = fit.shown_dpi;

    Designer d;
    d.Start(folder);
    d.WaitReady();
    // The player's client area, at the player's place.
    CHECK_EQ(RectText(0, 0, S(800, dpi), S(600, dpi)), designer_e2e::OuterText(d.preview));
    if (fit.screen_dpi == 144) SaveShot("designer-fitted-144dpi.bmp");
    std::vector<std::string> preview_buttons;
    for (int i = 0; i < 3; ++i) {
      preview_buttons.push_back(RectText(e2e::WindowRect(d.Button(i))));
      CHECK_EQ(RectText(S(30, dpi), S(40 + 30 * i, dpi), S(100, dpi), S(25, dpi)),
               RectText(RectIn(d.preview, d.Button(i))));
    }
    // The panel off the preview, for its pixels.
    const RECT panel = e2e::WindowRect(d.panel);
    SetWindowPos(d.panel, nullptr, -4000, panel.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(d.preview, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    d.Settle();
    const POINT preview_origin = ClientOrigin(d.preview);
    std::vector<COLORREF> preview_pixels;
    CHECK(e2e::WaitFor([&] {
      preview_pixels = Samples(preview_origin, dpi);
      return preview_pixels.front() == Ref(kQuadrants[0][1]) &&
             preview_pixels.back() == Ref(kQuadrants[1][1]);
    }));
    e2e::Click(d.Control(ids::Of(C::kExitButton)));
    CHECK(d.process.WaitExit());

    e2e::Process player;
    REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
    HWND menu = e2e::WaitTopWindow(player.pid(), "LUMOplayMenu");
    REQUIRE(menu != nullptr);
    CHECK_EQ(preview_origin.x, ClientOrigin(menu).x);
    CHECK_EQ(preview_origin.y, ClientOrigin(menu).y);
    const char* const kCaptions[] = {"&One", "T&wo", "&Three"};
    for (int i = 0; i < 3; ++i) {
      e2e::Scope b(kCaptions[i]);
      const std::vector<HWND> found = e2e::Children(menu, "Button", kCaptions[i]);
      REQUIRE_EQ(size_t{1}, found.size());
      CHECK_EQ(preview_buttons[static_cast<size_t>(i)], RectText(e2e::WindowRect(found[0])));
    }
    std::vector<COLORREF> player_pixels;
    CHECK(e2e::WaitFor([&] {
      player_pixels = Samples(ClientOrigin(menu), dpi);
      return player_pixels == preview_pixels;
    }));
    CHECK(player_pixels == preview_pixels);
    player.Kill();
  }
}

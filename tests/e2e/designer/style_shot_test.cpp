// The preview draws a styled menu exactly as the player does: the client
// area of LUMOedit.exe's preview and of LUMOplay.exe's window, read from the
// screen, hold the same pixels for the same menu, at 96 and at 144 dpi.
#include <cstdint>
#include <string>
#include <vector>

#include "designer_support.h"
#include "driver/screen_dpi.h"

using designer_e2e::Designer;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

// Three linked buttons in a column, every key of a style but the font's
// family (the system's, so that both programs surely have it).
std::string StyledMenu() {
  return designer_e2e::Lines(
      {"logo.bmp", "0", "6", "120", "32", "40", "30", "1", "0",
       "lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FFCC66; "
       "radius=8; size=10; bold=1",
       "", "&Start", "%start.txt", "&Help", "%help.txt", "E&xtras", "%extras.txt", "", ""});
}

// A window's client area as COLORREF values, row by row.
struct Shot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool operator==(const Shot& o) const {
    return width == o.width && height == o.height && pixels == o.pixels;
  }
};

Shot ClientShot(HWND window) {
  const RECT c = e2e::ClientRect(window);
  Shot shot;
  shot.width = c.right - c.left;
  shot.height = c.bottom - c.top;
  const designer_e2e::ScreenPixels screen;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      shot.pixels.push_back(screen.At({c.left, c.top}, x, y) & 0xFFFFFF);
  return shot;
}

// Once two reads in a row agree: the window has painted.
Shot SettledShot(HWND window) {
  Shot last = ClientShot(window);
  e2e::WaitFor([&] {
    Sleep(100);
    Shot now = ClientShot(window);
    const bool same = now == last;
    last = std::move(now);
    return same;
  });
  return last;
}

// A button's rectangle in the window's client area.
RECT RectInClient(HWND window, HWND button) {
  RECT r = e2e::WindowRect(button);
  const RECT c = e2e::ClientRect(window);
  OffsetRect(&r, -c.left, -c.top);
  return r;
}

// Where the two shots differ outside `left_out`, as "x,y preview player"
// (COLORREF in hex) for the first few pixels. The preview's window is the picture's size with
// its border inside it, the player's holds the whole picture inside its
// border: the preview's client area is the player's less its last two
// columns and rows, and that is what is compared.
std::string Differences(const Shot& preview, const Shot& player, const RECT& left_out) {
  std::string out;
  int count = 0;
  for (int y = 0; y < preview.height && y < player.height; ++y) {
    for (int x = 0; x < preview.width && x < player.width; ++x) {
      const POINT p = {x, y};
      if (PtInRect(&left_out, p)) continue;
      const std::uint32_t shown = preview.pixels[static_cast<size_t>(y) * preview.width + x];
      const std::uint32_t played = player.pixels[static_cast<size_t>(y) * player.width + x];
      if (shown == played) continue;
      if (++count <= 5) {
        char text[64];
        wsprintfA(text, "%d,%d %06X %06X; ", x, y, shown, played);
        out += text;
      }
    }
  }
  if (count > 5) out += std::to_string(count) + " pixels in all";
  return out;
}

// `hover`: the pointer over the second button in both windows.
void PreviewEqualsPlayer(int dpi, bool hover) {
  e2e::Scope scope(std::to_string(dpi) + " dpi" + (hover ? ", hover" : ""));
  const std::string folder =
      designer_e2e::MenuFolder("style-shot-" + std::to_string(dpi) + (hover ? "-hover" : ""),
                               /*with_player=*/true);
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 400, 300));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"), StyledMenu()));
  e2e::ScreenDpi screen_dpi(static_cast<DWORD>(dpi));
  REQUIRE(screen_dpi.ok());
  // Nothing hovered in either window.
  e2e::MouseMove(1, 1);

  Designer d;
  d.Start(folder);
  d.WaitReady();
  REQUIRE((e2e::StyleOf(d.Button(0)) & BS_TYPEMASK) == BS_OWNERDRAW);
  // The panel off the screen: at 144 dpi it would cover the preview's left.
  SetWindowPos(d.panel, nullptr, -2000, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  d.Settle();
  if (hover) {
    const POINT over = e2e::CentreOf(d.Button(1));
    designer_e2e::PointerTo(over.x, over.y);
    d.Settle();
  }
  const Shot preview = SettledShot(d.preview);
  if (hover) {
    // The hover fill, in from the button's left edge at half its height.
    const RECT b = RectInClient(d.preview, d.Button(1));
    const int y = (b.top + b.bottom) / 2;
    CHECK_EQ(static_cast<std::uint32_t>(RGB(0x2E, 0x4A, 0x7A)),
             preview.pixels[static_cast<size_t>(y) * preview.width + b.left + 5]);
  }
  e2e::MouseMove(1, 1);
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  REQUIRE(d.process.WaitExit());

  e2e::Process player;
  REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
  HWND menu = e2e::WaitTopWindow(player.pid(), "LUMOplayMenu");
  REQUIRE(menu != nullptr);
  const std::vector<HWND> first = e2e::Children(menu, "Button", "&Start");
  REQUIRE(first.size() == 1u);
  if (hover) {
    const std::vector<HWND> second = e2e::Children(menu, "Button", "&Help");
    REQUIRE(second.size() == 1u);
    const POINT over = e2e::CentreOf(second[0]);
    designer_e2e::PointerTo(over.x, over.y);
  }
  const Shot played = SettledShot(menu);
  // The player's window is active and shows the focus ring on its first
  // button; the preview never takes the focus from the panel.
  const RECT focused = RectInClient(menu, first[0]);
  player.Kill();
  e2e::MouseMove(1, 1);

  CHECK_EQ(played.width - 2, preview.width);
  CHECK_EQ(played.height - 2, preview.height);
  CHECK_EQ(std::string(), Differences(preview, played, focused));
}

}  // namespace

E2E_CASE(the_preview_draws_a_styled_menu_as_the_player_at_96_dpi) {
  PreviewEqualsPlayer(96, false);
}

E2E_CASE(the_preview_draws_a_styled_menu_as_the_player_at_144_dpi) {
  PreviewEqualsPlayer(144, false);
}

E2E_CASE(a_hovered_button_of_the_preview_looks_as_the_players_at_96_and_144_dpi) {
  PreviewEqualsPlayer(96, true);
  PreviewEqualsPlayer(144, true);
}

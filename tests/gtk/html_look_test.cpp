// The browser copy looks like the menu: `lumo html` on a styled menu, shown
// in headless Chromium, against lumoplay showing the same folder on Xvfb:
// the picture and every button's fill, border, corners and caption (spaces
// beside the access key, Arabic joined across it) within a tolerance for
// the two programs' font smoothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <tuple>

#include "driver/bitmaps.h"
#include "tests/gtk/support/player_menus.h"
#include "tests/support/ppm_image.h"

namespace gtk_e2e {
namespace {

using lumo::test::PpmImage;
using lumo::test::Rgb;

constexpr int kPictureWidth = 400;
constexpr int kPictureHeight = 300;
constexpr int kBrowserWidth = 800;  // of the parity of the picture: the menu stands on whole pixels
constexpr int kBrowserHeight = 600;
constexpr std::uint32_t kFace = 0x1E2A44;
constexpr std::uint32_t kBorder = 0xFFCC00;

bool Have(const std::string& program) {
  int status = -1;
  RunCommand("command -v " + program + " >/dev/null", &status);
  return status == 0;
}

// A picture no mirror or flip leaves alike: four quadrants, a diagonal.
std::string AsymmetricPicture() {
  return e2e::Bmp24(kPictureWidth, kPictureHeight, [](int x, int y) -> std::uint32_t {
    if (std::abs(x * kPictureHeight - y * kPictureWidth) < 400) return 0xFFFFFF;
    if (x < kPictureWidth / 2) return y < kPictureHeight / 2 ? 0x3060A0 : 0x60A030;
    return y < kPictureHeight / 2 ? 0xA03060 : 0x806040;
  });
}

PpmImage ReadPng(const std::string& png) {
  const std::string ppm = png + ".ppm";
  RunCommand("convert " + Quoted(png) + " -depth 8 " + Quoted(ppm));
  std::string bytes;
  ReadFile(ppm, &bytes);
  return lumo::test::ReadPpm(bytes);
}

Rgb Of(std::uint32_t rgb) {
  return {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
          static_cast<int>(rgb & 0xFF)};
}

int Distance(Rgb a, Rgb b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct Region {
  int x, y, width, height;
};

// Pixels of `region` (picture coordinates) that differ by more than a
// smoothing step between the two images, whose pictures stand at the
// given offsets.
int Differing(const PpmImage& a, int ax, int ay, const PpmImage& b, int bx, int by,
              const Region& region) {
  int differing = 0;
  for (int y = region.y; y < region.y + region.height; ++y)
    for (int x = region.x; x < region.x + region.width; ++x)
      if (Distance(a.At(ax + x, ay + y), b.At(bx + x, by + y)) > 48) ++differing;
  return differing;
}

// The caption's ink in a region: the light pixels of the text on the dark
// fill, their extent and number.
struct Ink {
  int left = 1 << 20, right = -1, top = 1 << 20, pixels = 0;
};

Ink InkOf(const PpmImage& image, int ox, int oy, const Region& region) {
  Ink ink;
  for (int y = region.y; y < region.y + region.height; ++y)
    for (int x = region.x; x < region.x + region.width; ++x) {
      const Rgb c = image.At(ox + x, oy + y);
      if (c.r + c.g + c.b < 3 * 128) continue;
      ++ink.pixels;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
    }
  return ink;
}

TEST(HtmlLookTest, TheBrowserCopyMatchesThePlayersStyledMenu) {
  if (!Have("chromium") || !Have("convert")) GTEST_SKIP() << "needs chromium and imagemagick";
  MenuFolder f("look");
  f.Write("logo.bmp", AsymmetricPicture());
  lumo::MenuDefinition m = Menu({{"Read &me now", "%readme.txt"},
                                 // "بيت": the key between two letters that join.
                                 {"\xD8\xA8&\xD9\x8A\xD8\xAA", "%b.txt"},
                                 {"&Web site", "http://127.0.0.1/"}});
  m.button_width = 150;
  m.button_height = 32;
  m.button_gap = 12;
  m.first_left = 210;
  m.first_top = 60;
  m.reserved1 =
      "lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FFCC00; "
      "radius=8; font=DejaVu Sans; size=10; bold=1";
  WriteMenu(f, "lumoplay.ini", m);
  f.Write("readme.txt", "read me\n");
  f.Write("b.txt", "b\n");

  // The player, the pointer away from its buttons.
  RunCommand("xdotool mousemove 1 1");
  App app;
  ASSERT_TRUE(app.Start(f.player));
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  const Geometry g = WindowGeometry(r.First("window").Get("xid"));
  const std::string player_png = WorkFolder() + "/player.png";
  // Once the focus ring of button 0 is drawn, the window shows its final state.
  ASSERT_TRUE(WaitFor(
      [&] {
        RunCommand("import -window root " + Quoted(player_png));
        const PpmImage shot = ReadPng(player_png);
        return shot.width > 0 &&
               Distance(shot.At(g.x + 1 + 210 + 4, g.y + 1 + 60 + 16), Of(0xFFFFFF)) < 8;
      },
      60000));
  const PpmImage player = ReadPng(player_png);
  app.Kill();

  // The page, in a browser of the same screen.
  const std::string lumo = std::string(LUMO_DISC_TOOL);
  int status = -1;
  RunCommand(Quoted(lumo) + " html " + Quoted(f.path), &status);
  ASSERT_EQ(status, 0);
  const std::string page_png = WorkFolder() + "/page.png";
  unlink(page_png.c_str());
  std::string chromium =
      "timeout 120 chromium --headless --disable-gpu --disable-quic --no-first-run "
      "--disable-background-networking --disable-component-update --disable-sync "
      "--hide-scrollbars --force-device-scale-factor=1 --user-data-dir=" +
      Quoted(WorkFolder() + "/chromium-profile") +
      " --window-size=" + std::to_string(kBrowserWidth) + "," + std::to_string(kBrowserHeight) +
      " --screenshot=" + Quoted(page_png);
  if (geteuid() == 0) chromium += " --no-sandbox";
  RunCommand(chromium + " " + Quoted("file://" + f.At("index.html")), &status);
  ASSERT_EQ(status, 0);
  const PpmImage page = ReadPng(page_png);
  ASSERT_EQ(page.width, kBrowserWidth);
  const int px = (kBrowserWidth - kPictureWidth) / 2;
  const int py = (kBrowserHeight - kPictureHeight) / 2;
  const int wx = g.x + 1;
  const int wy = g.y + 1;

  // The picture around the buttons: every pixel alike.
  const int kButtonsTop = 60, kButtonsBottom = 60 + 3 * 32 + 2 * 12;
  EXPECT_EQ(Differing(player, wx, wy, page, px, py, {0, 0, kPictureWidth, kButtonsTop}), 0);
  EXPECT_EQ(Differing(player, wx, wy, page, px, py, {0, 0, 210, kPictureHeight}), 0);
  EXPECT_EQ(Differing(player, wx, wy, page, px, py,
                      {0, kButtonsBottom, kPictureWidth, kPictureHeight - kButtonsBottom}),
            0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("button " + std::to_string(i));
    const int top = 60 + i * (32 + 12);
    // The fill beside the caption (inside button 0's focus ring), the
    // border on the edge, in both.
    for (const auto& [image, ox, oy] : {std::tuple{&page, px, py}, std::tuple{&player, wx, wy}}) {
      EXPECT_EQ(Distance(image->At(ox + 210 + 10, oy + top + 8), Of(kFace)), 0);
      EXPECT_EQ(Distance(image->At(ox + 210 + 30, oy + top), Of(kBorder)), 0);
      EXPECT_EQ(Distance(image->At(ox + 210 + 149, oy + top + 16), Of(kBorder)), 0);
    }
    // Left and right of the caption: alike but for the rounded corners,
    // each smoothed its own way.
    EXPECT_LE(Differing(player, wx, wy, page, px, py, {210, top, 20, 32}), 64);
    EXPECT_LE(Differing(player, wx, wy, page, px, py, {210 + 130, top, 20, 32}), 64);
    // The caption: the same ink in the same place. A blank lost beside the
    // access key, or Arabic letters cut apart at it, changes its width.
    const Region caption{210 + 6, top + 6, 150 - 12, 32 - 12};
    const Ink in_player = InkOf(player, wx, wy, caption);
    const Ink in_page = InkOf(page, px, py, caption);
    ASSERT_GT(in_player.pixels, 20);
    EXPECT_NEAR(in_page.left, in_player.left, 2);
    EXPECT_NEAR(in_page.right, in_player.right, 2);
    EXPECT_NEAR(in_page.top, in_player.top, 2);
    EXPECT_NEAR(in_page.pixels, in_player.pixels, in_player.pixels / 4);
  }
}

}  // namespace
}  // namespace gtk_e2e

// The same menu in the designer's preview and in the player on the same
// monitor: the same dpi, the preview as large as the player's client area,
// every button on the same pixels, whether the menu fits the screen's dpi or
// is fitted to the work area.
#include <gtest/gtest.h>

#include "tests/unit/designer/designer_fixture.h"
#include "tests/unit/player/player_fixture.h"

namespace lumo {
namespace {

struct MonitorCase {
  const char* name;
  PixelSize picture;
  int dpi;
  PixelSize work;
};

class PreviewIsPlayerTest : public DesignerTest, public testing::WithParamInterface<MonitorCase> {};

TEST_P(PreviewIsPlayerTest, BothShowTheMenuOnTheSamePixels) {
  const MonitorCase& c = GetParam();
  Header h;
  h.top = "41";
  h.left = "33";
  h.gap = "7";
  h.wide = "101";
  h.high = "27";
  const std::string menu = MenuWithEntries(4, 2, h);

  preview_view.screen_dpi = c.dpi;
  desktop.screen = c.work;
  AddBitmap(kBitmapPath, c.picture);
  StartWithMenu(menu);

  PlayerRig player;
  player.window.dpi = c.dpi;
  player.desktop.screen = c.work;
  player.AddPicture("logo.bmp", c.picture.width, c.picture.height);
  player.AddFile("lumoplay.ini", menu);
  player.Start();

  EXPECT_EQ(preview_view.dpi, player.player.dpi());
  EXPECT_EQ(preview_view.outer, (PixelSize{player.window.outer_width - 2 * kMenuWindowBorder,
                                           player.window.outer_height - 2 * kMenuWindowBorder}));
  for (int i = 0; i < 4; ++i) {
    const FakePreviewButton& shown = preview_view.buttons[i];
    const FakeButton& played = player.window.buttons[i];
    EXPECT_EQ((PixelRect{shown.left, shown.top, shown.width, shown.height}),
              (PixelRect{played.left, played.top, played.width, played.height}))
        << "button " << i;
    EXPECT_TRUE(shown.visible) << "button " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, PreviewIsPlayerTest,
    testing::Values(MonitorCase{"Fits96", {401, 301}, 96, {1024, 768}},
                    MonitorCase{"Fits120", {401, 301}, 120, {1024, 768}},
                    MonitorCase{"Fits144", {401, 301}, 144, {1024, 768}},
                    MonitorCase{"Fits192", {401, 301}, 192, {1024, 768}},
                    MonitorCase{"Fitted144", {1024, 768}, 144, {1920, 1080}},
                    MonitorCase{"Fitted192", {801, 601}, 192, {1024, 768}},
                    MonitorCase{"Fitted120", {1001, 701}, 120, {1024, 768}},
                    MonitorCase{"LargerThanTheScreen", {1300, 1000}, 144, {1024, 768}}),
    CaseName());

}  // namespace
}  // namespace lumo

// lumoplay at desktop scale 2 on the 1024 x 768 screen (512 x 384 of the
// window's pixels): a menu that would not fit at the scale is shown at the
// largest whole dpi at which the whole window fits the monitor's work area,
// every place and size MulDiv(v, dpi, 96) of the window's pixels (each two
// device pixels), the picture upright and resampled; a picture larger than
// the screen at its own size keeps it.
#include <gtest/gtest.h>

#include <cstdio>

#include "driver/bitmaps.h"
#include "tests/gtk/support/player_menus.h"

namespace gtk_e2e {
namespace {

// Four quadrants of their own colour: a picture shown turned or mirrored
// puts the wrong colour in a corner.
constexpr std::uint32_t kQuadrants[2][2] = {{0xC03020, 0x20A040}, {0x2050C0, 0xE0C020}};

std::string Quadrants(int width, int height) {
  return e2e::Bmp24(width, height, [width, height](int x, int y) {
    return kQuadrants[y >= height / 2][x >= width / 2];
  });
}

int S(int value, int dpi) {
  return (value * dpi + 48) / 96;  // MulDiv's rounding, for these positive values
}

struct Case {
  const char* name;
  int width, height;  // the picture
  int dpi;            // what it is shown at, in the window's pixels
};

TEST(PlayerFitTest, AtScaleTwoTheWholeWindowFitsTheScreen) {
  const Case cases[] = {
      // 508 + 2 by 381 + 2 fits 512 x 384; at 62 dpi 388 + 2 would not.
      {"800x600", 800, 600, 61},
      // Fits at the scale: as large as on a screen of 192 dpi.
      {"200x150", 200, 150, 96},
      // Larger than the screen at its own size: 1100 x 900 device pixels.
      {"1100x900", 1100, 900, 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFolder f("fit-scale2");
    f.Write("quadrants.bmp", Quadrants(c.width, c.height));
    WriteMenu(f, "lumoplay.ini",
              Menu({{"&One", ""}, {"&Two", ""}, {"T&hree", ""}}, "quadrants.bmp"));
    App app;
    ASSERT_TRUE(app.Start(f.player, {}, {"GDK_SCALE=2"}));
    Report r;
    ASSERT_TRUE(app.WaitShown(&r));
    const ReportLine window = r.First("window");
    const ReportLine client = r.First("client");
    EXPECT_EQ(window.Int("scale"), 2);
    EXPECT_EQ(client.Int("dpi"), c.dpi);
    EXPECT_EQ(client.Int("picture_width"), c.width);
    EXPECT_EQ(client.Int("width"), S(c.width, c.dpi));
    EXPECT_EQ(client.Int("height"), S(c.height, c.dpi));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(RectOf(r.ButtonLine(i)),
                (Rect{S(30, c.dpi), S(40 + 30 * i, c.dpi), S(100, c.dpi), S(25, c.dpi)}))
          << "button " << i;
    const Geometry g = WindowGeometry(window.Get("xid"));
    EXPECT_EQ(g.width, 2 * (S(c.width, c.dpi) + 2));
    EXPECT_EQ(g.height, 2 * (S(c.height, c.dpi) + 2));
    if (c.dpi > 48) {
      // Wholly on the screen.
      EXPECT_GE(g.x, 0);
      EXPECT_GE(g.y, 0);
      EXPECT_LE(g.x + g.width, 1024);
      EXPECT_LE(g.y + g.height, 768);
    }
    // Upright: each quadrant in its own colour on the screen, the left ones
    // sampled left of the buttons.
    const int left = window.Int("x") + client.Int("x");
    const int top = window.Int("y") + client.Int("y");
    for (int qy = 0; qy < 2; ++qy) {
      for (int qx = 0; qx < 2; ++qx) {
        const int x = 2 * (left + S(qx == 0 ? 10 : c.width * 3 / 4, c.dpi));
        const int y = 2 * (top + S(c.height / 4 + qy * c.height / 2, c.dpi));
        if (x < 0 || y < 0 || x >= 1024 || y >= 768) continue;  // off the screen
        EXPECT_TRUE(WaitFor([&] { return ScreenPixel(x, y) == kQuadrants[qy][qx]; }))
            << "quadrant " << qx << "," << qy << " at " << x << "," << y;
      }
    }
    if (c.dpi == 61) {
      const std::string shots = WorkFolder() + "/../../screenshots";
      MakeFolders(shots);
      const std::string name =
          Server().managed() ? "player-scale2-fitted-openbox.png" : "player-scale2-fitted.png";
      RunCommand("import -window root " + Quoted(shots + "/" + name));
    }
    app.Kill();
  }
}

}  // namespace
}  // namespace gtk_e2e

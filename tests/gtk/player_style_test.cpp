// lumoplay's styled buttons on a real X server: the menu's rectangles and
// captions as with the theme's buttons, and the style's colours on the
// screen in each state (sampled from the root window), with real input.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "tests/gtk/support/player_menus.h"

namespace gtk_e2e {
namespace {

constexpr std::uint32_t kPicture = 0x3060A0;
constexpr std::uint32_t kFace = 0x1E2A44;
constexpr std::uint32_t kHover = 0x2E4A7A;
constexpr std::uint32_t kPressed = 0xFFCC66;
constexpr std::uint32_t kBorder = 0xFF0000;
constexpr std::uint32_t kText = 0xFFFFFF;  // also the focus ring's colour
constexpr const char* kStyle =
    "lumo-style: face=#1E2A44; text=#FFFFFF; hover=#2E4A7A; pressed=#FFCC66; border=#FF0000; "
    "radius=6";

lumo::MenuDefinition StyledMenu(const std::string& line10) {
  lumo::MenuDefinition m = Menu({{"&Run", ""}, {"&Go", ""}, {"E&xit", ""}});
  m.reserved1 = line10;
  return m;
}

struct Point {
  int x, y;
};

// `dx` pixels in from the button's left edge, at half its height.
Point FromLeft(const ReportLine& button, int dx) {
  return {button.Int("root_x") + dx, button.Int("root_y") + button.Int("height") / 2};
}

std::uint32_t WaitPixel(Point at, std::uint32_t rgb) {
  WaitFor([&] { return ScreenPixel(at.x, at.y) == rgb; });
  return ScreenPixel(at.x, at.y);
}

TEST(PlayerStyleTest, StyledButtonsKeepTheRectanglesAndCaptions) {
  std::vector<Report> reports;
  for (const char* line10 : {"", kStyle}) {
    MenuFolder f("rects");
    f.Write("logo.bmp", SolidBmp(300, 200, kPicture));
    WriteMenu(f, "lumoplay.ini", StyledMenu(line10));
    App app;
    ASSERT_TRUE(app.Start(f.player));
    Report r;
    ASSERT_TRUE(app.WaitShown(&r));
    EXPECT_EQ(r.First("window").Int("styled"), *line10 != '\0' ? 1 : 0) << line10;
    reports.push_back(r);
    app.Kill();
  }
  const auto plain = reports[0].VisibleButtons();
  const auto styled = reports[1].VisibleButtons();
  ASSERT_EQ(plain.size(), styled.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(RectOf(plain[i]), RectOf(styled[i])) << i;
    // The accessible text is the caption still.
    EXPECT_EQ(plain[i].Get("shown"), styled[i].Get("shown")) << i;
    EXPECT_EQ(plain[i].Get("mnemonic"), styled[i].Get("mnemonic")) << i;
  }
}

TEST(PlayerStyleTest, EachStateShowsTheStylesColours) {
  MenuFolder f("states");
  f.Write("logo.bmp", SolidBmp(300, 200, kPicture));
  WriteMenu(f, "lumoplay.ini", StyledMenu(kStyle));
  RunCommand("xdotool mousemove 1 1");
  App app;
  ASSERT_TRUE(app.Start(f.player));
  Report r;
  ASSERT_TRUE(app.WaitShown(&r));
  const ReportLine first = r.ButtonLine(0);
  const ReportLine second = r.ButtonLine(1);

  // Normal: the fill, the border on the edge, the picture in the rounded
  // corner; button 0 has the focus: its ring, 3 pixels in.
  EXPECT_EQ(WaitPixel(FromLeft(second, 10), kFace), kFace);
  EXPECT_EQ(WaitPixel(FromLeft(second, 0), kBorder), kBorder);
  EXPECT_EQ(WaitPixel({second.Int("root_x"), second.Int("root_y")}, kPicture), kPicture);
  EXPECT_EQ(WaitPixel(FromLeft(second, 3), kFace), kFace);
  EXPECT_EQ(WaitPixel(FromLeft(first, 3), kText), kText);

  // Hover, and back when the mouse leaves.
  const Point on_second = FromLeft(second, 10);
  RunCommand("xdotool mousemove " + std::to_string(on_second.x) + " " +
             std::to_string(on_second.y));
  EXPECT_EQ(WaitPixel(on_second, kHover), kHover);
  RunCommand("xdotool mousemove 1 1");
  EXPECT_EQ(WaitPixel(on_second, kFace), kFace);

  // Pressed while held.
  RunCommand("xdotool mousemove " + std::to_string(on_second.x) + " " +
             std::to_string(on_second.y) + " mousedown 1");
  EXPECT_EQ(WaitPixel(on_second, kPressed), kPressed);
  RunCommand("xdotool mousemove 1 1 mouseup 1");
  EXPECT_EQ(WaitPixel(on_second, kFace), kFace);

  // Tab moves the ring.
  PressKeys("Tab");
  ASSERT_TRUE(
      app.WaitReport([](const Report& now) { return now.First("window").Int("focus") == 1; }));
  EXPECT_EQ(WaitPixel(FromLeft(second, 3), kText), kText);
  EXPECT_EQ(WaitPixel(FromLeft(first, 3), kFace), kFace);
  app.Kill();
}

}  // namespace
}  // namespace gtk_e2e

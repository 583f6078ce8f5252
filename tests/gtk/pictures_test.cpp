// Every kind and depth of picture, a colour of its own in each quadrant
// (tests/support/quadrant_pictures.h), read back from the screen upright and
// unmirrored: in lumoplay, one player going through them all by chained
// menus, and in lumoedit's preview, each picture the menu's own; at a
// desktop scale of 1 and of 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/gtk/support/designer_e2e.h"
#include "tests/gtk/support/player_menus.h"
#include "tests/support/quadrant_pictures.h"

namespace gtk_e2e {
namespace {

using lumo::test::QuadrantPicture;

constexpr int kScales[] = {1, 2};

std::string Text(const lumo::test::Bytes& b) {
  return std::string(b.begin(), b.end());
}

// The pictures written into the folder as p<n>.pic (the content tells the
// kind).
std::vector<QuadrantPicture> WritePictures(const MenuFolder& f) {
  const std::vector<QuadrantPicture> pictures = lumo::test::QuadrantPictures();
  for (std::size_t i = 0; i < pictures.size(); ++i)
    f.Write("p" + std::to_string(i) + ".pic", Text(pictures[i].bytes));
  return pictures;
}

// Waits until the quadrants' middles of the picture, shown at `scale` with
// its top-left corner at (x, y) of the screen, have its colours. What shows
// through a translucent quadrant is the window's background, which the
// wholly transparent one shows alone. Empty when they do; else what the
// screen showed last.
std::string WaitQuadrants(int x, int y, int scale, const QuadrantPicture& p) {
  const int width = p.width * scale, height = p.height * scale;
  std::string seen = "the screen could not be read";
  const bool matched = WaitFor(
      [&] {
        ScreenArea area;
        if (!ReadScreen(x, y, width, height, &area)) return false;
        unsigned shown[4];
        for (int q = 0; q < 4; ++q) {
          const lumo::test::QuadrantPoint at = lumo::test::QuadrantMiddle(q, width, height);
          shown[q] = area.At(at.x, at.y);
        }
        unsigned background = 0xFFFFFF;
        for (int q = 0; q < 4; ++q)
          if ((p.colours[q] >> 24) == 0) background = shown[q];
        seen.clear();
        bool all = true;
        for (int q = 0; q < 4; ++q) {
          const unsigned want = lumo::test::OverBackground(p.colours[q], background);
          for (int shift : {0, 8, 16})
            all = all && std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                  static_cast<int>((shown[q] >> shift) & 0xFF)) <= p.tolerance;
          char text[64];
          std::snprintf(text, sizeof text, "%squadrant %d #%06X (want #%06X)", q ? "; " : "", q,
                        shown[q], want);
          seen += text;
        }
        return all;
      },
      60000);
  return matched ? std::string() : seen;
}

TEST(PicturesTest, EveryKindAndDepthIsUprightInLumoplayAtEveryScale) {
  for (int scale : kScales) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    MenuFolder f("player-scale" + std::to_string(scale));
    const std::vector<QuadrantPicture> pictures = WritePictures(f);
    // Each menu's one button small in the picture's middle, away from the
    // quadrants' middles, chaining to the next menu.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const std::string next =
          i + 1 < pictures.size() ? "lumo" + std::to_string(i + 1) + ".ini" : "";
      lumo::MenuDefinition m = Menu({{"&N", next}}, "p" + std::to_string(i) + ".pic");
      m.position_code = 2;
      m.button_width = 12;
      m.button_height = 12;
      m.first_left = pictures[i].width / 2 - 6;
      m.first_top = pictures[i].height / 2 - 6;
      WriteMenu(f, i == 0 ? "lumoplay.ini" : "lumo" + std::to_string(i) + ".ini", m);
    }
    App app;
    ASSERT_TRUE(app.Start(f.player, {}, {"GDK_SCALE=" + std::to_string(scale)}));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const QuadrantPicture& p = pictures[i];
      SCOPED_TRACE(p.name);
      Report r;
      ASSERT_TRUE(app.WaitReport(
          [&p](const Report& now) {
            const ReportLine w = now.First("window");
            return w.Int("visible") == 1 && w.Int("width") == p.width + 2 &&
                   w.Int("height") == p.height + 2 && !now.VisibleButtons().empty();
          },
          &r, 60000));
      const Geometry g = WindowGeometry(r.First("window").Get("xid"));
      ASSERT_EQ((p.width + 2) * scale, g.width);
      // Inside the window's one-pixel border.
      EXPECT_EQ("", WaitQuadrants(g.x + scale, g.y + scale, scale, p));
      if (i + 1 == pictures.size()) break;
      const ReportLine button = r.ButtonLine(0);
      ClickAt(g.x + scale * (1 + button.Int("x") + button.Int("width") / 2),
              g.y + scale * (1 + button.Int("y") + button.Int("height") / 2));
    }
    app.Kill();
  }
}

TEST(PicturesTest, EveryKindAndDepthIsUprightInLumoeditsPreviewAtEveryScale) {
  for (int scale : kScales) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    DesignerFolder f("designer-scale" + std::to_string(scale));
    const std::vector<QuadrantPicture> pictures = WritePictures(f);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const QuadrantPicture& p = pictures[i];
      SCOPED_TRACE(p.name);
      // The preview at the top right, away from the panel at the left; its
      // button (the panel keeps it at least 100 x 25) from the picture's
      // last pixel on, where the designer leaves it.
      lumo::MenuDefinition m = Menu({{"&N", ""}}, "p" + std::to_string(i) + ".pic");
      m.position_code = 2;
      m.first_left = p.width - 1;
      m.first_top = p.height - 1;
      WriteMenu(f, "lumoplay.ini", m);
      DesignerApp d;
      ASSERT_TRUE(d.Start(f, {}, {"GDK_SCALE=" + std::to_string(scale)}));
      Report r;
      ASSERT_TRUE(d.WaitReport(
          [&p](const Report& now) {
            const ReportLine client = now.First("client");
            return now.First("preview").Int("visible") == 1 &&
                   client.Int("picture_width") == p.width && client.Int("placeholder") == 0;
          },
          &r));
      const Geometry g = WindowGeometry(r.First("preview").Get("xid"));
      EXPECT_EQ(p.width * scale, g.width);
      const ReportLine client = r.First("client");
      EXPECT_EQ("", WaitQuadrants(g.x + scale * client.Int("x"), g.y + scale * client.Int("y"),
                                  scale, p));
      d.app.Kill();
    }
  }
}

}  // namespace
}  // namespace gtk_e2e

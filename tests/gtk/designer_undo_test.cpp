// Undo and redo in lumoedit with real input (xdotool) on a real X server: a
// drag of button 0 made of many small moves and a held nudge arrow, each
// taken back with Ctrl+Z and made again with Ctrl+Y and Ctrl+Shift+Z, the
// preview's buttons back on their pixels each time; a held slider arrow is
// one change; undone back to the file read, E&XIT asks nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

using lumo::PanelControl;

std::vector<Rect> Places(const Report& r) {
  std::vector<Rect> rects;
  const ReportLine preview = r.First("preview");
  rects.push_back(
      {preview.Int("x"), preview.Int("y"), preview.Int("width"), preview.Int("height")});
  for (const ReportLine& b : r.VisibleButtons()) rects.push_back(RectOf(b));
  return rects;
}

::testing::AssertionResult WaitPlaces(DesignerApp& d, const std::vector<Rect>& places,
                                      Report* r = nullptr) {
  Report last;
  if (d.WaitReport([&](const Report& now) { return Places(now) == places; }, &last)) {
    if (r != nullptr) *r = last;
    return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure() << "the preview and its buttons stand at";
  for (const Rect& shown : Places(last)) failure << " " << shown;
  return failure;
}

TEST(DesignerUndoTest, UndoAndRedoPutThePreviewBackOnItsPixels) {
  DesignerFolder f("undo");
  f.Write("logo.bmp", SolidBmp(400, 300));
  // Three buttons in a column at (30, 40), off the middle of the picture
  // so that a mirrored or flipped place would show.
  f.Write("lumoplay.ini",
          "logo.bmp\r\n0\r\n6\r\n110\r\n26\r\n40\r\n30\r\n0\r\n0\r\n\r\n\r\n"
          "&One\r\n%a.txt\r\n&Two\r\n%b.txt\r\n&Three\r\n%c.txt\r\n\r\n\r\n");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  const std::vector<Rect> read = Places(r);
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[1], (Rect{30, 40, 110, 26}));
  EXPECT_EQ(read[3], (Rect{30, 104, 110, 26}));

  // A drag of 48 small moves, each taken before the next.
  const ReportLine first = r.ButtonLine(0);
  const int x0 = first.Int("root_x") + 55;
  const int y0 = first.Int("root_y") + 13;
  MouseDown(x0, y0);
  d.MoveInSteps(x0, y0, 4, 3, 48);
  MouseUp(x0 + 4 * 48, y0 + 3 * 48);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return RectOf(now.ButtonLine(1)).y == RectOf(now.ButtonLine(0)).y + 32 &&
               RectOf(now.ButtonLine(0)).x > 100;
      },
      &r));
  const std::vector<Rect> dragged = Places(r);

  // A held "down" arrow of the pad: a few steps, one change.
  const ReportLine down = ControlLine(r, PanelControl::kNudgeKey, 7);
  const int kx = down.Int("root_x") + down.Int("width") / 2;
  const int ky = down.Int("root_y") + down.Int("height") / 2;
  const int top_before = RectOf(r.ButtonLine(0)).y;
  MouseDown(kx, ky);
  ASSERT_TRUE(d.WaitReport(
      [top_before](const Report& now) { return RectOf(now.ButtonLine(0)).y >= top_before + 3; }));
  MouseUp(kx, ky);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kNudgeKey, 7).Int("border") == 0 &&
               RectOf(now.ButtonLine(1)).y == RectOf(now.ButtonLine(0)).y + 32;
      },
      &r));
  const std::vector<Rect> nudged = Places(r);
  ASSERT_NE(nudged, dragged);

  PressKeys("ctrl+z");
  EXPECT_TRUE(WaitPlaces(d, dragged));
  PressKeys("ctrl+z");
  EXPECT_TRUE(WaitPlaces(d, read));
  PressKeys("ctrl+z");  // nothing more to undo
  PressKeys("ctrl+y");
  EXPECT_TRUE(WaitPlaces(d, dragged));
  PressKeys("ctrl+shift+z");
  EXPECT_TRUE(WaitPlaces(d, nudged, &r));

  // Two held arrows of the count slider, each one change.
  const ReportLine bar = ControlLine(r, PanelControl::kCountSlider);
  const int ax = bar.Int("root_x") + bar.Int("width") - 4;
  const int ay = bar.Int("root_y") + bar.Int("height") / 2;
  int count = 3;
  for (int hold = 0; hold < 2; ++hold) {
    MouseDown(ax, ay);
    ASSERT_TRUE(d.WaitReport(
        [count](const Report& now) {
          return ControlLine(now, PanelControl::kCountSlider).Int("value") >= count + 2;
        },
        &r));
    MouseUp(ax, ay);
    ASSERT_TRUE(d.WaitReport([](const Report&) { return true; }, &r));
    count = ControlLine(r, PanelControl::kCountSlider).Int("value");
  }
  PressKeys("ctrl+z");
  ASSERT_TRUE(d.WaitReport(
      [count](const Report& now) {
        const int v = ControlLine(now, PanelControl::kCountSlider).Int("value");
        return v >= 5 && v < count;
      },
      &r));
  PressKeys("ctrl+z");
  EXPECT_TRUE(WaitPlaces(d, nudged, &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kCountValue).Get("text"), "3");

  // Back at the file as read: E&XIT ends lumoedit without a question.
  PressKeys("ctrl+z");
  PressKeys("ctrl+z");
  EXPECT_TRUE(WaitPlaces(d, read, &r));
  ClickMiddle(ControlLine(r, PanelControl::kExitButton));
  EXPECT_TRUE(d.app.WaitExit());
}

}  // namespace
}  // namespace gtk_e2e

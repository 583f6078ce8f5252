// lumoedit from the keyboard alone, with real keys (xdotool) on a real X
// server, with and without openbox: Tab reaches every control of the panel
// that takes input, the new ones and the nudge pad among them; the pad's
// arrows nudge button 0, one change per hold; the access keys of the new
// controls, and Escape on their lists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "designer/nudge_pad.h"
#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

using lumo::PanelControl;

std::pair<int, int> Focus(const Report& r) {
  const ReportLine panel = r.First("panel");
  return {panel.Int("focus_role"), panel.Int("focus_index")};
}

TEST(DesignerKeyboardTest, TabReachesEveryControlAndThePadNudgesWithTheArrows) {
  DesignerFolder f("keyboard");
  f.Write("logo.bmp", SolidBmp(400, 300));
  f.Write("lumoplay.ini",
          "logo.bmp\r\n0\r\n6\r\n120\r\n26\r\n40\r\n30\r\n0\r\n0\r\n\r\n\r\n"
          "&One\r\n%a.txt\r\n&Two\r\n%b.txt\r\n\r\n\r\n");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  // The keys go where the pointer is without a window manager.
  const ReportLine caption = ControlLine(r, PanelControl::kCountCaption);
  ClickAt(caption.Int("root_x") + 4, caption.Int("root_y") + 4);

  std::set<std::pair<int, int>> reached;
  for (int i = 0; i < 40; ++i) {
    PressKeys("Tab");
    ASSERT_TRUE(d.WaitReport(
        [](const Report& now) { return now.First("panel").Int("focus_role") >= 0; }, &r));
    reached.insert(Focus(r));
  }
  const std::pair<PanelControl, int> wanted[] = {
      {PanelControl::kCountSlider, 0},       {PanelControl::kGapSlider, 0},
      {PanelControl::kWidthSlider, 0},       {PanelControl::kHeightSlider, 0},
      {PanelControl::kBitmapNameBox, 0},     {PanelControl::kExitAfterLaunchCheck, 0},
      {PanelControl::kButtonStyleButton, 0}, {PanelControl::kLanguagesButton, 0},
      {PanelControl::kMenusButton, 0},       {PanelControl::kPlayButton, 0},
      {PanelControl::kProblemsLine, 0},      {PanelControl::kDefaultNameCheck, 0},
      {PanelControl::kMenuNameBox, 0},       {PanelControl::kNudgeKey, lumo::kNudgeCentreKey},
      {PanelControl::kWriteButton, 0},       {PanelControl::kExitButton, 0},
  };
  for (const auto& [role, index] : wanted)
    EXPECT_EQ(reached.count({static_cast<int>(role), index}), 1u)
        << "role " << static_cast<int>(role) << " index " << index;

  // To the pad, then Right held: button 0 steps right until it is let go.
  for (int i = 0; i < 40 && Focus(r).first != static_cast<int>(PanelControl::kNudgeKey); ++i) {
    PressKeys("Tab");
    ASSERT_TRUE(d.WaitReport([](const Report&) { return true; }, &r));
  }
  ASSERT_EQ(Focus(r).first, static_cast<int>(PanelControl::kNudgeKey));
  RunCommand("xdotool keydown Right");
  ASSERT_TRUE(
      d.WaitReport([](const Report& now) { return RectOf(now.ButtonLine(0)).x >= 33; }, &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kNudgeKey, 5).Int("border"), 1);
  RunCommand("xdotool keyup Right");
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kNudgeKey, 5).Int("border") == 0 &&
               RectOf(now.ButtonLine(1)).x == RectOf(now.ButtonLine(0)).x;
      },
      &r));
  const int moved = RectOf(r.ButtonLine(0)).x;
  EXPECT_GT(moved, 30);
  // One change: one undo puts it back.
  PressKeys("ctrl+z");
  EXPECT_TRUE(d.WaitReport([](const Report& now) { return RectOf(now.ButtonLine(0)).x == 30; }));

  // The access keys of the new controls: Alt+M opens the menus, Escape
  // closes them; Alt+B, the problems line's, opens their list.
  PressKeys("alt+m");
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.First("list_dialog").Get("title") == "Menus of this Folder";
      },
      &r));
  PressKeys("Escape");
  ASSERT_TRUE(d.WaitReport([](const Report& now) { return now.All("list_dialog").empty(); }, &r));
  PressKeys("alt+b");
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.First("list_dialog").Get("title") == "Problems of lumoplay.ini";
      },
      &r));
  PressKeys("Escape");
  EXPECT_TRUE(d.WaitReport([](const Report& now) { return now.All("list_dialog").empty(); }));
}

}  // namespace
}  // namespace gtk_e2e

// A whole authoring session in lumoedit with real input, then lumoplay on
// the file it wrote: every button at the same rectangle on the picture as
// in the preview, the windows placed by the same rule with their own outer
// sizes, and a click on a "%" link starting the program it names. The
// folder is kept for the same-rectangles test, which shows it in
// LUMOplay.exe too (LUMO_DESIGNED_MENU).
#include <gtest/gtest.h>

#include <cstdlib>

#include "menu/layout.h"
#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

using lumo::PanelControl;

constexpr int kPictureWidth = 400;
constexpr int kPictureHeight = 300;

void ClickArrow(DesignerApp& d, PanelControl slider, bool right, int value) {
  Report r = d.app.Ask();
  const ReportLine bar = ControlLine(r, slider);
  ClickAt(bar.Int("root_x") + (right ? bar.Int("width") - 4 : 4),
          bar.Int("root_y") + bar.Int("height") / 2);
  ASSERT_TRUE(d.WaitReport([slider, value](const Report& now) {
    return ControlLine(now, slider).Int("value") == value;
  }));
}

// Caption and link typed into the boxes of a click on preview button i.
void EditButton(DesignerApp& d, int index, const std::string& caption, const std::string& link) {
  SCOPED_TRACE("button " + std::to_string(index));
  Report r = d.app.Ask();
  ClickMiddle(r.ButtonLine(index));
  ASSERT_TRUE(d.WaitBox(&r, "Button Text"));
  ASSERT_TRUE(d.Type(r, caption));
  ASSERT_TRUE(d.WaitBox(&r, "Link Information"));
  ASSERT_TRUE(d.Type(r, link));
  if (link.empty() || (link[0] != '\\' && link[0] != '/')) {
    ASSERT_TRUE(d.WaitBox(&r, "No Path Information!"));
    ASSERT_TRUE(d.Answer(r, kOk));
  }
  if (link.empty()) {
    ASSERT_TRUE(d.WaitBox(&r, "Blank Link Confirmation"));
    ASSERT_TRUE(d.Answer(r, kYes));
  }
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(r.ButtonLine(index).Get("caption"), caption);
}

std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

TEST(DesignerRoundTripTest, LumoplayShowsTheWrittenMenuWhereThePreviewShowedIt) {
  DesignerFolder f("session");
  f.Write("logo.bmp", SolidBmp(kPictureWidth, kPictureHeight, 0x204060));
  f.Write("tools/rec.sh", RecorderScript(), 0755);
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_EQ(r.First("client").Int("picture_width"), kPictureWidth);

  // Three buttons in a row, 27 high, in the bottom-right corner.
  ClickArrow(d, PanelControl::kCountSlider, true, 2);
  ClickArrow(d, PanelControl::kCountSlider, true, 3);
  ClickArrow(d, PanelControl::kHeightSlider, true, 26);
  ClickArrow(d, PanelControl::kHeightSlider, true, 27);
  r = d.app.Ask();
  ClickMiddle(ControlLine(r, PanelControl::kOrientationOption, 1));
  ClickMiddle(ControlLine(r, PanelControl::kPositionOption, 4));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kPositionOption, 4).Int("active") == 1 &&
               now.VisibleButtons().size() == 3 && now.ButtonLine(2).Int("x") == 210;
      },
      &r));

  // Button 0 dragged onto the picture, then nudged down and right.
  const ReportLine first = r.ButtonLine(0);
  const int x0 = first.Int("root_x") + 50;
  const int y0 = first.Int("root_y") + 13;
  MouseDown(x0, y0);
  d.MoveInSteps(x0, y0, 3, 20, 10);
  MouseUp(x0 + 30, y0 + 200);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.ButtonLine(0).Int("x") == 30 && now.ButtonLine(1).Int("x") == 135;
      },
      &r))
      << "button 0 at " << RectOf(r.ButtonLine(0)) << ", button 1 at " << RectOf(r.ButtonLine(1));
  const ReportLine key = ControlLine(r, PanelControl::kNudgeKey, 8);
  MouseDown(key.Int("root_x") + 8, key.Int("root_y") + 8);
  ASSERT_TRUE(d.WaitReport([](const Report& now) { return now.ButtonLine(0).Int("x") >= 32; }, &r));
  MouseUp(key.Int("root_x") + 8, key.Int("root_y") + 8);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) { return now.First("nudge_timer").Int("period") == 0; }, &r));

  EditButton(d, 0, "&Run", "%tools\\rec.sh");
  EditButton(d, 1, "&Docs", "%docs\\guide.txt");
  EditButton(d, 2, "E&xit", "");
  r = d.app.Ask();
  ClickMiddle(ControlLine(r, PanelControl::kWriteButton));
  std::string written;
  ASSERT_TRUE(WaitFor([&] { return ReadFile(f.At("lumoplay.ini"), &written); }));
  const std::vector<std::string> lines = FileLines(written);
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[1], "4");  // bottom-right
  EXPECT_EQ(lines[4], "27");
  EXPECT_EQ(lines[7], "1");  // a row
  EXPECT_EQ(lines[11], "&Run");
  EXPECT_EQ(lines[12], "%tools\\rec.sh");
  EXPECT_EQ(lines[16], "");  // the exit button's link

  // What the preview shows, after the last re-chain.
  ASSERT_TRUE(d.WaitReady(&r));
  const std::vector<ReportLine> preview_buttons = r.VisibleButtons();
  ASSERT_EQ(preview_buttons.size(), 3u);
  const Geometry preview = WindowGeometry(r.First("preview").Get("xid"));
  EXPECT_EQ(preview.width, kPictureWidth);
  EXPECT_EQ(preview.height, kPictureHeight);
  const lumo::ScreenPlace preview_place =
      lumo::PlaceOnScreen(4, kPictureWidth, kPictureHeight, 1024, 768);
  EXPECT_EQ(preview.x, preview_place.left);
  EXPECT_EQ(preview.y, preview_place.top);
  ClickMiddle(ControlLine(r, PanelControl::kExitButton));
  ASSERT_TRUE(d.app.WaitExit());  // written: no question

  App player;
  const std::string record = WorkFolder() + "/session-record.txt";
  ASSERT_TRUE(player.Start(f.player, {}, {"LUMO_RECORD=" + record}));
  Report p;
  ASSERT_TRUE(player.WaitShown(&p));
  const std::vector<ReportLine> player_buttons = p.VisibleButtons();
  ASSERT_EQ(player_buttons.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("button " + std::to_string(i));
    EXPECT_EQ(RectOf(player_buttons[i]), RectOf(preview_buttons[i]));
    EXPECT_EQ(player_buttons[i].Get("caption"), preview_buttons[i].Get("caption"));
    EXPECT_EQ(player_buttons[i].Get("mnemonic"), preview_buttons[i].Get("mnemonic"));
    // The same place on the picture: both client areas start at the
    // picture's corner, inside the same one-pixel border.
    EXPECT_EQ(player_buttons[i].Int("root_x") - preview_buttons[i].Int("root_x"),
              (1024 - kPictureWidth - 2) - preview_place.left);
  }
  const Geometry window = WindowGeometry(p.First("window").Get("xid"));
  const lumo::PixelSize outer = lumo::MenuWindowOuterSize({kPictureWidth, kPictureHeight});
  const lumo::ScreenPlace place = lumo::PlaceOnScreen(4, outer.width, outer.height, 1024, 768);
  EXPECT_EQ(window.x, place.left);
  EXPECT_EQ(window.y, place.top);
  EXPECT_EQ(window.width, outer.width);

  ClickButton(player_buttons[0]);
  std::vector<Record> records;
  ASSERT_TRUE(WaitRecords(record, 1, &records));
  EXPECT_EQ(records[0].folder, f.At("tools"));
  player.Kill();

  // For LUMOplay.exe (tests/gtk/same_rectangles.sh).
  if (const char* keep = std::getenv("LUMO_DESIGNED_MENU")) {
    RemoveTree(keep);
    MakeFolders(keep);
    RunCommand("cp " + Quoted(f.At("lumoplay.ini")) + " " + Quoted(f.At("logo.bmp")) + " " +
               Quoted(keep));
  }
}

}  // namespace
}  // namespace gtk_e2e

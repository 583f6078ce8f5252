// Every menu of the folder, the problems line and Play in lumoedit with real
// input (xdotool) on a real X server, with and without openbox: a Ctrl+click
// on a preview button opens its chained menu and Alt+Left comes back, the
// "Menus" list opens one with the keys, a new chained menu is written from a
// button and linked; the problems line after a typo in a link and after the
// file is created, and its list; Play starts the real lumoplay on the
// written menu, and lumoedit comes back when it ends.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <string>

#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

using lumo::PanelControl;

void WriteMenus(const DesignerFolder& f) {
  f.Write("logo.bmp", SolidBmp(400, 300));
  f.Write("logo2.bmp", SolidBmp(320, 180, 0x206040));
  MakeFolders(f.At("docs"));
  f.Write("docs/readme.txt", "read me\n");
  // Three buttons at (30, 40) in a column; the second chains to lumo2.ini.
  f.Write("lumoplay.ini",
          "logo.bmp\r\n0\r\n6\r\n120\r\n26\r\n40\r\n30\r\n0\r\n0\r\n\r\n\r\n"
          "&Read me\r\n%docs\\readme.txt\r\n&More...\r\nlumo2.ini\r\nE&xit\r\n\r\n\r\n\r\n");
  // Two buttons in a row at the top-right of the screen.
  f.Write("lumo2.ini",
          "logo2.bmp\r\n2\r\n4\r\n90\r\n24\r\n10\r\n12\r\n1\r\n0\r\n\r\n\r\n"
          "&Folder\r\n%\r\n&Back\r\nlumoplay.ini\r\n\r\n\r\n");
}

std::string MenuName(const Report& r) {
  return ControlLine(r, PanelControl::kMenuNameBox).Get("text");
}

// A real click on the middle of a preview button with Ctrl held.
void ControlClick(const ReportLine& button) {
  const int x = button.Int("root_x") + button.Int("width") / 2;
  const int y = button.Int("root_y") + button.Int("height") / 2;
  RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
             " keydown ctrl click 1 keyup ctrl");
}

// The keys go where the pointer is without a window manager: onto the
// panel's first label, which takes no click.
void PointerOnPanel(const Report& r) {
  const ReportLine caption = ControlLine(r, PanelControl::kCountCaption);
  RunCommand("xdotool mousemove " + std::to_string(caption.Int("root_x") + 4) + " " +
             std::to_string(caption.Int("root_y") + 4));
}

bool WaitList(DesignerApp& d, const std::string& title, Report* r) {
  return d.WaitReport(
      [&title](const Report& now) {
        return now.First("list_dialog").Get("title") == title &&
               now.First("list_dialog").Int("visible") == 1 && !now.All("list_row").empty();
      },
      r);
}

class DesignerMenusTest : public ::testing::Test {
 protected:
  DesignerFolder f{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  DesignerApp d;
  Report r;
  void SetUp() override {
    WriteMenus(f);
    ASSERT_TRUE(d.Start(f));
    ASSERT_TRUE(d.WaitReady(&r));
  }
};

TEST_F(DesignerMenusTest, AChainedMenuOpenedFromThePreviewAndBack) {
  ASSERT_EQ(r.VisibleButtons().size(), 3u);
  const ReportLine preview = r.First("preview");
  EXPECT_EQ(RectOf(r.ButtonLine(1)), (Rect{30, 72, 120, 26}));

  ControlClick(r.ButtonLine(1));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) { return MenuName(now) == "lumo2.ini" && now.All("box").empty(); },
      &r));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(r.VisibleButtons().size(), 2u);
  EXPECT_EQ(RectOf(r.ButtonLine(0)), (Rect{12, 10, 90, 24}));
  EXPECT_EQ(RectOf(r.ButtonLine(1)), (Rect{106, 10, 90, 24}));
  EXPECT_EQ(r.ButtonLine(1).Get("caption"), "&Back");
  const Geometry shown = WindowGeometry(r.First("preview").Get("xid"));
  EXPECT_EQ(shown.width, 320);
  EXPECT_EQ(shown.x, 1024 - 320);
  EXPECT_EQ(ControlLine(r, PanelControl::kBitmapNameBox).Get("text"), "logo2.bmp");

  // Alt+Left: back, nothing changed, no question.
  PointerOnPanel(r);
  PressKeys("alt+Left");
  ASSERT_TRUE(d.WaitReport([](const Report& now) { return MenuName(now) == "lumoplay.ini"; }, &r));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(r.VisibleButtons().size(), 3u);
  EXPECT_EQ(RectOf(r.ButtonLine(1)), (Rect{30, 72, 120, 26}));
  EXPECT_EQ(r.First("preview").Int("x"), preview.Int("x"));
  EXPECT_TRUE(r.All("box").empty());

  // The "Menus" list: lumo2.ini chosen with the keys, opened with Enter.
  ClickMiddle(ControlLine(r, PanelControl::kMenusButton));
  ASSERT_TRUE(WaitList(d, "Menus of this Folder", &r));
  const std::vector<ReportLine> rows = r.All("list_row");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Get("text"), "lumoplay.ini  (being edited)");
  EXPECT_EQ(rows[0].Int("selected"), 1);
  EXPECT_EQ(rows[1].Get("text"), "lumo2.ini");
  EXPECT_EQ(r.All("list_button")[0].Int("sensitive"), 0) << "the menu in hand is open";
  RunCommand("xdotool mousemove " + std::to_string(rows[1].Int("root_x") + 4) + " " +
             std::to_string(rows[1].Int("root_y") + 4));
  PressKeys("Down");
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.All("list_row").size() == 2 && now.All("list_row")[1].Int("selected") == 1;
      },
      &r));
  PressKeys("Return");
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.All("list_dialog").empty() && MenuName(now) == "lumo2.ini";
      },
      &r));
  // Escape closes the list and opens nothing.
  ClickMiddle(ControlLine(r, PanelControl::kMenusButton));
  ASSERT_TRUE(WaitList(d, "Menus of this Folder", &r));
  PressKeys("Escape");
  ASSERT_TRUE(d.WaitReport([](const Report& now) { return now.All("list_dialog").empty(); }, &r));
  EXPECT_EQ(MenuName(r), "lumo2.ini");
}

TEST_F(DesignerMenusTest, ANewChainedMenuWrittenFromAButtonAndLinked) {
  ControlClick(r.ButtonLine(2));  // "E&xit" opens no menu
  ASSERT_TRUE(d.WaitBox(&r, "New Chained Menu"));
  EXPECT_NE(BoxLine(r).Get("text").find("lumo3.ini"), std::string::npos);
  ASSERT_TRUE(d.Answer(r, kYes));
  std::string text;
  ASSERT_TRUE(WaitFor([&] { return ReadFile(f.At("lumo3.ini"), &text); }));
  EXPECT_EQ(text,
            "logo.bmp\r\n0\r\n6\r\n120\r\n26\r\n40\r\n30\r\n0\r\n0\r\n\r\n\r\n"
            "&Back\r\nlumoplay.ini\r\n\r\n\r\n");
  ASSERT_TRUE(d.WaitReady(&r));
  ClickMiddle(ControlLine(r, PanelControl::kWriteButton));
  ASSERT_TRUE(WaitFor([&] {
    return ReadFile(f.At("lumoplay.ini"), &text) &&
           text.find("E&xit\r\nlumo3.ini\r\n") != std::string::npos;
  }));
  ASSERT_TRUE(d.WaitReady(&r));
  ControlClick(r.ButtonLine(2));
  ASSERT_TRUE(d.WaitReport([](const Report& now) { return MenuName(now) == "lumo3.ini"; }, &r));
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_EQ(r.VisibleButtons().size(), 1u);
  EXPECT_EQ(r.ButtonLine(0).Get("caption"), "&Back");
  EXPECT_EQ(RectOf(r.ButtonLine(0)), (Rect{30, 40, 120, 26}));
}

TEST_F(DesignerMenusTest, TheProblemsLineAfterATypoAndAfterTheFileIsCreated) {
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kProblemsLine).Get("text") == "No problems";
      },
      &r));
  ClickMiddle(r.ButtonLine(0));
  ASSERT_TRUE(d.WaitBox(&r, "Button Text"));
  ASSERT_TRUE(d.Type(r, "&Read me"));
  ASSERT_TRUE(d.WaitBox(&r, "Link Information"));
  ASSERT_TRUE(d.Type(r, "%docs\\redme.txt"));
  ASSERT_TRUE(d.WaitBox(&r, "No Path Information!"));
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kProblemsLine).Get("text") == "1 error";
      },
      &r));

  // Its list names it; Enter on the row opens the button's boxes.
  ClickMiddle(ControlLine(r, PanelControl::kProblemsLine));
  ASSERT_TRUE(WaitList(d, "Problems of lumoplay.ini", &r));
  const std::vector<ReportLine> rows = r.All("list_row");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Get("text").rfind("line 13: error: link \"%docs\\redme.txt\"", 0), 0u)
      << rows[0].Get("text");
  EXPECT_NE(rows[0].Get("text").find("[link-missing]"), std::string::npos);
  RunCommand("xdotool mousemove " + std::to_string(rows[0].Int("root_x") + 4) + " " +
             std::to_string(rows[0].Int("root_y") + 4));
  PressKeys("Return");
  ASSERT_TRUE(d.WaitBox(&r, "Button Text"));
  ASSERT_TRUE(d.Type(r, "&Read me"));
  ASSERT_TRUE(d.WaitBox(&r, "Link Information"));
  ASSERT_TRUE(d.Type(r, "%docs\\redme.txt"));
  ASSERT_TRUE(d.WaitBox(&r, "No Path Information!"));
  ASSERT_TRUE(d.Answer(r, kOk));

  // The file the link names is made: the line follows without a change.
  f.Write("docs/redme.txt", "now there\n");
  EXPECT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kProblemsLine).Get("text") == "No problems";
      },
      &r));
}

TEST_F(DesignerMenusTest, PlayStartsTheRealPlayerOnTheWrittenMenu) {
  // A change first: the question, WRITE, then the player.
  const ReportLine bar = ControlLine(r, PanelControl::kGapSlider);
  ClickAt(bar.Int("root_x") + bar.Int("width") - 4, bar.Int("root_y") + bar.Int("height") / 2);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kGapValue).Get("text") == "7";
      },
      &r));
  ClickMiddle(ControlLine(r, PanelControl::kPlayButton));
  ASSERT_TRUE(d.WaitBox(&r, "Play"));
  ASSERT_TRUE(d.Answer(r, kYes));
  // lumoplay, started by lumoedit, shows its window.
  std::string player;
  ASSERT_TRUE(WaitFor([&] {
    player = RunCommand("pgrep -P " + std::to_string(d.app.pid()) + " lumoplay");
    return !player.empty() && !RunCommand("xdotool search --onlyvisible --pid " + player).empty();
  }));
  std::string text;
  ASSERT_TRUE(ReadFile(f.At("lumoplay.ini"), &text));
  EXPECT_EQ(text.rfind("logo.bmp\r\n0\r\n7\r\n120\r\n", 0), 0u);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.First("preview").Int("visible") == 0 &&
               ControlLine(now, PanelControl::kPlayButton).Int("sensitive") == 0;
      },
      &r));
  // The written menu where the preview stood: its "E&xit" (the third
  // button, at 40 + 2 x 33 in the client) ends it.
  const std::string window =
      RunCommand("xdotool search --onlyvisible --pid " + std::to_string(std::atoi(player.c_str())));
  const Geometry g = WindowGeometry(window.substr(0, window.find('\n')));
  EXPECT_EQ(g.width, 402);
  EXPECT_EQ(g.x, (1024 - 402) / 2);
  ClickAt(g.x + 1 + 30 + 60, g.y + 1 + 40 + 2 * 33 + 13);
  EXPECT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.First("preview").Int("visible") == 1 &&
               ControlLine(now, PanelControl::kPlayButton).Int("sensitive") == 1 &&
               now.First("panel").Int("keep_above") == 1;
      },
      &r));
  EXPECT_TRUE(WaitFor(
      [&] { return RunCommand("pgrep -P " + std::to_string(d.app.pid()) + " lumoplay").empty(); }));
  if (Server().managed()) {
    EXPECT_TRUE(
        d.WaitReport([](const Report& now) { return now.First("panel").Int("active") == 1; }));
  }
}

}  // namespace
}  // namespace gtk_e2e

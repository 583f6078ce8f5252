// lumoedit worked with real input (xdotool) on a real X server: the
// sliders' arrows, track and thumb, the options and check boxes, typing the
// bitmap's name and a refused path character, editing buttons through the
// input boxes, dragging button 0, the nudge pad, WRITE.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "designer/nudge_pad.h"
#include "menu/layout.h"
#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

using lumo::PanelControl;

// Clicks a slider's left or right arrow, or its track at `fraction` of its
// width, and waits for the slider to show `value`.
bool ClickSlider(DesignerApp& d, PanelControl slider, double fraction, int value, Report* r) {
  Report now = d.app.Ask();
  const ReportLine bar = ControlLine(now, slider);
  ClickAt(bar.Int("root_x") + static_cast<int>(bar.Int("width") * fraction),
          bar.Int("root_y") + bar.Int("height") / 2);
  return d.WaitReport(
      [slider, value](const Report& later) {
        return ControlLine(later, slider).Int("value") == value;
      },
      r);
}
constexpr double kLeftArrow = 0.02;
constexpr double kRightArrow = 0.98;

std::vector<Rect> VisibleRects(const Report& r) {
  std::vector<Rect> rects;
  for (const ReportLine& b : r.VisibleButtons()) rects.push_back(RectOf(b));
  return rects;
}

// Waits until the preview's visible buttons stand at `rects`.
::testing::AssertionResult WaitButtons(DesignerApp& d, const std::vector<Rect>& rects,
                                       Report* r = nullptr) {
  Report last;
  if (d.WaitReport([&rects](const Report& now) { return VisibleRects(now) == rects; }, &last)) {
    if (r != nullptr) *r = last;
    return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure() << "the buttons stand at";
  for (const Rect& shown : VisibleRects(last)) failure << " " << shown;
  return failure;
}

TEST(DesignerEditingTest, SlidersStepByTheirArrowsPageByTheirTrackAndChangeAtTheThumbsRelease) {
  DesignerFolder f("sliders");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_TRUE(ClickSlider(d, PanelControl::kCountSlider, kRightArrow, 2, &r));
  ASSERT_TRUE(ClickSlider(d, PanelControl::kCountSlider, kRightArrow, 3, &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kCountValue).Get("text"), "3");
  // No orientation chosen: a column, gap 5.
  EXPECT_TRUE(WaitButtons(d, {{0, 0, 100, 25}, {0, 30, 100, 25}, {0, 60, 100, 25}}));
  ASSERT_TRUE(ClickSlider(d, PanelControl::kGapSlider, 0.9, 10, &r));  // one large step
  ASSERT_TRUE(ClickSlider(d, PanelControl::kHeightSlider, kLeftArrow, 24, &r));
  EXPECT_TRUE(WaitButtons(d, {{0, 0, 100, 24}, {0, 34, 100, 24}, {0, 68, 100, 24}}, &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kHeightValue).Get("text"), "24");
  ASSERT_TRUE(ClickSlider(d, PanelControl::kGapSlider, kLeftArrow, 9, &r));

  // The width's thumb dragged: shown where it is, the value taken at its
  // release only.
  const ReportLine bar = ControlLine(r, PanelControl::kWidthSlider);
  const int thumb_x = bar.Int("root_x") + (bar.Int("thumb_start") + bar.Int("thumb_end")) / 2;
  const int y = bar.Int("root_y") + bar.Int("height") / 2;
  MouseDown(thumb_x, y);
  d.MoveInSteps(thumb_x, y, 5, 0, 8);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kWidthSlider).Int("value") > 100;
      },
      &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kWidthValue).Get("text"), "100");
  EXPECT_EQ(r.ButtonLine(0).Int("width"), 100);
  MouseUp(thumb_x + 40, y);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kWidthValue).Get("text") != "100";
      },
      &r));
  const int width = ControlLine(r, PanelControl::kWidthSlider).Int("value");
  EXPECT_EQ(ControlLine(r, PanelControl::kWidthValue).Get("text"), std::to_string(width));
  EXPECT_TRUE(WaitButtons(d, {{0, 0, width, 24}, {0, 33, width, 24}, {0, 66, width, 24}}));
}

TEST(DesignerEditingTest, OptionsAndCheckBoxesShowWhatTheDesignerHolds) {
  DesignerFolder f("options");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_TRUE(ClickSlider(d, PanelControl::kCountSlider, kRightArrow, 2, &r));

  ClickMiddle(ControlLine(r, PanelControl::kOrientationOption, 1));
  EXPECT_TRUE(WaitButtons(d, {{0, 0, 100, 25}, {105, 0, 100, 25}}, &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kOrientationOption, 1).Int("active"), 1);
  EXPECT_EQ(ControlLine(r, PanelControl::kOrientationOption, 0).Int("active"), 0);

  // Top-right: the preview's outer right edge on the screen's.
  ClickMiddle(ControlLine(r, PanelControl::kPositionOption, 2));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kPositionOption, 2).Int("active") == 1;
      },
      &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kPositionOption, 0).Int("active"), 0);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        const Geometry g = WindowGeometry(now.First("preview").Get("xid"));
        return g.x == 1024 - 270 && g.y == 0;
      },
      &r));
  // A click on the selected option keeps it.
  ClickMiddle(ControlLine(r, PanelControl::kPositionOption, 2));
  ClickMiddle(ControlLine(r, PanelControl::kExitAfterLaunchCheck));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kExitAfterLaunchCheck).Int("active") == 1;
      },
      &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kPositionOption, 2).Int("active"), 1);

  // "Default" greys the menu-file name.
  ClickMiddle(ControlLine(r, PanelControl::kDefaultNameCheck));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kMenuNameBox).Int("sensitive") == 0;
      },
      &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kDefaultNameCheck).Int("active"), 1);
  ClickMiddle(ControlLine(r, PanelControl::kDefaultNameCheck));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kMenuNameBox).Int("sensitive") == 1;
      },
      &r));
}

TEST(DesignerEditingTest, TypingTheBitmapsNameLoadsItAndAPathCharacterIsRefused) {
  DesignerFolder f("typing");
  f.Write("pic.bmp", SolidBmp(300, 200));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_EQ(r.First("client").Int("placeholder"), 1);
  ClickMiddle(ControlLine(r, PanelControl::kBitmapNameBox));
  PressKeys("ctrl+a BackSpace");
  RunCommand("xdotool type --delay 5 pic.bm");
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kBitmapNameBox).Get("text") == "pic.bm";
      },
      &r));
  EXPECT_EQ(r.First("client").Int("placeholder"), 1);
  PressKeys("p");
  // The preview takes the picture's size and place; the typing stays in the box.
  // The report names the picture at once, while the window's new size and
  // place follow the window manager's answer to the request (under a busy
  // openbox, a frame or more later): wait for what the user sees.
  const lumo::ScreenPlace place = lumo::PlaceOnScreen(0, 300, 200, 1024, 768);
  Geometry g;
  EXPECT_TRUE(d.WaitReport(
      [&](const Report& now) {
        const ReportLine shown = now.First("client");
        if (shown.Int("picture_width") != 300 || shown.Int("width") != 298 ||
            shown.Int("height") != 198)
          return false;
        g = WindowGeometry(now.First("preview").Get("xid"));
        return g.width == 300 && g.x == place.left && g.y == place.top;
      },
      &r));
  const ReportLine client = r.First("client");
  ASSERT_EQ(client.Int("picture_width"), 300);
  EXPECT_EQ(client.Int("width"), 298);
  EXPECT_EQ(client.Int("height"), 198);
  g = WindowGeometry(r.First("preview").Get("xid"));
  EXPECT_EQ(g.width, 300);
  EXPECT_EQ(g.x, place.left);
  EXPECT_EQ(g.y, place.top);
  EXPECT_EQ(r.First("panel").Int("focus_role"), static_cast<int>(PanelControl::kBitmapNameBox));

  PressKeys("colon");
  ASSERT_TRUE(d.WaitBox(&r));
  const ReportLine box = BoxLine(r);
  EXPECT_EQ(box.Get("title"), "LUMOedit");
  EXPECT_EQ(box.Get("type"), "other");
  EXPECT_EQ(box.Get("text"),
            "You cannot enter path information into this box\r\n"
            "So just don't you try...\r\n"
            "\r\n"
            "You have to move the image to the\r\n"
            "directory where this program is, Sorry.");
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(ControlLine(r, PanelControl::kBitmapNameBox).Get("text"), "pic.bmp");

  // A refused key takes the selection with it.
  ClickMiddle(ControlLine(r, PanelControl::kMenuNameBox));
  PressKeys("ctrl+a slash");
  ASSERT_TRUE(d.WaitBox(&r));
  EXPECT_NE(BoxLine(r).Get("text").find("You have to save the INI file to the"), std::string::npos);
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.All("box").empty() &&
               ControlLine(now, PanelControl::kMenuNameBox).Get("text").empty();
      },
      &r));
  // Enter in a box is WRITE, which fails on the empty name.
  PressKeys("Return");
  ASSERT_TRUE(d.WaitBox(&r));
  EXPECT_EQ(BoxLine(r).Get("text"), "Unable to write, please check filename entered and try again");
  ASSERT_TRUE(d.Answer(r, kOk));
}

TEST(DesignerEditingTest, AClickOnAButtonEditsItsCaptionAndLinkThroughTheInputBoxes) {
  DesignerFolder f("edit");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_TRUE(ClickSlider(d, PanelControl::kCountSlider, kRightArrow, 2, &r));
  ASSERT_TRUE(d.WaitReport([](const Report& now) { return now.VisibleButtons().size() == 2; }, &r));

  ClickMiddle(r.ButtonLine(1));
  ASSERT_TRUE(d.WaitBox(&r, "Button Text"));
  EXPECT_EQ(BoxLine(r).Get("text"),
            "Type the Text for this Button\r\n\r\nMust be at least one character long\r\n"
            "Use the & Symbol to designate the keyboard shortcut");
  ASSERT_TRUE(d.Type(r, "&Docs"));
  ASSERT_TRUE(d.WaitBox(&r, "Link Information"));
  EXPECT_EQ(BoxLine(r).Get("text"), "Enter the Link for this Button\r\nCancel will blank");
  ASSERT_TRUE(d.Type(r, "%docs\\a.txt"));
  // No leading slash: the advisory, which only informs.
  ASSERT_TRUE(d.WaitBox(&r, "No Path Information!"));
  EXPECT_EQ(BoxLine(r).Get("type"), "question");
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(r.ButtonLine(1).Get("caption"), "&Docs");
  EXPECT_EQ(r.ButtonLine(1).Get("shown"), "Docs");
  EXPECT_EQ(r.ButtonLine(1).Get("mnemonic"), "d");

  // An empty link: the advisory, then the blank-link question.
  ClickMiddle(r.ButtonLine(0));
  ASSERT_TRUE(d.WaitBox(&r, "Button Text"));
  ASSERT_TRUE(d.Type(r, "E&xit"));
  ASSERT_TRUE(d.WaitBox(&r, "Link Information"));
  ASSERT_TRUE(d.Type(r, ""));
  ASSERT_TRUE(d.WaitBox(&r, "No Path Information!"));
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitBox(&r, "Blank Link Confirmation"));
  EXPECT_EQ(BoxLine(r).Get("text"),
            "Do you want a Blank Link?\r\n\r\nA Button with a blank link will function\r\n"
            "as an Exit Button in the program");
  ASSERT_TRUE(d.Answer(r, kYes));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(r.ButtonLine(0).Get("caption"), "E&xit");

  // The access key clicks a button too (Alt+D on the preview), editing it
  // the same way. A link with a leading backslash goes in without a word;
  // the caption box answered as it was keeps the caption. Button 1 plain,
  // button 0 struck through since the last release.
  // A click on the picture gives the preview the keys (with a window
  // manager; without one they go where the pointer is).
  const ReportLine preview = r.First("preview");
  ClickAt(preview.Int("x") + 200, preview.Int("y") + 150);
  PressKeys("alt+d");
  ASSERT_TRUE(d.WaitBox(&r, "Button Text"));
  EXPECT_EQ(BoxLine(r).Get("kind"), "input");
  PressKeys("Return");
  ASSERT_TRUE(d.WaitBox(&r, "Link Information"));
  ASSERT_TRUE(d.Type(r, "\\setup\\run.sh"));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(r.ButtonLine(1).Get("caption"), "&Docs");
  EXPECT_EQ(r.ButtonLine(1).Int("struck"), 0);
  EXPECT_EQ(r.ButtonLine(0).Int("struck"), 1);

  // Alt+W: &WRITE.
  ClickMiddle(ControlLine(r, PanelControl::kMenuNameCaption));
  PressKeys("alt+w");
  std::string written;
  ASSERT_TRUE(WaitFor([&] { return ReadFile(f.At("lumoplay.ini"), &written); }));
  EXPECT_EQ(written,
            "logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n0\r\n0\r\n\r\n0\r\n\r\n\r\n"
            "E&xit\r\n\r\n&Docs\r\n\\setup\\run.sh\r\n\r\n\r\n");
  // Written: leaving asks nothing.
  ASSERT_TRUE(d.WaitReady(&r));
  ClickMiddle(ControlLine(r, PanelControl::kExitButton));
  EXPECT_TRUE(d.app.WaitExit());
}

TEST(DesignerEditingTest, ButtonZeroFollowsTheDragAndTheOthersFollowAtTheRelease) {
  DesignerFolder f("drag");
  f.Write("logo.bmp", SolidBmp(400, 300));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_TRUE(ClickSlider(d, PanelControl::kCountSlider, kRightArrow, 2, &r));
  ASSERT_TRUE(WaitButtons(d, {{0, 0, 100, 25}, {0, 30, 100, 25}}, &r));
  const ReportLine first = r.ButtonLine(0);
  const int x0 = first.Int("root_x") + 50;
  const int y0 = first.Int("root_y") + 12;
  MouseDown(x0, y0);
  d.MoveInSteps(x0, y0, 10, 8, 12);
  // The centre under the pointer, 108 pixels down the client: button 0's
  // top at 95.5, or at 96 where the last move came relative to a button
  // drawn at the half pixel's floor (as a Windows button's moves come);
  // button 1 still where it was.
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        const ReportLine b = now.ButtonLine(0);
        return b.Int("x") == 120 && (b.Int("y") == 95 || b.Int("y") == 96);
      },
      &r));
  EXPECT_EQ(RectOf(r.ButtonLine(1)), (Rect{0, 30, 100, 25}));
  // At the release the others are chained behind it.
  MouseUp(x0 + 120, y0 + 96);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        const ReportLine b = now.ButtonLine(0);
        return b.Int("x") == 120 && (b.Int("y") == 95 || b.Int("y") == 96) &&
               RectOf(now.ButtonLine(1)) == Rect{120, b.Int("y") + 30, 100, 25};
      },
      &r));
  // The click that ends a drag edits nothing.
  EXPECT_TRUE(r.All("box").empty());
}

// A drag of many small moves ends under the pointer, at the screen's scale
// and at twice it (GDK_SCALE=2, where a move of one screen pixel is half a
// pixel of the menu): a 74 x 26 button stored at (32, 40), taken at the
// middle of where it is shown and dragged by (+90, +60) screen pixels in 60
// moves, then three nudges left and one up, and WRITE.
TEST(DesignerEditingTest, ADragOfManySmallMovesEndsUnderThePointer) {
  struct Case {
    int scale;
    const char* top;  // lines 6 and 7 of the file
    const char* left;
  };
  // At scale 1 the middle (69, 53) goes to (159, 113): stored (122, 100);
  // at scale 2 the screen's (138, 106) goes to (228, 166), the menu's
  // (114, 83): stored (77, 70). Then one up and three left.
  for (const Case& c : {Case{1, "99", "119"}, Case{2, "69", "74"}}) {
    SCOPED_TRACE(c.scale);
    DesignerFolder f("many-moves-" + std::to_string(c.scale));
    f.Write("logo.bmp", SolidBmp(300, 200));
    // Top-left: the panel makes room at the right edge.
    f.Write("lumoplay.ini",
            "logo.bmp\r\n1\r\n5\r\n74\r\n26\r\n40\r\n32\r\n0\r\n0\r\n\r\n\r\n"
            "One\r\n%one.txt\r\n\r\n\r\n");
    DesignerApp d;
    ASSERT_TRUE(d.Start(f, {}, {"GDK_SCALE=" + std::to_string(c.scale)}));
    Report r;
    ASSERT_TRUE(d.WaitReady(&r));
    // Root coordinates in the report are the toolkit's, the mouse's the
    // screen's.
    const int s = c.scale;
    // The panel and its title bar on the screen (1024 x 768 screen pixels,
    // 512 x 384 of the toolkit's at twice the scale, where the panel is laid
    // out smaller), beside the preview at the top-left corner.
    const ReportLine panel = r.First("panel");
    EXPECT_GE(panel.Int("y") - panel.Int("frame_top"), 0);
    EXPECT_LE(panel.Int("y") + panel.Int("client_height") + panel.Int("frame_bottom"), 768 / s);
    EXPECT_LE(panel.Int("x") + panel.Int("client_width") + panel.Int("frame_right"), 1024 / s);
    const ReportLine shown = r.First("preview");
    EXPECT_GE(panel.Int("x") - panel.Int("frame_left"), shown.Int("x") + shown.Int("width"));
    const ReportLine first = r.ButtonLine(0);
    ASSERT_EQ(RectOf(first), (Rect{32, 40, 74, 26}));
    const int x0 = (first.Int("root_x") + 37) * s;
    const int y0 = (first.Int("root_y") + 13) * s;
    MouseDown(x0, y0);
    for (int i = 1; i <= 60; ++i) {
      MouseMove(x0 + 90 * i / 60, y0 + 60 * i / 60);
      d.app.Ask();
    }
    MouseUp(x0 + 90, y0 + 60);
    const int left = s == 1 ? 122 : 77, top = s == 1 ? 100 : 70;
    ASSERT_TRUE(d.WaitReport(
        [&](const Report& now) {
          return RectOf(now.ButtonLine(0)) == Rect{left, top, 74, 26} && now.All("box").empty();
        },
        &r))
        << RectOf(r.ButtonLine(0));
    // Each nudge held until its step shows.
    auto nudge = [&](int key, int to_left, int to_top) {
      const ReportLine k = ControlLine(r, PanelControl::kNudgeKey, key);
      const int kx = (k.Int("root_x") + k.Int("width") / 2) * s;
      const int ky = (k.Int("root_y") + k.Int("height") / 2) * s;
      MouseDown(kx, ky);
      const bool stepped = d.WaitReport(
          [&](const Report& now) {
            const ReportLine b = now.ButtonLine(0);
            return b.Int("x") == to_left && b.Int("y") == to_top;
          },
          &r);
      MouseUp(kx, ky);
      return stepped;
    };
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(nudge(3, left - i, top)) << i;
    ASSERT_TRUE(nudge(1, left - 3, top - 1));
    ASSERT_TRUE(d.WaitReport(
        [](const Report& now) {
          return ControlLine(now, PanelControl::kNudgeKey, 1).Int("border") == 0;
        },
        &r));
    std::remove(f.At("lumoplay.ini").c_str());
    const ReportLine write = ControlLine(r, PanelControl::kWriteButton);
    ClickAt((write.Int("root_x") + write.Int("width") / 2) * s,
            (write.Int("root_y") + write.Int("height") / 2) * s);
    std::string written;
    ASSERT_TRUE(WaitFor([&] { return ReadFile(f.At("lumoplay.ini"), &written); }));
    EXPECT_NE(written.find(std::string("26\r\n") + c.top + "\r\n" + c.left + "\r\n"),
              std::string::npos)
        << written;
  }
}

TEST(DesignerEditingTest, AHeldNudgeKeyStepsButtonZeroAndTheCentreKeyShowsTheHint) {
  DesignerFolder f("nudge");
  f.Write("logo.bmp", SolidBmp(400, 300));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_TRUE(ClickSlider(d, PanelControl::kCountSlider, kRightArrow, 2, &r));
  ASSERT_TRUE(WaitButtons(d, {{0, 0, 100, 25}, {0, 30, 100, 25}}, &r));

  // Down-right: the top and the left a pixel a step, with the border on
  // and the timer ticking while held; the other buttons stay until the
  // release.
  const ReportLine key = ControlLine(r, PanelControl::kNudgeKey, 8);
  const int kx = key.Int("root_x") + key.Int("width") / 2;
  const int ky = key.Int("root_y") + key.Int("height") / 2;
  MouseDown(kx, ky);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kNudgeKey, 8).Int("border") == 1 &&
               now.First("nudge_timer").Int("period") == lumo::kNudgeTickMs &&
               now.ButtonLine(0).Int("x") >= 3;
      },
      &r));
  EXPECT_EQ(r.ButtonLine(0).Int("y"), r.ButtonLine(0).Int("x"));
  EXPECT_EQ(RectOf(r.ButtonLine(1)), (Rect{0, 30, 100, 25}));
  MouseUp(kx, ky);
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kNudgeKey, 8).Int("border") == 0 &&
               now.First("nudge_timer").Int("period") == 0;
      },
      &r));
  const int moved = r.ButtonLine(0).Int("x");
  EXPECT_EQ(RectOf(r.ButtonLine(1)), (Rect{moved, moved + 30, 100, 25}));

  // The right mouse button presses a key too.
  const ReportLine centre = ControlLine(r, PanelControl::kNudgeKey, lumo::kNudgeCentreKey);
  MouseDown(centre.Int("root_x") + 8, centre.Int("root_y") + 8, 3);
  ASSERT_TRUE(d.WaitBox(&r, "Handy Hints"));
  EXPECT_EQ(BoxLine(r).Get("type"), "info");
  EXPECT_EQ(BoxLine(r).Get("text"),
            "If you hold the arrows down the button will continue to move.\r\n"
            "You can also move the buttons directly on the form,\r\n"
            "by clicking and dragging the topmost button.");
  MouseUp(centre.Int("root_x") + 8, centre.Int("root_y") + 8, 3);
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.All("box").empty() &&
               ControlLine(now, PanelControl::kNudgeKey, lumo::kNudgeCentreKey).Int("border") == 0;
      },
      &r));
  // The centre moves nothing, and the next release on the pad stops the
  // timer the hint left ticking.
  EXPECT_EQ(r.ButtonLine(0).Int("x"), moved);
  ClickMiddle(ControlLine(r, PanelControl::kNudgeKey, 4));
  ASSERT_TRUE(d.WaitBox(&r, "Handy Hints"));
  ASSERT_TRUE(d.Answer(r, kOk));
  ClickMiddle(ControlLine(r, PanelControl::kNudgeKey, 1));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) { return now.First("nudge_timer").Int("period") == 0; }, &r));
}

TEST(DesignerEditingTest, AMenuNamedOnTheCommandLineIsReadThereAndWrittenUnderItsNameHere) {
  DesignerFolder f("command-line");
  MenuFolder elsewhere("elsewhere", false);
  lumo::MenuDefinition m = Menu({{"&One", "%one.txt"}, {"&Two", "%two.txt"}});
  m.orientation = 1;
  WriteMenu(elsewhere, "lumo2.ini", m);
  DesignerApp d;
  ASSERT_TRUE(d.Start(f, {elsewhere.At("lumo2.ini")}));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(ControlLine(r, PanelControl::kMenuNameBox).Get("text"), "lumo2.ini");
  EXPECT_EQ(ControlLine(r, PanelControl::kCountSlider).Int("value"), 2);
  EXPECT_EQ(ControlLine(r, PanelControl::kOrientationOption, 1).Int("active"), 1);
  EXPECT_EQ(r.ButtonLine(1).Get("caption"), "&Two");
  ClickMiddle(ControlLine(r, PanelControl::kWriteButton));
  std::string written;
  ASSERT_TRUE(WaitFor([&] { return ReadFile(f.At("lumo2.ini"), &written); }));
  EXPECT_EQ(written, lumo::WriteMenuText(m));
}

}  // namespace
}  // namespace gtk_e2e

// lumoedit's windows on a real X server, with no window manager and with
// openbox (the same tests run twice): the panel at the left edge with every
// control of the layout table at its place, the preview with the
// placeholder, the first-use notice and the information frame, leaving,
// the readme, and the preview hidden while the panel is minimised.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "designer/panel_layout.h"
#include "designer/preview_layout.h"
#include "desktop/mnemonic_text.h"
#include "menu/layout.h"
#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

using lumo::ControlKind;
using lumo::PanelControl;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// What a control of the layout shows as its text at the start.
std::string StartText(const lumo::LayoutRow& row) {
  switch (row.kind) {
    case ControlKind::kPushButton:
      return lumo::UnderscoreMnemonics(row.caption);
    case ControlKind::kReadOnlyText: {
      std::string text;
      for (std::size_t i = 0; i < row.caption.size(); ++i) {
        if (row.caption[i] == '\r' && i + 1 < row.caption.size() && row.caption[i + 1] == '\n')
          continue;
        text += row.caption[i];
      }
      return text;
    }
    case ControlKind::kLabel: {
      // A caption's access key is underlined; the label's text is without
      // its mark.
      std::string text;
      for (std::size_t i = 0; i < row.caption.size(); ++i) {
        if (row.caption[i] == '&' && i + 1 < row.caption.size()) ++i;
        text += row.caption[i];
      }
      return text;
    }
    case ControlKind::kFilledRect:
    case ControlKind::kNudgeKey:
      return "";
    default:
      return row.caption;
  }
}

TEST(DesignerPanelTest, ThePanelStandsAtTheLeftEdgeWithEveryControlOfTheLayout) {
  DesignerFolder f("layout");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));

  const ReportLine panel = r.First("panel");
  EXPECT_EQ(panel.Get("title"), "LUMOmenu Programmer");
  EXPECT_EQ(panel.Int("keep_above"), 1);
  EXPECT_EQ(panel.Int("resizable"), 0);
  const Geometry client = WindowGeometry(panel.Get("xid"));
  EXPECT_EQ(client.width, lumo::kPanelClientSize.width);
  EXPECT_EQ(client.height, lumo::kPanelClientSize.height);
  // The outer frame, title bar included, at the left edge and centred.
  const int outer_height =
      lumo::kPanelClientSize.height + panel.Int("frame_top") + panel.Int("frame_bottom");
  EXPECT_EQ(client.x - panel.Int("frame_left"), 0);
  EXPECT_EQ(client.y - panel.Int("frame_top"), (kScreenHeight - outer_height) / 2);
  if (Server().managed()) {
    EXPECT_GT(panel.Int("frame_top"), 0) << "openbox gives the panel a title bar";
    EXPECT_NE(WindowProperty(panel.Get("xid"), "_NET_WM_STATE").find("_NET_WM_STATE_ABOVE"),
              std::string::npos);
  }

  const std::vector<lumo::LayoutRow> rows = lumo::PanelControlsInOrder();
  for (const lumo::LayoutRow& row : rows) {
    SCOPED_TRACE("role " + std::to_string(static_cast<int>(row.control)) + " index " +
                 std::to_string(row.index));
    const ReportLine c = ControlLine(r, row.control, row.index);
    ASSERT_FALSE(c.kind.empty());
    lumo::PixelRect place = row.place;
    // The start-up moves the information frame onto the panel's margin.
    if (row.control == PanelControl::kInformationFrame) place.left = lumo::kInformationFrameLeft;
    EXPECT_EQ(c.Int("x"), place.left);
    EXPECT_EQ(c.Int("y"), place.top);
    EXPECT_EQ(c.Int("width"), place.width);
    EXPECT_EQ(c.Int("height"), place.height);
    // The problems line says what the first check found.
    if (row.control != PanelControl::kProblemsLine) {
      EXPECT_EQ(c.Get("text"), StartText(row));
    }
    const bool in_information = row.frame == PanelControl::kInformationFrame;
    EXPECT_EQ(c.Int("visible"), row.hidden || in_information ? 0 : 1);
    if (row.kind == ControlKind::kSlider) {
      const lumo::SliderRange& range = lumo::RangeOf(*row.slider);
      EXPECT_EQ(c.Int("min"), range.min);
      EXPECT_EQ(c.Int("max"), range.max);
      EXPECT_EQ(c.Int("value"), range.start);
      EXPECT_EQ(c.Int("step"), 1);
      EXPECT_EQ(c.Int("page"), range.large_step);
    }
    if (row.kind == ControlKind::kLabel) {
      EXPECT_EQ(c.Int("xalign"), row.right_aligned ? 1 : 0);
    }
    if (row.kind == ControlKind::kOptionButton) {
      EXPECT_EQ(c.Int("active"), row.selected ? 1 : 0);
    }
    if (row.kind == ControlKind::kCheckBox) {
      EXPECT_EQ(c.Int("active"), 0);
    }
    if (row.kind == ControlKind::kPushButton && c.Int("visible") == 1) {
      EXPECT_EQ(c.Int("default"), row.default_button ? 1 : 0);
    }
    if (row.kind == ControlKind::kNudgeKey) {
      EXPECT_EQ(c.Int("border"), 0);
    }
    // On the screen where the report says: the panel, its frame, the place.
    if (c.Int("visible") == 1 && !row.frame) {
      EXPECT_EQ(c.Int("root_x"), client.x + place.left);
      EXPECT_EQ(c.Int("root_y"), client.y + place.top);
    }
  }
  EXPECT_EQ(r.First("nudge_timer").Int("period"), 0);
}

TEST(DesignerPanelTest, ThePreviewStartsWithThePlaceholderAndBlankButtonCentred) {
  DesignerFolder f("placeholder");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  const ReportLine preview = r.First("preview");
  const lumo::PixelSize outer = lumo::MenuWindowOuterSize(lumo::kPreviewFirstClient);
  const lumo::ScreenPlace place =
      lumo::PlaceOnScreen(0, outer.width, outer.height, kScreenWidth, kScreenHeight);
  const Geometry g = WindowGeometry(preview.Get("xid"));
  EXPECT_EQ(g.width, outer.width);
  EXPECT_EQ(g.height, outer.height);
  EXPECT_EQ(g.x, place.left);
  EXPECT_EQ(g.y, place.top);
  EXPECT_EQ(preview.Int("decorated"), 0);
  const ReportLine client = r.First("client");
  EXPECT_EQ(client.Int("x"), 1);
  EXPECT_EQ(client.Int("width"), lumo::kPreviewFirstClient.width);
  EXPECT_EQ(client.Int("height"), lumo::kPreviewFirstClient.height);
  EXPECT_EQ(client.Int("placeholder"), 1);

  // Button 0 alone, as the panel's sliders say, struck through (no link);
  // the other 19 exist, hidden, as its copies.
  ASSERT_EQ(r.All("button").size(), 20u);
  const auto shown = r.VisibleButtons();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(RectOf(shown[0]), (Rect{0, 0, 100, 25}));
  EXPECT_EQ(shown[0].Get("shown"), "Blank Button");
  EXPECT_EQ(shown[0].Int("struck"), 1);
  EXPECT_EQ(r.ButtonLine(19).Get("caption"), "Blank Button");

  // The placeholder's own pixels: its black frame and its orange boxes.
  const std::string file = WorkFolder() + "/placeholder.png";
  RunCommand("import -window " + preview.Get("xid") + " " + Quoted(file));
  auto pixel = [&file](int x, int y) {
    return RunCommand("convert " + Quoted(file) + " -format '%[hex:u.p{" + std::to_string(x) + "," +
                      std::to_string(y) + "}]' info:");
  };
  // Window pixels: the border, then the client with the picture.
  EXPECT_EQ(pixel(0, 150), "000000");
  EXPECT_EQ(pixel(1 + 2, 1 + 150), "000000");    // the striped area's frame
  EXPECT_EQ(pixel(1 + 120, 1 + 27), "FFCC66");   // the heading box's border
  EXPECT_EQ(pixel(1 + 245, 1 + 194), "B2B2B2");  // inside the notice box
  // The stripes: three orange pixels and five grey in each row, one pixel
  // further left on each row down, from the picture's corner.
  EXPECT_EQ(pixel(1 + 3, 1 + 100), "B2B2B2");
  EXPECT_EQ(pixel(1 + 4, 1 + 101), "FFCC66");
}

TEST(DesignerPanelTest, TheFirstUseNoticeShowsTheInformationAndLeavesTheFlag) {
  DesignerFolder f("first-use", false);
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitBox(&r, "Please Note"));
  const ReportLine box = BoxLine(r);
  EXPECT_EQ(box.Get("type"), "info");
  EXPECT_EQ(box.Get("text"),
            "Before begining, please read the Information screen fully,\r\n"
            "it will allow you to make full use of LUMOmenu in a minimum time.\r\n"
            "Scroll down to read the text fully.\r\n"
            "\r\n"
            "Remember you can click \"More Info\" (the blue text) to bring\r\n"
            "the Information Screen up again");
  EXPECT_EQ(ControlLine(r, PanelControl::kInformationFrame).Int("visible"), 1);
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReady(&r));
  std::string flag;
  ASSERT_TRUE(ReadFile(f.At("LUMOedit.ini"), &flag));
  EXPECT_EQ(flag,
            "This file is a flag that just says you have previously used the program, delete it "
            "to bring up the first use message.\r\n");

  // "Thanks, I'm done reading this..." hides the frame, "More Info" shows it.
  ClickMiddle(ControlLine(r, PanelControl::kDoneReadingButton));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kInformationFrame).Int("visible") == 0;
      },
      &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kCountSlider).Int("visible"), 1);
  ClickMiddle(ControlLine(r, PanelControl::kMoreInfoLink));
  // Shown and laid out (its buttons no longer at GTK's 1 x 1 placeholder).
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kInformationFrame).Int("visible") == 1 &&
               ControlLine(now, PanelControl::kDoneReadingButton).Int("width") > 1;
      },
      &r));
  // The frame lies over the sliders and takes their clicks.
  ClickMiddle(ControlLine(r, PanelControl::kCountSlider));
  ClickMiddle(ControlLine(r, PanelControl::kDoneReadingButton));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kInformationFrame).Int("visible") == 0;
      },
      &r));
  EXPECT_EQ(ControlLine(r, PanelControl::kCountSlider).Int("value"), 1);
}

// The information frame covers the panel's controls as a frame lying over
// them does: none of them shows through it (the bottom strip of the frame,
// where EXIT, WRITE, the nudge pad and the position picker stand, is the
// frame's plain background), none takes a click there, and its own buttons
// do.
TEST(DesignerPanelTest, TheInformationFrameCoversThePanelAndTakesItsClicks) {
  DesignerFolder f("information-covers", false);
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitBox(&r, "Please Note"));
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReady(&r));
  const ReportLine frame = ControlLine(r, PanelControl::kInformationFrame);
  ASSERT_EQ(frame.Int("visible"), 1);

  const std::string file = WorkFolder() + "/information-covers.png";
  RunCommand("import -window " + r.First("panel").Get("xid") + " " + Quoted(file));
  // Below "View Readme File" and inside the frame's border: 12 to 196 across,
  // 478 to 500 down, in the panel's client pixels.
  const lumo::PixelRect strip{frame.Int("x") + 4, 478, frame.Int("width") - 8, 23};
  const std::string colours =
      RunCommand("convert " + Quoted(file) + " -crop " + std::to_string(strip.width) + "x" +
                 std::to_string(strip.height) + "+" + std::to_string(strip.left) + "+" +
                 std::to_string(strip.top) + " +repage -format %k info:");
  EXPECT_EQ(colours, "1") << "controls show through the frame; see " << file;

  // Clicks where EXIT, WRITE and the nudge pad's question mark stand under
  // the frame reach none of them: no box, no file, the designer runs on.
  // (Each at a point of the control that no button of the frame covers.)
  const ReportLine exit = ControlLine(r, PanelControl::kExitButton);
  const ReportLine write = ControlLine(r, PanelControl::kWriteButton);
  const ReportLine hint = ControlLine(r, PanelControl::kNudgeKey, 4);
  ClickAt(exit.Int("root_x") + exit.Int("width") / 2, exit.Int("root_y") + exit.Int("height") - 4);
  ClickAt(write.Int("root_x") + write.Int("width") - 6,
          write.Int("root_y") + write.Int("height") / 2);
  ClickAt(hint.Int("root_x") + hint.Int("width") / 2, hint.Int("root_y") + hint.Int("height") - 2);
  // Its own button takes the click that follows them.
  ClickMiddle(ControlLine(r, PanelControl::kDoneReadingButton));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kInformationFrame).Int("visible") == 0;
      },
      &r));
  EXPECT_TRUE(d.app.Running());
  EXPECT_TRUE(BoxLine(r).kind.empty()) << BoxLine(r).Get("title");
  std::string written;
  EXPECT_FALSE(ReadFile(f.At("lumoplay.ini"), &written));
}

// Magenta pixels of the screen inside a window's rectangle (its line in
// the report: root coordinates and size) where it overlaps `under`; -1 when
// the two do not overlap.
int MagentaOver(const ReportLine& window, const ReportLine& under, const std::string& shot) {
  const int left = std::max(window.Int("x"), under.Int("x"));
  const int top = std::max(window.Int("y"), under.Int("y"));
  const int right =
      std::min(window.Int("x") + window.Int("width"), under.Int("x") + under.Int("width"));
  const int bottom =
      std::min(window.Int("y") + window.Int("height"), under.Int("y") + under.Int("height"));
  if (right <= left || bottom <= top) return -1;
  RunCommand("import -window root " + Quoted(shot));
  const std::string count = RunCommand(
      "convert " + Quoted(shot) + " -crop " + std::to_string(right - left) + "x" +
      std::to_string(bottom - top) + "+" + std::to_string(left) + "+" + std::to_string(top) +
      " +repage -fill black +opaque '#FF00FF' -fill white -opaque '#FF00FF'"
      " -format '%[fx:round(mean*w*h)]' info:");
  return std::atoi(count.c_str());
}

// Every box lumoedit opens is owned by the panel and stands above the panel
// and the preview (a 700 x 500 magenta picture, centred, reaching over the
// panel's right edge where the boxes centred on the panel stand), with a
// window manager and without: the first-use notice, the failed write, the
// caption and link boxes of a click with their advisory and question, the
// style dialog.
TEST(DesignerPanelTest, EveryBoxStandsOverThePanelAndThePreview) {
  DesignerFolder f("boxes-over", false);
  f.Write("logo.bmp", SolidBmp(700, 500, 0xFF00FF));
  // Button 0 well inside the picture, away from the panel.
  f.Write("lumoplay.ini",
          "logo.bmp\r\n0\r\n5\r\n100\r\n25\r\n200\r\n200\r\n0\r\n0\r\n\r\n\r\n"
          "Blank Button\r\n\r\n\r\n\r\n");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  auto check = [&](const std::string& title) {
    SCOPED_TRACE(title);
    const ReportLine box = BoxLine(r);
    EXPECT_EQ(box.Get("owner"), r.First("panel").Get("xid"));
    const std::string shot = WorkFolder() + "/boxes-over.png";
    int magenta = -1;
    EXPECT_TRUE(WaitFor([&] {
      magenta = MagentaOver(box, r.First("preview"), shot);
      return magenta == 0;
    })) << magenta
        << " magenta pixels: the preview stands over the box; see " << shot;
  };
  ASSERT_TRUE(d.WaitBox(&r, "Please Note"));
  ASSERT_TRUE(
      d.WaitReport([](const Report& now) { return now.First("preview").Int("visible"); }, &r));
  check("Please Note");
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReady(&r));

  // The information frame away, then no menu-file name: the write (Enter)
  // fails.
  ClickMiddle(ControlLine(r, PanelControl::kDoneReadingButton));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kInformationFrame).Int("visible") == 0;
      },
      &r));
  ClickMiddle(ControlLine(r, PanelControl::kMenuNameBox));
  PressKeys("ctrl+a BackSpace");
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return ControlLine(now, PanelControl::kMenuNameBox).Get("text").empty();
      },
      &r));
  PressKeys("Return");
  ASSERT_TRUE(d.WaitBox(&r, "LUMOedit"));
  check("Unable to write");
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReady(&r));

  // A click on button 0: the caption box, the link box (cancelled), the
  // advisory and the blank-link question.
  ClickMiddle(r.ButtonLine(0));
  const struct {
    const char* title;
    int answer;
  } kBoxes[] = {{"Button Text", kCancel},
                {"Link Information", kCancel},
                {"No Path Information!", kOk},
                {"Blank Link Confirmation", kYes}};
  for (const auto& b : kBoxes) {
    ASSERT_TRUE(d.WaitBox(&r, b.title)) << b.title;
    check(b.title);
    ASSERT_TRUE(d.Answer(r, b.answer)) << b.title;
  }
  ASSERT_TRUE(d.WaitReady(&r));

  ClickMiddle(ControlLine(r, PanelControl::kButtonStyleButton));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        const ReportLine dialog = now.First("style_dialog");
        return dialog.Int("visible") == 1 && dialog.Int("width") > 0;
      },
      &r));
  const ReportLine dialog = r.First("style_dialog");
  EXPECT_EQ(dialog.Get("owner"), r.First("panel").Get("xid"));
  const std::string shot = WorkFolder() + "/boxes-over-style.png";
  int magenta = -1;
  EXPECT_TRUE(WaitFor([&] {
    magenta = MagentaOver(dialog, r.First("preview"), shot);
    return magenta == 0;
  })) << magenta
      << " magenta pixels: the preview stands over the style dialog; see " << shot;
  PressKeys("Escape");
  ASSERT_TRUE(
      d.WaitReport([](const Report& now) { return now.First("style_dialog").kind.empty(); }));
}

TEST(DesignerPanelTest, ExitEndsAtOnceUnlessTheDesignChanged) {
  {
    DesignerFolder f("exit-unchanged");
    DesignerApp d;
    ASSERT_TRUE(d.Start(f));
    Report r;
    ASSERT_TRUE(d.WaitReady(&r));
    ClickMiddle(ControlLine(r, PanelControl::kExitButton));
    int code = -1;
    EXPECT_TRUE(d.app.WaitExit(&code));
    EXPECT_EQ(code, 0);
  }
  DesignerFolder f("exit-changed");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  // Alt+X is E&XIT's access key.
  ClickMiddle(ControlLine(r, PanelControl::kOrientationOption, 1));
  ASSERT_TRUE(d.WaitReport([](const Report& now) {
    return ControlLine(now, PanelControl::kOrientationOption, 1).Int("active") == 1;
  }));
  PressKeys("alt+x");
  ASSERT_TRUE(d.WaitBox(&r, "Confirm Scrap Modifications"));
  EXPECT_EQ(BoxLine(r).Get("text"), "Are you sure you want to exit without Writing INI?");
  EXPECT_EQ(BoxLine(r).Get("type"), "question");
  ASSERT_TRUE(d.Answer(r, kNo));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_TRUE(d.app.Running());
  ClickMiddle(ControlLine(r, PanelControl::kExitButton));
  ASSERT_TRUE(d.WaitBox(&r, "Confirm Scrap Modifications"));
  ASSERT_TRUE(d.Answer(r, kYes));
  int code = -1;
  EXPECT_TRUE(d.app.WaitExit(&code));
  EXPECT_EQ(code, 0);
}

TEST(DesignerPanelTest, TheReadmeOpensWithTheDesktopsApplicationOrIsMissing) {
  const std::string record = WorkFolder() + "/readme-record.txt";
  RegisterRecorderApplication({"text/plain"}, record);
  DesignerFolder f("readme");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ClickMiddle(ControlLine(r, PanelControl::kMoreInfoLink));
  // Shown and laid out: a report may come between the two, when GTK still
  // gives the button its 1 x 1 placeholder allocation off the panel.
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        const ReportLine readme = ControlLine(now, PanelControl::kReadmeButton);
        return readme.Int("visible") == 1 && readme.Int("width") > 1 && readme.Int("height") > 1;
      },
      &r));
  ClickMiddle(ControlLine(r, PanelControl::kReadmeButton));
  ASSERT_TRUE(d.WaitBox(&r));
  EXPECT_EQ(BoxLine(r).Get("title"), "LUMOedit");
  EXPECT_EQ(BoxLine(r).Get("type"), "other");
  EXPECT_EQ(BoxLine(r).Get("text"),
            "Readme File is missing, please visit our site to get the latest version.");
  ASSERT_TRUE(d.Answer(r, kOk));

  f.Write("lumoread.txt", "The authors' guide.\r\n");
  ASSERT_TRUE(d.WaitReady(&r));
  ClickMiddle(ControlLine(r, PanelControl::kReadmeButton));
  std::vector<Record> records;
  ASSERT_TRUE(WaitRecords(record, 1, &records));
  EXPECT_EQ(records[0].arguments, f.At("lumoread.txt"));
}

TEST(DesignerPanelTest, ThePreviewHidesWhileThePanelIsMinimised) {
  if (!Server().managed()) GTEST_SKIP() << "minimising takes a window manager";
  DesignerFolder f("minimise");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  const std::string panel = r.First("panel").Get("xid");
  RunCommand("xdotool windowminimize " + panel);
  ASSERT_TRUE(
      d.WaitReport([](const Report& now) { return now.First("preview").Int("visible") == 0; }));
  RunCommand("xdotool windowactivate " + panel);
  ASSERT_TRUE(
      d.WaitReport([](const Report& now) { return now.First("preview").Int("visible") == 1; }));
}

// A menu whose first caption is 60 MB (made here, never kept): lumoedit
// starts, says it keeps the caption's first 1,024 characters, and shows
// them on the preview's button.
TEST(DesignerPanelTest, ALongCaptionIsKeptCutAndSaidSo) {
  DesignerFolder f("long-caption");
  f.Write("logo.bmp", SolidBmp(300, 200));
  const std::string caption = "&" + std::string(60u * 1024 * 1024, 'L');
  WriteFile(f.At("lumoplay.ini"),
            "logo.bmp\r\n0\r\n5\r\n150\r\n30\r\n20\r\n20\r\n0\r\n0\r\n\r\n\r\n" + caption +
                "\r\n%a.txt\r\nE&xit\r\n\r\n\r\n\r\n");
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitBox(&r));
  const ReportLine box = BoxLine(r);
  EXPECT_EQ(box.Get("type"), "warning");
  EXPECT_EQ(box.Get("text"),
            "The caption of button 1 is longer than 1,024 characters, more than any button can "
            "show.\r\nLUMOedit keeps the first 1,024 characters, as the players show them; WRITE "
            "saves the shortened caption.");
  const std::string shots = WorkFolder() + "/../../screenshots";
  MakeFolders(shots);
  int status = -1;
  RunCommand("import -window root " +
                 Quoted(shots + (Server().managed() ? "/designer-long-caption-openbox.png"
                                                    : "/designer-long-caption.png")),
             &status);
  EXPECT_EQ(status, 0);
  ASSERT_TRUE(d.Answer(r, kOk));
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(r.ButtonLine(0).Get("caption"), caption.substr(0, 1024));
  EXPECT_EQ(r.ButtonLine(1).Get("caption"), "E&xit");
}

TEST(DesignerPanelTest, TheDemoMenuForTheReadme) {
  // The demo as it is, in the designer: the README's Linux screenshot.
  DesignerFolder f("demo");
  RunCommand("cp -r " + Quoted(std::string(LUMO_SOURCE_DIR) + "/demo/.") + " " + Quoted(f.path));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  ASSERT_EQ(r.VisibleButtons().size(), 3u);
  EXPECT_EQ(r.ButtonLine(0).Get("caption"), "&Read me");
  // The file's orientation (0) selects "Horizontal".
  EXPECT_EQ(ControlLine(r, PanelControl::kOrientationOption, 0).Int("active"), 1);
  // The pointer away from the controls it would light up.
  MouseMove(600, 760);
  ASSERT_TRUE(d.WaitReady(&r));
  const std::string shots = WorkFolder() + "/../../screenshots";
  MakeFolders(shots);
  const std::string name = Server().managed() ? "designer-linux-openbox.png" : "designer-linux.png";
  int status = -1;
  RunCommand("import -window root " + Quoted(shots + "/" + name), &status);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace gtk_e2e

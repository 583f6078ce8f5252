// lumoedit's "Button Style..." dialog with real input: the preview follows
// each choice at once, Cancel puts the menu's style back and writes
// nothing, OK and WRITE put the style on line 10.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "designer/panel_layout.h"
#include "tests/gtk/support/designer_e2e.h"

namespace gtk_e2e {
namespace {

using lumo::PanelControl;

std::string MenuWith(const std::string& line10) {
  return "pic.bmp\r\n0\r\n5\r\n120\r\n30\r\n40\r\n60\r\n0\r\n0\r\n" + line10 +
         "\r\n\r\n&Start\r\n%start.txt\r\n&Help\r\n%help.txt\r\n\r\n\r\n";
}

std::string Line10Of(const std::string& text) {
  std::size_t from = 0;
  for (int i = 1; i < 10; ++i) from = text.find("\r\n", from) + 2;
  return text.substr(from, text.find("\r\n", from) - from);
}

ReportLine StyleControl(const Report& r, const std::string& name) {
  for (const ReportLine& line : r.All("style_control"))
    if (line.Get("name") == name) return line;
  // A control that is not in the report gives an empty line, not a failure, so a wait condition
  // may ask for one at any time.
  return ReportLine{};
}

std::string PreviewStyle(const Report& r) {
  return r.First("preview").Get("button_style");
}

// Waits until the pixel `dx` in from the button's left edge, at half its
// height, shows `rgb`; the colour it shows at the end.
std::uint32_t WaitButtonPixel(const ReportLine& button, int dx, std::uint32_t rgb) {
  const int x = button.Int("root_x") + dx;
  const int y = button.Int("root_y") + button.Int("height") / 2;
  WaitFor([&] { return ScreenPixel(x, y) == rgb; });
  return ScreenPixel(x, y);
}

// Opens the dialog from the panel and waits until it is laid out.
// The dialog's control once two reports in a row put it at the same place:
// a choice may lay the dialog out anew, and a report may come before GTK
// has (the 1 x 1 placeholder allocation).
ReportLine SettledStyleControl(DesignerApp& d, const std::string& name) {
  ReportLine last;
  d.WaitReport([&](const Report& now) {
    const ReportLine c = StyleControl(now, name);
    const bool same = c.Int("width") > 1 && c.Get("root_x") == last.Get("root_x") &&
                      c.Get("root_y") == last.Get("root_y") && c.Get("width") == last.Get("width");
    last = c;
    return same;
  });
  return last;
}

bool OpenDialog(DesignerApp& d, Report* r) {
  ClickMiddle(ControlLine(*r, PanelControl::kButtonStyleButton));
  return d.WaitReport(
      [](const Report& now) {
        return now.First("style_dialog").Int("visible") == 1 &&
               StyleControl(now, "cancel").Int("width") > 1;
      },
      r);
}

TEST(DesignerStyleTest, ChoicesShowAtOnceAndCancelPutsTheMenusStyleBack) {
  constexpr char kStyle[] = "lumo-style: face=#1E2A44; radius=6";
  DesignerFolder f("style-cancel");
  f.Write("pic.bmp", SolidBmp(400, 300));
  f.Write("lumoplay.ini", MenuWith(kStyle));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(PreviewStyle(r), kStyle);
  ASSERT_EQ(ControlLine(r, PanelControl::kButtonStyleButton).Get("text"), "Button Style...");

  ASSERT_TRUE(OpenDialog(d, &r));
  EXPECT_EQ(StyleControl(r, "face").Get("shows"), "#1E2A44");
  EXPECT_EQ(StyleControl(r, "radius").Get("shows"), "6");
  EXPECT_EQ(StyleControl(r, "system").Get("shows"), "0");

  ClickMiddle(StyleControl(r, "transparent"));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return PreviewStyle(now) == "lumo-style: face=#1E2A44; radius=6; transparent=1";
      },
      &r));
  ClickMiddle(StyleControl(r, "system"));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return PreviewStyle(now).empty() && StyleControl(now, "system").Get("shows") == "1";
      },
      &r));

  ClickMiddle(SettledStyleControl(d, "cancel"));
  ASSERT_TRUE(d.WaitReport([](const Report& now) { return now.All("style_dialog").empty(); }, &r));
  EXPECT_EQ(PreviewStyle(r), kStyle);
  std::string text;
  ASSERT_TRUE(ReadFile(f.At("lumoplay.ini"), &text));
  EXPECT_EQ(text, MenuWith(kStyle));
  // Nothing changed: E&XIT ends the program without a question.
  ClickMiddle(ControlLine(r, PanelControl::kExitButton));
  EXPECT_TRUE(d.app.WaitExit());
}

TEST(DesignerStyleTest, ThePreviewDrawsTheStyleWithItsHoverAndFollowsTheDialog) {
  constexpr std::uint32_t kPicture = 0x3060A0;
  DesignerFolder f("style-drawn");
  f.Write("pic.bmp", SolidBmp(400, 300, kPicture));
  f.Write("lumoplay.ini", MenuWith("lumo-style: face=#1E2A44; hover=#2E4A7A; border=#FFCC66"));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  // The screen is read where the report puts the buttons: wait until they
  // stand at the menu's rectangles (a report may come while the preview is
  // still being laid out, the picture in and the buttons not yet placed).
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) {
        return now.First("client").Int("placeholder") == 0 &&
               now.ButtonLine(1).Int("visible") == 1 && now.ButtonLine(1).Int("root_x") > 0 &&
               RectOf(now.ButtonLine(0)) == Rect{60, 40, 120, 30} &&
               RectOf(now.ButtonLine(1)) == Rect{60, 75, 120, 30};
      },
      &r));
  const ReportLine first = r.ButtonLine(0);
  const ReportLine second = r.ButtonLine(1);
  EXPECT_EQ(WaitButtonPixel(first, 0, 0xFFCC66), 0xFFCC66u);
  EXPECT_EQ(WaitButtonPixel(first, 5, 0x1E2A44), 0x1E2A44u);
  MouseMove(second.Int("root_x") + second.Int("width") / 2,
            second.Int("root_y") + second.Int("height") / 2);
  EXPECT_EQ(WaitButtonPixel(second, 5, 0x2E4A7A), 0x2E4A7Au);
  EXPECT_EQ(WaitButtonPixel(first, 5, 0x1E2A44), 0x1E2A44u);

  // Transparent, chosen in the dialog: the picture shows through at once.
  ASSERT_TRUE(OpenDialog(d, &r));
  ClickMiddle(StyleControl(r, "transparent"));
  EXPECT_EQ(WaitButtonPixel(first, 5, kPicture), kPicture);
  ClickMiddle(SettledStyleControl(d, "cancel"));
  EXPECT_EQ(WaitButtonPixel(first, 5, 0x1E2A44), 0x1E2A44u);
}

TEST(DesignerStyleTest, OkAndWritePutTheStyleOnLine10) {
  DesignerFolder f("style-ok");
  f.Write("pic.bmp", SolidBmp(400, 300));
  f.Write("lumoplay.ini", MenuWith("notes of the author"));
  DesignerApp d;
  ASSERT_TRUE(d.Start(f));
  Report r;
  ASSERT_TRUE(d.WaitReady(&r));
  EXPECT_EQ(PreviewStyle(r), "");

  ASSERT_TRUE(OpenDialog(d, &r));
  EXPECT_EQ(StyleControl(r, "system").Get("shows"), "1");
  ClickMiddle(StyleControl(r, "transparent"));
  ASSERT_TRUE(d.WaitReport(
      [](const Report& now) { return PreviewStyle(now) == "lumo-style: transparent=1"; }, &r));
  ClickMiddle(SettledStyleControl(d, "ok"));
  ASSERT_TRUE(d.WaitReport([](const Report& now) { return now.All("style_dialog").empty(); }, &r));
  EXPECT_EQ(PreviewStyle(r), "lumo-style: transparent=1");

  ClickMiddle(ControlLine(r, PanelControl::kWriteButton));
  std::string text;
  EXPECT_TRUE(WaitFor([&] {
    return ReadFile(f.At("lumoplay.ini"), &text) && Line10Of(text) == "lumo-style: transparent=1";
  }));
  EXPECT_EQ(Line10Of(text), "lumo-style: transparent=1");
}

}  // namespace
}  // namespace gtk_e2e

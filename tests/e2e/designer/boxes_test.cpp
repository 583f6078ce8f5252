// Every box LUMOedit.exe shows is owned by the panel and stands above the
// panel and the preview on the screen: the first-use notice, the message of
// a failed write, the caption and link boxes of a click on a preview button
// with their advisory and question, and the "Button Style..." dialog. Run
// twice: as the harness runs every program (no window manager), and with
// openbox managing LUMOedit.exe's windows (e2e_designer_boxes_openbox), where
// a box used to open behind the centred preview. The preview shows a large
// magenta picture, so that a box it covered shows magenta where it should
// show itself.
#include <cstdio>
#include <string>
#include <vector>

#include "designer_support.h"
#include "driver/bitmaps.h"
#include "driver/managed_windows.h"

using designer_e2e::Designer;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;

// A folder whose menu shows a 900 x 650 magenta picture, centred: every box
// the designer opens lies partly over the preview.
std::string MagentaFolder(const std::string& name, bool used_before) {
  const std::string folder = designer_e2e::MenuFolder(name);
  if (used_before) designer_e2e::MarkUsed(folder);
  REQUIRE(e2e::WriteText(e2e::Join(folder, "logo.bmp"), e2e::SolidBmp(900, 650, kMagenta)));
  return folder;
}

// Wine manages the designer's windows while the test runs under openbox.
bool UnderWindowManager() {
  return e2e::Arg("managed") == "1";
}

// The box `box` of the designer: owned by the panel, in the topmost layer
// (above the panel and the preview, which are there), and on the screen
// over the preview wherever the two overlap.
void CheckStandsAbove(const Designer& d, HWND box) {
  REQUIRE(box != nullptr);
  CHECK(GetWindow(box, GW_OWNER) == d.panel);
  CHECK(e2e::IsTopmost(box));
  // Its client area: under a window manager the frame Wine counts may be
  // drawn by the manager, or not at all.
  const RECT shown = e2e::ClientRect(box);
  RECT over = {};
  const RECT preview = e2e::WindowRect(d.preview);
  // A box beside the preview proves nothing about which of them is on top.
  REQUIRE(IntersectRect(&over, &shown, &preview));
  // Drawn by now: the box waits for input.
  d.Settle();
  const bool on_top = e2e::WaitFor([&] {
    const designer_e2e::ScreenPixels screen;
    int magenta = 0;
    for (int y = over.top; y < over.bottom; y += 3)
      for (int x = over.left; x < over.right; x += 3)
        if (screen.At({0, 0}, x, y) == RGB(0xFF, 0x00, 0xFF)) ++magenta;
    return magenta == 0;
  });
  if (!on_top) {
    const std::string shot = e2e::Join(e2e::Paths().work, e2e::TextOf(box) + ".bmp");
    designer_e2e::SaveScreen(shot);
    std::printf("    the screen with the box (%ld,%ld %ldx%ld) behind the preview: %s\n", shown.left,
                shown.top, shown.right - shown.left, shown.bottom - shown.top, shot.c_str());
  }
  CHECK(on_top);
}

// The panel takes real clicks again once the box is gone: "Thanks, I'm done
// reading this..." hides the information frame.
void CheckPanelTakesClicks(const Designer& d) {
  HWND frame = d.Control(ids::Of(C::kInformationFrame));
  PostMessageA(d.panel, WM_COMMAND, MAKEWPARAM(ids::Of(C::kMoreInfoLink), STN_CLICKED),
               reinterpret_cast<LPARAM>(d.Control(ids::Of(C::kMoreInfoLink))));
  REQUIRE(e2e::WaitFor([&] { return e2e::IsVisible(frame); }));
  d.Settle();
  const POINT done = e2e::CentreOf(d.Control(ids::Of(C::kDoneReadingButton)));
  designer_e2e::ClickAt(done.x, done.y);
  d.WaitReleased();
  CHECK(e2e::WaitFor([&] { return !e2e::IsVisible(frame); }));
}

}  // namespace

E2E_CASE(the_first_use_notice_stands_over_the_preview) {
  const e2e::ManagedWindows managed("LUMOedit.exe", UnderWindowManager());
  const std::string folder = MagentaFolder("first_use_box", false);
  Designer d;
  d.Start(folder);
  const e2e::MessageBoxInfo info = d.WaitBox();
  CHECK_EQ(std::string("Please Note"), info.title);
  REQUIRE(e2e::WaitFor([&] { return e2e::IsVisible(d.preview); }));
  CheckStandsAbove(d, info.hwnd);
  REQUIRE(e2e::AnswerMessageBox(info.hwnd, IDOK));
  CHECK(e2e::WaitGone(info.hwnd));
  CheckPanelTakesClicks(d);
}

E2E_CASE(the_failed_write_message_stands_over_the_preview) {
  const e2e::ManagedWindows managed("LUMOedit.exe", UnderWindowManager());
  const std::string folder = MagentaFolder("write_box", true);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  // No menu file name: the write fails.
  SendMessageA(d.Control(ids::Of(C::kMenuNameBox)), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  e2e::Click(d.Control(ids::Of(C::kWriteButton)));
  const e2e::MessageBoxInfo info = d.WaitBox();
  CHECK_EQ(std::string("Unable to write, please check filename entered and try again"), info.text);
  CheckStandsAbove(d, info.hwnd);
  REQUIRE(e2e::AnswerMessageBox(info.hwnd, IDOK));
  CHECK(e2e::WaitGone(info.hwnd));
  CheckPanelTakesClicks(d);
}

E2E_CASE(the_boxes_of_a_click_on_a_preview_button_stand_over_the_preview) {
  const e2e::ManagedWindows managed("LUMOedit.exe", UnderWindowManager());
  const std::string folder = MagentaFolder("click_boxes", true);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  e2e::Click(d.Button(0));

  HWND caption = e2e::WaitInputBox(d.process.pid());
  REQUIRE(caption != nullptr);
  CHECK_EQ(std::string("Button Text"), e2e::ReadInputBox(caption).title);
  CheckStandsAbove(d, caption);
  e2e::InputBoxCancel(caption);
  REQUIRE(e2e::WaitGone(caption));

  HWND link = e2e::WaitInputBox(d.process.pid());
  REQUIRE(link != nullptr);
  CHECK_EQ(std::string("Link Information"), e2e::ReadInputBox(link).title);
  CheckStandsAbove(d, link);
  e2e::InputBoxCancel(link);  // empty: the advisory, then the question
  REQUIRE(e2e::WaitGone(link));

  for (const char* title : {"No Path Information!", "Blank Link Confirmation"}) {
    e2e::Scope s(title);
    const e2e::MessageBoxInfo info = d.WaitBox();
    CHECK_EQ(std::string(title), info.title);
    CheckStandsAbove(d, info.hwnd);
    REQUIRE(e2e::AnswerMessageBox(info.hwnd, info.buttons.size() == 2 ? IDYES : IDOK));
    REQUIRE(e2e::WaitGone(info.hwnd));
  }
  CheckPanelTakesClicks(d);
}

E2E_CASE(the_style_dialog_stands_over_the_preview) {
  const e2e::ManagedWindows managed("LUMOedit.exe", UnderWindowManager());
  const std::string folder = MagentaFolder("style_box", true);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  e2e::Click(d.Control(ids::Of(C::kButtonStyleButton)));
  HWND dialog = e2e::WaitTopWindow(d.process.pid(), "#32770", ids::kStyleDialogTitle);
  CheckStandsAbove(d, dialog);
  e2e::Command(dialog, IDCANCEL);
  REQUIRE(e2e::WaitGone(dialog));
  CheckPanelTakesClicks(d);
}

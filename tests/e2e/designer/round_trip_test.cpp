// A whole authoring session on the real LUMOedit.exe, with real mouse and
// keyboard input: sliders, orientation, position, a drag of button 0, a held
// nudge arrow, captions and links typed into the input boxes, WRITE. Then
// the real LUMOplay.exe shows the written menu with its buttons at the same
// places on the bitmap as the preview, and a click on a "%" link starts the
// program it names.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::RectIn;
using designer_e2e::RectText;
using designer_e2e::WaitInputBoxTitled;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

constexpr int kBitmapW = 400, kBitmapH = 300;

void ClickScrollArrow(const Designer& d, int id, bool right) {
  const RECT bar = e2e::WindowRect(d.Control(id));
  const int arrow = GetSystemMetrics(SM_CXHSCROLL);
  const int x = right ? bar.right - arrow / 2 - 1 : bar.left + arrow / 2;
  designer_e2e::ClickAt(x, (bar.top + bar.bottom) / 2);
  d.WaitReleased();
}

void ClickTrack(const Designer& d, int id, int percent) {
  const RECT bar = e2e::WindowRect(d.Control(id));
  designer_e2e::ClickAt(bar.left + (bar.right - bar.left) * percent / 100,
                        (bar.top + bar.bottom) / 2);
  d.WaitReleased();
}

void ClickCentre(const Designer& d, HWND w) {
  const POINT c = e2e::CentreOf(w);
  designer_e2e::ClickAt(c.x, c.y);
  d.WaitReleased();
}

// Types a caption and a link into the boxes that a click on a preview
// button opens, answering the advisory and the blank-link question.
void EditButton(const Designer& d, int index, const std::string& caption, const std::string& link) {
  e2e::Scope s("button " + std::to_string(index));
  e2e::Click(d.Button(index));
  HWND box = WaitInputBoxTitled(d.process.pid(), "Button Text");
  REQUIRE(box != nullptr);
  const e2e::InputBoxInfo info = e2e::ReadInputBox(box);
  CHECK_EQ(std::string("Type the Text for this Button\r\n\r\nMust be at least one character "
                       "long\r\nUse the & Symbol to designate the keyboard shortcut"),
           info.prompt);
  CHECK_EQ(std::string("Blank Button"), info.text);
  e2e::TypeInInputBox(box, caption);
  e2e::InputBoxOk(box);
  HWND link_box = WaitInputBoxTitled(d.process.pid(), "Link Information");
  REQUIRE(link_box != nullptr);
  CHECK_EQ(std::string("Enter the Link for this Button\r\nCancel will blank"),
           e2e::ReadInputBox(link_box).prompt);
  e2e::TypeInInputBox(link_box, link);
  e2e::InputBoxOk(link_box);
  if (link.empty() || (link[0] != '\\' && link[0] != '/')) {
    const e2e::MessageBoxInfo advice = d.WaitBox();
    REQUIRE(advice.hwnd != nullptr);
    CHECK_EQ(std::string("No Path Information!"), advice.title);
    REQUIRE(e2e::AnswerMessageBox(advice.hwnd, IDOK));
    REQUIRE(e2e::WaitGone(advice.hwnd));
  }
  if (link.empty()) {
    HWND question = nullptr;
    REQUIRE(e2e::WaitFor([&] {
      question = e2e::FindMessageBox(d.process.pid());
      return question && e2e::TextOf(question) == "Blank Link Confirmation";
    }));
    REQUIRE(e2e::AnswerMessageBox(question, IDYES));
    REQUIRE(e2e::WaitGone(question));
  }
  d.Settle();
  CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);
  CHECK(e2e::TopWindows(d.process.pid(), e2e::kInputBoxClass).empty());
  CHECK_EQ(caption, e2e::TextOf(d.Button(index)));
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace

E2E_CASE(an_authoring_session_and_the_player_showing_its_menu) {
  const std::string folder = designer_e2e::MenuFolder("session");
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), kBitmapW, kBitmapH));
  REQUIRE(e2e::MakeFolders(e2e::Join(folder, "tools")));
  REQUIRE(e2e::CopyTo(e2e::Paths().recorder, e2e::Join(folder, "tools\\rec.exe")));

  Designer d;
  d.Start(folder);
  d.WaitReady();
  const int kCentreLeft = (designer_e2e::kScreenWidth - kBitmapW) / 2;
  const int kCentreTop = (designer_e2e::kScreenHeight - kBitmapH) / 2;
  CHECK_EQ(RectText(kCentreLeft, kCentreTop, kBitmapW, kBitmapH),
           designer_e2e::OuterText(d.preview));

  // Sliders: three buttons, gap 10 (one large step), height 27.
  ClickScrollArrow(d, ids::Of(C::kCountSlider), true);
  ClickScrollArrow(d, ids::Of(C::kCountSlider), true);
  ClickTrack(d, ids::Of(C::kGapSlider), 80);
  ClickScrollArrow(d, ids::Of(C::kHeightSlider), true);
  ClickScrollArrow(d, ids::Of(C::kHeightSlider), true);
  struct Shown {
    int label;
    const char* value;
  };
  for (const Shown& shown :
       {Shown{ids::Of(C::kCountValue), "3"}, Shown{ids::Of(C::kGapValue), "10"},
        Shown{ids::Of(C::kHeightValue), "27"}}) {
    e2e::Scope s(shown.value);
    CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Control(shown.label)) == shown.value; }));
  }
  CHECK(e2e::IsVisible(d.Button(2)));
  CHECK(!e2e::IsVisible(d.Button(3)));

  // A row of buttons, and the preview in the top-right corner.
  ClickCentre(d, d.Control(ids::Of(C::kOrientationOption, 1)));
  ClickCentre(d, d.Control(ids::Of(C::kPositionOption, 2)));
  CHECK(e2e::WaitFor([&] {
    return designer_e2e::OuterText(d.preview) ==
           RectText(designer_e2e::kScreenWidth - kBitmapW, 0, kBitmapW, kBitmapH);
  }));
  CHECK_EQ(RectText(110, 0, 100, 27), RectText(RectIn(d.preview, d.Button(1))));

  // Drag button 0 so that its centre comes to (200, 150) on the picture.
  const RECT client = e2e::ClientRect(d.preview);
  const POINT from = e2e::CentreOf(d.Button(0));
  const POINT to = {client.left + 200, client.top + 150};
  designer_e2e::PressAt(from.x, from.y);
  d.Settle();
  constexpr int kSteps = 16;
  for (int i = 1; i <= kSteps; ++i) {
    designer_e2e::PointerTo(from.x + (to.x - from.x) * i / kSteps,
                            from.y + (to.y - from.y) * i / kSteps);
    d.Settle();
  }
  // While the mouse button is held only button 0 has moved.
  CHECK_EQ(RectText(110, 0, 100, 27), RectText(RectIn(d.preview, d.Button(1))));
  designer_e2e::ReleaseAt(to.x, to.y);
  d.WaitReleased();
  RECT b0 = RectIn(d.preview, d.Button(0));
  CHECK(e2e::WaitFor([&] {
    b0 = RectIn(d.preview, d.Button(0));
    return RectIn(d.preview, d.Button(1)).left == b0.left + 110;
  }));
  CHECK(std::abs((b0.left + b0.right) / 2 - 200) <= 1);
  CHECK(std::abs((b0.top + b0.bottom) / 2 - 150) <= 1);
  // The release chained the row behind it; the click that ended the drag
  // asked for nothing.
  CHECK_EQ(RectText(b0.left + 110, b0.top, 100, 27), RectText(RectIn(d.preview, d.Button(1))));
  CHECK_EQ(RectText(b0.left + 220, b0.top, 100, 27), RectText(RectIn(d.preview, d.Button(2))));
  CHECK(e2e::TopWindows(d.process.pid(), e2e::kInputBoxClass).empty());

  // Hold the right arrow of the nudge pad until button 0 has made three
  // steps: the first at once, the others after the pause.
  HWND right_arrow = d.Control(ids::Of(C::kNudgeKey, 5));
  const POINT arrow = e2e::CentreOf(right_arrow);
  const int left_before = b0.left;
  designer_e2e::PressAt(arrow.x, arrow.y);
  CHECK(e2e::WaitFor([&] { return RectIn(d.preview, d.Button(0)).left >= left_before + 3; }));
  CHECK((e2e::StyleOf(right_arrow) & WS_BORDER) != 0);
  CHECK_EQ(b0.left + 110, RectIn(d.preview, d.Button(1)).left);
  designer_e2e::ReleaseAt(arrow.x, arrow.y);
  d.WaitReleased();
  // The release takes the border away and then chains the row again.
  CHECK(e2e::WaitFor([&] { return (e2e::StyleOf(right_arrow) & WS_BORDER) == 0; }));
  CHECK(e2e::WaitFor([&] {
    b0 = RectIn(d.preview, d.Button(0));
    return RectIn(d.preview, d.Button(1)).left == b0.left + 110;
  }));
  CHECK(b0.left >= left_before + 3);
  CHECK_EQ(RectText(b0.left + 110, b0.top, 100, 27), RectText(RectIn(d.preview, d.Button(1))));

  // The centre of the pad moves nothing; its press shows the hint.
  HWND centre_key = d.Control(ids::Of(C::kNudgeKey, 4));
  const POINT centre = e2e::CentreOf(centre_key);
  const RECT before_hint = RectIn(d.preview, d.Button(0));
  designer_e2e::PressAt(centre.x, centre.y);
  const e2e::MessageBoxInfo hint = d.WaitBox();
  REQUIRE(hint.hwnd != nullptr);
  CHECK_EQ(std::string("Handy Hints"), hint.title);
  CHECK_EQ(std::string("If you hold the arrows down the button will continue to move.\r\n"
                       "You can also move the buttons directly on the form,\r\n"
                       "by clicking and dragging the topmost button."),
           hint.text);
  CHECK_EQ(e2e::BoxIcon::Information, hint.icon);
  designer_e2e::ReleaseAt(centre.x, centre.y);
  d.WaitReleased();
  REQUIRE(e2e::AnswerMessageBox(hint.hwnd, IDOK));
  REQUIRE(e2e::WaitGone(hint.hwnd));
  CHECK(e2e::WaitFor([&] { return (e2e::StyleOf(centre_key) & WS_BORDER) == 0; }));
  d.Settle();
  CHECK_EQ(RectText(before_hint), RectText(RectIn(d.preview, d.Button(0))));

  // Captions and links.
  EditButton(d, 0, "&Record", "%tools\\rec.exe");
  EditButton(d, 1, "&Slash", "\\tools\\rec.exe");
  EditButton(d, 2, "E&xit", "");

  // A slash typed into the file-name box is refused and taken out again.
  ClickCentre(d, d.Control(ids::Of(C::kMenuNameBox)));
  e2e::PressKey(VK_OEM_2);
  const e2e::MessageBoxInfo refused = d.WaitBox();
  REQUIRE(refused.hwnd != nullptr);
  CHECK(refused.text.find("You have to save the INI file to the") != std::string::npos);
  REQUIRE(e2e::AnswerMessageBox(refused.hwnd, IDOK));
  REQUIRE(e2e::WaitGone(refused.hwnd));
  CHECK(e2e::WaitFor(
      [&] { return e2e::TextOf(d.Control(ids::Of(C::kMenuNameBox))) == "lumoplay.ini"; }));

  // Enter presses WRITE, the default button.
  const std::string menu_path = e2e::Join(folder, "lumoplay.ini");
  e2e::PressKey(VK_RETURN);
  REQUIRE(e2e::WaitFor([&] { return e2e::FileExists(menu_path); }));
  d.Settle();
  CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);

  std::vector<RECT> preview_rects;
  for (int i = 0; i < 3; ++i) preview_rects.push_back(RectIn(d.preview, d.Button(i)));

  std::string text;
  REQUIRE(e2e::ReadText(menu_path, &text));
  const std::vector<std::string> lines = SplitLines(text);
  REQUIRE_EQ(size_t{19}, lines.size());
  const char* const kHeader[] = {"logo.bmp", "2", "10", "100", "27"};
  for (int i = 0; i < 5; ++i) CHECK_EQ(std::string(kHeader[i]), lines[i]);
  // Button 0's place, which may keep half a pixel; readers drop it.
  CHECK_EQ(static_cast<long>(preview_rects[0].top),
           static_cast<long>(std::floor(std::atof(lines[5].c_str()))));
  CHECK_EQ(static_cast<long>(preview_rects[0].left),
           static_cast<long>(std::floor(std::atof(lines[6].c_str()))));
  CHECK_EQ(std::string("1"), lines[7]);
  CHECK_EQ(std::string("0"), lines[8]);
  const char* const kButtons[] = {"&Record",          "%tools\\rec.exe", "&Slash",
                                  "\\tools\\rec.exe", "E&xit",           ""};
  for (int i = 0; i < 6; ++i) CHECK_EQ(std::string(kButtons[i]), lines[11 + i]);
  CHECK(text.size() >= 6 && text.compare(text.size() - 6, 6, "\r\n\r\n\r\n") == 0);

  // Written: E&XIT asks nothing.
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());

  // The player on the written folder.
  if (e2e::Paths().player.empty()) e2e::Skip("this build has no LUMOplay.exe");
  REQUIRE(e2e::CopyTo(e2e::Paths().player, e2e::Join(folder, "LUMOplay.exe")));
  const std::string records = e2e::Join(e2e::Paths().work, "session-records.txt");
  DeleteFileA(records.c_str());
  SetEnvironmentVariableA("LUMO_RECORD", records.c_str());
  e2e::Process player;
  REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
  HWND menu = e2e::WaitTopWindow(player.pid(), "LUMOplayMenu");
  REQUIRE(menu != nullptr);
  CHECK_EQ(RectText(designer_e2e::kScreenWidth - kBitmapW - 2, 0, kBitmapW + 2, kBitmapH + 2),
           designer_e2e::OuterText(menu));
  const char* const kCaptions[] = {"&Record", "&Slash", "E&xit"};
  HWND first = nullptr;
  for (int i = 0; i < 3; ++i) {
    e2e::Scope s(kCaptions[i]);
    const std::vector<HWND> found = e2e::Children(menu, "Button", kCaptions[i]);
    REQUIRE_EQ(size_t{1}, found.size());
    CHECK(e2e::IsVisible(found[0]));
    CHECK_EQ(RectText(preview_rects[static_cast<size_t>(i)]), RectText(RectIn(menu, found[0])));
    if (i == 0) first = found[0];
  }
  e2e::Click(first);
  std::vector<e2e::Record> started;
  REQUIRE(e2e::WaitRecords(records, 1, &started));
  CHECK(started[0].command_line.find("rec.exe") != std::string::npos);
  player.Kill();
}

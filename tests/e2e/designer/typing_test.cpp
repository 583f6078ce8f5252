// Real keys and a real thumb drag on the panel of LUMOedit.exe: names typed
// into the bitmap-name box that name no file change nothing, the first one
// that does is loaded at once and the typing goes on in the box; a path
// character is refused; a slider changes only when its thumb is released.
#include <cstdlib>
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::RectText;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

HWND FocusOf(const Designer& d) {
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  GetGUIThreadInfo(GetWindowThreadProcessId(d.panel, nullptr), &info);
  return info.hwndFocus;
}

// One key, then waits until the box shows the text that it should give.
void Type(const Designer& d, WORD vk, const std::string& expected) {
  e2e::PressKey(vk);
  CHECK(
      e2e::WaitFor([&] { return e2e::TextOf(d.Control(ids::Of(C::kBitmapNameBox))) == expected; }));
  d.Settle();
}

}  // namespace

E2E_CASE(a_bitmap_name_typed_key_by_key_loads_when_it_names_a_file) {
  const std::string folder = designer_e2e::MenuFolder("typing");
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "pic.bmp"), 320, 240));
  Designer d;
  d.Start(folder);
  d.WaitReady();
  const std::string placeholder = designer_e2e::OuterText(d.preview);
  CHECK_EQ(RectText(377, 273, 270, 222), placeholder);

  // The caret to the end of "logo.bmp", then the name erased key by key.
  HWND bitmap_name_box = d.Control(ids::Of(C::kBitmapNameBox));
  const RECT box = e2e::WindowRect(bitmap_name_box);
  designer_e2e::ClickAt(box.right - 3, (box.top + box.bottom) / 2);
  d.WaitReleased();
  REQUIRE(e2e::WaitFor([&] { return FocusOf(d) == bitmap_name_box; }));
  const std::string name = "logo.bmp";
  for (size_t left = name.size(); left-- > 0;) Type(d, VK_BACK, name.substr(0, left));

  const struct {
    WORD vk;
    const char* text;
  } kKeys[] = {{'P', "p"},     {'I', "pi"},    {'C', "pic"}, {VK_OEM_PERIOD, "pic."},
               {'B', "pic.b"}, {'M', "pic.bm"}};
  for (const auto& key : kKeys) {
    e2e::Scope s(key.text);
    Type(d, key.vk, key.text);
    CHECK_EQ(placeholder, designer_e2e::OuterText(d.preview));
    CHECK(bitmap_name_box == FocusOf(d));
  }
  Type(d, 'P', "pic.bmp");
  CHECK(e2e::WaitFor(
      [&] { return designer_e2e::OuterText(d.preview) == RectText(352, 264, 320, 240); }));
  CHECK(bitmap_name_box == FocusOf(d));

  // A slash is refused with the message for this box, and erased again.
  e2e::PressKey(VK_OEM_2);
  const e2e::MessageBoxInfo refused = d.WaitBox();
  REQUIRE(refused.hwnd != nullptr);
  CHECK_EQ(std::string("LUMOedit"), refused.title);
  CHECK_EQ(std::string("You cannot enter path information into this box\r\n"
                       "So just don't you try...\r\n"
                       "\r\n"
                       "You have to move the image to the\r\n"
                       "directory where this program is, Sorry."),
           refused.text);
  CHECK_EQ(e2e::BoxIcon::None, refused.icon);
  REQUIRE(e2e::AnswerMessageBox(refused.hwnd, IDOK));
  REQUIRE(e2e::WaitGone(refused.hwnd));
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(bitmap_name_box) == "pic.bmp"; }));
  d.Settle();
  CHECK_EQ(std::string("pic.bmp"), e2e::TextOf(bitmap_name_box));

  // Dragging a slider's thumb changes its value only at the release.
  HWND bar = d.Control(ids::Of(C::kWidthSlider));
  const RECT r = e2e::WindowRect(bar);
  const int arrow = GetSystemMetrics(SM_CXHSCROLL);
  const int thumb = GetSystemMetrics(SM_CXHTHUMB);
  const int track = (r.right - r.left) - 2 * arrow;
  // Width 100 in 20 to 500.
  const int thumb_x = r.left + arrow + (100 - 20) * (track - thumb) / (500 - 20) + thumb / 2;
  const int y = (r.top + r.bottom) / 2;
  designer_e2e::PressAt(thumb_x, y);
  d.Settle();
  for (int step = 1; step <= 8; ++step) {
    designer_e2e::PointerTo(thumb_x + step * 5, y);
    d.Settle();
  }
  CHECK_EQ(std::string("100"), e2e::TextOf(d.Control(ids::Of(C::kWidthValue))));
  CHECK_EQ(RectText(0, 0, 100, 25), RectText(designer_e2e::RectIn(d.preview, d.Button(0))));
  designer_e2e::ReleaseAt(thumb_x + 40, y);
  d.WaitReleased();
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Control(ids::Of(C::kWidthValue))) != "100"; }));
  const int width = std::atoi(e2e::TextOf(d.Control(ids::Of(C::kWidthValue))).c_str());
  CHECK(width > 100);
  CHECK(e2e::WaitFor([&] { return designer_e2e::RectIn(d.preview, d.Button(0)).right == width; }));

  // The design changed (the redraw): E&XIT asks.
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  const e2e::MessageBoxInfo question = d.WaitBox();
  REQUIRE(question.hwnd != nullptr);
  CHECK_EQ(std::string("Confirm Scrap Modifications"), question.title);
  e2e::AnswerMessageBox(question.hwnd, IDYES);
  CHECK(d.process.WaitExit());
}

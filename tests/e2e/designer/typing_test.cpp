// Typing into the bitmap-name box of the real LUMOedit.exe with real keys:
// names that name no file change nothing, the first one that does is loaded
// at once and the typing goes on in the box; a path character is refused.
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::RectText;
namespace ids = lumo::ids;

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
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Control(ids::kText1)) == expected; }));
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
  HWND text1 = d.Control(ids::kText1);
  const RECT box = e2e::WindowRect(text1);
  designer_e2e::ClickAt(box.right - 3, (box.top + box.bottom) / 2);
  d.WaitReleased();
  REQUIRE(e2e::WaitFor([&] { return FocusOf(d) == text1; }));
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
    CHECK(text1 == FocusOf(d));
  }
  Type(d, 'P', "pic.bmp");
  CHECK(e2e::WaitFor(
      [&] { return designer_e2e::OuterText(d.preview) == RectText(352, 264, 320, 240); }));
  CHECK(text1 == FocusOf(d));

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
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(text1) == "pic.bmp"; }));
  d.Settle();
  CHECK_EQ(std::string("pic.bmp"), e2e::TextOf(text1));

  // The design changed (the redraw): E&XIT asks.
  e2e::Click(d.Control(ids::kCommand1));
  const e2e::MessageBoxInfo question = d.WaitBox();
  REQUIRE(question.hwnd != nullptr);
  CHECK_EQ(std::string("Confirm Scrap Modifications"), question.title);
  e2e::AnswerMessageBox(question.hwnd, IDYES);
  CHECK(d.process.WaitExit());
}

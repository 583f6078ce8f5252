// LUMOedit.exe from the keyboard alone, with real keys: Tab reaches every
// control of the panel that takes input, the new ones and the nudge pad
// among them; the pad's arrows nudge button 0, one change per hold; the
// access keys of the new controls, and Escape on their lists.
#include <set>
#include <string>
#include <utility>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::RectIn;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

E2E_CASE(tab_reaches_every_control_and_the_pad_nudges_with_the_arrows) {
  const std::string folder = designer_e2e::MenuFolder("keyboard");
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 400, 300));
  REQUIRE(
      e2e::WriteText(e2e::Join(folder, "lumoplay.ini"),
                     designer_e2e::Lines({"logo.bmp", "0", "6", "120", "26", "40", "30", "0", "0",
                                          "", "", "&One", "%a.txt", "&Two", "%b.txt", "", ""})));
  Designer d;
  d.Start(folder);
  d.WaitReady();
  SetForegroundWindow(d.panel);
  REQUIRE(e2e::WaitFor([&] { return GetForegroundWindow() == d.panel; }));
  d.Settle();

  std::set<int> reached;
  for (int i = 0; i < 40; ++i) {
    e2e::PressKey(VK_TAB);
    d.Settle();
    if (HWND focus = d.Focus()) reached.insert(GetDlgCtrlID(focus));
  }
  const int wanted[] = {
      ids::Of(C::kCountSlider),       ids::Of(C::kGapSlider),
      ids::Of(C::kWidthSlider),       ids::Of(C::kHeightSlider),
      ids::Of(C::kBitmapNameBox),     ids::Of(C::kExitAfterLaunchCheck),
      ids::Of(C::kButtonStyleButton), ids::Of(C::kLanguagesButton),
      ids::Of(C::kMenusButton),       ids::Of(C::kPlayButton),
      ids::Of(C::kProblemsLine),      ids::Of(C::kDefaultNameCheck),
      ids::Of(C::kMenuNameBox),       ids::Of(C::kNudgeKey, 4),
      ids::Of(C::kWriteButton),       ids::Of(C::kExitButton),
  };
  for (int id : wanted) {
    e2e::Scope s("control " + std::to_string(id));
    CHECK_EQ(size_t{1}, reached.count(id));
  }

  // To the pad, then Right held: button 0 steps right until it is let go.
  HWND pad = d.Control(ids::Of(C::kNudgeKey, 4));
  for (int i = 0; i < 40 && d.Focus() != pad; ++i) {
    e2e::PressKey(VK_TAB);
    d.Settle();
  }
  REQUIRE(d.Focus() == pad);
  keybd_event(VK_RIGHT, 0, 0, 0);
  CHECK(e2e::WaitFor([&] { return RectIn(d.preview, d.Button(0)).left >= 33; }));
  CHECK((e2e::StyleOf(d.Control(ids::Of(C::kNudgeKey, 5))) & WS_BORDER) != 0);
  keybd_event(VK_RIGHT, 0, KEYEVENTF_KEYUP, 0);
  CHECK(e2e::WaitFor([&] {
    return (e2e::StyleOf(d.Control(ids::Of(C::kNudgeKey, 5))) & WS_BORDER) == 0 &&
           RectIn(d.preview, d.Button(1)).left == RectIn(d.preview, d.Button(0)).left;
  }));
  CHECK(RectIn(d.preview, d.Button(0)).left > 30);
  // One change: one undo puts it back.
  designer_e2e::PressChord('Z', true);
  CHECK(e2e::WaitFor([&] { return RectIn(d.preview, d.Button(0)).left == 30; }));

  // Alt+M opens the menus, Escape closes them; Alt+B, the problems
  // caption's, goes to the problems line as a caption's key does on
  // Windows, and Enter there opens their list.
  designer_e2e::PressChord('M', false, false, true);
  HWND list = d.WaitDialogTitled("Menus of this Folder");
  REQUIRE(list != nullptr);
  e2e::PressKey(VK_ESCAPE);
  REQUIRE(e2e::WaitGone(list));
  d.Settle();
  designer_e2e::PressChord('B', false, false, true);
  CHECK(e2e::WaitFor([&] { return d.Focus() == d.Control(ids::Of(C::kProblemsLine)); }));
  e2e::PressKey(VK_SPACE);
  list = d.WaitDialogTitled("Problems of lumoplay.ini");
  REQUIRE(list != nullptr);
  e2e::PressKey(VK_ESCAPE);
  REQUIRE(e2e::WaitGone(list));
}

// Every menu of the folder, the problems line and Play on the real
// LUMOedit.exe with real input: a Ctrl+click on a preview button opens its
// chained menu and Alt+Left comes back, a new chained menu is written from a
// button and linked to it, the "Menus" list opens one; the problems line
// after a typo in a link and after the file is created, and its list; Play
// starts the real LUMOplay.exe on the written menu, and the designer comes
// back when it ends.
#include <string>
#include <vector>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::RectIn;
using designer_e2e::RectText;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

void WriteMenus(const std::string& folder) {
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 400, 300));
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo2.bmp"), 320, 180));
  REQUIRE(e2e::MakeFolders(e2e::Join(folder, "docs")));
  REQUIRE(e2e::WriteText(e2e::Join(folder, "docs\\readme.txt"), "read me\r\n"));
  // Three buttons at (30, 40) in a column; the second chains to lumo2.ini.
  REQUIRE(e2e::WriteText(e2e::Join(folder, "lumoplay.ini"),
                         designer_e2e::Lines({"logo.bmp", "0", "6", "120", "26", "40", "30", "0",
                                              "0", "", "", "&Read me", "%docs\\readme.txt",
                                              "&More...", "lumo2.ini", "E&xit", "", "", ""})));
  // Two buttons in a row at the top-right of the screen.
  REQUIRE(e2e::WriteText(
      e2e::Join(folder, "lumo2.ini"),
      designer_e2e::Lines({"logo2.bmp", "2", "4", "90", "24", "10", "12", "1", "0", "", "",
                           "&Folder", "%", "&Back", "lumoplay.ini", "", ""})));
}

std::string MenuName(const Designer& d) {
  return e2e::TextOf(d.Control(ids::Of(C::kMenuNameBox)));
}

int VisibleButtons(const Designer& d) {
  int n = 0;
  for (int i = 0; i < 20; ++i)
    if (d.Button(i) && e2e::IsVisible(d.Button(i))) ++n;
  return n;
}

// A real click with Ctrl held.
void ControlClick(const Designer& d, HWND button) {
  // The keys go to the window in the foreground.
  SetForegroundWindow(d.panel);
  CHECK(e2e::WaitFor([&] { return GetForegroundWindow() == d.panel; }));
  d.Settle();
  const POINT c = e2e::CentreOf(button);
  designer_e2e::PointerTo(c.x, c.y);
  d.Settle();
  keybd_event(VK_CONTROL, 0, 0, 0);
  // Held before the click comes, as a hand holds it.
  CHECK(e2e::WaitFor([] { return GetAsyncKeyState(VK_CONTROL) < 0; }));
  d.Settle();
  designer_e2e::ClickAt(c.x, c.y);
  keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
  d.WaitReleased();
}

std::string ProblemsLine(const Designer& d) {
  return e2e::TextOf(d.Control(ids::Of(C::kProblemsLine)));
}

std::vector<std::string> ListRows(HWND dialog) {
  std::vector<std::string> rows;
  HWND list = GetDlgItem(dialog, ids::kList);
  const LRESULT n = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    wchar_t text[1024] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    rows.push_back(e2e::Utf8(text));
  }
  return rows;
}

}  // namespace

E2E_CASE(a_chained_menu_opened_from_the_preview_and_back) {
  const std::string folder = designer_e2e::MenuFolder("chained");
  designer_e2e::MarkUsed(folder);
  WriteMenus(folder);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  REQUIRE_EQ(3, VisibleButtons(d));
  const std::string main_places =
      designer_e2e::OuterText(d.preview) + " " + RectText(RectIn(d.preview, d.Button(1)));
  CHECK_EQ(std::string("312,234 400x300 30,72 120x26"), main_places);

  ControlClick(d, d.Button(1));
  e2e::WaitFor([&] { return MenuName(d) == "lumo2.ini"; });
  REQUIRE_EQ(std::string("lumo2.ini"), MenuName(d));
  d.Settle();
  CHECK_EQ(2, VisibleButtons(d));
  CHECK_EQ(std::string("704,0 320x180"), designer_e2e::OuterText(d.preview));
  CHECK_EQ(RectText(12, 10, 90, 24), RectText(RectIn(d.preview, d.Button(0))));
  CHECK_EQ(RectText(106, 10, 90, 24), RectText(RectIn(d.preview, d.Button(1))));
  CHECK_EQ(std::string("&Back"), e2e::TextOf(d.Button(1)));
  CHECK_EQ(std::string("logo2.bmp"), e2e::TextOf(d.Control(ids::Of(C::kBitmapNameBox))));

  // Alt+Left: back, nothing changed, no question.
  SetForegroundWindow(d.panel);
  d.Settle();
  designer_e2e::PressChord(VK_LEFT, false, false, true);
  REQUIRE(e2e::WaitFor([&] { return MenuName(d) == "lumoplay.ini"; }));
  d.Settle();
  CHECK_EQ(3, VisibleButtons(d));
  CHECK_EQ(main_places,
           designer_e2e::OuterText(d.preview) + " " + RectText(RectIn(d.preview, d.Button(1))));
  CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);

  // The "Menus" list: lumo2.ini chosen with the keys, opened with Enter.
  e2e::Click(d.Control(ids::Of(C::kMenusButton)));
  HWND list = d.WaitDialogTitled("Menus of this Folder");
  REQUIRE(list != nullptr);
  CHECK_EQ(std::vector<std::string>({"lumoplay.ini  (being edited)", "lumo2.ini"}), ListRows(list));
  SetForegroundWindow(list);
  d.Settle();
  e2e::PressKey(VK_DOWN);
  CHECK(
      e2e::WaitFor([&] { return SendDlgItemMessageA(list, ids::kList, LB_GETCURSEL, 0, 0) == 1; }));
  e2e::PressKey(VK_RETURN);
  REQUIRE(e2e::WaitGone(list));
  e2e::WaitFor([&] { return MenuName(d) == "lumo2.ini"; });
  REQUIRE_EQ(std::string("lumo2.ini"), MenuName(d));
  // Escape closes the list and opens nothing.
  e2e::Click(d.Control(ids::Of(C::kMenusButton)));
  list = d.WaitDialogTitled("Menus of this Folder");
  REQUIRE(list != nullptr);
  SetForegroundWindow(list);
  d.Settle();
  e2e::PressKey(VK_ESCAPE);
  REQUIRE(e2e::WaitGone(list));
  d.Settle();
  CHECK_EQ(std::string("lumo2.ini"), MenuName(d));
}

E2E_CASE(a_new_chained_menu_written_from_a_button_and_linked) {
  const std::string folder = designer_e2e::MenuFolder("new-menu");
  designer_e2e::MarkUsed(folder);
  WriteMenus(folder);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  // "E&xit" opens no menu: a new one is offered.
  ControlClick(d, d.Button(2));
  HWND question = d.WaitDialogTitled("New Chained Menu");
  REQUIRE(question != nullptr);
  CHECK(e2e::ReadMessageBox(question).text.find("lumo3.ini") != std::string::npos);
  REQUIRE(e2e::AnswerMessageBox(question, IDYES));
  REQUIRE(e2e::WaitGone(question));
  const std::string made = e2e::Join(folder, "lumo3.ini");
  REQUIRE(e2e::WaitFor([&] { return e2e::FileExists(made); }));
  std::string text;
  REQUIRE(e2e::ReadText(made, &text));
  CHECK_EQ(designer_e2e::Lines({"logo.bmp", "0", "6", "120", "26", "40", "30", "0", "0", "", "",
                                "&Back", "lumoplay.ini", "", ""}),
           text);
  // The link is set: WRITE puts it into the file, and a Ctrl+click opens
  // the new menu with its one button.
  e2e::Click(d.Control(ids::Of(C::kWriteButton)));
  d.Settle();
  REQUIRE(e2e::ReadText(e2e::Join(folder, "lumoplay.ini"), &text));
  CHECK(text.find("E&xit\r\nlumo3.ini\r\n") != std::string::npos);
  ControlClick(d, d.Button(2));
  REQUIRE(e2e::WaitFor([&] { return MenuName(d) == "lumo3.ini"; }));
  d.Settle();
  CHECK_EQ(1, VisibleButtons(d));
  CHECK_EQ(std::string("&Back"), e2e::TextOf(d.Button(0)));
  CHECK_EQ(RectText(30, 40, 120, 26), RectText(RectIn(d.preview, d.Button(0))));
}

E2E_CASE(the_problems_line_after_a_typo_and_after_the_file_is_created) {
  const std::string folder = designer_e2e::MenuFolder("problems");
  designer_e2e::MarkUsed(folder);
  WriteMenus(folder);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  REQUIRE(e2e::WaitFor([&] { return ProblemsLine(d) == "No problems"; }));

  // A typo in the first button's link, typed into its link box.
  e2e::Click(d.Button(0));
  HWND caption = e2e::WaitInputBox(d.process.pid());
  REQUIRE(caption != nullptr);
  e2e::InputBoxOk(caption);
  HWND link = nullptr;
  REQUIRE(e2e::WaitFor([&] {
    for (HWND box : e2e::TopWindows(d.process.pid(), e2e::kInputBoxClass))
      if (e2e::TextOf(box) == "Link Information") link = box;
    return link != nullptr;
  }));
  e2e::TypeInInputBox(link, "%docs\\redme.txt");
  e2e::InputBoxOk(link);
  HWND advice = d.WaitDialogTitled("No Path Information!");
  REQUIRE(advice != nullptr);
  REQUIRE(e2e::AnswerMessageBox(advice, IDOK));
  REQUIRE(e2e::WaitGone(advice));
  CHECK(e2e::WaitFor([&] { return ProblemsLine(d) == "1 error"; }));

  // Its list names it; Enter on the row opens the button's boxes.
  e2e::Click(d.Control(ids::Of(C::kProblemsLine)));
  HWND list = d.WaitDialogTitled("Problems of lumoplay.ini");
  REQUIRE(list != nullptr);
  const std::vector<std::string> rows = ListRows(list);
  REQUIRE_EQ(size_t{1}, rows.size());
  CHECK_EQ(std::string("line 13: error: link \"%docs\\redme.txt\""), rows[0].substr(0, 38));
  CHECK(rows[0].find("[link-missing]") != std::string::npos);
  SetForegroundWindow(list);
  d.Settle();
  e2e::PressKey(VK_RETURN);
  REQUIRE(e2e::WaitGone(list));
  caption = e2e::WaitInputBox(d.process.pid());
  REQUIRE(caption != nullptr);
  CHECK_EQ(std::string("Button Text"), e2e::TextOf(caption));
  e2e::InputBoxOk(caption);
  link = nullptr;
  REQUIRE(e2e::WaitFor([&] {
    for (HWND box : e2e::TopWindows(d.process.pid(), e2e::kInputBoxClass))
      if (e2e::TextOf(box) == "Link Information") link = box;
    return link != nullptr;
  }));
  CHECK_EQ(std::string("%docs\\redme.txt"), e2e::ReadInputBox(link).text);
  e2e::InputBoxOk(link);
  advice = d.WaitDialogTitled("No Path Information!");
  REQUIRE(advice != nullptr);
  REQUIRE(e2e::AnswerMessageBox(advice, IDOK));
  REQUIRE(e2e::WaitGone(advice));

  // The file the link names is made: the line follows without a change.
  REQUIRE(e2e::WriteText(e2e::Join(folder, "docs\\redme.txt"), "now there\r\n"));
  CHECK(e2e::WaitFor([&] { return ProblemsLine(d) == "No problems"; }));
}

E2E_CASE(play_starts_the_real_player_on_the_written_menu) {
  const std::string folder = designer_e2e::MenuFolder("play", true);
  designer_e2e::MarkUsed(folder);
  WriteMenus(folder);
  Designer d;
  d.Start(folder);
  d.WaitReady();
  // A change first: the question, then WRITE, then the player.
  const RECT bar = e2e::WindowRect(d.Control(ids::Of(C::kGapSlider)));
  designer_e2e::ClickAt(bar.right - GetSystemMetrics(SM_CXHSCROLL) / 2 - 1,
                        (bar.top + bar.bottom) / 2);
  d.WaitReleased();
  CHECK(e2e::WaitFor([&] { return e2e::TextOf(d.Control(ids::Of(C::kGapValue))) == "7"; }));
  e2e::Click(d.Control(ids::Of(C::kPlayButton)));
  HWND question = d.WaitDialogTitled("Play");
  REQUIRE(question != nullptr);
  REQUIRE(e2e::AnswerMessageBox(question, IDYES));
  REQUIRE(e2e::WaitGone(question));
  HWND menu = nullptr;
  REQUIRE(e2e::WaitFor([&] {
    menu = FindWindowA("LUMOplayMenu", nullptr);
    return menu != nullptr && e2e::IsVisible(menu);
  }));
  std::string text;
  REQUIRE(e2e::ReadText(e2e::Join(folder, "lumoplay.ini"), &text));
  CHECK(text.find("logo.bmp\r\n0\r\n7\r\n120\r\n") == 0);
  // The player shows the written menu where the preview stood, which waits.
  CHECK_EQ(std::string("311,233 402x302"), designer_e2e::OuterText(menu));
  CHECK(!e2e::IsVisible(d.preview));
  CHECK(!IsWindowEnabled(d.Control(ids::Of(C::kPlayButton))));
  const std::vector<HWND> more = e2e::Children(menu, "Button", "&More...");
  REQUIRE_EQ(size_t{1}, more.size());
  CHECK_EQ(RectText(30, 73, 120, 26), RectText(RectIn(menu, more[0])));
  // Its "E&xit" ends it; the designer comes back.
  const std::vector<HWND> exit = e2e::Children(menu, "Button", "E&xit");
  REQUIRE_EQ(size_t{1}, exit.size());
  e2e::Click(exit[0]);
  REQUIRE(e2e::WaitGone(menu));
  CHECK(e2e::WaitFor([&] { return IsWindowEnabled(d.Control(ids::Of(C::kPlayButton))) != 0; }));
  CHECK(e2e::WaitFor([&] { return e2e::IsVisible(d.preview); }));
  CHECK(e2e::IsTopmost(d.panel));
  CHECK(e2e::WaitFor([&] { return GetForegroundWindow() == d.panel; }));
  // Written and unchanged: Play asks nothing the second time.
  e2e::Click(d.Control(ids::Of(C::kPlayButton)));
  REQUIRE(e2e::WaitFor([&] {
    menu = FindWindowA("LUMOplayMenu", nullptr);
    return menu != nullptr && e2e::IsVisible(menu);
  }));
  // The player is up: had the designer asked, its box would stand now.
  CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);
  e2e::Click(e2e::Children(menu, "Button", "E&xit")[0]);
  REQUIRE(e2e::WaitGone(menu));
}

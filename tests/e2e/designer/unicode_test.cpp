// A designer session in other scripts: a caption and a link beyond the code
// page typed into the input boxes, a menu file name with an umlaut, the file
// written as UTF-8 with the mark, and the player showing it.
#include <string>

#include "designer_support.h"

using designer_e2e::Designer;
using designer_e2e::WaitInputBoxTitled;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {}  // namespace

E2E_CASE(captions_beyond_the_code_page_are_written_as_utf8) {
  const std::string folder = designer_e2e::MenuFolder("unicode", true);
  designer_e2e::MarkUsed(folder);
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(folder, "logo.bmp"), 300, 200));
  const std::string caption = "&\xCE\xA9mega \xE6\x97\xA5\xE6\x9C\xAC";  // "&Ωmega 日本"
  const std::string link = "%docs\\a\xC3\xB1o.txt";                      // "%docs\año.txt"
  const std::string name = "lumo_\xC3\x9C.ini";                          // "lumo_Ü.ini"

  Designer d;
  d.Start(folder);
  d.WaitReady();
  e2e::Click(d.Button(0));
  HWND box = WaitInputBoxTitled(d.process.pid(), "Button Text");
  REQUIRE(box != nullptr);
  e2e::TypeInInputBox(box, caption);
  e2e::InputBoxOk(box);
  HWND link_box = WaitInputBoxTitled(d.process.pid(), "Link Information");
  REQUIRE(link_box != nullptr);
  e2e::TypeInInputBox(link_box, link);
  e2e::InputBoxOk(link_box);
  const e2e::MessageBoxInfo advice = d.WaitBox();  // no leading slash
  REQUIRE(advice.hwnd != nullptr);
  REQUIRE(e2e::AnswerMessageBox(advice.hwnd, IDOK));
  REQUIRE(e2e::WaitGone(advice.hwnd));
  d.Settle();
  CHECK_EQ(caption, e2e::TextOf(d.Button(0)));

  // The menu file's name, as if typed: the box reports it to the designer.
  HWND name_box = d.Control(ids::Of(C::kMenuNameBox));
  SendMessageW(name_box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(e2e::Wide(name).c_str()));
  d.Settle();
  e2e::Click(d.Control(ids::Of(C::kWriteButton)));
  const std::string written = e2e::Join(folder, name);
  REQUIRE(e2e::WaitFor([&] { return e2e::FileExists(written); }));
  std::string bytes;
  REQUIRE(e2e::ReadText(written, &bytes));
  CHECK_EQ(std::string("\xEF\xBB\xBF"), bytes.substr(0, 3));
  CHECK(bytes.find("\r\n" + caption + "\r\n" + link + "\r\n") != std::string::npos);
  e2e::Click(d.Control(ids::Of(C::kExitButton)));
  CHECK(d.process.WaitExit());

  // The player shows the caption as typed.
  REQUIRE(e2e::CopyTo(written, e2e::Join(folder, "lumoplay.ini")));
  e2e::Process player;
  REQUIRE(player.Start(e2e::Join(folder, "LUMOplay.exe"), "", folder));
  HWND menu = e2e::WaitTopWindow(player.pid(), "LUMOplayMenu");
  REQUIRE(menu != nullptr);
  CHECK_EQ(size_t{1}, e2e::Children(menu, "Button", caption).size());
  PostMessageW(menu, WM_CLOSE, 0, 0);
  CHECK(player.WaitExit());
}

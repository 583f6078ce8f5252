// The one table of names through the real player: R:\menu\LUMOplay.exe
// clicks each row's link, and the box it shows tells whether Windows found
// the planted file ("no program" for a file of no known kind) or not
// ("cannot find"). The check and lumoplay run the same table.
#include "tests/e2e/player/player_e2e.h"
#include "tests/support/name_cases.h"

using namespace player_e2e;

namespace {

constexpr char kFound[] = "You do not appear to have a program able to open the file:\r\n";
constexpr char kMissing[] = "LUMOmenu cannot find the specified file:\r\n";

// A table file's name (from the medium's root, "/" between parts) on R:.
std::string OnDrive(const std::string& from_root) {
  std::string path = from_root;
  for (char& c : path)
    if (c == '/') c = '\\';
  return e2e::Join(e2e::Paths().rdrive, path);
}

}  // namespace

E2E_CASE(the_table_of_names_as_windows_decides_it) {
  NeedPlayer();
  const std::string menu = e2e::Join(e2e::Paths().rdrive, name_cases::kPlayerFolder);
  const std::string exe = std::string("R:\\") + name_cases::kPlayerFolder + "\\LUMOplay.exe";
  for (const name_cases::NameCase& row : name_cases::Cases()) {
    e2e::Scope s(row.what);
    e2e::RemoveTree(menu);
    REQUIRE(e2e::MakeFolders(e2e::Join(menu, "docs")));
    REQUIRE(e2e::CopyTo(e2e::Paths().player, exe));
    REQUIRE(e2e::WriteText(e2e::Join(menu, "logo.bmp"), SolidBmp(300, 200)));
    REQUIRE(e2e::WriteText(e2e::Join(menu, "lumoplay.ini"),
                           "\xEF\xBB\xBF" + lumo::WriteMenuText(Menu({{"&Go", row.link}}))));
    const std::string planted = OnDrive(row.file);
    REQUIRE(e2e::MakeFolders(e2e::FolderOf(planted)));
    REQUIRE(e2e::WriteText(planted, name_cases::PlantedContent()));
    RunningPlayer p;
    REQUIRE(p.process.Start(exe, "", std::string("R:\\") + name_cases::kPlayerFolder));
    p.window = e2e::WaitTopWindow(p.process.pid(), kWindowClass);
    REQUIRE(p.window != nullptr);
    e2e::Click(ButtonsOf(p.window)[0]);
    const e2e::MessageBoxInfo box = WaitBox(p.process.pid());
    const std::string expected = row.opened ? kFound : kMissing;
    CHECK_EQ(expected, box.text.substr(0, expected.size()));
    CHECK(e2e::AnswerMessageBox(box.hwnd, IDOK));
    CHECK(e2e::WaitGone(box.hwnd));
    CHECK(p.Close());
    e2e::RemoveTree(planted);
  }
  e2e::RemoveTree(menu);
}

// LUMOedit.exe from a folder of its own, given "/edit MENU FILE" or
// "--edit FOLDER": it reads the menu where it lies, shows the picture beside
// it, and WRITE writes it back there. A bare path keeps the rule of a copy
// beside its menus: read there, written beside the designer.
#include "designer_support.h"

using designer_e2e::Designer;
namespace ids = lumo::ids;
using C = lumo::PanelControl;

namespace {

constexpr int kWaitMs = 60000;

std::string Quoted(const std::string& s) {
  std::size_t trailing = 0;
  while (trailing < s.size() && s[s.size() - 1 - trailing] == '\\') ++trailing;
  return "\"" + s + std::string(trailing, '\\') + "\"";
}

// The lines of a menu on `picture` with three buttons; line 6 as no
// designer writes it ("40.0"), so that a WRITE shows.
std::string MenuOn(const std::string& picture) {
  return designer_e2e::Lines({picture, "0", "5", "100", "25", "40.0", "30", "0", "0", "r1", "r2",
                              "&One", "%a.txt", "&Two", "lumo2.ini", "E&xit", "", "", ""});
}

void StartIn(Designer& d, const std::string& exe, const std::string& args,
             const std::string& working_folder) {
  REQUIRE(d.process.Start(exe, args, working_folder));
  d.panel = e2e::WaitTopWindow(d.process.pid(), ids::kPanelClass, "LUMOmenu Programmer", kWaitMs);
  REQUIRE(d.panel != nullptr);
  d.preview = e2e::WaitTopWindow(d.process.pid(), ids::kPreviewClass, "", kWaitMs, false);
  REQUIRE(d.preview != nullptr);
  d.WaitReady();
}

}  // namespace

E2E_CASE(edit_works_on_the_menu_in_its_own_folder) {
  const std::string own = designer_e2e::MenuFolder("edit_installed");
  const std::string exe = e2e::Join(own, "LUMOedit.exe");
  const std::string work = e2e::Paths().work;
  designer_e2e::MarkUsed(work);
  const std::string menus = e2e::Join(work, "edit menus");
  REQUIRE(e2e::EmptyFolder(menus));
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(menus, "art.bmp"), 320, 200));
  REQUIRE(designer_e2e::WriteBitmap(e2e::Join(menus, "logo.bmp"), 400, 300));
  struct Row {
    const char* name;
    std::string args, menu_file, name_box;
    int picture_width;
  } rows[] = {
      {"/edit a menu file", "/edit " + Quoted(e2e::Join(menus, "lumo2.ini")), "lumo2.ini",
       "lumo2.ini", 320},
      {"--edit a folder", "--edit " + Quoted(menus), "lumoplay.ini", "lumoplay.ini", 400},
      {"--edit a folder with its backslash", "--edit " + Quoted(menus + "\\"), "lumoplay.ini",
       "lumoplay.ini", 400},
      {"/edit a relative menu file", "/edit " + Quoted("edit menus\\lumo2.ini"), "lumo2.ini",
       "lumo2.ini", 320},
  };
  for (const Row& row : rows) {
    e2e::Scope s(row.name);
    const std::string path = e2e::Join(menus, row.menu_file);
    REQUIRE(e2e::WriteText(path, MenuOn(row.menu_file == "lumo2.ini" ? "art.bmp" : "logo.bmp")));
    Designer d;
    StartIn(d, exe, row.args, work);
    CHECK(e2e::FindMessageBox(d.process.pid()) == nullptr);
    // The preview's outer size is the picture's.
    const RECT outer = e2e::WindowRect(d.preview);
    CHECK_EQ(row.picture_width, static_cast<int>(outer.right - outer.left));
    CHECK_EQ(row.name_box, e2e::TextOf(d.Control(ids::Of(C::kMenuNameBox))));
    CHECK_EQ(std::string("&Two"), e2e::TextOf(d.Button(1)));
    e2e::Click(d.Control(ids::Of(C::kWriteButton)));
    std::string written;
    CHECK(e2e::WaitFor(
        [&] {
          return e2e::ReadText(path, &written) && written.find("\r\n40\r\n") != std::string::npos;
        },
        kWaitMs));
    CHECK(!e2e::FileExists(e2e::Join(own, row.menu_file)));
    PostMessageA(d.panel, WM_CLOSE, 0, 0);
    CHECK(d.process.WaitExit(kWaitMs));
  }
}

// A path without "/edit" is read where it points and written under its
// name beside the designer, as always.
E2E_CASE(a_bare_path_is_written_beside_the_designer) {
  const std::string own = designer_e2e::MenuFolder("edit_bare");
  designer_e2e::MarkUsed(own);
  const std::string menus = e2e::Join(e2e::Paths().work, "bare menus");
  REQUIRE(e2e::EmptyFolder(menus));
  const std::string source = e2e::Join(menus, "lumo3.ini");
  REQUIRE(e2e::WriteText(source, MenuOn("logo.bmp")));
  Designer d;
  StartIn(d, e2e::Join(own, "LUMOedit.exe"), source, own);
  CHECK_EQ(std::string("lumo3.ini"), e2e::TextOf(d.Control(ids::Of(C::kMenuNameBox))));
  e2e::Click(d.Control(ids::Of(C::kWriteButton)));
  CHECK(e2e::WaitFor([&] { return e2e::FileExists(e2e::Join(own, "lumo3.ini")); }, kWaitMs));
  std::string untouched;
  CHECK(e2e::ReadText(source, &untouched));
  CHECK_EQ(MenuOn("logo.bmp"), untouched);
  PostMessageA(d.panel, WM_CLOSE, 0, 0);
  CHECK(d.process.WaitExit(kWaitMs));
}

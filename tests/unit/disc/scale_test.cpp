// Large media: a folder of 10,000 files and a chain of 1,000 menus of 20
// buttons each, checked in full and each problem found once.
#include <iomanip>
#include <sstream>

#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

std::string Numbered(const std::string& prefix, int n, const std::string& suffix) {
  std::ostringstream name;
  name << prefix << std::setw(4) << std::setfill('0') << n << suffix;
  return name.str();
}

TEST(Scale, AFolderOfTenThousandFiles) {
  MediumFixture fixture;
  for (int i = 0; i < 10000; ++i)
    WriteFile(fixture.folder() / "docs" / Numbered("page", i, ".txt"), "");
  MenuDefinition menu = BaseMenu();
  menu.first_top = 0;
  menu.button_height = 10;
  menu.button_gap = 0;
  menu.buttons.clear();
  for (int i = 0; i < 19; ++i)
    menu.buttons.push_back(
        {"B" + std::to_string(i), "%docs\\" + Numbered("page", i * 500, ".txt")});
  menu.buttons.push_back({"&Gone", "%docs\\" + Numbered("page", 10000, ".txt")});
  fixture.WriteMenu("lumoplay.ini", menu);
  EXPECT_EQ(std::vector<std::string>{"lumoplay.ini:51: error: link-missing"}, fixture.Check());
}

// Menu i links to menu i+1 (the last back to the first), to the previous
// menu and to 18 files; menu 777 has one file missing.
TEST(Scale, AThousandChainedMenusEachCheckedOnce) {
  MediumFixture fixture;
  constexpr int kMenus = 1000;
  for (int i = 0; i < 18; ++i) WriteFile(fixture.folder() / "docs" / Numbered("f", i, ".txt"), "");
  auto name = [](int i) {
    return i == 0 ? std::string("lumoplay.ini") : Numbered("lumo", i, ".ini");
  };
  for (int i = 0; i < kMenus; ++i) {
    MenuDefinition menu = BaseMenu();
    menu.first_top = 0;
    menu.button_height = 10;
    menu.button_gap = 0;
    menu.buttons.clear();
    menu.buttons.push_back({"&Next", name((i + 1) % kMenus)});
    menu.buttons.push_back({"&Back", name((i + kMenus - 1) % kMenus)});
    for (int f = 0; f < 18; ++f)
      menu.buttons.push_back({"F" + std::to_string(f),
                              "%docs\\" + Numbered("f", i == 777 && f == 5 ? 99 : f, ".txt")});
    fixture.WriteMenu(name(i), menu);
  }
  EXPECT_EQ(std::vector<std::string>{"lumo0777.ini:27: error: link-missing"}, fixture.Check());
}

}  // namespace
}  // namespace lumo::disc::testing

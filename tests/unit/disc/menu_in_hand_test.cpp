// The set of menus and the check with a menu being edited standing for its
// file: chained links through the menu in hand, loops, menus nobody links
// to, names in another case, and the problems of the menu in hand alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "disc/check.h"
#include "disc/menu_set.h"
#include "menu/menu_writer.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo::disc::testing {
namespace {

class MenuInHandTest : public ::testing::Test {
 protected:
  MenuInHandTest() {
    WriteFile(root() / "autorun.inf", "[autorun]\r\nopen=menu\\LUMOplay.exe\r\n");
    WriteFile(folder() / "logo.bmp", Bmp(400, 300));
  }
  const fs::path& root() const { return temp_.path(); }
  fs::path folder() const { return temp_.path() / "menu"; }
  void Write(const std::string& name, const MenuDefinition& menu) {
    WriteFile(folder() / fs::u8path(name), MenuFileText(menu));
  }
  Medium OpenIt() {
    std::string why;
    std::optional<Medium> medium =
        OpenMedium(folder(), FindMediumRoot(folder(), std::nullopt, root()), &why);
    EXPECT_TRUE(medium) << why;
    return *medium;
  }
  // Each menu of the set as "name>link,link" (its chained menus by name).
  std::vector<std::string> Graph(const MenuInHand* in_hand, bool from_in_hand = false) {
    const Medium medium = OpenIt();
    MediumTree tree(medium.root, medium.links_within);
    const MenuSet set = ReadMenuSet(medium, tree, code_page_, {}, in_hand, from_in_hand);
    EXPECT_TRUE(set.ok) << set.failure;
    std::vector<std::string> out;
    for (const MenuFile& m : set.menus) {
      std::string line = m.name + ">";
      for (const LinkFinding& l : m.links)
        if (l.menu_index >= 0) line += set.menus[l.menu_index].name + ",";
      out.push_back(line);
    }
    return out;
  }
  std::vector<std::string> InHandProblems(const MenuInHand& in_hand) {
    std::vector<std::string> lines;
    for (const Problem& p : CheckMenuInHand(OpenIt(), in_hand, code_page_))
      lines.push_back(p.file + ":" + std::to_string(p.line) + ": " + p.code);
    return lines;
  }
  static MenuInHand InHand(const std::string& name, const MenuDefinition& menu) {
    return {name, WriteMenuText(menu)};
  }

  TempFolder temp_;
  Windows1252CodePage code_page_;
};

MenuDefinition Linking(std::vector<MenuButton> buttons) {
  return test_menus::Menu(std::move(buttons));
}

TEST_F(MenuInHandTest, TheMenuInHandStandsForItsFileWrittenOrNot) {
  Write("lumoplay.ini", Linking({{"&More", "lumo2.ini"}, {"E&xit", ""}}));
  Write("lumo2.ini", Linking({{"&Back", "lumoplay.ini"}}));
  Write("lumo4.ini", Linking({{"&Start", "lumoplay.ini"}}));  // nobody links to it
  EXPECT_EQ(Graph(nullptr),
            (std::vector<std::string>{"lumoplay.ini>lumo2.ini,", "lumo2.ini>lumoplay.ini,"}));
  // lumo2.ini as edited: a link to lumo3.ini, not yet written, which is in
  // hand... only one menu is in hand, so lumo3.ini is missing.
  const MenuInHand edited =
      InHand("lumo2.ini", Linking({{"&Back", "lumoplay.ini"}, {"&On", "LUMO3.INI"}}));
  EXPECT_EQ(Graph(&edited),
            (std::vector<std::string>{"lumoplay.ini>lumo2.ini,", "lumo2.ini>lumoplay.ini,"}));
  // A new menu in hand, lumo3.ini, which lumo2.ini names in another case:
  // found, with the loop back to the start.
  Write("lumo2.ini", Linking({{"&Back", "lumoplay.ini"}, {"&On", "LUMO3.INI"}}));
  const MenuInHand fresh = InHand("lumo3.ini", Linking({{"&Top", "lumoplay.ini"}}));
  EXPECT_EQ(Graph(&fresh), (std::vector<std::string>{"lumoplay.ini>lumo2.ini,",
                                                     "lumo2.ini>lumoplay.ini,lumo3.ini,",
                                                     "lumo3.ini>lumoplay.ini,"}));
  // From the menu in hand, whatever its name.
  EXPECT_EQ(Graph(&fresh, true),
            (std::vector<std::string>{"lumo3.ini>lumoplay.ini,", "lumoplay.ini>lumo2.ini,",
                                      "lumo2.ini>lumoplay.ini,lumo3.ini,"}));
}

TEST_F(MenuInHandTest, TheStartMenuInHandTakesTheFilesPlace) {
  Write("lumoplay.ini", Linking({{"&Old", "lumo2.ini"}}));
  Write("lumo2.ini", Linking({{"&Back", "lumoplay.ini"}}));
  Write("lumo5.ini", Linking({{"&Back", "lumoplay.ini"}}));
  const MenuInHand start = InHand("lumoplay.ini", Linking({{"&New", "lumo5.ini"}}));
  EXPECT_EQ(Graph(&start),
            (std::vector<std::string>{"lumoplay.ini>lumo5.ini,", "lumo5.ini>lumoplay.ini,"}));
}

TEST_F(MenuInHandTest, TheFolderHoldsItsMenuFilesOnceWithoutTheDesignersFlag) {
  Write("lumoplay.ini", Linking({{"E&xit", ""}}));
  Write("lumo2.ini", Linking({{"E&xit", ""}}));
  Write("Lumo-Extra.INI", Linking({{"E&xit", ""}}));
  WriteFile(folder() / "LUMOedit.ini", "flag\r\n");
  WriteFile(folder() / "notes.ini", "[x]\r\n");
  WriteFile(folder() / "lumo.txt", "x\r\n");
  fs::create_directories(folder() / "lumo9.ini");  // a folder
  const Medium medium = OpenIt();
  MediumTree tree(medium.root, medium.links_within);
  std::vector<std::string> names = MenuFilesOfFolder(medium, tree);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Lumo-Extra.INI", "lumo2.ini", "lumoplay.ini"}));
}

TEST_F(MenuInHandTest, TheMenuInHandHasTheChecksCodes) {
  WriteFile(folder() / "docs" / "readme.txt", "read me\r\n");
  WriteFile(folder() / "start.wav", "not a wave");
  Write("lumo2.ini", Linking({{"&Back", "lumoplay.ini"}}));
  // lumoplay.ini is not written: the menu in hand is it.
  MenuDefinition menu = Linking({{"&Read", "%docs\\readme.txt"},
                                 {"&Typo", "%docs\\redme.txt"},
                                 {"&Next", "lumo2.ini"},
                                 {"&Lost", "lumo7.ini"},
                                 {"&Self", "lumoplay.ini"}});
  EXPECT_EQ(
      InHandProblems(InHand("lumoplay.ini", menu)),
      (std::vector<std::string>{"lumoplay.ini:15: link-missing", "lumoplay.ini:19: menu-missing",
                                "start.wav:0: sound-unreadable"}));
  // Repaired: the file the typo named is there, the lost link goes to a
  // menu that is; a caption takes the access key of another.
  WriteFile(folder() / "docs" / "redme.txt", "x");
  menu.buttons[3] = {"&Rest", "lumo2.ini"};
  EXPECT_EQ(InHandProblems(InHand("lumoplay.ini", menu)),
            (std::vector<std::string>{"lumoplay.ini:18: duplicate-access-key",
                                      "start.wav:0: sound-unreadable"}));
  // The picture of the menu in hand, whatever the file says.
  menu.picture = "missing.bmp";
  const std::vector<std::string> picture = InHandProblems(InHand("lumoplay.ini", menu));
  EXPECT_NE(std::find(picture.begin(), picture.end(), "lumoplay.ini:1: picture-missing"),
            picture.end());
}

}  // namespace
}  // namespace lumo::disc::testing

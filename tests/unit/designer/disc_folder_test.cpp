// The folder's menus and problems read from real files by the disc
// library's rules: the order of the set, loops, menus nobody reaches, the
// menu in hand written or not, and its problems with the check's codes.
#include <gtest/gtest.h>

#include "designer/disc_folder.h"
#include "menu/menu_writer.h"
#include "tests/unit/disc/disc_fixture.h"

namespace lumo {
namespace {

using disc::testing::Bmp;
using disc::testing::MenuFileText;
using disc::testing::TempFolder;
using disc::testing::WriteFile;

class DiscFolderTest : public ::testing::Test {
 protected:
  DiscFolderTest() {
    WriteFile(temp_.path() / "autorun.inf", "[autorun]\r\nopen=menu\\LUMOplay.exe\r\n");
    WriteFile(folder() / "logo.bmp", Bmp(400, 300));
  }
  disc::fs::path folder() const { return temp_.path() / "menu"; }
  ProgramFolder Where() const {
#ifdef _WIN32
    return WindowsProgramFolder(folder().u8string());
#else
    return LinuxProgramFolder("/", folder().u8string());
#endif
  }
  void Write(const std::string& name, std::vector<MenuButton> buttons) {
    WriteFile(folder() / disc::fs::u8path(name), MenuFileText(test_menus::Menu(buttons)));
  }
  static MenuBytes InHand(const std::string& name, std::vector<MenuButton> buttons) {
    return {name, WriteMenuText(test_menus::Menu(buttons))};
  }
  std::vector<std::string> Rows(const MenuBytes& in_hand) {
    std::vector<std::string> rows;
    for (const MenuOfFolder& m : disc_->MenusOf(Where(), in_hand))
      rows.push_back(m.name + (m.reachable ? "" : " unreached") + (m.written ? "" : " unwritten"));
    return rows;
  }

  TempFolder temp_;
  Windows1252CodePage code_page_;
  std::unique_ptr<DiscFolder> disc_ = FileSystemDiscFolder(code_page_);
};

TEST_F(DiscFolderTest, TheSetInTheOrderReachedThenTheMenusNobodyReaches) {
  Write("lumoplay.ini", {{"&Two", "lumo2.ini"}, {"&Three", "LUMO3.ini"}});
  Write("lumo2.ini", {{"&Back", "lumoplay.ini"}, {"&Loop", "lumo2.ini"}});
  Write("lumo3.ini", {{"&Two", "lumo2.ini"}});
  Write("lumo8.ini", {{"&Nine", "lumo9.ini"}});  // reaches lumo9, but nobody reaches it
  Write("lumo9.ini", {{"&Eight", "lumo8.ini"}});
  WriteFile(folder() / "LUMOedit.ini", "flag\r\n");
  std::vector<std::string> rows =
      Rows(InHand("lumoplay.ini", {{"&Two", "lumo2.ini"}, {"&Three", "LUMO3.ini"}}));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "lumoplay.ini");
  EXPECT_EQ(rows[1], "lumo2.ini");
  EXPECT_EQ(rows[2], "lumo3.ini");
  // The folder's order for the others.
  std::sort(rows.begin() + 3, rows.end());
  EXPECT_EQ(rows[3], "lumo8.ini unreached");
  EXPECT_EQ(rows[4], "lumo9.ini unreached");

  // The menu in hand as edited: lumo3.ini no longer reached, lumo8.ini is.
  rows = Rows(InHand("lumoplay.ini", {{"&Two", "lumo2.ini"}, {"&Eight", "lumo8.ini"}}));
  EXPECT_EQ(rows[0], "lumoplay.ini");
  EXPECT_EQ(rows[1], "lumo2.ini");
  EXPECT_EQ(rows[2], "lumo8.ini");
  EXPECT_EQ(rows[3], "lumo9.ini");
  EXPECT_EQ(rows[4], "lumo3.ini unreached");
}

TEST_F(DiscFolderTest, AMenuInHandNotYetWrittenIsOneOfTheSet) {
  Write("lumoplay.ini", {{"&New", "lumo6.ini"}});
  EXPECT_EQ(Rows(InHand("lumo6.ini", {{"&Back", "lumoplay.ini"}})),
            (std::vector<std::string>{"lumoplay.ini", "lumo6.ini unwritten"}));
  EXPECT_EQ(Rows(InHand("lumo7.ini", {{"&Back", "lumoplay.ini"}})),
            (std::vector<std::string>{"lumoplay.ini", "lumo7.ini unreached unwritten"}));
  // No lumoplay.ini at all: nothing is reached.
  disc::fs::remove(folder() / "lumoplay.ini");
  EXPECT_EQ(Rows(InHand("lumoplay.ini", {{"&Gone", "lumo6.ini"}})),
            (std::vector<std::string>{"lumoplay.ini unwritten"}));
}

TEST_F(DiscFolderTest, TheProblemsOfTheMenuInHandHaveTheChecksCodes) {
  Write("lumoplay.ini", {{"&Two", "lumo2.ini"}});
  const std::vector<FolderProblem> problems = disc_->ProblemsOf(
      Where(), InHand("lumoplay.ini", {{"&Two", "lumo2.ini"}, {"&Doc", "%x.txt"}}));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].file, "lumoplay.ini");
  EXPECT_EQ(problems[0].line, 13);
  EXPECT_EQ(problems[0].code, "menu-missing");
  EXPECT_EQ(problems[0].severity, disc::Severity::kError);
  EXPECT_EQ(problems[1].line, 15);
  EXPECT_EQ(problems[1].code, "link-missing");
  EXPECT_NE(problems[1].message.find("x.txt"), std::string::npos);
  // A folder that is not there has none.
  EXPECT_TRUE(
      disc_->ProblemsOf(WindowsProgramFolder("Q:\\nowhere\\at\\all"), InHand("lumoplay.ini", {}))
          .empty());
}

}  // namespace
}  // namespace lumo

// Every menu of the folder: opening one (the question of E&XIT first) and
// going back, Ctrl+click on a preview button, a new chained menu made from a
// button, the "Menus" list, and renaming a menu with every link to it, a
// failure halfway leaving every file as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "designer/edit_history.h"
#include "designer/menu_set_editing.h"
#include "designer/shortcuts.h"
#include "tests/unit/designer/designer_fixture.h"
#include "tests/unit/designer/fake_disc_folder.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

// Must match the box's text to the letter, since the tests compare it with the last message shown
// when a changed menu is about to be left.
constexpr char kExitQuestion[] = "Are you sure you want to exit without Writing INI?";

// A menu file: the header and caption/link pairs, CR LF, two empty lines.
std::string MenuText(Header h, std::vector<std::pair<std::string, std::string>> buttons) {
  // Each button becomes two lines, caption then link, so a button without a link, such as E&xit,
  // still takes up an empty second line and the pairs stay in step.
  std::string text = h.Text();
  for (const auto& [caption, link] : buttons) text += Lines({caption, link});
  return text + "\r\n\r\n";
}

class MenuSetTest : public DesignerTest {
 protected:
  static constexpr char kMain[] = "D:\\MENU\\lumoplay.ini";
  static constexpr char kSecond[] = "D:\\MENU\\lumo2.ini";
  static constexpr char kThird[] = "D:\\MENU\\lumo3.ini";

  FakeDiscFolder disc;

  void SetUp() override {
    AddBitmap();
    AddBitmap("D:\\MENU\\second.bmp", {320, 200});
    Header main;
    main.top = "40";
    main.left = "30";
    // Two buttons lead to the same file in different letter case, so that opening and renaming are
    // both tested against links that differ only in case.
    desktop.files[kMain] = MenuText(
        main,
        {{"&Docs", "%doc.txt"}, {"&More", "lumo2.ini"}, {"&Again", "LUMO2.INI"}, {"E&xit", ""}});
    Header second;
    second.logo = "second.bmp";
    second.pos = "2";
    second.wide = "140";
    second.top = "12";
    second.left = "16";
    // The button style travels in this header line; once the menu is opened, face=#102030 has to
    // come out as the number 0x102030.
    second.reserved1 = "lumo-style: face=#102030";
    desktop.files[kSecond] = MenuText(second, {{"&Back", "lumoplay.ini"}, {"&On", "lumo3.ini"}});
    desktop.files[kThird] =
        MenuText(Header{}, {{"&Second", "lumo2.ini"}, {"&Top", "lumoplay.ini"}});
    // The first flag says whether lumoplay.ini reaches the menu, the second whether its file has
    // been written. lumo9.ini is therefore written but not reached.
    disc.menus = {{"lumoplay.ini", true, true},
                  {"lumo2.ini", true, true},
                  {"lumo3.ini", true, true},
                  {"lumo9.ini", false, true}};
    desktop.files["D:\\MENU\\lumo9.ini"] = MenuText(Header{}, {{"&Lone", "%x.txt"}});
    // The files must be in place before this, because loading the panel reads the start menu. The
    // calls are cleared last, so that the tests count only what they cause themselves.
    designer = std::make_unique<Designer>(desktop.services(), panel_view, preview_view, disc);
    designer->OnPanelLoad();
    designer->OnPanelResized(WindowSizeState::kNormal);
    desktop.calls.clear();
  }

  // Stops at the value of the count slider: the buttons beyond it are not part of the menu and
  // hold only the blank caption.
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (int i = 0; i < Panel().slider_value(Slider::kCount); ++i) out.push_back(Button(i).caption);
    return out;
  }
};

// Covers a whole round trip: every value of the second menu must replace the first one's, and
// going back must undo that again, including values that only one of the two menus has.
TEST_F(MenuSetTest, OpensAMenuOfTheFolderAsTheStartUpReadsOneAndGoesBack) {
  EXPECT_TRUE(designer->OpenMenuOfFolder("lumo2.ini"));
  EXPECT_TRUE(BoxTitles().empty()) << "nothing changed: no question";
  EXPECT_EQ(Panel().menu_name, "lumo2.ini");
  EXPECT_EQ(panel_view.menu_name, "lumo2.ini");
  EXPECT_EQ(Panel().bitmap_name, "second.bmp");
  EXPECT_EQ(Panel().position_code, 2);
  EXPECT_EQ(Panel().slider_value(Slider::kWidth), 140);
  EXPECT_THAT(Captions(), ElementsAre("&Back", "&On"));
  EXPECT_EQ(Panel().links[0], "lumoplay.ini");
  // lumoplay.ini had "LUMO2.INI" here, but lumo2.ini has only two buttons, so the third link must
  // be emptied and not left standing.
  EXPECT_EQ(Panel().links[2], "") << "nothing left of the other menu";
  EXPECT_EQ(Button(2).caption, kBlankCaption);
  EXPECT_EQ(Button(0).left, 16);
  EXPECT_EQ(Button(0).top, 12);
  EXPECT_EQ(Preview().outer, (PixelSize{320, 200}));
  // The picture is 320 wide, so the left edge comes to 704 and the right edge stays at 1024.
  EXPECT_EQ(Preview().left, 1024 - 320);
  ASSERT_TRUE(Preview().button_style);
  EXPECT_EQ(Preview().button_style->face, 0x102030u);
  EXPECT_FALSE(Panel().dirty);
  // The history starts afresh with each menu opened here; otherwise an undo could bring back
  // values of the menu just left.
  EXPECT_FALSE(designer->history().CanUndo());
  ExpectViewsMatch();

  // Changed, then back with Alt+Left: the question of E&XIT, "No" stays.
  StepSlider(Slider::kGap);
  desktop.message_answers = {MessageAnswer::kNo};
  // The key counts as handled even though "No" keeps the menu open. The flags of the chord are
  // Ctrl first and Alt last, and -1 means that no preview button has the focus.
  EXPECT_TRUE(designer->OnKeyPressed({KeyChord::Key::kLeft, false, false, true}, -1));
  EXPECT_EQ(desktop.CallsOf("message").back().text, kExitQuestion);
  EXPECT_EQ(Panel().menu_name, "lumo2.ini");
  desktop.message_answers = {MessageAnswer::kYes};
  designer->OnPreviousMenuPressed();
  // The refused attempt did not use up the way back: the second try still finds lumoplay.ini.
  EXPECT_EQ(Panel().menu_name, "lumoplay.ini");
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
  EXPECT_THAT(Captions(), ElementsAre("&Docs", "&More", "&Again", "E&xit"));
  EXPECT_EQ(Preview().outer, (PixelSize{400, 300}));
  // lumoplay.ini has no style line, so the style of lumo2.ini has to be cleared and not carried
  // over.
  EXPECT_FALSE(Preview().button_style);
  ExpectViewsMatch();
  desktop.calls.clear();
  // Going back does not itself become a place to return to, so the trail is empty now and the
  // press makes no call at all.
  designer->OnPreviousMenuPressed();  // nothing before it
  EXPECT_TRUE(desktop.calls.empty());
}

// Opening has to take away the picture of the previous menu as well: a missing file must not leave
// logo.bmp on show under the name of lumo2.ini.
TEST_F(MenuSetTest, AMenuWithoutItsPictureShowsThePlaceholderAgain) {
  desktop.files.erase("D:\\MENU\\second.bmp");
  EXPECT_TRUE(designer->OpenMenuOfFolder("lumo2.ini"));
  EXPECT_GE(preview_view.placeholders, 1);
  EXPECT_FALSE(Preview().picture_loaded);
  EXPECT_EQ(Preview().notice, &kMissingFileNotice);
  ExpectViewsMatch();
}

TEST_F(MenuSetTest, ControlClickOpensTheChainedMenuOfAButton) {
  designer->OnPreviewButtonControlClicked(2);  // "LUMO2.INI": the same menu
  // The link is spelled in capitals, but the panel takes the spelling of the folder, so that one
  // menu does not appear under two names.
  EXPECT_EQ(Panel().menu_name, "lumo2.ini") << "as the folder has it";
  EXPECT_THAT(Captions(), ElementsAre("&Back", "&On"));
  // Ctrl+Enter on the focused button, from there on.
  EXPECT_TRUE(designer->OnKeyPressed({KeyChord::Key::kReturn, true, false, false}, 1));
  EXPECT_EQ(Panel().menu_name, "lumo3.ini");
  // Two menus were opened, so two steps lead back: from lumo3.ini to lumo2.ini, then to
  // lumoplay.ini.
  designer->OnPreviousMenuPressed();
  designer->OnPreviousMenuPressed();
  EXPECT_EQ(Panel().menu_name, "lumoplay.ini");
  // Ctrl+Enter with no button focused does nothing.
  EXPECT_FALSE(designer->OnKeyPressed({KeyChord::Key::kReturn, true, false, false}, -1));
}

TEST_F(MenuSetTest, ANewChainedMenuIsWrittenAtOnceAndTheButtonLinkedToIt) {
  // The free name is looked for among the files: with this one gone, lumo2.ini is taken and
  // lumo3.ini is the first that is not.
  desktop.files.erase(kThird);  // lumo3.ini is free again
  ButtonStyle style;
  style.face = 0x1E2A44;
  designer->SetButtonStyle(style);
  desktop.calls.clear();
  desktop.message_answers = {MessageAnswer::kYes};
  designer->OnPreviewButtonControlClicked(0);  // "%doc.txt": no menu
  ASSERT_THAT(BoxTitles(), ElementsAre("New Chained Menu"));
  EXPECT_NE(desktop.CallsOf("message")[0].text.find("lumo3.ini"), std::string::npos);
  ASSERT_EQ(desktop.CallsOf("write").size(), 1u);
  EXPECT_EQ(desktop.CallsOf("write")[0].text, kThird);
  // The new file takes its header from the menu in hand, with the picture, the position and the
  // style set a moment ago but not yet written. Its one button leads back to lumoplay.ini.
  EXPECT_EQ(desktop.files[kThird],
            Lines({"logo.bmp", "0", "5", "100", "25", "40", "30", "0", "0",
                   "lumo-style: face=#1E2A44", "", "&Back", "lumoplay.ini", "", ""}));
  EXPECT_EQ(Panel().links[0], "lumo3.ini");
  // Only the new file is on the disc so far. The changed link exists in the panel alone until
  // WRITE, hence the unsaved mark.
  EXPECT_TRUE(Panel().dirty);
  EXPECT_EQ(Panel().menu_name, "lumoplay.ini") << "the menu in hand stays";

  // Undone, the button's link comes back; the file stays written.
  designer->OnUndoPressed();
  EXPECT_EQ(Panel().links[0], "%doc.txt");
  designer->OnRedoPressed();
  EXPECT_EQ(Panel().links[0], "lumo3.ini");

  // "No" makes nothing; the next free name is lumo4.ini.
  desktop.message_answers = {MessageAnswer::kNo};
  designer->OnPreviewButtonControlClicked(3);
  EXPECT_EQ(Panel().links[3], "");
  EXPECT_EQ(desktop.files.count("D:\\MENU\\lumo4.ini"), 0u);
  // Called directly, this asks no question; the question belongs to the Ctrl+click. lumo3.ini now
  // exists, so the next name is lumo4.ini.
  EXPECT_TRUE(designer->NewChainedMenuFor(3));
  EXPECT_EQ(Panel().links[3], "lumo4.ini");
  EXPECT_EQ(desktop.files.count("D:\\MENU\\lumo4.ini"), 1u);
}

// The file is written before the link is changed, so a failed write leaves neither a link to a
// file that does not exist nor a step to undo. lumo2.ini and lumo3.ini exist, which makes
// lumo4.ini the name that is tried.
TEST_F(MenuSetTest, ANewMenuThatCannotBeWrittenLeavesTheLinkAsItWas) {
  desktop.unwritable.insert("D:\\MENU\\lumo4.ini");
  EXPECT_FALSE(designer->NewChainedMenuFor(1));
  EXPECT_EQ(Panel().links[1], "lumo2.ini");
  EXPECT_THAT(BoxTitles(), ElementsAre(""));
  EXPECT_FALSE(designer->history().CanUndo());
}

// The function passed in answers whether a name is taken. Counting starts at 2, and in the second
// check 2, 3 and 4 are refused before 5 is found.
TEST(FirstFreeMenuNameTest, SkipsTheNamesTaken) {
  EXPECT_EQ(FirstFreeMenuName([](const std::string&) { return false; }), "lumo2.ini");
  EXPECT_EQ(FirstFreeMenuName([](const std::string& n) { return n != "lumo5.ini"; }), "lumo5.ini");
}

// An empty result means the name will do; any other result is the reason against it. The refused
// names include a wrong beginning, a wrong ending, a trailing dot, a folder, a colon and no name
// at all.
TEST(WhyNotMenuNameTest, TakesOnlyNamesThatAChainedLinkLoads) {
  EXPECT_EQ(WhyNotMenuName("lumo5.ini"), "");
  EXPECT_EQ(WhyNotMenuName("LUMO-extra.INI"), "");
  for (const char* bad :
       {"menu5.ini", "lumo5.txt", "lumoedit.ini", "lumo5.ini.", "sub\\lumo5.ini", "lu:mo.ini", ""})
    EXPECT_NE(WhyNotMenuName(bad), "") << bad;
}

// ---- The "Menus" list ----

TEST_F(MenuSetTest, TheListShowsEveryMenuMarkedAndOpensTheOneChosen) {
  std::vector<std::string> rows;
  // Runs while the list is open, inside OnMenusClicked. The rows are copied out so that they can
  // be checked after the dialog has gone.
  panel_view.on_list_dialog = [&rows](ListDialog& dialog, FakePanelView::ListShown& shown) {
    rows = shown.rows;
    EXPECT_EQ(shown.selected, 0);
    EXPECT_FALSE(shown.enabled[MenuSetList::kOpen]) << "the menu in hand is open";
    EXPECT_FALSE(shown.enabled[MenuSetList::kRename]) << "lumoplay.ini keeps its name";
    // Row 3 is lumo9.ini, neither the menu in hand nor lumoplay.ini, so both buttons become
    // available with the selection.
    dialog.OnRowSelected(3);
    EXPECT_TRUE(shown.enabled[MenuSetList::kOpen]);
    EXPECT_TRUE(shown.enabled[MenuSetList::kRename]);
    dialog.OnRowChosen(1);
    EXPECT_TRUE(shown.closed);
  };
  designer->OnMenusClicked();
  EXPECT_THAT(panel_view.list_titles, ElementsAre("Menus of this Folder"));
  EXPECT_THAT(rows, ElementsAre("lumoplay.ini  (being edited)", "lumo2.ini", "lumo3.ini",
                                "lumo9.ini  (not reached from lumoplay.ini)"));
  EXPECT_EQ(Panel().menu_name, "lumo2.ini") << "opened once the list had gone";
  // The menu in hand travels with every question, as WRITE would write it.
  ASSERT_FALSE(disc.asked.empty());
  EXPECT_EQ(disc.asked.front().name, "lumoplay.ini");
  // Nothing has been changed yet, so the bytes sent along equal those of the file.
  EXPECT_EQ(disc.asked.front().bytes, desktop.files[kMain]);
}

// All marks share one pair of brackets: the menu in hand comes first, "not written yet" follows a
// comma, and "not reached" follows a semicolon.
TEST(MenuRowTextTest, MarksTheMenuInHandAndTheMenusNobodyReaches) {
  EXPECT_EQ(MenuRowText({"lumo2.ini", true, true}, false), "lumo2.ini");
  EXPECT_EQ(MenuRowText({"lumo2.ini", true, true}, true), "lumo2.ini  (being edited)");
  EXPECT_EQ(MenuRowText({"lumo6.ini", false, false}, true),
            "lumo6.ini  (being edited, not written yet; not reached from lumoplay.ini)");
  EXPECT_EQ(MenuRowText({"Lumo-Old.INI", false, true}, false),
            "Lumo-Old.INI  (not reached from lumoplay.ini)");
}

// ---- Renaming ----

TEST_F(MenuSetTest, ARenameRewritesEveryLinkAndRemovesTheOldFileLast) {
  // The mark at the start of the file must survive the rewrite, which shows that links are
  // replaced in the bytes and the file is not built anew.
  desktop.files[kMain] = "\xEF\xBB\xBF" + desktop.files[kMain];  // UTF-8 with the mark
  const std::string main_before = desktop.files[kMain];
  desktop.input_answers = {"lumo5.ini"};
  panel_view.on_list_dialog = [](ListDialog& dialog, FakePanelView::ListShown& shown) {
    dialog.OnRowSelected(1);
    dialog.OnButtonClicked(MenuSetList::kRename);
    EXPECT_EQ(shown.rows[1], "lumo5.ini");
    EXPECT_EQ(shown.selected, 1);
    dialog.OnButtonClicked(MenuSetList::kClose);
  };
  // The folder as its files are, the new name once it is there.
  disc.answer = [this] {
    // The list is worked out from the files at each question, so after the rename lumo5.ini stands
    // in row 1, where lumo2.ini was.
    FolderMenus menus;
    for (const char* name : {"lumoplay.ini", "lumo5.ini", "lumo2.ini", "lumo3.ini", "lumo9.ini"})
      if (desktop.files.count(std::string("D:\\MENU\\") + name))
        menus.push_back({name, std::string(name) != "lumo9.ini", true});
    return menus;
  };
  designer->OnMenusClicked();

  std::string expected_main = main_before;
  // The search here respects case, so each spelling finds its own link; both are replaced by the
  // new name exactly as it was typed.
  for (const char* old : {"lumo2.ini", "LUMO2.INI"})
    expected_main.replace(expected_main.find(old), std::string(old).size(), "lumo5.ini");
  EXPECT_EQ(desktop.files[kMain], expected_main) << "every other byte as it was";
  EXPECT_EQ(desktop.files.count(kSecond), 0u);
  EXPECT_EQ(desktop.files["D:\\MENU\\lumo5.ini"],
            MenuText(
                [] {
                  Header h;
                  h.logo = "second.bmp";
                  h.pos = "2";
                  h.wide = "140";
                  h.top = "12";
                  h.left = "16";
                  h.reserved1 = "lumo-style: face=#102030";
                  return h;
                }(),
                {{"&Back", "lumoplay.ini"}, {"&On", "lumo3.ini"}}));
  std::string third = desktop.files[kThird];
  EXPECT_NE(third.find("&Second\r\nlumo5.ini\r\n"), std::string::npos) << third;
  // The removal comes after every write.
  std::vector<std::string> kinds;
  for (const DesktopCall& c : desktop.calls)
    if (c.what == "write" || c.what == "remove") kinds.push_back(c.what + " " + c.text);
  // lumo9.ini has no link to the renamed menu and is not written. With the old file removed last,
  // a failed write still finds it in place.
  EXPECT_THAT(kinds, ElementsAre("write D:\\MENU\\lumoplay.ini", "write D:\\MENU\\lumo5.ini",
                                 "write D:\\MENU\\lumo3.ini", "remove D:\\MENU\\lumo2.ini"));
  // The menu in hand follows, unchanged for the exit question, and so does
  // its history.
  EXPECT_EQ(Panel().links[1], "lumo5.ini");
  EXPECT_EQ(Panel().links[2], "lumo5.ini");
  // The links in the panel changed together with those in the file, so the two still agree and
  // there is nothing to save.
  EXPECT_FALSE(Panel().dirty);
  StepSlider(Slider::kGap);
  designer->OnUndoPressed();
  // The state that the undo returns to must hold the new name as well, or it would bring back a
  // link to a file that has been removed.
  EXPECT_EQ(Panel().links[1], "lumo5.ini");
  EXPECT_FALSE(Panel().dirty);
}

// Names the file whose write or removal is refused; an empty string means that this kind of
// failure does not occur.
struct FailureCase {
  const char* name;
  std::string unwritable;
  std::string unremovable;
};

class RenameFailureTest : public MenuSetTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RenameFailureTest, LeavesEveryFileAsItWas) {
  if (!GetParam().unwritable.empty()) desktop.unwritable.insert(GetParam().unwritable);
  if (!GetParam().unremovable.empty()) desktop.unremovable.insert(GetParam().unremovable);
  const std::map<std::string, std::string> before = desktop.files;
  EXPECT_FALSE(designer->RenameMenuOfFolder("lumo2.ini", "lumo5.ini"));
  // Comparing the whole folder catches both a link left rewritten and a new file left behind.
  EXPECT_EQ(desktop.files, before);
  EXPECT_THAT(BoxTitles(), ElementsAre("Rename Menu"));
  EXPECT_EQ(Panel().links[1], "lumo2.ini");
}

INSTANTIATE_TEST_SUITE_P(Halfway, RenameFailureTest,
                         ::testing::Values(FailureCase{"the_new_file", "D:\\MENU\\lumo5.ini", ""},
                                           FailureCase{"the_last_link", "D:\\MENU\\lumo3.ini", ""},
                                           FailureCase{"the_removal", "", "D:\\MENU\\lumo2.ini"}),
                         CaseName());

TEST_F(MenuSetTest, TheMenuInHandRenamedTakesItsNewName) {
  designer->OpenMenuOfFolder("lumo3.ini");
  StepSlider(Slider::kGap);  // unsaved: they stay unsaved
  EXPECT_TRUE(designer->RenameMenuOfFolder("lumo3.ini", "lumo8.ini"));
  EXPECT_EQ(Panel().menu_name, "lumo8.ini");
  EXPECT_EQ(panel_view.menu_name, "lumo8.ini");
  EXPECT_TRUE(Panel().dirty);
  EXPECT_EQ(desktop.files.count("D:\\MENU\\lumo8.ini"), 1u);
  EXPECT_EQ(desktop.files.count(kThird), 0u);
  // The link to the renamed menu sits in another file, lumo2.ini, which is rewritten although it
  // is not open.
  EXPECT_NE(desktop.files[kSecond].find("&On\r\nlumo8.ini"), std::string::npos);
  // Back is the way it came, and writes go under the new name.
  designer->OnWriteClicked();
  EXPECT_EQ(desktop.CallsOf("write").back().text, "D:\\MENU\\lumo8.ini");
}

TEST_F(MenuSetTest, TheMenuInHandRenamedAsATranslationSaysItsLanguage) {
  designer->OpenMenuOfFolder("lumo3.ini");
  EXPECT_EQ(panel_view.language, "Language: plain");
  EXPECT_TRUE(designer->RenameMenuOfFolder("lumo3.ini", "lumo3-de.ini"));
  EXPECT_EQ(Panel().menu_name, "lumo3-de.ini");
  // The language is read from the end of the file name, so the label has to be refreshed by the
  // rename and not only by opening a menu.
  EXPECT_EQ(panel_view.language, "Language: de");
}

TEST_F(MenuSetTest, ANewNameIsAskedUntilAMenuCanTakeIt) {
  desktop.input_answers = {"menu.txt", "lumo3.ini", "Lumo2.ini", "lumo6.ini"};
  EXPECT_EQ(designer->AskNewMenuName("lumo2.ini"), "lumo6.ini");
  // Seven boxes for four answers: three refused names give a question and a refusal each, and the
  // fourth question is answered well. menu.txt is no menu name, lumo3.ini exists, and Lumo2.ini
  // differs from the present name only in case.
  EXPECT_THAT(BoxTitles(), ElementsAre("Rename Menu", "Rename Menu", "Rename Menu", "Rename Menu",
                                       "Rename Menu", "Rename Menu", "Rename Menu"));
  desktop.input_answers = {""};
  // An empty answer ends the asking, and the empty result tells the caller that there is no new
  // name.
  EXPECT_EQ(designer->AskNewMenuName("lumo2.ini"), "");
}

}  // namespace
}  // namespace lumo

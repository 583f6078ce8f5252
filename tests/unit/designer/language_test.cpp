// The menu's languages in the designer: the panel's line, the translations
// in the folder, opening one, and "Add a language".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

constexpr char kGerman[] = "D:\\MENU\\lumoplay-de.ini";
// Title of the question asked before unsaved changes are dropped: Yes drops them, No keeps the
// menu in hand.
constexpr char kExitTitle[] = "Confirm Scrap Modifications";

// A menu of `captions` (linked "%doc<i>.txt") on `logo`, `width` wide, with
// line 8 `align`.
std::string MenuOf(const std::vector<std::string>& captions, const std::string& logo = "logo.bmp",
                   int width = 100, const std::string& align = "0") {
  // The other header lines keep the defaults of Header, so two menus built here differ just in
  // what the caller passes.
  Header h;
  h.logo = logo;
  h.wide = std::to_string(width);
  h.align = align;
  std::string text = h.Text();
  // Each link takes its caption's index: two captions give %doc0.txt and %doc1.txt, so a link in
  // third place can only come from a longer menu.
  for (std::size_t i = 0; i < captions.size(); ++i)
    text += Lines({captions[i], "%doc" + std::to_string(i) + ".txt"});
  // Two empty lines close the entries, as in the file WRITE is expected to produce; without them
  // the comparisons with written files would not hold.
  return text + "\r\n\r\n";
}

// The menu in hand is marked with "* ", so one comparison of lists checks texts, order and mark
// together.
std::vector<std::string> ChoiceTexts(const std::vector<MenuLanguageChoice>& choices) {
  std::vector<std::string> out;
  for (const MenuLanguageChoice& c : choices) out.push_back((c.in_hand ? "* " : "") + c.text);
  return out;
}

class LanguageTest : public DesignerTest {
 protected:
  void StartOnPlainMenu() {
    AddBitmap();
    AddBitmap("D:\\MENU\\logo-de.bmp", {500, 320});
    // Line 8 empty: not chosen, a column.
    desktop.files[kGerman] = MenuOf({"&Handbuch", "&Beenden"}, "logo-de.bmp", 160, "");
    StartWithMenu(MenuOf({"&Manual", "&Extras", "E&xit"}, "logo.bmp", 100, "1"));
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    // The count slider sets how many buttons are read; a button past it can still be there with a
    // blank caption.
    for (int i = 0; i < Panel().slider_value(Slider::kCount); ++i) out.push_back(Button(i).caption);
    return out;
  }
};

TEST_F(LanguageTest, ThePanelSaysWhichLanguageTheMenuInHandIs) {
  StartOnPlainMenu();
  EXPECT_EQ("Language: plain", panel_view.language);
  // The name alone decides, whether or not such a file exists. Tag and extension match in any
  // case, and PT-br is shown as pt-BR; "old" and "xx" count as no language, and "lumo2-de" lacks
  // the extension. The last row has to stay a translation, since the end of the test expects its
  // language back.
  const struct {
    const char* typed;
    const char* shows;
  } names[] = {{"lumoplay-de.ini", "Language: de"},     {"lumo2-PT-br.ini", "Language: pt-BR"},
               {"lumoplay-old.ini", "Language: plain"}, {"lumoplay-xx.ini", "Language: plain"},
               {"lumo2-de", "Language: plain"},         {"lumoplay-el.INI", "Language: el"}};
  for (const auto& n : names) {
    designer->OnNameEdited(NameBox::kMenuFile, n.typed);
    EXPECT_EQ(n.shows, panel_view.language) << n.typed;
  }
  // "Default" writes lumoplay.ini: the plain menu, until it is cleared.
  designer->OnDefaultNameClicked();
  EXPECT_EQ("Language: plain", panel_view.language);
  // The second click unchecks Default, and the name typed last, lumoplay-el.INI, counts again:
  // Default sets the typed name aside without losing it.
  designer->OnDefaultNameClicked();
  EXPECT_EQ("Language: el", panel_view.language);
}

// The language line has to be right from the start, with no event from the name box. The panel
// holds the bare file name, not the path given.
TEST_F(LanguageTest, AMenuNamedOnTheCommandLineShowsItsLanguage) {
  desktop.files[kGerman] = MenuOf({"&Handbuch"});
  desktop.command_line = kGerman;
  Start();
  EXPECT_EQ("Language: de", panel_view.language);
  EXPECT_EQ("lumoplay-de.ini", Panel().menu_name);
}

// The files are added after the start, so the list must be read from the folder later than that.
// Left out are "old" and "xx" (no languages), lumo2-el.ini (a translation of another menu),
// lumoplay-el.txt (not a menu's extension) and the file in the subfolder.
TEST_F(LanguageTest, TheDialogListsThePlainMenuAndItsTranslationsInTheFolder) {
  StartOnPlainMenu();
  for (const char* name : {"LUMOPLAY-FR.INI", "lumoplay-pt-br.ini", "lumoplay-old.ini",
                           "lumoplay-xx.ini", "lumo2-el.ini", "lumoplay-el.txt"})
    desktop.files[std::string("D:\\MENU\\") + name] = MenuOf({"x"});
  desktop.files["D:\\MENU\\sub\\lumoplay-it.ini"] = MenuOf({"x"});
  // The plain menu comes first, the translations follow in alphabetical order. File names appear
  // as spelled in the folder, while the tag gets its usual case: LUMOPLAY-FR.INI is listed as fr.
  EXPECT_THAT(ChoiceTexts(designer->LanguageChoices()),
              ElementsAre("* plain menu (lumoplay.ini)", "de (lumoplay-de.ini)",
                          "fr (LUMOPLAY-FR.INI)", "pt-BR (lumoplay-pt-br.ini)"));
  // From a translation: the same list, that one in hand.
  designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "LUMOPLAY-FR.INI"});
  EXPECT_THAT(ChoiceTexts(designer->LanguageChoices()),
              ElementsAre("plain menu (lumoplay.ini)", "de (lumoplay-de.ini)",
                          "* fr (LUMOPLAY-FR.INI)", "pt-BR (lumoplay-pt-br.ini)"));
  // A translation named in the box but not written yet is the one in hand.
  designer->OnNameEdited(NameBox::kMenuFile, "lumoplay-el.ini");
  // lumoplay-el.ini takes its place between de and fr though no such file exists, and the mark
  // moves to it from fr.
  EXPECT_THAT(
      ChoiceTexts(designer->LanguageChoices()),
      ElementsAre("plain menu (lumoplay.ini)", "de (lumoplay-de.ini)", "* el (lumoplay-el.ini)",
                  "fr (LUMOPLAY-FR.INI)", "pt-BR (lumoplay-pt-br.ini)"));
}

TEST_F(LanguageTest, ChoosingATranslationOpensItAsThePlayerShowsIt) {
  StartOnPlainMenu();
  designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "lumoplay-de.ini"});
  // Its own picture, width, buttons and orientation (line 8 empty: a column).
  EXPECT_THAT(Captions(), ElementsAre("&Handbuch", "&Beenden"));
  EXPECT_EQ(Panel().slider_value(Slider::kWidth), 160);
  EXPECT_EQ(Panel().orientation, 0);
  EXPECT_EQ(Panel().bitmap_name, "logo-de.bmp");
  EXPECT_EQ(preview_view.loads.back(), "D:\\MENU\\logo-de.bmp");
  EXPECT_EQ(Preview().picture, (PixelSize{500, 320}));
  // No link of the plain menu stays behind a button it no longer has.
  EXPECT_EQ(Panel().links[2], "");
  // The German menu has two entries; index 2 held the plain menu's third, E&xit with %doc2.txt,
  // and must be emptied.
  EXPECT_EQ(Button(2).caption, kBlankCaption);
  EXPECT_EQ("lumoplay-de.ini", Panel().menu_name);
  EXPECT_EQ("Language: de", panel_view.language);
  EXPECT_FALSE(Panel().dirty);
  ExpectViewsMatch();
  // WRITE writes the translation back, and nothing else.
  const std::string plain = desktop.files[kMenuPath];
  designer->OnWriteClicked();
  EXPECT_THAT(desktop.CallsOf("write"), ElementsAre(DesktopCall{"write", kGerman, "", ""}));
  EXPECT_EQ(desktop.files[kGerman],
            Lines({"logo-de.bmp", "0", "5", "160", "25", "0", "0", "0", "0", "r1", "r2",
                   "&Handbuch", "%doc0.txt", "&Beenden", "%doc1.txt", "", ""}));
  EXPECT_EQ(desktop.files[kMenuPath], plain);
  // And back to the plain menu.
  designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "lumoplay.ini"});
  EXPECT_THAT(Captions(), ElementsAre("&Manual", "&Extras", "E&xit"));
  EXPECT_EQ(Panel().orientation, 1);
  EXPECT_EQ("Language: plain", panel_view.language);
  ExpectViewsMatch();
}

// The language line follows the menu in hand however it came: an undone
// name, a translation opened from the list, Alt+Left back to the plain menu.
TEST_F(LanguageTest, TheLineFollowsUndoAndTheWayBack) {
  StartOnPlainMenu();
  const std::string before = Panel().menu_name;
  designer->OnNameEdited(NameBox::kMenuFile, "lumoplay-fr.ini");
  // Leaving the box ends the edit, so that a single undo takes back the whole name.
  designer->OnNameBoxLeft(NameBox::kMenuFile);
  EXPECT_EQ("Language: fr", panel_view.language);
  designer->OnUndoPressed();
  EXPECT_EQ(before, Panel().menu_name);
  EXPECT_EQ("Language: plain", panel_view.language);
  designer->OnRedoPressed();
  EXPECT_EQ("Language: fr", panel_view.language);
  // The typed name is taken back once more, so the plain menu is in hand when the translation is
  // opened; that is the menu the way back must reach.
  designer->OnUndoPressed();

  designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "lumoplay-de.ini"});
  EXPECT_EQ("Language: de", panel_view.language);
  designer->OnPreviousMenuPressed();
  EXPECT_EQ(before, Panel().menu_name);
  EXPECT_THAT(Captions(), ElementsAre("&Manual", "&Extras", "E&xit"));
  EXPECT_EQ("Language: plain", panel_view.language);
  ExpectViewsMatch();
}

TEST_F(LanguageTest, UnsavedChangesAskTheQuestionOfExitFirst) {
  // Yes has to come last: it leaves the German menu in hand, and the check after the loop rests on
  // that.
  for (MessageAnswer answer : {MessageAnswer::kNo, MessageAnswer::kYes}) {
    SCOPED_TRACE(answer == MessageAnswer::kYes ? "yes" : "no");
    // Boxes logged in the first round would otherwise be counted in the second.
    desktop.calls.clear();
    StartOnPlainMenu();
    StepSlider(Slider::kGap);
    ASSERT_TRUE(Panel().dirty);
    desktop.message_answers = {answer};
    designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "lumoplay-de.ini"});
    EXPECT_EQ(BoxTitles(), std::vector<std::string>{kExitTitle});
    if (answer == MessageAnswer::kNo) {
      EXPECT_THAT(Captions(), ElementsAre("&Manual", "&Extras", "E&xit"));
      // 6 is the gap of 5 from the file plus the one step, so No keeps the change as well as the
      // menu.
      EXPECT_EQ(Panel().slider_value(Slider::kGap), 6);
      EXPECT_TRUE(Panel().dirty);
    } else {
      EXPECT_THAT(Captions(), ElementsAre("&Handbuch", "&Beenden"));
      EXPECT_FALSE(Panel().dirty);
    }
  }
  // The menu in hand chosen again: nothing to do, nothing asked.
  StepSlider(Slider::kGap);
  desktop.calls.clear();
  // The name differs from lumoplay-de.ini in case alone and must still count as the menu in hand.
  // Reading the file again would lose the step just made.
  designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "LUMOPLAY-DE.INI"});
  EXPECT_TRUE(BoxTitles().empty());
  EXPECT_TRUE(Panel().dirty);
}

// While Default is checked, WRITE goes to lumoplay.ini. If it stayed checked after a translation
// was opened, the German menu would be written over the plain one, so opening must clear it and
// enable the name box again.
TEST_F(LanguageTest, OpeningATranslationClearsDefaultSoThatWriteWritesIt) {
  StartOnPlainMenu();
  designer->OnDefaultNameClicked();
  designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "lumoplay-de.ini"});
  EXPECT_FALSE(Panel().default_name);
  EXPECT_TRUE(Panel().menu_name_enabled);
  ExpectViewsMatch();
  designer->OnWriteClicked();
  EXPECT_THAT(desktop.CallsOf("write"), ElementsAre(DesktopCall{"write", kGerman, "", ""}));
}

TEST_F(LanguageTest, AddingALanguageWritesACopyAndOpensIt) {
  // `boxes` counts the tag's box and the messages alike, as they share one title. "deu" then "el"
  // gives three: the tag asked for, the message that "deu" is no language, the tag asked for
  // again. An empty answer cancels. For an existing file there is one question, and No ends the
  // command without asking for another tag.
  const struct {
    const char* name;
    std::vector<std::string> typed;      // the answers of the tag's box, in order
    std::vector<MessageAnswer> answers;  // of the message boxes
    bool existing_german = false;        // lumoplay-de.ini there before
    const char* written;                 // the file written, "" for none
    std::vector<std::string> boxes;      // the titles of the boxes shown
  } cases[] = {
      {"a language and region, in any case",
       {"PT-br"},
       {},
       false,
       "D:\\MENU\\lumoplay-pt-BR.ini",
       {"Add a language"}},
      {"no language, then one",
       {"deu", "el"},
       {MessageAnswer::kOk},
       false,
       "D:\\MENU\\lumoplay-el.ini",
       {"Add a language", "Add a language", "Add a language"}},
      {"cancelled", {""}, {}, false, "", {"Add a language"}},
      {"cancelled after no language",
       {"old", ""},
       {MessageAnswer::kOk},
       false,
       "",
       {"Add a language", "Add a language", "Add a language"}},
      {"an existing translation kept",
       {"de"},
       {MessageAnswer::kNo},
       true,
       "",
       {"Add a language", "Add a language"}},
      {"an existing translation replaced",
       {"de"},
       {MessageAnswer::kYes},
       true,
       kGerman,
       {"Add a language", "Add a language"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Files, answers and logged calls of the case before go with the old contents. The desktop is
    // assigned over, not made anew, because the fake views keep a reference to theirs.
    desktop = FakeDesktop();
    desktop.files["LUMOedit.ini"] = "flag\r\n";
    AddBitmap();
    // The caption differs from those of the plain menu, so a file that was kept can be told from
    // one that was replaced.
    if (c.existing_german) desktop.files[kGerman] = MenuOf({"&Alt"});
    StartWithMenu(MenuOf({"&Manual", "E&xit"}));
    // Taken before the language is added: the copy must equal it, and the plain file must still
    // equal it afterwards.
    const std::string as_written = desktop.files[kMenuPath];
    desktop.input_answers = {c.typed.begin(), c.typed.end()};
    desktop.message_answers = {c.answers.begin(), c.answers.end()};
    designer->OnLanguageChosen({LanguageChoice::Kind::kAdd, ""});
    EXPECT_EQ(BoxTitles(), c.boxes);
    // The box offers what was typed before, to be corrected.
    if (c.typed.size() == 2) {
      EXPECT_EQ(desktop.input_defaults.back(), c.typed[0]);
    }
    std::vector<DesktopCall> writes = desktop.CallsOf("write");
    if (std::string(c.written).empty()) {
      EXPECT_TRUE(writes.empty());
      EXPECT_EQ("lumoplay.ini", Panel().menu_name);
      if (c.existing_german) {
        EXPECT_EQ(desktop.files[kGerman], MenuOf({"&Alt"}));
      }
      continue;
    }
    ASSERT_THAT(writes, ElementsAre(DesktopCall{"write", c.written, "", ""}));
    // A copy of the menu in hand, opened: WRITE goes there from now on.
    EXPECT_EQ(desktop.files[c.written], as_written);
    // "D:\MENU\" is 8 characters long, which leaves the bare file name, such as lumoplay-el.ini.
    const std::string name = std::string(c.written).substr(8);
    EXPECT_EQ(name, Panel().menu_name);
    EXPECT_EQ(LanguageLabel(name), panel_view.language);
    EXPECT_FALSE(Panel().dirty);
    EXPECT_EQ(desktop.files[kMenuPath], as_written);
    ExpectViewsMatch();
  }
}

// The new tag takes the place of the one in the name: de-AT added to lumoplay-de.ini gives
// lumoplay-de-AT.ini, not lumoplay-de-de-AT.ini.
TEST_F(LanguageTest, AddingALanguageToATranslationTranslatesThePlainName) {
  StartOnPlainMenu();
  designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "lumoplay-de.ini"});
  desktop.calls.clear();
  desktop.input_answers = {"de-AT"};
  designer->OnLanguageChosen({LanguageChoice::Kind::kAdd, ""});
  EXPECT_THAT(desktop.CallsOf("write"),
              ElementsAre(DesktopCall{"write", "D:\\MENU\\lumoplay-de-AT.ini", "", ""}));
  // What WRITE writes of it: the column chosen.
  EXPECT_EQ(desktop.files["D:\\MENU\\lumoplay-de-AT.ini"],
            MenuOf({"&Handbuch", "&Beenden"}, "logo-de.bmp", 160, "0"));
  EXPECT_THAT(Captions(), ElementsAre("&Handbuch", "&Beenden"));
  EXPECT_EQ("Language: de-AT", panel_view.language);
}

// The tag is asked for first, then the question about the changes. Yes drops them from the plain
// menu alone: the width of 180 goes into the French copy, and the plain file stays as it was. No
// writes nothing and leaves the change in hand.
TEST_F(LanguageTest, AddingALanguageWithChangesCopiesThemAfterTheQuestionOfExit) {
  for (MessageAnswer answer : {MessageAnswer::kNo, MessageAnswer::kYes}) {
    desktop = FakeDesktop();
    desktop.files["LUMOedit.ini"] = "flag\r\n";
    AddBitmap();
    StartWithMenu(MenuOf({"&Manual", "E&xit"}));
    const std::string plain = desktop.files[kMenuPath];
    SetSliderTo(Slider::kWidth, 180);
    desktop.calls.clear();
    desktop.input_answers = {"fr"};
    desktop.message_answers = {answer};
    designer->OnLanguageChosen({LanguageChoice::Kind::kAdd, ""});
    EXPECT_EQ(BoxTitles(), (std::vector<std::string>{"Add a language", kExitTitle}));
    EXPECT_EQ(desktop.files[kMenuPath], plain);
    if (answer == MessageAnswer::kNo) {
      EXPECT_TRUE(desktop.CallsOf("write").empty());
      EXPECT_TRUE(Panel().dirty);
      continue;
    }
    const std::string french = desktop.files["D:\\MENU\\lumoplay-fr.ini"];
    // The line breaks on both sides make sure that 180 is a whole line of the file and not part of
    // another one.
    EXPECT_NE(french.find("\r\n180\r\n"), std::string::npos) << french;
    EXPECT_EQ(Panel().slider_value(Slider::kWidth), 180);
    EXPECT_FALSE(Panel().dirty);
  }
}

TEST_F(LanguageTest, AFailedCopyKeepsTheMenuInHand) {
  AddBitmap();
  StartWithMenu(MenuOf({"&Manual"}));
  // With this path the write fails. The panel must then still show the plain menu, so the copy has
  // to be written before the designer turns to it.
  desktop.unwritable.insert("D:\\MENU\\lumoplay-de.ini");
  desktop.input_answers = {"de"};
  designer->OnLanguageChosen({LanguageChoice::Kind::kAdd, ""});
  // The tag's box is logged as "input", so the one message counted here is the report of the
  // failure.
  const auto messages = desktop.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Unable to write \"lumoplay-de.ini\": no translation was added.");
  EXPECT_EQ("lumoplay.ini", Panel().menu_name);
  EXPECT_EQ("Language: plain", panel_view.language);
}

// The name is checked before the tag is asked for: a menu that cannot be translated gets the
// message at once, and no input box may appear in the log.
TEST_F(LanguageTest, AMenuNameThatCanHaveNoTranslationIsSaidFirst) {
  AddBitmap();
  desktop.files["D:\\MENU\\menu.txt"] = MenuOf({"&Manual"});
  desktop.command_line = "D:\\MENU\\menu.txt";
  Start();
  EXPECT_EQ("Language: plain", panel_view.language);
  designer->OnLanguageChosen({LanguageChoice::Kind::kAdd, ""});
  EXPECT_TRUE(desktop.CallsOf("input").empty());
  const auto messages = desktop.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "A translation takes the name of a menu file that ends in \".ini\"; \"menu.txt\" does "
            "not.");
  EXPECT_TRUE(desktop.CallsOf("write").empty());
}

TEST_F(LanguageTest, AMenuFileGoneMeanwhileIsSaidSo) {
  StartOnPlainMenu();
  // The file was there at the start and goes before it is chosen. Opening has to find this out
  // before it gives up the menu in hand, whose captions must all remain.
  desktop.files.erase(kGerman);
  designer->OnLanguageChosen({LanguageChoice::Kind::kOpen, "lumoplay-de.ini"});
  const auto messages = desktop.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "\"lumoplay-de.ini\" is no longer in the folder.");
  EXPECT_THAT(Captions(), ElementsAre("&Manual", "&Extras", "E&xit"));
}

}  // namespace
}  // namespace lumo

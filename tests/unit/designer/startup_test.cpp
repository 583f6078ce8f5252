// The designer's start-up: the command line, reading the menu file into the
// panel, the first-use notice, and the panel's own handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

TEST_F(DesignerTest, StartsWithTheStartValuesWhenThereIsNoMenuFile) {
  Start(false);
  const PanelState& p = Panel();
  EXPECT_EQ(p.HScroll[1].value, 1);
  EXPECT_EQ(p.HScroll[2].value, 5);
  EXPECT_EQ(p.HScroll[3].value, 100);
  EXPECT_EQ(p.HScroll[4].value, 25);
  EXPECT_THAT(p.ValueLabel, ElementsAre("", "1", "5", "100", "25"));
  EXPECT_EQ(p.Text1, "logo.bmp");
  EXPECT_EQ(p.Text5, "lumoplay.ini");
  EXPECT_EQ(p.Option1, 0);
  EXPECT_FALSE(p.Option2.has_value());
  EXPECT_FALSE(p.AlignVal.has_value());
  EXPECT_EQ(p.Check1, 0);
  for (const auto& link : p.ButtonLinks) EXPECT_EQ(link, "");
  EXPECT_EQ(p.Dirty, 0);
  EXPECT_TRUE(p.NoImage);  // no bitmap was found

  // The panel at the left edge, centred vertically, made topmost.
  EXPECT_EQ(panel_view.left, 0);
  EXPECT_EQ(panel_view.top, (768 - 542) / 2);
  ASSERT_EQ(desktop.CallsOf("topmost").size(), 1u);
  EXPECT_EQ(desktop.CallsOf("topmost")[0].detail, "on");
  EXPECT_EQ(p.Frame4Left, 8);
  EXPECT_EQ(p.Frame4Top, 8);

  // The preview: the placeholder's window, centred, only button 0 shown.
  EXPECT_EQ(Preview().Outer, (PixelSize{270, 222}));
  EXPECT_EQ(Preview().Left, (1024 - 270) / 2);
  EXPECT_EQ(Preview().Top, (768 - 222) / 2);
  EXPECT_TRUE(Preview().Shown);
  EXPECT_TRUE(Button(0).Visible);
  EXPECT_TRUE(Button(0).Struck);  // no link yet: an exit button
  for (int i = 1; i < 20; ++i) EXPECT_FALSE(Button(i).Visible) << i;
  EXPECT_EQ(Button(0).Caption, "Blank Button");
  EXPECT_EQ(Button(0).Width, 100);
  EXPECT_EQ(Button(0).Height, 25);
  ExpectViewsMatch();
  EXPECT_TRUE(desktop.CallsOf("message").empty());
}

TEST_F(DesignerTest, StartUpHidesThePreviewUntilItsFirstRedrawAndLetsEventsRunAtTheEnd) {
  Start(false);
  std::vector<std::string> kinds = desktop.Kinds();
  auto at = [&](const std::string& what) {
    return std::find(kinds.begin(), kinds.end(), what) - kinds.begin();
  };
  EXPECT_LT(at("preview.hide"), at("topmost"));
  EXPECT_LT(at("topmost"), at("preview.show"));
  EXPECT_EQ(kinds.back(), "preview.show");  // the first showing's Resize
  EXPECT_EQ(kinds[kinds.size() - 2], "pending");
}

TEST_F(DesignerTest, ReadsAThreeEntryMenuIntoThePanelAndThePreview) {
  Header h;
  h.pos = "3";
  h.gap = "7";
  h.wide = "120";
  h.high = "30";
  h.top = "40";
  h.left = "30";
  h.align = "1";
  h.exit = "1";
  h.reserved1 = "first reserved";
  h.reserved2 = "second reserved";
  StartWithMenu(MenuWithEntries(3, 2, h));

  const PanelState& p = Panel();
  EXPECT_EQ(p.HScroll[1].value, 3);
  EXPECT_EQ(p.ValueLabel[1], "3");
  EXPECT_EQ(p.Option1, 3);
  EXPECT_EQ(p.ValueLabel[2], "7");
  EXPECT_EQ(p.ValueLabel[3], "120");
  EXPECT_EQ(p.ValueLabel[4], "30");
  EXPECT_EQ(p.AlignVal, 1);
  EXPECT_EQ(p.Option2, 1);
  EXPECT_EQ(p.Check1, 1);
  EXPECT_EQ(p.Reserved1, "first reserved");
  EXPECT_EQ(p.Reserved2, "second reserved");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Button(i).Caption, "Button " + std::to_string(i));
    EXPECT_EQ(p.ButtonLinks[i], "%doc" + std::to_string(i) + ".txt");
  }
  EXPECT_EQ(Button(3).Caption, "Blank Button");
  EXPECT_EQ(p.ButtonLinks[3], "");
  EXPECT_EQ(p.Dirty, 0);

  // A row from (30, 40), 120 x 30 with a gap of 7.
  EXPECT_EQ(Button(0).Left, 30);
  EXPECT_EQ(Button(0).Top, 40);
  EXPECT_EQ(Button(2).Left, 30 + 2 * 127);
  EXPECT_EQ(Button(2).Top, 40);
  EXPECT_TRUE(Button(2).Visible);
  EXPECT_FALSE(Button(3).Visible);
  EXPECT_FALSE(Button(0).Struck);
  ExpectViewsMatch();
}

// How many entries the designer takes from a file, by how it ends.
struct EntriesCase {
  const char* name;
  int entries;
  int closing;
  int count;       // the number of buttons afterwards
  int blank;       // the button that shows "Blank Button" (-1 none checked)
  int links_kept;  // slots 0 to links_kept-1 hold the file's links
};

class EntriesTest : public DesignerTest, public ::testing::WithParamInterface<EntriesCase> {};

TEST_P(EntriesTest, TakesTheEntriesBeforeTheClosingPair) {
  const EntriesCase& c = GetParam();
  StartWithMenu(MenuWithEntries(c.entries, c.closing));
  EXPECT_EQ(Panel().HScroll[1].value, c.count);
  EXPECT_EQ(Panel().ValueLabel[1], std::to_string(c.count));
  int captions = std::min(c.entries, 20);
  for (int i = 0; i < captions; ++i) {
    if (i == c.blank) continue;
    EXPECT_EQ(Button(i).Caption, "Button " + std::to_string(i)) << i;
  }
  if (c.blank >= 0) {
    EXPECT_EQ(Button(c.blank).Caption, "Blank Button");
  }
  for (int i = 0; i < 21; ++i) {
    std::string expected = i < c.links_kept ? "%doc" + std::to_string(i) + ".txt" : "";
    EXPECT_EQ(Panel().ButtonLinks[i], expected) << "slot " << i;
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Button(i).Visible, i < c.count) << i;
}

INSTANTIATE_TEST_SUITE_P(
    MenuEnds, EntriesTest,
    ::testing::Values(EntriesCase{"ThreeWithClosingLines", 3, 2, 3, 3, 3},
                      EntriesCase{"ThreeWithOneClosingLine", 3, 1, 3, 3, 3},
                      // The last entry is taken for the closing pair; its link stays.
                      EntriesCase{"ThreeWithoutClosingLines", 3, 0, 2, 2, 3},
                      EntriesCase{"OneWithoutClosingLines", 1, 0, 1, 0, 1},
                      // The closing pair goes into slot 20; no button 20 exists.
                      EntriesCase{"Twenty", 20, 2, 20, -1, 20},
                      // Past twenty: the count is refused and keeps its start value.
                      EntriesCase{"TwentyTwo", 22, 2, 1, -1, 21}),
    CaseName());

// A line whose value a control refuses leaves that setting as it was; the
// rest of the file is still read.
struct RefusedCase {
  const char* name;
  Header header;
  int option1, gap, wide, high, check1;
  double top, left;
  int align;  // AlignVal and the selected Option2 afterwards
};

Header With(void (*change)(Header&)) {
  Header h;
  change(h);
  return h;
}

class RefusedValueTest : public DesignerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValueTest, KeepsTheControlAndReadsOn) {
  const RefusedCase& c = GetParam();
  StartWithMenu(MenuWithEntries(2, 2, c.header));
  const PanelState& p = Panel();
  EXPECT_EQ(p.Option1, c.option1);
  EXPECT_EQ(p.HScroll[2].value, c.gap);
  EXPECT_EQ(p.ValueLabel[2], std::to_string(c.gap));
  EXPECT_EQ(p.HScroll[3].value, c.wide);
  EXPECT_EQ(p.HScroll[4].value, c.high);
  EXPECT_EQ(p.Check1, c.check1);
  EXPECT_EQ(Button(0).Top, c.top);
  EXPECT_EQ(Button(0).Left, c.left);
  EXPECT_EQ(p.AlignVal, c.align);
  EXPECT_EQ(p.Option2, c.align);
  // The lines after the refused one were read.
  EXPECT_EQ(p.HScroll[1].value, 2);
  EXPECT_EQ(p.Reserved2, "r2");
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedValueTest,
    ::testing::Values(RefusedCase{"GapAboveRange", With([](Header& h) { h.gap = "150"; }), 0, 5,
                                  100, 25, 0, 0, 0, 0},
                      RefusedCase{"PositionCodeNine", With([](Header& h) { h.pos = "9"; }), 0, 5,
                                  100, 25, 0, 0, 0, 0},
                      RefusedCase{"WidthNotANumber", With([](Header& h) { h.wide = "wide"; }), 0, 5,
                                  100, 25, 0, 0, 0, 0},
                      RefusedCase{"HeightBelowRange", With([](Header& h) { h.high = "14"; }), 0, 5,
                                  100, 25, 0, 0, 0, 0},
                      RefusedCase{"ExitCheckThree", With([](Header& h) { h.exit = "3"; }), 0, 5,
                                  100, 25, 0, 0, 0, 0},
                      // Orientation 7 means a row: "Vertical" ends selected.
                      RefusedCase{"OrientationSeven", With([](Header& h) { h.align = "7"; }), 0, 5,
                                  100, 25, 0, 0, 0, 1},
                      RefusedCase{"OrientationEmpty", With([](Header& h) { h.align = ""; }), 0, 5,
                                  100, 25, 0, 0, 0, 0},
                      // Integer parts are the floor; the exit check rounds half to even.
                      RefusedCase{"FractionsOfPixels", With([](Header& h) {
                                    h.top = "12.9";
                                    h.left = "-0.5";
                                    h.gap = "7.9";
                                  }),
                                  0, 7, 100, 25, 0, 12, -1, 0},
                      RefusedCase{"ExitCheckOneAndAHalf", With([](Header& h) { h.exit = "1.5"; }),
                                  0, 5, 100, 25, 2, 0, 0, 0},
                      RefusedCase{"ExitCheckAHalf", With([](Header& h) { h.exit = "0.5"; }), 0, 5,
                                  100, 25, 0, 0, 0, 0}),
    CaseName());

TEST_F(DesignerTest, AShortFileSetsWhatItHasAndStillChoosesAColumn) {
  StartWithMenu(Lines({"other.bmp", "2", "9"}));
  EXPECT_EQ(Panel().Text1, "other.bmp");
  EXPECT_EQ(Panel().Option1, 2);
  EXPECT_EQ(Panel().HScroll[2].value, 9);
  EXPECT_EQ(Panel().HScroll[3].value, 100);
  EXPECT_EQ(Panel().AlignVal, 0);
  EXPECT_EQ(Panel().HScroll[1].value, 1);
  EXPECT_EQ(Button(0).Caption, "Blank Button");
}

// Every line read fails, but the orientation step still selects
// "Horizontal", so a later write has 0 on line 8.
class NothingReadTest : public DesignerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NothingReadTest, ChangesNothingButTheOrientation) {
  if (GetParam()) desktop.unreadable.insert(kMenuPath);
  StartWithMenu("");
  EXPECT_EQ(Panel().Text1, "logo.bmp");
  EXPECT_EQ(Panel().HScroll[1].value, 1);
  EXPECT_EQ(Panel().Option2, 0);
  EXPECT_EQ(Panel().AlignVal, 0);
  EXPECT_EQ(Button(0).Caption, "Blank Button");
  EXPECT_EQ(Panel().Dirty, 0);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(EmptyOrUnreadable, NothingReadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "Unreadable" : "Empty";
                         });

TEST(MenuNameFromCommandLine, TakesTheTextAfterTheLastBackslashOrColon) {
  EXPECT_EQ(MenuNameFromCommandLine("C:\\MENUS\\lumo2.ini"), "lumo2.ini");
  EXPECT_EQ(MenuNameFromCommandLine("A:lumo2.ini"), "lumo2.ini");
  EXPECT_EQ(MenuNameFromCommandLine("lumo2.ini"), "lumo2.ini");
  EXPECT_EQ(MenuNameFromCommandLine("C:\\dir:x\\y.ini"), "y.ini");
  EXPECT_EQ(MenuNameFromCommandLine("C:\\MENUS\\"), "");
}

struct CommandLineCase {
  const char* command_line;
  const char* name;
};

class CommandLineTest : public DesignerTest,
                        public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsFromThePathAndWritesTheNameIntoTheProgramFolder) {
  const CommandLineCase& c = GetParam();
  desktop.command_line = c.command_line;
  desktop.files[c.command_line] = MenuWithEntries(2);
  desktop.files[kMenuPath] = MenuWithEntries(5);  // must not be read
  Start();
  EXPECT_EQ(Panel().Text5, c.name);
  EXPECT_EQ(panel_view.text5, c.name);
  EXPECT_EQ(Panel().HScroll[1].value, 2);

  designer->OnCommand2Click();
  EXPECT_EQ(desktop.CallsOf("write").at(0).text, std::string("D:\\MENU\\") + c.name);
  EXPECT_EQ(desktop.files[c.command_line], MenuWithEntries(2)) << "the source stays untouched";
}

INSTANTIATE_TEST_SUITE_P(Paths, CommandLineTest,
                         ::testing::Values(CommandLineCase{"C:\\MENUS\\lumo2.ini", "lumo2.ini"},
                                           CommandLineCase{"A:lumo2.ini", "lumo2.ini"},
                                           // Relative to the current directory.
                                           CommandLineCase{"lumo2.ini", "lumo2.ini"}));

TEST_F(DesignerTest, ACommandLineNamingNoFileReadsNothingButShowsTheName) {
  desktop.command_line = "C:\\MENUS\\gone.ini";
  desktop.files[kMenuPath] = MenuWithEntries(5);
  Start();
  EXPECT_EQ(Panel().Text5, "gone.ini");
  EXPECT_EQ(Panel().HScroll[1].value, 1);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
}

constexpr char kFirstUseText[] =
    "Before begining, please read the Information screen fully,\r\n"
    "it will allow you to make full use of LUMOmenu in a minimum time.\r\n"
    "Scroll down to read the text fully.\r\n"
    "\r\n"
    "Remember you can click \"More Info\" (the blue text) to bring\r\n"
    "the Information Screen up again";

TEST_F(DesignerTest, FirstUseShowsTheInformationAndTheNoticeAndLeavesTheFlag) {
  desktop.files.erase("LUMOedit.ini");
  Start(false);
  EXPECT_TRUE(Panel().Frame4Visible);
  auto messages = desktop.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (DesktopCall{"message", kFirstUseText, "Please Note", "information"}));
  EXPECT_EQ(desktop.files["LUMOedit.ini"],
            "This file is a flag that just says you have previously used the program, delete it "
            "to bring up the first use message.\r\n");
  // The notice comes after the first redraw, with the frame up before it,
  // and the pending events run after it.
  std::vector<std::string> kinds = desktop.Kinds();
  auto shown = std::find(kinds.begin(), kinds.end(), "preview.show");
  auto frame = std::find(kinds.begin(), kinds.end(), "panel.information");
  auto notice = std::find(kinds.begin(), kinds.end(), "message");
  auto pending = std::find(notice, kinds.end(), "pending");
  EXPECT_LT(shown, frame);
  EXPECT_LT(frame, notice);
  EXPECT_NE(pending, kinds.end());
  EXPECT_EQ(Panel().Dirty, 0);

  // The second start finds the flag.
  desktop.calls.clear();
  Start(false);
  EXPECT_FALSE(Panel().Frame4Visible);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
}

TEST_F(DesignerTest, AFlagThatCannotBeCreatedBringsTheNoticeBackSilently) {
  desktop.files.erase("LUMOedit.ini");
  desktop.unwritable.insert("LUMOedit.ini");
  Start(false);
  EXPECT_EQ(desktop.CallsOf("message").size(), 1u);  // the notice only, no failure report
  desktop.calls.clear();
  Start(false);
  EXPECT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_TRUE(Panel().Frame4Visible);
}

TEST_F(DesignerTest, MoreInfoAndThanksShowAndHideTheInformationOnly) {
  Start();
  designer->OnLabel8Click();
  EXPECT_TRUE(Panel().Frame4Visible);
  designer->OnCommand4Click();
  EXPECT_FALSE(Panel().Frame4Visible);
  EXPECT_EQ(Panel().Dirty, 0);
  ExpectViewsMatch();
}

TEST_F(DesignerTest, ReadmeOpensMaximisedThroughTheShell) {
  desktop.files["D:\\MENU\\lumoread.txt"] = "read me";
  Start();
  designer->OnCommand6Click();
  EXPECT_THAT(desktop.calls,
              ElementsAre(DesktopCall{"open", "D:\\MENU\\lumoread.txt", "", "maximized"}));
}

TEST_F(DesignerTest, AMissingReadmeIsReported) {
  Start();
  designer->OnCommand6Click();
  EXPECT_THAT(
      desktop.calls,
      ElementsAre(DesktopCall{
          "message", "Readme File is missing, please visit our site to get the latest version.", "",
          ""}));
}

// ---- Path characters in the two name boxes ----

struct PathKeyCase {
  TextBox box;
  char key;
  const char* fourth_line;
};

class PathKeyTest : public DesignerTest, public ::testing::WithParamInterface<PathKeyCase> {};

TEST_P(PathKeyTest, ShowsTheMessageAndRefusesTheKey) {
  const PathKeyCase& c = GetParam();
  Start();
  EXPECT_TRUE(designer->OnTextKeyPress(c.box, c.key));
  std::string text = std::string(
                         "You cannot enter path information into this box\r\n"
                         "So just don't you try...\r\n"
                         "\r\n") +
                     c.fourth_line + "\r\ndirectory where this program is, Sorry.";
  EXPECT_THAT(desktop.calls, ElementsAre(DesktopCall{"message", text, "", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PathKeyTest,
    ::testing::Values(PathKeyCase{TextBox::Text1, '\\', "You have to move the image to the"},
                      PathKeyCase{TextBox::Text1, '/', "You have to move the image to the"},
                      PathKeyCase{TextBox::Text1, ':', "You have to move the image to the"},
                      PathKeyCase{TextBox::Text5, '\\', "You have to save the INI file to the"},
                      PathKeyCase{TextBox::Text5, '/', "You have to save the INI file to the"},
                      PathKeyCase{TextBox::Text5, ':', "You have to save the INI file to the"}));

TEST_F(DesignerTest, OtherKeysPassUnremarked) {
  Start();
  for (char key : std::string("az.09 _-%&\b"))
    EXPECT_FALSE(designer->OnTextKeyPress(TextBox::Text1, key)) << key;
  EXPECT_TRUE(desktop.calls.empty());
}

// An edit box as a front end has it: a key the designer refuses is dropped;
// any other goes in at the caret (the end).
std::string TypeIntoBox(Designer& d, TextBox box, std::string text, char key) {
  if (d.OnTextKeyPress(box, key)) return text;
  text += key;
  if (box == TextBox::Text1)
    d.OnText1Edited(text);
  else
    d.OnText5Edited(text);
  return text;
}

TEST_F(DesignerTest, ARefusedKeyLeavesTheBoxAsItWas) {
  AddBitmap();
  Start();
  EXPECT_EQ(TypeIntoBox(*designer, TextBox::Text1, "logo.bmp", ':'), "logo.bmp");
  EXPECT_EQ(Panel().Text1, "logo.bmp");
  designer->OnText5Edited("menu.ini");
  EXPECT_EQ(TypeIntoBox(*designer, TextBox::Text5, "menu.ini", '\\'), "menu.ini");
  EXPECT_EQ(Panel().Text5, "menu.ini");
  // A plain key stays.
  EXPECT_EQ(TypeIntoBox(*designer, TextBox::Text5, "menu.ini", 'x'), "menu.inix");
}

// ---- E&XIT and the close box ----

struct ExitCase {
  const char* name;
  bool changed;                        // a slider moved after start-up
  std::vector<MessageAnswer> answers;  // to the question
  bool asked;
  bool ended;
};

class ExitTest : public DesignerTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  void Prepare() {
    Start();
    if (GetParam().changed) StepSlider(kSliderGap);
    desktop.calls.clear();
    desktop.message_answers.assign(GetParam().answers.begin(), GetParam().answers.end());
  }
  void CheckOutcome(AfterEvent after) {
    const ExitCase& c = GetParam();
    auto messages = desktop.CallsOf("message");
    if (c.asked) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0],
                (DesktopCall{"message", "Are you sure you want to exit without Writing INI?",
                             "Confirm Scrap Modifications", "question+yes-no"}));
    } else {
      EXPECT_TRUE(messages.empty());
    }
    EXPECT_EQ(after == AfterEvent::kEndProgram, c.ended);
  }
};

TEST_P(ExitTest, ExitButtonAsksOnlyAfterAChange) {
  Prepare();
  CheckOutcome(designer->OnCommand1Click());
}

// The close box asks the same question, so changes are not lost without a
// word; with No the designer stays open.
TEST_P(ExitTest, CloseBoxAsksLikeTheExitButton) {
  Prepare();
  CheckOutcome(designer->OnForm2CloseRequest());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitTest,
    ::testing::Values(ExitCase{"Unchanged", false, {}, false, true},
                      ExitCase{"ChangedYes", true, {MessageAnswer::kYes}, true, true},
                      ExitCase{"ChangedNo", true, {MessageAnswer::kNo}, true, false}),
    CaseName());

TEST_F(DesignerTest, ExitAfterAWriteAsksNothing) {
  Start();
  StepSlider(kSliderGap);
  designer->OnCommand2Click();
  desktop.calls.clear();
  EXPECT_EQ(designer->OnCommand1Click(), AfterEvent::kEndProgram);
  EXPECT_TRUE(desktop.calls.empty());
}

// ---- Controls ----

TEST_F(DesignerTest, DefaultCheckDisablesTheNameBox) {
  Start();
  designer->OnCheck2Click();
  EXPECT_EQ(Panel().Check2, 1);
  EXPECT_FALSE(Panel().Text5Enabled);
  designer->OnCheck2Click();
  EXPECT_EQ(Panel().Check2, 0);
  EXPECT_TRUE(Panel().Text5Enabled);
  ExpectViewsMatch();
}

TEST_F(DesignerTest, ExitCheckTogglesAndAGreyedOneBecomesChecked) {
  Header h;
  h.exit = "2";
  StartWithMenu(MenuWithEntries(1, 2, h));
  EXPECT_EQ(Panel().Check1, 2);
  designer->OnCheck1Click();
  EXPECT_EQ(Panel().Check1, 1);
  designer->OnCheck1Click();
  EXPECT_EQ(Panel().Check1, 0);
  EXPECT_EQ(Panel().Dirty, 0);  // no redraw
  ExpectViewsMatch();
}

TEST_F(DesignerTest, MinimisingHidesThePreviewAndRestoringShowsIt) {
  Start();
  designer->OnForm2Resize(PanelWindowState::Minimized);
  EXPECT_FALSE(preview_view.shown);
  designer->OnForm2Resize(PanelWindowState::Normal);
  EXPECT_TRUE(preview_view.shown);
  EXPECT_EQ(panel_view.restored, 0);
  designer->OnForm2Resize(PanelWindowState::Maximized);
  EXPECT_TRUE(preview_view.shown);
  EXPECT_EQ(panel_view.restored, 1);
}

struct ScrollCase {
  const char* name;
  int slider;
  ScrollAction action;
  int position;
  int start;     // value set first (by the thumb), before the action
  int expected;  // value afterwards
};

class ScrollTest : public DesignerTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, MovesByItsStepsAndRedrawsOnlyOnAChange) {
  const ScrollCase& c = GetParam();
  Start();
  SetSliderTo(c.slider, c.start);
  designer->OnCommand2Click();  // Dirty back to 0
  designer->OnHScroll(c.slider, c.action, c.position);
  EXPECT_EQ(Panel().HScroll[c.slider].value, c.expected);
  EXPECT_EQ(Panel().ValueLabel[c.slider], std::to_string(c.expected));
  EXPECT_EQ(Panel().Dirty, c.expected == c.start ? 0 : -1);
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ScrollTest,
    ::testing::Values(ScrollCase{"CountArrowRight", 1, ScrollAction::LineRight, 0, 1, 2},
                      ScrollCase{"CountTrackRight", 1, ScrollAction::PageRight, 0, 1, 3},
                      ScrollCase{"CountTrackRightAtTheEnd", 1, ScrollAction::PageRight, 0, 19, 20},
                      ScrollCase{"CountArrowLeftAtTheStart", 1, ScrollAction::LineLeft, 0, 1, 1},
                      ScrollCase{"GapTrackLeft", 2, ScrollAction::PageLeft, 0, 50, 45},
                      ScrollCase{"WidthTrackRight", 3, ScrollAction::PageRight, 0, 100, 120},
                      ScrollCase{"HeightTrackLeft", 4, ScrollAction::PageLeft, 0, 25, 20},
                      ScrollCase{"WidthHome", 3, ScrollAction::ToMin, 0, 100, 20},
                      ScrollCase{"WidthEnd", 3, ScrollAction::ToMax, 0, 100, 500},
                      ScrollCase{"HeightEndAtTheEnd", 4, ScrollAction::ToMax, 0, 100, 100},
                      // While the thumb is dragged nothing changes; its release does.
                      ScrollCase{"GapThumbDragged", 2, ScrollAction::ThumbTrack, 80, 5, 5},
                      ScrollCase{"GapThumbReleased", 2, ScrollAction::ThumbPosition, 80, 5, 80},
                      ScrollCase{"GapThumbReleasedInPlace", 2, ScrollAction::ThumbPosition, 5, 5,
                                 5}),
    CaseName());

TEST_F(DesignerTest, TheLabelIsUpdatedBeforeTheRedraw) {
  Start();
  SetSliderTo(kSliderWidth, 240);
  SetSliderTo(kSliderHeight, 40);
  SetSliderTo(kSliderCount, 2);
  EXPECT_EQ(Button(0).Width, 240);
  EXPECT_EQ(Button(1).Height, 40);
  EXPECT_TRUE(Button(1).Visible);
}

TEST_F(DesignerTest, AnOptionRedrawsOnlyWhenItWasNotSelected) {
  Start();
  designer->OnOption1Click(0);  // already selected
  designer->OnOption2Click(5);  // no such option
  EXPECT_EQ(Panel().Dirty, 0);
  designer->OnOption1Click(4);
  EXPECT_EQ(Panel().Dirty, -1);
  EXPECT_EQ(Preview().Left, 1024 - 270);
  EXPECT_EQ(Preview().Top, 768 - 222);

  designer->OnCommand2Click();
  designer->OnOption2Click(1);
  EXPECT_EQ(Panel().AlignVal, 1);
  EXPECT_EQ(Panel().Dirty, -1);
  designer->OnCommand2Click();
  designer->OnOption2Click(1);
  EXPECT_EQ(Panel().Dirty, 0);
  ExpectViewsMatch();
}

}  // namespace
}  // namespace lumo

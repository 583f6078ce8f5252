// Problems while editing (the pause, the checks with the menu in hand, the
// panel's line, the list and going to a problem) and Play (the real player
// on the written menu, the question first, the designer back at the end).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "designer/live_problems.h"
#include "tests/unit/designer/designer_fixture.h"
#include "tests/unit/designer/fake_disc_folder.h"

namespace lumo {
namespace {

using disc::Severity;
using ::testing::ElementsAre;

// The text is built from the code, so a test that expects "what link-missing says" in a row also
// proves which problem the row came from.
FolderProblem P(const std::string& file, int line, Severity severity, const std::string& code) {
  return {file, line, severity, code, "what " + code + " says"};
}

// Notes are not counted: a list holding only a note still reads "No problems". A count of zero
// drops its part of the line, and a count of one takes the singular.
TEST(ProblemsLineTest, CountsErrorsAndWarnings) {
  struct Case {
    std::vector<FolderProblem> problems;
    const char* line;
  };
  const Case cases[] = {
      {{}, "No problems"},
      {{P("lumoplay.ini", 0, Severity::kNote, "authoring-file")}, "No problems"},
      {{P("lumoplay.ini", 15, Severity::kError, "link-missing")}, "1 error"},
      {{P("a", 1, Severity::kError, "x"), P("a", 2, Severity::kError, "y"),
        P("b", 0, Severity::kWarning, "z")},
       "2 errors, 1 warning"},
      {{P("a", 1, Severity::kWarning, "x"), P("a", 3, Severity::kWarning, "y")}, "2 warnings"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProblemsLineText(c.problems), c.line);
}

TEST(ProblemTargetTest, EachLineGoesToItsControlOrButton) {
  struct Case {
    int line;
    std::optional<PanelControl> control;
    int index;
    int button;
  };
  const Case cases[] = {
      {1, PanelControl::kBitmapNameBox, 0, -1},
      {2, PanelControl::kPositionOption, 3, -1},
      {3, PanelControl::kGapSlider, 0, -1},
      {4, PanelControl::kWidthSlider, 0, -1},
      {5, PanelControl::kHeightSlider, 0, -1},
      {6, std::nullopt, 0, 0},
      {8, PanelControl::kOrientationOption, 1, -1},
      {9, PanelControl::kExitAfterLaunchCheck, 0, -1},
      {10, PanelControl::kButtonStyleButton, 0, -1},
      {12, std::nullopt, 0, 0},
      {13, std::nullopt, 0, 0},
      {15, std::nullopt, 0, 1},
      {50, std::nullopt, 0, 19},
      {52, std::nullopt, 0, -1},
      {0, std::nullopt, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ProblemTarget t =
        TargetOfProblem(P("LUMOPLAY.INI", c.line, Severity::kError, "x"), "lumoplay.ini", 3, 1);
    EXPECT_EQ(t.control, c.control);
    // Without a control the index means nothing, so it is compared only where one is expected.
    if (c.control) {
      EXPECT_EQ(t.index, c.index);
    }
    EXPECT_EQ(t.button, c.button);
  }
  // Another file's problem is about no control.
  const ProblemTarget sound = TargetOfProblem(
      P("start.wav", 0, Severity::kWarning, "sound-unreadable"), "lumoplay.ini", 0, 0);
  EXPECT_FALSE(sound.control);
  EXPECT_EQ(sound.button, -1);
}

// Builds its own Designer so that the checks are answered by a disc folder whose problems and
// question count the test controls.
class ProblemsTest : public DesignerTest {
 protected:
  FakeDiscFolder disc;
  void SetUp() override {
    AddBitmap();
    desktop.files[kMenuPath] = MenuWithEntries(3);
    disc.problems = {P("lumoplay.ini", 15, Severity::kError, "link-missing"),
                     P("lumoplay.ini", 1, Severity::kWarning, "case-mismatch"),
                     P("lumoplay.ini", 0, Severity::kNote, "not-checked")};
    designer = std::make_unique<Designer>(desktop.services(), panel_view, preview_view, disc);
    designer->OnPanelLoad();
    designer->OnPanelResized(WindowSizeState::kNormal);
    // Forgets the calls made at start-up, so that a test sees only what it caused itself.
    desktop.calls.clear();
  }
};

TEST_F(ProblemsTest, TheLineFollowsTheChecksAfterAPauseInTheChanges) {
  EXPECT_EQ(panel_view.problems_line, "1 error, 1 warning") << "checked at the start";
  EXPECT_EQ(panel_view.pause_timer, kProblemsRecheckMs);
  // Counted from here on, since the check at the start has already asked at least once.
  const int asked = disc.problem_questions;

  // Each step of a held arrow starts the pause again; no check meanwhile.
  for (int i = 0; i < 5; ++i) {
    StepSlider(Slider::kGap);
    EXPECT_EQ(panel_view.pause_timer, kProblemsPauseMs);
  }
  EXPECT_EQ(disc.problem_questions, asked);
  disc.problems.clear();
  // The fake view only records the interval asked for; the test plays the timer by calling the
  // handler itself.
  designer->OnPauseTimerElapsed();
  EXPECT_EQ(disc.problem_questions, asked + 1);
  EXPECT_EQ(panel_view.problems_line, "No problems");
  // The menu in hand as it is now, as WRITE would write it.
  EXPECT_EQ(disc.asked.back().name, "lumoplay.ini");
  // Gap and width are neighbouring lines of the menu: the gap went from 5 to 10 in the five steps
  // above, and the width is still 100. The file on disc was not rewritten, so these bytes can only
  // come from the menu in hand.
  EXPECT_NE(disc.asked.back().bytes.find("\r\n10\r\n100\r\n"), std::string::npos)
      << disc.asked.back().bytes;
  EXPECT_EQ(panel_view.pause_timer, kProblemsRecheckMs) << "and again later";

  // Not under a drag: put off until the button is released.
  PressButton(0);
  designer->OnPauseTimerElapsed();
  EXPECT_EQ(disc.problem_questions, asked + 1);
  EXPECT_EQ(panel_view.pause_timer, kProblemsPauseMs);
  ReleaseButton(0);
  designer->OnPauseTimerElapsed();
  EXPECT_EQ(disc.problem_questions, asked + 2);
}

TEST_F(ProblemsTest, TheListGoesToTheControlOrOpensTheButtonsBoxes) {
  std::vector<std::string> rows;
  // Stands in for the user while the list is open. The rows are copied out to be compared after
  // the dialog has closed.
  panel_view.on_list_dialog = [&rows](ListDialog& dialog, FakePanelView::ListShown& shown) {
    rows = shown.rows;
    dialog.OnRowChosen(0);
  };
  // Answers for the caption box and then the link box, in the order in which they open.
  desktop.input_answers = {"&Fixed", "%doc1.txt"};
  designer->OnProblemsLineClicked();
  EXPECT_THAT(panel_view.list_titles, ElementsAre("Problems of lumoplay.ini"));
  // Two rows for three problems: the note is left out of the list, as it is out of the line.
  EXPECT_THAT(rows, ElementsAre("line 15: error: what link-missing says [link-missing]",
                                "line 1: warning: what case-mismatch says [case-mismatch]"));
  EXPECT_THAT(BoxTitles(), ElementsAre("Button Text", "Link Information", "No Path Information!"));
  EXPECT_EQ(Button(1).caption, "&Fixed");

  panel_view.on_list_dialog = [](ListDialog& dialog, FakePanelView::ListShown&) {
    dialog.OnRowSelected(1);
    dialog.OnButtonClicked(ProblemList::kGoTo);
  };
  designer->OnProblemsLineClicked();
  EXPECT_THAT(panel_view.focused, ElementsAre(std::make_pair(PanelControl::kBitmapNameBox, 0)));

  // Closed: nothing happens.
  panel_view.on_list_dialog = nullptr;
  desktop.calls.clear();
  designer->OnProblemsLineClicked();
  EXPECT_TRUE(BoxTitles().empty());
}

// ---- Play ----

class PlayTest : public DesignerTest {
 protected:
  // The menu is on disc and unchanged after this, so Play has no question to ask unless a test
  // makes a change first.
  void SetUp() override {
    AddBitmap();
    desktop.player = "D:\\MENU\\LUMOplay.exe";
    StartWithMenu(MenuWithEntries(2));
  }
  // In each start call, text is the program, detail its working folder and how the menu file it is
  // given.
  std::vector<DesktopCall> Starts() const { return desktop.CallsOf("start"); }
};

TEST_F(PlayTest, TheWrittenMenuPlaysAndTheDesignerComesBackWhenThePlayerEnds) {
  designer->OnPlayClicked();
  ASSERT_EQ(Starts().size(), 1u);
  EXPECT_EQ(Starts()[0].text, "D:\\MENU\\LUMOplay.exe");
  EXPECT_EQ(Starts()[0].detail, "D:\\MENU");
  EXPECT_EQ(Starts()[0].how, "D:\\MENU\\lumoplay.ini");
  EXPECT_TRUE(BoxTitles().empty()) << "nothing to write first";
  EXPECT_FALSE(panel_view.play_enabled);
  EXPECT_FALSE(preview_view.shown) << "the player alone where the preview stood";
  EXPECT_EQ(desktop.CallsOf("topmost").back().detail, "off");
  designer->OnPlayClicked();
  EXPECT_EQ(Starts().size(), 1u) << "one player at a time";

  ASSERT_EQ(desktop.program_ends.size(), 1u);
  // Running the stored callback is how the fake desktop says that the player has ended.
  desktop.program_ends[0]();
  EXPECT_TRUE(panel_view.play_enabled);
  EXPECT_TRUE(preview_view.shown);
  EXPECT_EQ(desktop.CallsOf("topmost").back().detail, "on");
  EXPECT_EQ(panel_view.brought_to_front, 1);
  ExpectViewsMatch();
}

TEST_F(PlayTest, ChangesAreWrittenFirstAndNothingUnwrittenPlays) {
  StepSlider(Slider::kWidth);
  // Answers only the first click. No must leave the file alone as well as start nothing.
  desktop.message_answers = {MessageAnswer::kNo};
  designer->OnPlayClicked();
  EXPECT_THAT(BoxTitles(), ElementsAre("Play"));
  EXPECT_TRUE(Starts().empty());
  EXPECT_TRUE(desktop.CallsOf("write").empty());

  desktop.unwritable.insert(kMenuPath);
  desktop.calls.clear();
  designer->OnPlayClicked();  // Yes, but the write fails
  // The second box, the one without a title, reports the failed write. Play stops there, because
  // the file still holds the old menu.
  EXPECT_THAT(BoxTitles(), ElementsAre("Play", ""));
  EXPECT_TRUE(Starts().empty());

  desktop.unwritable.clear();
  desktop.calls.clear();
  designer->OnPlayClicked();
  // IsSupersetOf asks only that all three calls happened; it does not check their order.
  EXPECT_THAT(desktop.Kinds(), ::testing::IsSupersetOf({"message", "write", "start"}));
  EXPECT_FALSE(Panel().dirty);
  // One step of the width slider took it from 100 to 101, so the new value reached the file.
  EXPECT_NE(desktop.files[kMenuPath].find("\r\n101\r\n"), std::string::npos);
  ASSERT_EQ(Starts().size(), 1u);
}

TEST_F(PlayTest, AMenuNeverWrittenIsWrittenFirst) {
  // Removed after loading, with nothing edited: the missing file alone must bring up the question.
  desktop.files.erase(kMenuPath);
  designer->OnPlayClicked();
  ASSERT_THAT(BoxTitles(), ElementsAre("Play"));
  EXPECT_NE(desktop.CallsOf("message")[0].text.find("not written yet"), std::string::npos);
  EXPECT_EQ(desktop.files.count(kMenuPath), 1u);
  EXPECT_EQ(Starts().size(), 1u);
}

TEST_F(PlayTest, NoPlayerOrOneThatDoesNotStartIsSaid) {
  desktop.player.clear();
  designer->OnPlayClicked();
  EXPECT_THAT(BoxTitles(), ElementsAre("Play"));
  EXPECT_TRUE(Starts().empty());
  desktop.player = "D:\\MENU\\LUMOplay.exe";
  desktop.start_fails = true;
  desktop.calls.clear();
  designer->OnPlayClicked();
  EXPECT_THAT(BoxTitles(), ElementsAre("Play"));
  // A failed start must not leave the designer waiting for an end that never comes: the button
  // stays usable and the preview visible.
  EXPECT_TRUE(panel_view.play_enabled);
  EXPECT_TRUE(preview_view.shown);
}

}  // namespace
}  // namespace lumo

// Editing buttons on the preview: dragging button 0 and the caption and link
// boxes of a click.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

// The expected texts are compared whole, so each "\r\n" and capital counts. Neighbouring literals
// join with nothing between them, which is why the first part ends in a space.
constexpr char kCaptionPrompt[] =
    "Type the Text for this Button\r\n\r\nMust be at least one character long\r\nUse the & "
    "Symbol to designate the keyboard shortcut";
constexpr char kLinkPrompt[] = "Enter the Link for this Button\r\nCancel will blank";
// Expected for a link that starts with neither slash nor backslash. That takes in "%a.txt",
// "lumo2.ini" and an empty answer; the box informs and does not refuse the link.
constexpr char kAdvisory[] =
    "Just a note to say you must add a leading slash, \"/\" or \"\\\"\r\n\r\nUNLESS the button "
    "is to another INI File...\r\nan Internet Address, or a Specified Drive (C:\\dir\\doc.txt)";
constexpr char kBlankQuestion[] =
    "Do you want a Blank Link?\r\n\r\nA Button with a blank link will function\r\nas an Exit "
    "Button in the program";

class EditingTest : public DesignerTest {
 protected:
  // The menu puts button 0 at left 30, top 40. With 100 x 25 buttons and a gap of 5, the tops run
  // 40, 70, 100, and the numbers in the tests below build on that.
  void SetUp() override {
    AddBitmap();
    Header h;
    h.top = "40";
    h.left = "30";
    StartWithMenu(MenuWithEntries(3, 2, h));
  }
  // n pointer moves over button 0, each at (x, y) inside it.
  void Moves(int n, int x = 50, int y = 12) {
    // The default point is the centre of a 100 x 25 button but for half a pixel (12 against 12.5),
    // so a drag there leaves left alone and takes 0.5 off top.
    for (int i = 0; i < n; ++i) designer->OnPreviewPointerMoved(0, x, y);
  }
};

// Six moves on a held button count without moving it; the seventh starts the drag. The release
// then re-chains the other buttons below button 0 and sets the count back to zero.
TEST_F(EditingTest, APressDragsOnlyFromTheSeventhCountedMove) {
  PressButton(0);
  Moves(6, 80, 20);
  EXPECT_EQ(Button(0).left, 30);
  EXPECT_EQ(Button(0).top, 40);
  EXPECT_FALSE(Preview().dragged);

  designer->OnPreviewPointerMoved(0, 80, 20);
  // The centre goes under the pointer: 100 x 25, so by (80 - 50, 20 - 12.5).
  EXPECT_EQ(Button(0).left, 60);
  EXPECT_EQ(Button(0).top, 47.5);
  EXPECT_TRUE(Preview().dragged);
  // Vertical first; the view shows the half pixel's floor, where the player
  // will put the button.
  ASSERT_GE(preview_view.first_button_moves.size(), 2u);
  auto last = preview_view.first_button_moves.end();
  // Top is applied while left still has its old value, so one drag step gives two rectangles: (30,
  // 47), then (60, 47). The state keeps 47.5 all the while.
  EXPECT_EQ(*(last - 2), std::make_pair(30, 47));
  EXPECT_EQ(*(last - 1), std::make_pair(60, 47));

  // The others keep their places until the release.
  EXPECT_EQ(Button(1).left, 30);
  EXPECT_EQ(Button(1).top, 70);
  ReleaseButton(0);
  // The re-chain gives the followers button 0's left and steps their tops by 25 + 5 from its
  // unrounded top: 47.5, 77.5, 107.5.
  EXPECT_EQ(Button(1).left, 60);
  EXPECT_EQ(Button(1).top, 77.5);
  EXPECT_EQ(Button(2).top, 107.5);
  EXPECT_EQ(Preview().moves_since_release, 0);
  EXPECT_FALSE(Preview().button_held);

  // The Click that ends the drag edits nothing.
  desktop.calls.clear();
  // The dragged flag outlives the release, since the toolkit reports the Click after it. This
  // Click uses the flag up, so a following one edits again.
  designer->OnPreviewButtonClicked(0);
  EXPECT_TRUE(desktop.calls.empty());
  EXPECT_FALSE(Preview().dragged);
  EXPECT_TRUE(Panel().dirty);
  ExpectViewsMatch();
}

// Had these moves dragged, button 0 would stand at left 30 + 90 - 50 = 70 and top 40 + 2 - 12.5 =
// 29.5. It stays put, no dragged flag is set, and the Click opens its boxes.
TEST_F(EditingTest, APlainClickWithSixMovesEditsAndDoesNotMove) {
  PressButton(0);
  Moves(6, 90, 2);
  ReleaseButton(0);
  designer->OnPreviewButtonClicked(0);
  EXPECT_EQ(Button(0).left, 30);
  EXPECT_EQ(Button(0).top, 40);
  EXPECT_THAT(BoxTitles(), ElementsAre("Button Text", "Link Information", "No Path Information!"));
}

// The count runs from one release to the next, not from the press. Seven hovering moves already
// pass the threshold, so the first held move drags: 30 + 60 - 50 = 40.
TEST_F(EditingTest, MovesWithoutAHeldButtonCountToo) {
  Moves(7);
  EXPECT_EQ(Button(0).left, 30);  // nothing held: no drag
  PressButton(0);
  Moves(1, 60, 12);
  EXPECT_EQ(Button(0).left, 40);  // the first move of the press drags
  ReleaseButton(0);
  desktop.calls.clear();
  designer->OnPreviewButtonClicked(0);
  EXPECT_TRUE(BoxTitles().empty());
  EXPECT_TRUE(Panel().dirty);
}

// Button 0 alone can be dragged. Ten moves over a held button 1 would be past the threshold, yet
// they are not even counted.
TEST_F(EditingTest, MovesOverOtherButtonsDoNothing) {
  PressButton(1);
  for (int i = 0; i < 10; ++i) designer->OnPreviewPointerMoved(1, 90, 20);
  EXPECT_EQ(Preview().moves_since_release, 0);
  EXPECT_EQ(Button(1).top, 70);
  ReleaseButton(1);
  EXPECT_EQ(Preview().outer, (PixelSize{400, 300}));
}

// The dragged flag belongs to the preview and not to a button, so it waits for whichever Click
// comes next, here one on button 2. The second Click there edits as usual.
TEST_F(EditingTest, ADragEndingWithoutAClickSwallowsTheNextClickOnAnyButton) {
  PressButton(0);
  Moves(8, 70, 12);
  ReleaseButton(0);            // released off the button: no Click
  designer->OnWriteClicked();  // no longer changed
  desktop.calls.clear();

  designer->OnPreviewButtonClicked(2);
  EXPECT_TRUE(BoxTitles().empty());
  EXPECT_FALSE(Preview().dragged);
  // The write had cleared the mark, so it can come only from the swallowed Click: a Click marks
  // the design changed even when it opens no box.
  EXPECT_TRUE(Panel().dirty);
  designer->OnPreviewButtonClicked(2);
  EXPECT_THAT(BoxTitles(), ElementsAre("Button Text", "Link Information", "No Path Information!"));
}

// At width 101 the centre lies at 50.5, so left becomes 30 + 50 - 50.5 = 29.5 and top 40 + 12 -
// 12.5 = 39.5. The menu file takes both unrounded, top before left.
TEST_F(EditingTest, AnOddSizeKeepsTheHalfPixelUpToTheFile) {
  SetSliderTo(Slider::kWidth, 101);
  PressButton(0);
  Moves(7, 50, 12);
  ReleaseButton(0);
  EXPECT_EQ(Button(0).left, 29.5);
  EXPECT_EQ(Button(0).top, 39.5);
  designer->OnWriteClicked();
  std::string text = desktop.files[kMenuPath];
  EXPECT_NE(text.find("\r\n39.5\r\n29.5\r\n"), std::string::npos) << text;
}

// 70000 is more than a 16-bit counter can hold, so the exact count shows that nothing wrapped. The
// held move after it still drags: 30 + 51 - 50 = 31.
TEST_F(EditingTest, TheCountersNeverWrapOverAVeryLongHover) {
  for (int i = 0; i < 70000; ++i) designer->OnPreviewPointerMoved(0, 50, 12);
  EXPECT_EQ(Preview().moves_since_release, 70000);
  PressButton(0);
  designer->OnPreviewPointerMoved(0, 51, 12);
  EXPECT_EQ(Button(0).left, 31);
}

// The caption box, then the link loop.
struct ClickCase {
  const char* name;
  // The link in the menu file before the click. It is also the default expected in each link box,
  // even after an earlier answer in the same loop.
  const char* old_link;
  std::vector<std::string> inputs;     // answers to the caption box, then to each link box
  std::vector<MessageAnswer> answers;  // to the message boxes, advisories included
  const char* caption;                 // afterwards
  const char* link;                    // afterwards
  std::vector<std::string> boxes;      // the titles shown, in order
};

// Built on DesignerTest and not on EditingTest, so no menu is loaded beforehand and each case
// writes its own with the old link in it.
class ClickTest : public DesignerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, EditsCaptionAndLink) {
  const ClickCase& c = GetParam();
  // One entry of four lines follows the header: caption, link and two blanks. The file has to be
  // in place before Start(), which loads it.
  desktop.files[kMenuPath] = Header().Text() + Lines({"&Old", c.old_link, "", ""});
  Start();
  // Both scripts must be filled before the click, because the whole run of boxes is over when the
  // call returns.
  desktop.input_answers.assign(c.inputs.begin(), c.inputs.end());
  desktop.message_answers.assign(c.answers.begin(), c.answers.end());
  designer->OnPreviewButtonClicked(0);
  EXPECT_EQ(Button(0).caption, c.caption);
  EXPECT_EQ(Panel().links[0], c.link);
  EXPECT_EQ(BoxTitles(), c.boxes);
  EXPECT_TRUE(Panel().dirty);
  // Every link box offers the old link.
  for (std::size_t i = 1; i < desktop.input_defaults.size(); ++i)
    EXPECT_EQ(desktop.input_defaults[i], c.old_link) << i;
  EXPECT_EQ(desktop.input_defaults.at(0), "&Old");
  ExpectViewsMatch();
}

// The titles for a link that begins with a slash or backslash; the longer list below is for the
// others. Cases that reach the blank question append to it.
const std::vector<std::string> kCaptionLink = {"Button Text", "Link Information"};
const std::vector<std::string> kWithAdvisory = {"Button Text", "Link Information",
                                                "No Path Information!"};

// The left list is taken by value, so the shared constants stay as they are. Callers spell out the
// vector type on the right because a bare braced list cannot be an operand of +.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// An empty caption answer keeps the old caption, and a typed one is stored with its spaces. An
// empty link leads to the advisory and then the blank question. Yes stores the blank; No keeps an
// old link, or asks again if there was none. Where the answers run out before the last advisory,
// the fake has to answer it unscripted.
INSTANTIATE_TEST_SUITE_P(
    Branches, ClickTest,
    ::testing::Values(
        ClickCase{"CancelBothKeepsWithYes",
                  "%a.txt",
                  {"", ""},
                  {MessageAnswer::kOk, MessageAnswer::kYes},
                  "&Old",
                  "",
                  kWithAdvisory + std::vector<std::string>{"Blank Link Confirmation"}},
        ClickCase{"NewCaptionAsTyped",
                  "%a.txt",
                  {" E&xit ", "%a.txt"},
                  {},
                  " E&xit ",
                  "%a.txt",
                  kWithAdvisory},
        ClickCase{"LeadingBackslashNoAdvisory",
                  "",
                  {"Go", "\\docs\\a.txt"},
                  {},
                  "Go",
                  "\\docs\\a.txt",
                  kCaptionLink},
        ClickCase{"LeadingSlashNoAdvisory", "", {"Go", "/a.txt"}, {}, "Go", "/a.txt", kCaptionLink},
        ClickCase{"PercentGetsTheAdvisoryAndIsStored",
                  "",
                  {"Go", "%setup.exe"},
                  {},
                  "Go",
                  "%setup.exe",
                  kWithAdvisory},
        ClickCase{"EmptyWithOldLinkNoKeepsIt",
                  "%a.txt",
                  {"Go", ""},
                  {MessageAnswer::kOk, MessageAnswer::kNo},
                  "Go",
                  "%a.txt",
                  kWithAdvisory + std::vector<std::string>{"Blank Link Confirmation"}},
        ClickCase{"EmptyWithOldLinkYesBlanksIt",
                  "%a.txt",
                  {"Go", ""},
                  {MessageAnswer::kOk, MessageAnswer::kYes},
                  "Go",
                  "",
                  kWithAdvisory + std::vector<std::string>{"Blank Link Confirmation"}},
        // No with no old link asks again, as often as the author says No.
        ClickCase{"EmptyWithoutOldLinkNoAsksAgain",
                  "",
                  {"Go", "", "", "lumo2.ini"},
                  {MessageAnswer::kOk, MessageAnswer::kNo, MessageAnswer::kOk, MessageAnswer::kNo},
                  "Go",
                  "lumo2.ini",
                  kWithAdvisory +
                      std::vector<std::string>{"Blank Link Confirmation", "Link Information",
                                               "No Path Information!", "Blank Link Confirmation",
                                               "Link Information", "No Path Information!"}},
        ClickCase{"EmptyWithoutOldLinkYes",
                  "",
                  {"Go", "", ""},
                  {MessageAnswer::kOk, MessageAnswer::kNo, MessageAnswer::kOk, MessageAnswer::kYes},
                  "Go",
                  "",
                  kWithAdvisory +
                      std::vector<std::string>{"Blank Link Confirmation", "Link Information",
                                               "No Path Information!", "Blank Link Confirmation"}}),
    CaseName());

// There is no old link here, so the No sends the loop round a second time and the Yes ends it.
// That makes one caption box and twice link, advisory and question: seven calls, compared with
// text, title and buttons in order.
TEST_F(DesignerTest, TheBoxesOfAClickHaveTheirExactTexts) {
  Start();
  desktop.input_answers = {"", "", ""};
  desktop.message_answers = {MessageAnswer::kOk, MessageAnswer::kNo, MessageAnswer::kOk,
                             MessageAnswer::kYes};
  designer->OnPreviewButtonClicked(0);
  EXPECT_THAT(
      desktop.calls,
      ElementsAre(
          DesktopCall{"input", kCaptionPrompt, "Button Text", ""},
          DesktopCall{"input", kLinkPrompt, "Link Information", ""},
          DesktopCall{"message", kAdvisory, "No Path Information!", "question"},
          DesktopCall{"message", kBlankQuestion, "Blank Link Confirmation", "question+yes-no"},
          DesktopCall{"input", kLinkPrompt, "Link Information", ""},
          DesktopCall{"message", kAdvisory, "No Path Information!", "question"},
          DesktopCall{"message", kBlankQuestion, "Blank Link Confirmation", "question+yes-no"}));
}

TEST_F(EditingTest, AClickThatChangesNothingStillMarksTheDesignChanged) {
  designer->OnPreviewButtonClicked(1);  // the fake answers each box with its default
  EXPECT_EQ(Button(1).caption, "Button 1");
  EXPECT_EQ(Panel().links[1], "%doc1.txt");
  EXPECT_TRUE(Panel().dirty);
}

// A Click can arrive with no press or release before it. The edit must work without them, and the
// re-chain, which hangs on the release, must not happen.
TEST_F(DesignerTest, AKeyboardClickEditsWithoutAReChain) {
  Start();
  desktop.input_answers = {"&New", "\\x.txt"};
  designer->OnPreviewButtonClicked(0);
  EXPECT_EQ(Button(0).caption, "&New");
  EXPECT_EQ(Panel().links[0], "\\x.txt");
  // A re-chain would have given the window the placeholder's own size.
  EXPECT_EQ(Preview().outer, (PixelSize{270, 222}));
}

// The Click stores the empty link but leaves the strike-through alone; the re-chain on a release
// sets it. Button 2's release does this for button 1, so the edited button need not be the one
// released.
TEST_F(EditingTest, AnEmptiedLinkIsStruckThroughFromTheNextRelease) {
  desktop.input_answers = {"Quit", ""};
  desktop.message_answers = {MessageAnswer::kOk, MessageAnswer::kYes};
  designer->OnPreviewButtonClicked(1);
  EXPECT_EQ(Panel().links[1], "");
  EXPECT_FALSE(Button(1).struck);
  PressButton(2);
  ReleaseButton(2);
  EXPECT_TRUE(Button(1).struck);
  ExpectViewsMatch();
}

// The toolkit clicks a button for its access key with a made-up press and
// release: no re-chain, no drag, but the Click edits.
TEST_F(EditingTest, AProgramsOwnClickMakesUpMouseEventsThatAreNotTheUsers) {
  preview_view.outer_sets = 0;
  // Seven hovering moves put the count past the threshold. If the made-up press were taken for the
  // user's, the single move after it would drag at once.
  for (int i = 0; i < 7; ++i) designer->OnPreviewPointerMoved(0, 80, 20);
  const int moves = static_cast<int>(Preview().moves_since_release);
  designer->OnProgramClickBegins();
  PressButton(0);
  designer->OnPreviewPointerMoved(0, 80, 20);
  ReleaseButton(0);
  desktop.input_answers = {"&Keys", "\\k.txt"};
  designer->OnPreviewButtonClicked(0);
  designer->OnProgramClickEnds();

  EXPECT_EQ(preview_view.outer_sets, 0) << "no re-chain";
  // An unchanged count shows two things: the move during the program's click was not counted, and
  // its release did not reset the count.
  EXPECT_EQ(Preview().moves_since_release, moves);
  EXPECT_FALSE(Preview().button_held);
  EXPECT_EQ(Button(0).left, 30);
  EXPECT_EQ(Button(0).top, 40);
  EXPECT_EQ(Button(0).caption, "&Keys");
  EXPECT_EQ(Panel().links[0], "\\k.txt");
}

// The end call must lift the block fully: the next real press and release re-chain once, seen as
// one setting of the window's size.
TEST_F(EditingTest, TheUsersMouseCountsAgainAfterAProgramsClick) {
  preview_view.outer_sets = 0;
  designer->OnProgramClickBegins();
  designer->OnProgramClickEnds();
  PressButton(1);
  ReleaseButton(1);
  EXPECT_EQ(preview_view.outer_sets, 1);
}

// The nudge keys are no buttons the toolkit clicks: a press on them during
// a program click (while its boxes are open) is the user's.
TEST_F(EditingTest, AProgramsClickLeavesTheNudgeKeysAlone) {
  // Only the preview's mouse events are ignored between the two calls. The nudge key still starts
  // its 40 ms timer, and its release still stops it with a period of 0.
  designer->OnProgramClickBegins();
  PressNudgeKey(5);
  EXPECT_EQ(Panel().nudge.timer_period, 40);
  ReleaseNudgeKey(5);
  EXPECT_EQ(Panel().nudge.timer_period, 0);
  designer->OnProgramClickEnds();
}

}  // namespace
}  // namespace lumo

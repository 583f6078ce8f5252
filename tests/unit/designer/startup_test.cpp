// The designer's start-up: the command line, reading the menu file into the
// panel, the first-use notice, and the panel's own handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "designer/designer_arguments.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

// With no menu file on the desktop, the panel has to hold its built-in start values, and nothing
// may be reported as an error. Start(false) leaves the start-up's own desktop calls in the record,
// so the topmost call and the absence of messages can be checked afterwards.
TEST_F(DesignerTest, StartsWithTheStartValuesWhenThereIsNoMenuFile) {
  Start(false);
  const PanelState& p = Panel();
  EXPECT_EQ(p.slider_value(Slider::kCount), 1);
  EXPECT_EQ(p.slider_value(Slider::kGap), 5);
  EXPECT_EQ(p.slider_value(Slider::kWidth), 100);
  EXPECT_EQ(p.slider_value(Slider::kHeight), 25);
  EXPECT_THAT(p.value_labels(), ElementsAre("1", "5", "100", "25"));
  EXPECT_EQ(p.bitmap_name, "logo.bmp");
  EXPECT_EQ(p.menu_name, "lumoplay.ini");
  EXPECT_EQ(p.position_code, 0);
  // No orientation is selected yet. This differs from 0, which is what the panel holds once a menu
  // file was opened, even an empty one.
  EXPECT_FALSE(p.orientation.has_value());
  EXPECT_EQ(p.exit_after_launch, CheckState::kUnchecked);
  for (const auto& link : p.links) EXPECT_EQ(link, "");
  EXPECT_FALSE(p.dirty);
  EXPECT_TRUE(p.reload_bitmap);  // no bitmap was found

  // The panel at the left edge, centred vertically, made topmost.
  EXPECT_EQ(panel_view.left, 0);
  // The panel is 542 high on a 768 high screen, so its top is at 113.
  EXPECT_EQ(panel_view.top, (768 - 542) / 2);
  ASSERT_EQ(desktop.CallsOf("topmost").size(), 1u);
  EXPECT_EQ(desktop.CallsOf("topmost")[0].detail, "on");
  EXPECT_EQ(p.information_left, 8);
  EXPECT_EQ(p.information_top, 8);

  // The preview: the placeholder's window, centred, only button 0 shown.
  EXPECT_EQ(Preview().outer, (PixelSize{270, 222}));
  // Centred on a 1024 x 768 screen: left is 754 / 2 = 377 and top is 546 / 2 = 273.
  EXPECT_EQ(Preview().left, (1024 - 270) / 2);
  EXPECT_EQ(Preview().top, (768 - 222) / 2);
  EXPECT_TRUE(Preview().shown);
  EXPECT_TRUE(Button(0).visible);
  EXPECT_TRUE(Button(0).struck);  // no link yet: an exit button
  for (int i = 1; i < 20; ++i) EXPECT_FALSE(Button(i).visible) << i;
  EXPECT_EQ(Button(0).caption, "Blank Button");
  EXPECT_EQ(Button(0).width, 100);
  EXPECT_EQ(Button(0).height, 25);
  ExpectViewsMatch();
  EXPECT_TRUE(desktop.CallsOf("message").empty());
}

// Checks the order of the start-up by the positions of the recorded calls: the preview is hidden,
// then the panel is made topmost, then the preview is shown. Start(false) is needed, as these
// calls come from the start-up itself.
TEST_F(DesignerTest, StartUpHidesThePreviewUntilItsFirstRedrawAndRunsToItsEnd) {
  Start(false);
  std::vector<std::string> kinds = desktop.Kinds();
  // Gives the index of the first call of that kind, or kinds.size() if there was none. A missing
  // preview.show would therefore still pass the order check below; the check of the last entry is
  // what catches it.
  auto at = [&](const std::string& what) {
    return std::find(kinds.begin(), kinds.end(), what) - kinds.begin();
  };
  EXPECT_LT(at("preview.hide"), at("topmost"));
  EXPECT_LT(at("topmost"), at("preview.show"));
  EXPECT_EQ(kinds.back(), "preview.show");  // the first showing's Resize
  // The events that came meanwhile wait for the load's end.
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "pending"), 0);
}

// Gives the header lines values that differ from the start values, so that a line which was
// skipped or read into the wrong control shows up. MenuWithEntries(3, 2, h) makes three entries,
// "Button 0" with "%doc0.txt" and so on, followed by two closing lines.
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
  // The position code is 3, but the file also gives top 40 and left 30; the checks at the end
  // place button 0 by those two.
  StartWithMenu(MenuWithEntries(3, 2, h));

  const PanelState& p = Panel();
  EXPECT_EQ(p.slider_value(Slider::kCount), 3);
  EXPECT_EQ(p.value_label(Slider::kCount), "3");
  EXPECT_EQ(p.position_code, 3);
  EXPECT_EQ(p.value_label(Slider::kGap), "7");
  EXPECT_EQ(p.value_label(Slider::kWidth), "120");
  EXPECT_EQ(p.value_label(Slider::kHeight), "30");
  // Orientation 1 lays the buttons out in a row, as the equal tops further down confirm.
  EXPECT_EQ(p.orientation, 1);
  EXPECT_EQ(p.exit_after_launch, CheckState::kChecked);
  EXPECT_EQ(p.reserved1, "first reserved");
  EXPECT_EQ(p.reserved2, "second reserved");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Button(i).caption, "Button " + std::to_string(i));
    EXPECT_EQ(p.links[i], "%doc" + std::to_string(i) + ".txt");
  }
  // The closing pair was read into slot 3, so its caption and link must be back at their blank
  // state and must not count as a fourth button.
  EXPECT_EQ(Button(3).caption, "Blank Button");
  EXPECT_EQ(p.links[3], "");
  EXPECT_FALSE(p.dirty);

  // A row from (30, 40), 120 x 30 with a gap of 7.
  EXPECT_EQ(Button(0).left, 30);
  EXPECT_EQ(Button(0).top, 40);
  // One step along the row is the width plus the gap, 120 + 7 = 127, so button 2 starts at 30 +
  // 254 = 284.
  EXPECT_EQ(Button(2).left, 30 + 2 * 127);
  EXPECT_EQ(Button(2).top, 40);
  EXPECT_TRUE(Button(2).visible);
  EXPECT_FALSE(Button(3).visible);
  EXPECT_FALSE(Button(0).struck);
  ExpectViewsMatch();
}

// How many entries the designer takes from a file, by how it ends.
struct EntriesCase {
  const char* name;
  // The number of caption and link pairs written to the file.
  int entries;
  // The number of closing lines after the entries: 2 is a complete closing pair, 1 half of one, 0
  // none.
  int closing;
  int count;       // the number of buttons afterwards
  int blank;       // the button that shows "Blank Button" (-1 none checked)
  int links_kept;  // slots 0 to links_kept-1 hold the file's links
};

class EntriesTest : public DesignerTest, public ::testing::WithParamInterface<EntriesCase> {};

// The pair read last is taken as the closing pair, whether or not it is one. With three entries
// and no closing lines, entry 2 is given up: the count is 2 and button 2 shows "Blank Button", but
// slot 2 keeps "%doc2.txt".
TEST_P(EntriesTest, TakesTheEntriesBeforeTheClosingPair) {
  const EntriesCase& c = GetParam();
  StartWithMenu(MenuWithEntries(c.entries, c.closing));
  EXPECT_EQ(Panel().slider_value(Slider::kCount), c.count);
  EXPECT_EQ(Panel().value_label(Slider::kCount), std::to_string(c.count));
  // There are 20 buttons, 0 to 19, so with 22 entries the captions past button 19 have nowhere to
  // be checked.
  int captions = std::min(c.entries, 20);
  for (int i = 0; i < captions; ++i) {
    // The button that lost its caption to the closing rule is checked on its own after the loop.
    if (i == c.blank) continue;
    EXPECT_EQ(Button(i).caption, "Button " + std::to_string(i)) << i;
  }
  if (c.blank >= 0) {
    EXPECT_EQ(Button(c.blank).caption, "Blank Button");
  }
  // There is one link slot more than there are buttons. Slot 20 receives the pair after the
  // twentieth entry: the closing pair with 20 entries, but the real link "%doc20.txt" with 22.
  for (int i = 0; i < 21; ++i) {
    std::string expected = i < c.links_kept ? "%doc" + std::to_string(i) + ".txt" : "";
    EXPECT_EQ(Panel().links[i], expected) << "slot " << i;
  }
  // Visibility follows the count, not the captions read. With 22 entries the count stays 1, so
  // buttons 1 to 19 have captions from the file and are still hidden.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Button(i).visible, i < c.count) << i;
}

// In OneWithoutClosingLines the only entry is taken for the closing pair, yet the count is 1 and
// not 0, because the count slider does not go below 1. Button 0 then shows "Blank Button" and
// keeps its link.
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
  // A default header with the line or lines under test changed.
  Header header;
  // The values expected after the load, not those in the file. For a refused line this is the
  // start value: a gap of 150 leaves 5.
  int position, gap, wide, high, exit_after_launch;
  // Where button 0 must end up. The order is top, then left, which matters when filling in a row
  // of the table.
  double top, left;
  int align;  // the orientation and the selected orientation option afterwards
};

// Lets a table row name just the header lines it changes. The parameter is a plain function
// pointer, so the lambdas passed to it must not capture anything.
Header With(void (*change)(Header&)) {
  Header h;
  change(h);
  return h;
}

class RefusedValueTest : public DesignerTest, public ::testing::WithParamInterface<RefusedCase> {};

// Loads two entries under a header with one odd value, then checks the settings on both sides of
// it. The count and the second reserved text come from later lines of the file, so they show that
// a refused value did not stop the reading.
TEST_P(RefusedValueTest, KeepsTheControlAndReadsOn) {
  const RefusedCase& c = GetParam();
  StartWithMenu(MenuWithEntries(2, 2, c.header));
  const PanelState& p = Panel();
  EXPECT_EQ(p.position_code, c.position);
  EXPECT_EQ(p.slider_value(Slider::kGap), c.gap);
  EXPECT_EQ(p.value_label(Slider::kGap), std::to_string(c.gap));
  EXPECT_EQ(p.slider_value(Slider::kWidth), c.wide);
  EXPECT_EQ(p.slider_value(Slider::kHeight), c.high);
  EXPECT_EQ(static_cast<int>(p.exit_after_launch), c.exit_after_launch);
  EXPECT_EQ(Button(0).top, c.top);
  EXPECT_EQ(Button(0).left, c.left);
  // The orientation is an optional, so this also fails if none is selected; the orientation step
  // must have run even when its own line was no use.
  EXPECT_EQ(p.orientation, c.align);
  // The lines after the refused one were read.
  EXPECT_EQ(p.slider_value(Slider::kCount), 2);
  // "r2" is the second reserved text of the default header.
  EXPECT_EQ(p.reserved2, "r2");
  ExpectViewsMatch();
}

// After the header, the numbers of a row are position code, gap, width, height, exit check, top,
// left and orientation. The two exit check halves tell the rounding rules apart: 1.5 becomes 2 and
// 0.5 becomes 0, where rounding half up would turn 0.5 into 1.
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
                                    // A negative fraction is what separates the floor from
                                    // dropping the fraction: the floor of -0.5 is -1, while
                                    // dropping the fraction would give 0.
                                    h.left = "-0.5";
                                    h.gap = "7.9";
                                  }),
                                  0, 7, 100, 25, 0, 12, -1, 0},
                      RefusedCase{"ExitCheckOneAndAHalf", With([](Header& h) { h.exit = "1.5"; }),
                                  0, 5, 100, 25, 2, 0, 0, 0},
                      RefusedCase{"ExitCheckAHalf", With([](Header& h) { h.exit = "0.5"; }), 0, 5,
                                  100, 25, 0, 0, 0, 0}),
    CaseName());

// The file ends after the bitmap name, the position code and the gap. Those three are taken, and
// the settings whose lines are missing keep their start values, such as the width of 100.
TEST_F(DesignerTest, AShortFileSetsWhatItHasAndStillChoosesAColumn) {
  StartWithMenu(Lines({"other.bmp", "2", "9"}));
  EXPECT_EQ(Panel().bitmap_name, "other.bmp");
  EXPECT_EQ(Panel().position_code, 2);
  EXPECT_EQ(Panel().slider_value(Slider::kGap), 9);
  EXPECT_EQ(Panel().slider_value(Slider::kWidth), 100);
  // The file has no orientation line, yet the orientation is 0 and no longer unset: the step that
  // selects it runs regardless.
  EXPECT_EQ(Panel().orientation, 0);
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 1);
  EXPECT_EQ(Button(0).caption, "Blank Button");
}

// Every line read fails, but the orientation step still selects
// "Horizontal", so a later write has 0 on line 8.
class NothingReadTest : public DesignerTest, public ::testing::WithParamInterface<bool> {};

// The parameter tells whether the file is unreadable (true) or readable but empty (false). Both
// must give the same result, without a message and without marking the panel as changed.
TEST_P(NothingReadTest, ChangesNothingButTheOrientation) {
  // Must come before the start, since the file is read during the load.
  if (GetParam()) desktop.unreadable.insert(kMenuPath);
  StartWithMenu("");
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 1);
  EXPECT_EQ(Panel().orientation, 0);
  EXPECT_EQ(Button(0).caption, "Blank Button");
  EXPECT_FALSE(Panel().dirty);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
  ExpectViewsMatch();
}

// The lambda gives the two runs readable names in place of an index.
INSTANTIATE_TEST_SUITE_P(EmptyOrUnreadable, NothingReadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "Unreadable" : "Empty";
                         });

// Without a second argument, the backslash and the colon are the separators, and the rightmost of
// either kind decides.
TEST(MenuNameFromCommandLine, TakesTheTextAfterTheLastBackslashOrColon) {
  EXPECT_EQ(MenuNameFromCommandLine("C:\\MENUS\\lumo2.ini"), "lumo2.ini");
  EXPECT_EQ(MenuNameFromCommandLine("A:lumo2.ini"), "lumo2.ini");
  EXPECT_EQ(MenuNameFromCommandLine("lumo2.ini"), "lumo2.ini");
  // The colon comes before the last backslash, so the cut is at the backslash. Cutting at the
  // colon would give "x\y.ini".
  EXPECT_EQ(MenuNameFromCommandLine("C:\\dir:x\\y.ini"), "y.ini");
  // Nothing follows the last separator, so the name is empty; the folder's name is not used in its
  // place.
  EXPECT_EQ(MenuNameFromCommandLine("C:\\MENUS\\"), "");
  // Windows' rule knows no slash.
  EXPECT_EQ(MenuNameFromCommandLine("C:/MENUS/lumo2.ini"), "/MENUS/lumo2.ini");
}

// The second argument is a further separator and does not replace the backslash and the colon. The
// mixed path below has slashes and then a backslash, and is cut at the backslash because that
// comes last.
TEST(MenuNameFromCommandLine, OnLinuxAlsoTakesTheTextAfterTheLastSlash) {
  EXPECT_EQ(MenuNameFromCommandLine("/home/author/menus/lumo2.ini", '/'), "lumo2.ini");
  EXPECT_EQ(MenuNameFromCommandLine("menus/lumo2.ini", '/'), "lumo2.ini");
  EXPECT_EQ(MenuNameFromCommandLine("lumo2.ini", '/'), "lumo2.ini");
  // A menu path written on Windows is cut as there.
  EXPECT_EQ(MenuNameFromCommandLine("/media/stick/MENU\\lumo3.ini", '/'), "lumo3.ini");
  EXPECT_EQ(MenuNameFromCommandLine("/home/author/menus/", '/'), "");
}

// The command line's path serves for reading only. Its last part becomes the menu name, and WRITE
// joins that name to the program folder, so the result goes to the stick and not back to the
// author's folder.
TEST_F(DesignerTest, ALinuxPathOnTheCommandLineIsReadThereAndWrittenUnderItsNameHere) {
  desktop.program_folder = LinuxProgramFolder("/media/stick", "/media/stick/MENU");
  desktop.command_line = "/home/author/menus/lumo2.ini";
  // The fake file is stored under the full path exactly as given, so it is found only if the
  // designer reads from the unshortened command line.
  desktop.files[desktop.command_line] = MenuWithEntries(2);
  Start();
  EXPECT_EQ(Panel().menu_name, "lumo2.ini");
  EXPECT_EQ(panel_view.menu_name, "lumo2.ini");
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 2);
  designer->OnWriteClicked();
  // at(0) throws if nothing was written, which fails the test instead of reading past the end.
  EXPECT_EQ(desktop.CallsOf("write").at(0).text, "/media/stick/MENU/lumo2.ini");
}

struct CommandLineCase {
  // Both the text given to the program and the key of the fake file it is read from.
  const char* command_line;
  // The menu name expected in the panel, and the file name used for writing.
  const char* name;
};

class CommandLineTest : public DesignerTest,
                        public ::testing::WithParamInterface<CommandLineCase> {};

// Two files are on offer: the one named on the command line with 2 entries and the usual menu file
// with 5. The count of buttons therefore tells which one was read.
TEST_P(CommandLineTest, ReadsFromThePathAndWritesTheNameIntoTheProgramFolder) {
  const CommandLineCase& c = GetParam();
  desktop.command_line = c.command_line;
  desktop.files[c.command_line] = MenuWithEntries(2);
  desktop.files[kMenuPath] = MenuWithEntries(5);  // must not be read
  Start();
  EXPECT_EQ(Panel().menu_name, c.name);
  EXPECT_EQ(panel_view.menu_name, c.name);
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 2);

  designer->OnWriteClicked();
  // The folder of the source is dropped: a menu read from C:\MENUS is written to D:\MENU, the
  // program folder.
  EXPECT_EQ(desktop.CallsOf("write").at(0).text, std::string("D:\\MENU\\") + c.name);
  EXPECT_EQ(desktop.files[c.command_line], MenuWithEntries(2)) << "the source stays untouched";
}

INSTANTIATE_TEST_SUITE_P(Paths, CommandLineTest,
                         ::testing::Values(CommandLineCase{"C:\\MENUS\\lumo2.ini", "lumo2.ini"},
                                           CommandLineCase{"A:lumo2.ini", "lumo2.ini"},
                                           // Relative to the current directory.
                                           CommandLineCase{"lumo2.ini", "lumo2.ini"}));

// The usual menu file exists and has 5 entries, but it must not stand in for the missing one. The
// count staying at 1 shows that, and the name from the command line is still displayed without any
// complaint.
TEST_F(DesignerTest, ACommandLineNamingNoFileReadsNothingButShowsTheName) {
  desktop.command_line = "C:\\MENUS\\gone.ini";
  desktop.files[kMenuPath] = MenuWithEntries(5);
  Start();
  EXPECT_EQ(Panel().menu_name, "gone.ini");
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 1);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
}

// Compared character by character with the message, line breaks included, so any change to the
// designer's wording has to be made here too.
constexpr char kFirstUseText[] =
    "Before begining, please read the Information screen fully,\r\n"
    "it will allow you to make full use of LUMOmenu in a minimum time.\r\n"
    "Scroll down to read the text fully.\r\n"
    "\r\n"
    "Remember you can click \"More Info\" (the blue text) to bring\r\n"
    "the Information Screen up again";

// The flag file's presence is what marks a later start, so the test removes it first. It then
// checks the notice, the text of the new flag file, and the order of the calls around the notice.
TEST_F(DesignerTest, FirstUseShowsTheInformationAndTheNoticeAndLeavesTheFlag) {
  desktop.files.erase("LUMOedit.ini");
  Start(false);
  EXPECT_TRUE(Panel().information_shown);
  auto messages = desktop.CallsOf("message");
  // An ASSERT, because the next line reads messages[0] and must not run on an empty list.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (DesktopCall{"message", kFirstUseText, "Please Note", "information"}));
  EXPECT_EQ(desktop.files["LUMOedit.ini"],
            "This file is a flag that just says you have previously used the program, delete it "
            "to bring up the first use message.\r\n");
  // The notice comes after the first redraw, with the frame up before it;
  // the load runs to its end after it.
  std::vector<std::string> kinds = desktop.Kinds();
  auto shown = std::find(kinds.begin(), kinds.end(), "preview.show");
  auto frame = std::find(kinds.begin(), kinds.end(), "panel.information");
  auto notice = std::find(kinds.begin(), kinds.end(), "message");
  // The iterators point into one vector, so comparing them compares the order of the calls. A call
  // that was not recorded gives end(); for the notice that case is already ruled out by the
  // message count above.
  EXPECT_LT(shown, frame);
  EXPECT_LT(frame, notice);
  EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "pending"), kinds.end());
  EXPECT_FALSE(Panel().dirty);

  // The second start finds the flag.
  desktop.calls.clear();
  // The same desktop is used again, so the flag file written by the first start is still there.
  Start(false);
  EXPECT_FALSE(Panel().information_shown);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
}

// If the flag cannot be written, each of the two starts looks like a first use. The count of one
// message per start shows that the failed write adds no message of its own.
TEST_F(DesignerTest, AFlagThatCannotBeCreatedBringsTheNoticeBackSilently) {
  desktop.files.erase("LUMOedit.ini");
  desktop.unwritable.insert("LUMOedit.ini");
  Start(false);
  EXPECT_EQ(desktop.CallsOf("message").size(), 1u);  // the notice only, no failure report
  desktop.calls.clear();
  Start(false);
  EXPECT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_TRUE(Panel().information_shown);
}

// Showing or hiding the information is not a change to the menu, so the panel must not become
// dirty; otherwise the exit would ask about unsaved work.
TEST_F(DesignerTest, MoreInfoAndThanksShowAndHideTheInformationOnly) {
  Start();
  designer->OnMoreInfoClicked();
  EXPECT_TRUE(Panel().information_shown);
  designer->OnDoneReadingClicked();
  EXPECT_FALSE(Panel().information_shown);
  EXPECT_FALSE(Panel().dirty);
  ExpectViewsMatch();
}

TEST_F(DesignerTest, ReadmeOpensMaximisedThroughTheShell) {
  desktop.files["D:\\MENU\\lumoread.txt"] = "read me";
  Start();
  designer->OnViewReadmeClicked();
  // The whole list of calls is compared, so this also shows that Start() left no start-up calls in
  // it and that no message came with the opening.
  EXPECT_THAT(desktop.calls,
              ElementsAre(DesktopCall{"open", "D:\\MENU\\lumoread.txt", "", "maximized"}));
}

// With no readme in the program folder, the message is the one call made: nothing is handed to the
// shell to open.
TEST_F(DesignerTest, AMissingReadmeIsReported) {
  Start();
  designer->OnViewReadmeClicked();
  EXPECT_THAT(
      desktop.calls,
      ElementsAre(DesktopCall{
          "message", "Readme File is missing, please visit our site to get the latest version.", "",
          ""}));
}

// ---- Path characters in the two name boxes ----

struct PathKeyCase {
  NameBox box;
  char key;
  // The one line of the message that depends on the box: the image has to be moved, the INI file
  // has to be saved.
  const char* fourth_line;
};

class PathKeyTest : public DesignerTest, public ::testing::WithParamInterface<PathKeyCase> {};

TEST_P(PathKeyTest, ShowsTheMessageAndRefusesTheKey) {
  const PathKeyCase& c = GetParam();
  Start();
  // A result of true means the key is refused, and the caller has to drop it.
  EXPECT_TRUE(designer->OnNameKeyTyped(c.box, c.key));
  // Starting with a std::string is needed for the joining: two plain character pointers cannot be
  // added.
  std::string text = std::string(
                         "You cannot enter path information into this box\r\n"
                         "So just don't you try...\r\n"
                         "\r\n") +
                     c.fourth_line + "\r\ndirectory where this program is, Sorry.";
  EXPECT_THAT(desktop.calls, ElementsAre(DesktopCall{"message", text, "", ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PathKeyTest,
    ::testing::Values(PathKeyCase{NameBox::kBitmap, '\\', "You have to move the image to the"},
                      PathKeyCase{NameBox::kBitmap, '/', "You have to move the image to the"},
                      PathKeyCase{NameBox::kBitmap, ':', "You have to move the image to the"},
                      PathKeyCase{NameBox::kMenuFile, '\\', "You have to save the INI file to the"},
                      PathKeyCase{NameBox::kMenuFile, '/', "You have to save the INI file to the"},
                      PathKeyCase{NameBox::kMenuFile, ':',
                                  "You have to save the INI file to the"}));

TEST_F(DesignerTest, OtherKeysPassUnremarked) {
  Start();
  // The std::string matters: looping over the bare literal would also send its terminating zero as
  // a key. The "\b" is a backspace, which arrives as a typed key and must pass, or text could not
  // be deleted.
  for (char key : std::string("az.09 _-%&\b"))
    EXPECT_FALSE(designer->OnNameKeyTyped(NameBox::kBitmap, key)) << key;
  EXPECT_TRUE(desktop.calls.empty());
}

// An edit box as a front end has it: a key the designer refuses is dropped;
// any other goes in at the caret (the end).
std::string TypeIntoBox(Designer& d, NameBox box, std::string text, char key) {
  // The key is put to the designer first. If it is refused, no edit is reported either, so box and
  // panel keep the same text.
  if (d.OnNameKeyTyped(box, key)) return text;
  text += key;
  if (box == NameBox::kBitmap)
    d.OnNameEdited(NameBox::kBitmap, text);
  else
    d.OnNameEdited(NameBox::kMenuFile, text);
  return text;
}

TEST_F(DesignerTest, ARefusedKeyLeavesTheBoxAsItWas) {
  AddBitmap();
  Start();
  EXPECT_EQ(TypeIntoBox(*designer, NameBox::kBitmap, "logo.bmp", ':'), "logo.bmp");
  EXPECT_EQ(Panel().bitmap_name, "logo.bmp");
  // Brings the panel's menu name in line with the text that the next line takes as the content of
  // the box.
  designer->OnNameEdited(NameBox::kMenuFile, "menu.ini");
  EXPECT_EQ(TypeIntoBox(*designer, NameBox::kMenuFile, "menu.ini", '\\'), "menu.ini");
  EXPECT_EQ(Panel().menu_name, "menu.ini");
  // A plain key stays.
  EXPECT_EQ(TypeIntoBox(*designer, NameBox::kMenuFile, "menu.ini", 'x'), "menu.inix");
}

// ---- E&XIT and the close box ----

struct ExitCase {
  const char* name;
  bool changed;                        // a slider moved after start-up
  // Empty when no question is expected, otherwise the one answer to give.
  std::vector<MessageAnswer> answers;  // to the question
  bool asked;
  // Whether the handler must return kEndProgram. With the answer No it must not.
  bool ended;
};

class ExitTest : public DesignerTest, public ::testing::WithParamInterface<ExitCase> {
 protected:
  // The order counts: the calls are cleared after the slider was moved, so that what CheckOutcome
  // finds was caused by the exit alone, and the answers are in place before the question can come.
  void Prepare() {
    Start();
    if (GetParam().changed) StepSlider(Slider::kGap);
    desktop.calls.clear();
    desktop.message_answers.assign(GetParam().answers.begin(), GetParam().answers.end());
  }
  // Shared by both ways of leaving, which return the same kind of result. The ASSERT inside leaves
  // just this function, so it is best kept as a test's last step.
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
    // Compares two truth values, so a program that ends when it should stay fails just as one that
    // stays when it should end.
    EXPECT_EQ(after == AfterEvent::kEndProgram, c.ended);
  }
};

TEST_P(ExitTest, ExitButtonAsksOnlyAfterAChange) {
  Prepare();
  CheckOutcome(designer->OnExitClicked());
}

// The close box asks the same question, so changes are not lost without a
// word; with No the designer stays open.
TEST_P(ExitTest, CloseBoxAsksLikeTheExitButton) {
  Prepare();
  CheckOutcome(designer->OnPanelCloseRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExitTest,
    ::testing::Values(ExitCase{"Unchanged", false, {}, false, true},
                      ExitCase{"ChangedYes", true, {MessageAnswer::kYes}, true, true},
                      ExitCase{"ChangedNo", true, {MessageAnswer::kNo}, true, false}),
    CaseName());

// WRITE clears the changed mark, so the exit neither asks nor does anything else on the desktop.
// The calls are cleared after the write, which would otherwise be in the list.
TEST_F(DesignerTest, ExitAfterAWriteAsksNothing) {
  Start();
  StepSlider(Slider::kGap);
  designer->OnWriteClicked();
  desktop.calls.clear();
  EXPECT_EQ(designer->OnExitClicked(), AfterEvent::kEndProgram);
  EXPECT_TRUE(desktop.calls.empty());
}

// ---- Controls ----

TEST_F(DesignerTest, DefaultCheckDisablesTheNameBox) {
  Start();
  // Each click turns the check over; the name box is enabled exactly when the check is off.
  designer->OnDefaultNameClicked();
  EXPECT_TRUE(Panel().default_name);
  EXPECT_FALSE(Panel().menu_name_enabled);
  designer->OnDefaultNameClicked();
  EXPECT_FALSE(Panel().default_name);
  EXPECT_TRUE(Panel().menu_name_enabled);
  ExpectViewsMatch();
}

// The file can set the greyed state with a 2, but the clicks go from greyed to checked and from
// there to unchecked, and do not lead back to greyed here.
TEST_F(DesignerTest, ExitCheckTogglesAndAGreyedOneBecomesChecked) {
  Header h;
  h.exit = "2";
  StartWithMenu(MenuWithEntries(1, 2, h));
  EXPECT_EQ(Panel().exit_after_launch, CheckState::kGreyed);
  designer->OnExitAfterLaunchClicked();
  EXPECT_EQ(Panel().exit_after_launch, CheckState::kChecked);
  designer->OnExitAfterLaunchClicked();
  EXPECT_EQ(Panel().exit_after_launch, CheckState::kUnchecked);
  EXPECT_FALSE(Panel().dirty);  // no redraw
  ExpectViewsMatch();
}

TEST_F(DesignerTest, MinimisingHidesThePreviewAndRestoringShowsIt) {
  Start();
  designer->OnPanelResized(WindowSizeState::kMinimised);
  EXPECT_FALSE(preview_view.shown);
  designer->OnPanelResized(WindowSizeState::kNormal);
  EXPECT_TRUE(preview_view.shown);
  EXPECT_EQ(panel_view.restored, 0);
  designer->OnPanelResized(WindowSizeState::kMaximised);
  EXPECT_TRUE(preview_view.shown);
  // Maximising is answered by restoring the panel, counted once, while the preview stays visible.
  // Plain restoring above left the counter at 0.
  EXPECT_EQ(panel_view.restored, 1);
}

// The panel is shown during its load (it is made topmost, and events run in
// the first-use notice's loop); its size reports count only once the load
// has returned.
TEST_F(DesignerTest, ResizesDuringTheLoadAreDropped) {
  AddBitmap();
  desktop.files.erase("LUMOedit.ini");
  // Runs while the notice is up, that is, inside OnPanelLoad. It uses the designer member, which
  // is why the object is stored there before the load is started.
  desktop.on_message = [this] {
    designer->OnPanelResized(WindowSizeState::kMinimised);
    designer->OnPanelResized(WindowSizeState::kMaximised);
  };
  designer = std::make_unique<Designer>(desktop.services(), panel_view, preview_view);
  designer->OnPanelLoad();
  desktop.on_message = nullptr;
  // Proves that the handler above really ran; without a notice the remaining checks would say
  // nothing about dropped resizes.
  ASSERT_EQ(desktop.CallsOf("message").size(), 1u);
  EXPECT_TRUE(preview_view.shown) << "the start-up's redraw showed it";
  EXPECT_EQ(panel_view.restored, 0);
  EXPECT_EQ(desktop.CallsOf("preview.hide").size(), 1u) << "only the start-up hid it";

  // The same report as during the load, now obeyed: the dropping ends with the load.
  designer->OnPanelResized(WindowSizeState::kMinimised);
  EXPECT_FALSE(preview_view.shown);
}

TEST_F(DesignerTest, ThePreviewsCloseRequestIsIgnored) {
  Start();
  // With a change pending, a preview that passed its close request on to the panel's handler would
  // bring up the question and fail the check below.
  StepSlider(Slider::kGap);  // changed: the panel's close would ask
  desktop.calls.clear();
  EXPECT_EQ(designer->OnPreviewCloseRequested(), AfterEvent::kKeepRunning);
  EXPECT_TRUE(desktop.calls.empty());
  EXPECT_TRUE(preview_view.shown);
}

// A toolkit box reports the text the Designer gives it as an edit: that
// echo changes nothing.
TEST_F(DesignerTest, TheEchoOfATextTheDesignerSetRaisesNothing) {
  AddBitmap("D:\\MENU\\other.bmp", {320, 240});
  desktop.command_line = "C:\\MENUS\\lumo2.ini";
  Header h;
  h.logo = "other.bmp";
  desktop.files[desktop.command_line] = MenuWithEntries(1, 2, h);
  // Plays the toolkit: any text set in a box comes straight back as an edit, while the designer is
  // still in the middle of its load. It is installed before the start so that the load's own texts
  // are echoed too.
  panel_view.on_text_set = [this](NameBox box, const std::string& text) {
    designer->OnNameEdited(box, text);
  };
  Start(false);
  // An echo taken for a real edit of the bitmap name would load the bitmap a second time.
  EXPECT_EQ(preview_view.loads.size(), 1u) << "the name read is loaded once";
  EXPECT_EQ(Panel().bitmap_name, "other.bmp");
  EXPECT_EQ(Panel().menu_name, "lumo2.ini");
  EXPECT_FALSE(Panel().dirty);
  ExpectViewsMatch();
}

struct ScrollCase {
  const char* name;
  Slider slider;
  ScrollAction action;
  // The thumb's position, which counts for the thumb actions; the other rows pass 0.
  int position;
  int start;     // value set first (by the thumb), before the action
  int expected;  // value afterwards
};

class ScrollTest : public DesignerTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, MovesByItsStepsAndRedrawsOnlyOnAChange) {
  const ScrollCase& c = GetParam();
  Start();
  SetSliderTo(c.slider, c.start);
  // Moving the slider to its starting value may have marked the panel as changed. Writing clears
  // that, so the dirty check below sees the effect of the tested action alone.
  designer->OnWriteClicked();  // no longer changed
  designer->OnSliderScrolled(c.slider, c.action, c.position);
  EXPECT_EQ(Panel().slider_value(c.slider), c.expected);
  EXPECT_EQ(Panel().value_label(c.slider), std::to_string(c.expected));
  // Dirty stands for a redraw having taken place: an action that leaves the value where it was
  // must not cause one.
  EXPECT_EQ(Panel().dirty, c.expected != c.start);
  ExpectViewsMatch();
}

// The arrow moves the count by 1. A click in the track moves the count by 2, the gap and the
// height by 5, and the width by 20. Results are held within the range: the count at 19 would go to
// 21 and stops at 20, and at 1 the left arrow leaves it at 1.
INSTANTIATE_TEST_SUITE_P(
    Actions, ScrollTest,
    ::testing::Values(
        ScrollCase{"CountArrowRight", Slider::kCount, ScrollAction::kLineRight, 0, 1, 2},
        ScrollCase{"CountTrackRight", Slider::kCount, ScrollAction::kPageRight, 0, 1, 3},
        ScrollCase{"CountTrackRightAtTheEnd", Slider::kCount, ScrollAction::kPageRight, 0, 19, 20},
        ScrollCase{"CountArrowLeftAtTheStart", Slider::kCount, ScrollAction::kLineLeft, 0, 1, 1},
        ScrollCase{"GapTrackLeft", Slider::kGap, ScrollAction::kPageLeft, 0, 50, 45},
        ScrollCase{"WidthTrackRight", Slider::kWidth, ScrollAction::kPageRight, 0, 100, 120},
        ScrollCase{"HeightTrackLeft", Slider::kHeight, ScrollAction::kPageLeft, 0, 25, 20},
        ScrollCase{"WidthHome", Slider::kWidth, ScrollAction::kToMin, 0, 100, 20},
        ScrollCase{"WidthEnd", Slider::kWidth, ScrollAction::kToMax, 0, 100, 500},
        ScrollCase{"HeightEndAtTheEnd", Slider::kHeight, ScrollAction::kToMax, 0, 100, 100},
        // While the thumb is dragged nothing changes; its release does.
        ScrollCase{"GapThumbDragged", Slider::kGap, ScrollAction::kThumbTrack, 80, 5, 5},
        ScrollCase{"GapThumbReleased", Slider::kGap, ScrollAction::kThumbPosition, 80, 5, 80},
        ScrollCase{"GapThumbReleasedInPlace", Slider::kGap, ScrollAction::kThumbPosition, 5, 5, 5}),
    CaseName());

// A redraw that still used the value from before the move would lag one step behind: button 0
// would remain 100 wide after the width was set to 240.
TEST_F(DesignerTest, TheLabelIsUpdatedBeforeTheRedraw) {
  Start();
  SetSliderTo(Slider::kWidth, 240);
  SetSliderTo(Slider::kHeight, 40);
  SetSliderTo(Slider::kCount, 2);
  EXPECT_EQ(Button(0).width, 240);
  EXPECT_EQ(Button(1).height, 40);
  // Button 1 comes into view with the last move and must already have the height of 40 set before
  // it.
  EXPECT_TRUE(Button(1).visible);
}

TEST_F(DesignerTest, AnOptionRedrawsOnlyWhenItWasNotSelected) {
  Start();
  designer->OnPositionOptionClicked(0);     // already selected
  designer->OnOrientationOptionClicked(5);  // no such option
  EXPECT_FALSE(Panel().dirty);
  // Option 4 puts the preview into the bottom right corner: left is 1024 - 270 = 754 and top is
  // 768 - 222 = 546.
  designer->OnPositionOptionClicked(4);
  EXPECT_TRUE(Panel().dirty);
  EXPECT_EQ(Preview().left, 1024 - 270);
  EXPECT_EQ(Preview().top, 768 - 222);

  // Clears the changed mark, so that the next check shows the orientation click setting it again.
  designer->OnWriteClicked();
  designer->OnOrientationOptionClicked(1);
  EXPECT_EQ(Panel().orientation, 1);
  EXPECT_TRUE(Panel().dirty);
  designer->OnWriteClicked();
  // The second click on the same option finds it selected already, so the mark cleared by the
  // write stays cleared.
  designer->OnOrientationOptionClicked(1);
  EXPECT_FALSE(Panel().dirty);
  ExpectViewsMatch();
}

// A caption longer than any button shows is kept cut to its first 1,024
// characters, as the players show it, and the designer says so once for
// all such captions; WRITE saves the cut captions. 60 MB of caption cost no
// more than its start.
TEST_F(DesignerTest, SaysThatItKeepsLongCaptionsCut) {
  // At 65,536 bytes a piece the 60 MB caption spans 960 pieces, so the cut must hold across piece
  // borders and the rest of the line must be skipped up to its real end.
  desktop.read_piece_bytes = 65536;
  AddBitmap();
  std::string greek;
  // One Greek letter takes two bytes in UTF-8, so this caption has 2,000 characters in 4,000
  // bytes. It shows that the limit counts characters: 1,024 of them are 2,048 bytes, while a cut
  // at 1,024 bytes would keep just 512 letters.
  for (int i = 0; i < 2000; ++i) greek += "\xCE\xA9";
  std::string greek_kept;
  for (int i = 0; i < 1024; ++i) greek_kept += "\xCE\xA9";
  const std::string huge(60u * 1024 * 1024, 'h');
  // The file begins with the UTF-8 byte order mark, which must not end up in the first line. Three
  // entries follow the header, the third without a link, and the last two empty lines are the
  // closing pair, so the count is 3.
  StartWithMenu("\xEF\xBB\xBF" + Header().Text() +
                Lines({huge, "%a.txt", "&Short", "%b.txt", greek, "", "", ""}));
  EXPECT_EQ(Button(0).caption, std::string(1024, 'h'));
  EXPECT_EQ(Button(1).caption, "&Short");
  EXPECT_EQ(Button(2).caption, greek_kept);
  EXPECT_EQ(preview_view.buttons[0].caption, std::string(1024, 'h'));
  EXPECT_EQ(Panel().links[0], "%a.txt");
  EXPECT_EQ(Panel().slider_value(Slider::kCount), 3);
  ExpectViewsMatch();
  desktop.calls.clear();
  // Loads the same file again, this time keeping the start-up's calls, so that the message can be
  // examined.
  Start(false);
  const std::vector<DesktopCall> messages = desktop.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  // The message counts buttons from 1, so the long captions in slots 0 and 2 are named as buttons
  // 1 and 3.
  EXPECT_EQ(messages[0].text,
            "The captions of buttons 1 and 3 are longer than 1,024 characters, more than any "
            "button can show.\r\nLUMOedit keeps the first 1,024 characters of each, as the "
            "players show them; WRITE saves the shortened captions.");
  EXPECT_EQ(messages[0].how, "exclamation");
  desktop.calls.clear();
  designer->OnWriteClicked();
  const std::string written = desktop.files[kMenuPath];
  EXPECT_EQ(written.find(std::string(1025, 'h')), std::string::npos);
  // The two searches belong together. This one alone would also match the tail of a longer run of
  // letters; with the check above, which rules out 1,025 in a row, the saved caption is exactly
  // 1,024 long and its link still follows it.
  EXPECT_NE(written.find(std::string(1024, 'h') + "\r\n%a.txt\r\n"), std::string::npos);
  EXPECT_NE(written.find(greek_kept + "\r\n"), std::string::npos);
}

// With a single long caption the message uses the singular throughout. One character over the
// limit, 1,025, is enough to raise it.
TEST_F(DesignerTest, OneLongCaptionIsNamedAlone) {
  AddBitmap();
  StartWithMenu(Header().Text() + Lines({"&A", "", std::string(1025, 'x'), "%b", "", ""}));
  desktop.calls.clear();
  Start(false);
  const std::vector<DesktopCall> messages = desktop.CallsOf("message");
  ASSERT_EQ(messages.size(), 1u);
  // The first 56 characters are exactly the expected opening, up to and including the comma.
  EXPECT_EQ(messages[0].text.substr(0, 56),
            "The caption of button 2 is longer than 1,024 characters,");
  EXPECT_NE(messages[0].text.find("WRITE saves the shortened caption."), std::string::npos);
  // A caption of exactly 1,024 characters is no news.
  desktop.files[kMenuPath] = Header().Text() + Lines({std::string(1024, 'x'), "%b", "", ""});
  desktop.calls.clear();
  Start(false);
  EXPECT_TRUE(desktop.CallsOf("message").empty());
}

}  // namespace
}  // namespace lumo

// The live preview: the bitmap flag, the redraw and re-chain routines, the
// screen place, and pulling button 0 back onto the preview at start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

// The four ways a redraw meets the bitmap.
struct ReloadCase {
  const char* name;
  // Also decides the reload flag the redraw starts with: set unless start-up loaded a bitmap.
  bool loaded_before;  // a bitmap was loaded at start-up (the reload flag cleared)
  // Whether the file is there at the redraw, whatever start-up found.
  bool exists_now;
  bool buttons_shown;  // after the redraw
  bool read;           // the file was read by the redraw
  bool reload_after;
  bool dirty;  // the redraw completed
};

class BitmapReloadTest : public DesignerTest, public ::testing::WithParamInterface<ReloadCase> {};

// Start-up sets the flag, the file is then put in place or removed, and one step of the count
// slider causes the redraw under test. Going from one button to two also makes button 1 a witness:
// it can only be visible if the redraw got as far as the buttons.
TEST_P(BitmapReloadTest, RedrawFollowsTheFlagAndTheFile) {
  const ReloadCase& c = GetParam();
  if (c.loaded_before) AddBitmap();
  Start();
  ASSERT_EQ(Panel().reload_bitmap, !c.loaded_before);
  if (c.exists_now) {
    // The size differs from the 400 x 300 of the start-up's bitmap, so a read shows in the
    // window's size. In "StillThere" the window keeps its old size, because a cleared flag means
    // the file is not read again.
    AddBitmap(kBitmapPath, {500, 350});
  } else {
    desktop.files.erase(kBitmapPath);
  }
  const PixelSize outer_before = Preview().outer;
  const int left_before = Preview().left;
  designer->OnSliderScrolled(Slider::kCount, ScrollAction::kLineRight, 0);  // N = 2, a redraw

  EXPECT_EQ(Button(0).visible, c.buttons_shown);
  EXPECT_EQ(Button(1).visible, c.buttons_shown);
  // The view records the loads since its creation, so the start-up's own load is counted in.
  EXPECT_EQ(preview_view.loads.size(), (c.loaded_before ? 1u : 0u) + (c.read ? 1u : 0u));
  EXPECT_EQ(Panel().reload_bitmap, c.reload_after);
  EXPECT_EQ(Panel().dirty, c.dirty);
  if (c.read) {
    EXPECT_EQ(Preview().outer, (PixelSize{500, 350}));
    EXPECT_EQ(Preview().picture, (PixelSize{500, 350}));
  } else {
    EXPECT_EQ(Preview().outer, outer_before);
  }
  if (!c.dirty) {
    EXPECT_EQ(Preview().left, left_before);  // not placed again
  }
  ExpectViewsMatch();
}

// The first two cases both lack the file and differ only in the flag. With the flag clear, the
// redraw hides the buttons, sets the flag and gives up; with the flag already set, it carries on
// with the picture it has and completes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapReloadTest,
    ::testing::Values(ReloadCase{"MissingAfterALoad", true, false, false, false, true, false},
                      ReloadCase{"MissingAgain", false, false, true, false, true, true},
                      ReloadCase{"Appears", false, true, true, true, false, true},
                      ReloadCase{"StillThere", true, true, true, false, false, true}),
    CaseName());

TEST_F(DesignerTest, ARemovedBitmapHidesTheButtonsOnceThenTheOldPictureStays) {
  AddBitmap();
  Start();
  desktop.files.erase(kBitmapPath);
  StepSlider(Slider::kGap);
  // The buttons hidden, no event run inside the redraw; the window stays
  // put.
  std::vector<std::string> kinds = desktop.Kinds();
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "pending"), 0);
  EXPECT_EQ(desktop.CallsOf("preview.button").size(), 1u);  // button 0: the only one shown
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "preview.show"), 0);
  EXPECT_FALSE(Panel().dirty);

  StepSlider(Slider::kGap);
  EXPECT_TRUE(Button(0).visible);
  EXPECT_EQ(Preview().outer, (PixelSize{400, 300}));  // the old picture's size
  EXPECT_TRUE(Panel().dirty);

  // The file coming back loads at the next redraw without a change of name.
  AddBitmap(kBitmapPath, {410, 310});
  StepSlider(Slider::kGap);
  EXPECT_EQ(Preview().outer, (PixelSize{410, 310}));
  EXPECT_FALSE(Panel().reload_bitmap);
}

TEST_F(DesignerTest, LoadingSizesTheWindowAndRunsToItsEnd) {
  AddBitmap();
  Start(false);
  std::vector<std::string> kinds = desktop.Kinds();
  auto load = std::find(kinds.begin(), kinds.end(), "preview.load");
  ASSERT_NE(load, kinds.end());
  EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "pending"), kinds.end());
  EXPECT_EQ(Preview().outer, (PixelSize{400, 300}));
  EXPECT_EQ(Preview().left, (1024 - 400) / 2);
  EXPECT_EQ(Preview().top, (768 - 300) / 2);
}

TEST_F(DesignerTest, AFileThatIsNoPictureKeepsTheOldPictureAndIsTriedAgain) {
  // The file exists, but the view knows no picture for it, so the load is tried and fails. The
  // reload flag then stays set, and that is what makes each later redraw try again.
  desktop.files[kBitmapPath] = "not a bitmap";
  Start();
  EXPECT_EQ(preview_view.loads.size(), 1u);
  EXPECT_TRUE(Panel().reload_bitmap);
  EXPECT_EQ(Preview().outer, (PixelSize{270, 222}));  // the placeholder's window
  EXPECT_TRUE(Button(0).visible);
  EXPECT_TRUE(Preview().shown);

  StepSlider(Slider::kGap);
  EXPECT_EQ(preview_view.loads.size(), 2u);
  EXPECT_TRUE(Panel().dirty);

  // Only the picture is added. The name is unchanged, so the read that follows comes from the flag
  // alone.
  preview_view.pictures[kBitmapPath] = {300, 200};  // repaired in place
  StepSlider(Slider::kGap);
  EXPECT_EQ(Preview().outer, (PixelSize{300, 200}));
  EXPECT_FALSE(Panel().reload_bitmap);

  // A loaded picture survives a later broken file of the same name.
  preview_view.pictures.erase(kBitmapPath);
  // Typing the same name again would raise nothing; going through "logo.bm" makes the return to
  // "logo.bmp" a real edit, which reads the file.
  designer->OnNameEdited(NameBox::kBitmap, "logo.bm");
  designer->OnNameEdited(NameBox::kBitmap, "logo.bmp");
  EXPECT_EQ(Preview().outer, (PixelSize{300, 200}));
  EXPECT_EQ(preview_view.image, (PixelSize{300, 200}));
}

// Each edit looks for a file of the name typed so far, and only a name that exists causes a load
// and a redraw. Without that check the half-typed names would hide the buttons, as a missing
// bitmap does.
TEST_F(DesignerTest, TypingANameLetterByLetterLoadsTheFirstExistingNameAndKeepsTheFocus) {
  AddBitmap("D:\\MENU\\b.bmp", {320, 240});
  Start();
  designer->OnNameEdited(NameBox::kBitmap, "");
  EXPECT_FALSE(Panel().dirty);
  designer->OnNameEdited(NameBox::kBitmap, "b");
  designer->OnNameEdited(NameBox::kBitmap, "b.");
  designer->OnNameEdited(NameBox::kBitmap, "b.bm");
  EXPECT_FALSE(Panel().dirty) << "names that name no file change nothing";
  EXPECT_TRUE(preview_view.loads.empty());
  designer->OnNameEdited(NameBox::kBitmap, "b.bmp");
  EXPECT_THAT(preview_view.loads, ElementsAre("D:\\MENU\\b.bmp"));
  EXPECT_EQ(Preview().outer, (PixelSize{320, 240}));
  EXPECT_EQ(panel_view.focus_bitmap_name, 5);
  EXPECT_EQ(desktop.Kinds().back(), "panel.focus");  // after the redraw showed the preview
}

// A return to the loaded name counts as a change, so a picture that was altered on disk can be
// brought in by retyping its name.
TEST_F(DesignerTest, RetypingTheLoadedNameReadsTheFileAgain) {
  AddBitmap();
  Start();
  designer->OnNameEdited(NameBox::kBitmap, "logo.bm");
  designer->OnNameEdited(NameBox::kBitmap, "logo.bmp");
  EXPECT_EQ(preview_view.loads.size(), 2u);
  // The view's echo of a text the designer set raises nothing.
  designer->OnNameEdited(NameBox::kBitmap, "logo.bmp");
  EXPECT_EQ(preview_view.loads.size(), 2u);
}

// A redraw runs to its end: no other event, and so no other redraw, runs
// inside it; the next redraw finds the bitmap loaded.
TEST_F(DesignerTest, NoRedrawRunsInsideARedraw) {
  AddBitmap();
  bool inside = false;
  desktop.on_pending = [&inside] { inside = true; };
  Start();
  EXPECT_FALSE(inside);
  EXPECT_EQ(preview_view.loads.size(), 1u);
  EXPECT_FALSE(Panel().reload_bitmap);
  designer->RefreshPreview();
  EXPECT_EQ(preview_view.loads.size(), 1u);
  EXPECT_TRUE(Button(0).visible);
  ExpectViewsMatch();
}

// The step is the button's size plus the gap: 25 + 3 = 28 down in a column, 100 + 3 = 103 across
// in a row. The chain runs on past the edges of the 400 x 300 preview: button 19 stands at 532,
// then at 1957.
TEST_F(DesignerTest, ChainsTwentyButtonsInAColumnAndInARow) {
  AddBitmap();
  Start();
  SetSliderTo(Slider::kCount, 20);
  SetSliderTo(Slider::kGap, 3);
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(Button(i).visible) << i;
    EXPECT_EQ(Button(i).left, 0) << i;
    EXPECT_EQ(Button(i).top, i * 28) << i;
  }
  designer->OnOrientationOptionClicked(1);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Button(i).left, i * 103) << i;
    EXPECT_EQ(Button(i).top, 0) << i;
  }
  ExpectViewsMatch();
}

TEST_F(DesignerTest, LoweringTheCountHidesButtonsThatComeBackWithTheirCaptionsAndLinks) {
  StartWithMenu(MenuWithEntries(5));
  SetSliderTo(Slider::kCount, 3);
  EXPECT_FALSE(Button(3).visible);
  EXPECT_FALSE(Button(4).visible);
  // The gap changes while buttons 3 and 4 are hidden. They must come back in the new chain, so
  // button 4 stands at 4 * (25 + 10) = 140 and not at its old 120.
  SetSliderTo(Slider::kGap, 10);
  SetSliderTo(Slider::kCount, 5);
  EXPECT_TRUE(Button(4).visible);
  EXPECT_EQ(Button(4).caption, "Button 4");
  EXPECT_EQ(Panel().links[4], "%doc4.txt");
  EXPECT_EQ(Button(4).top, 4 * 35);
}

TEST_F(DesignerTest, AnEmptyLinkStrikesTheCaptionThrough) {
  // "Quit" has an empty link but a caption, so it is an entry and does not end the list; only the
  // pair with both lines empty does.
  desktop.files[kMenuPath] =
      Header().Text() + Lines({"Go", "%a.txt", "Quit", "", "More", "lumo2.ini", "", ""});
  Start();
  EXPECT_FALSE(Button(0).struck);
  EXPECT_TRUE(Button(1).struck);
  EXPECT_FALSE(Button(2).struck);
}

TEST_F(DesignerTest, ReleasingAButtonReChainsWithoutRedrawing) {
  Start();
  // A redraw would show the preview again, so the hidden preview at the end proves that the
  // release caused none.
  designer->OnPanelResized(WindowSizeState::kMinimised);  // the preview hidden
  // The placeholder's own size replaces the initial client-plus-border.
  ASSERT_EQ(Preview().outer, (PixelSize{270, 222}));
  PressButton(3);
  ReleaseButton(3);
  // Without a bitmap the re-chain makes the window one pixel smaller each way than a redraw does,
  // and centres it by that size: (1024 - 269) / 2 = 377.
  EXPECT_EQ(Preview().outer, (PixelSize{269, 221}));
  EXPECT_EQ(Preview().left, (1024 - 269) / 2);
  EXPECT_FALSE(Panel().dirty);
  EXPECT_FALSE(Preview().shown);
  EXPECT_TRUE(preview_view.loads.empty());
  ExpectViewsMatch();
}

// Code 2 is the top right corner. The redraw places the window there at 1024 - 270 = 754 but
// leaves the applied code at 0; the re-chain stores the code and, with its width of 269, moves the
// window to 755.
TEST_F(DesignerTest, OnlyTheReChainStoresThePositionCode) {
  Start();
  designer->OnPositionOptionClicked(2);
  EXPECT_EQ(Preview().applied_position_code, 0) << "a redraw reads the code, it does not store it";
  EXPECT_EQ(Preview().left, 1024 - 270);
  PressButton(0);
  ReleaseButton(0);
  EXPECT_EQ(Preview().applied_position_code, 2);
  EXPECT_EQ(Preview().left, 1024 - 269);
  EXPECT_EQ(Preview().top, 0);
}

// A redraw that ends early (the bitmap went missing) has moved a label on
// but not the buttons; the re-chain at a release then shows what it sets.
class ReChainTest : public DesignerTest, public ::testing::WithParamInterface<Slider> {};

TEST_P(ReChainTest, SetsWidthsButNotHeightsAndLeavesButtonZeroHidden) {
  const Slider k = GetParam();
  AddBitmap();
  StartWithMenu(MenuWithEntries(3));
  desktop.files.erase(kBitmapPath);
  // The slider's label now says 60, but the redraw gave up before it reached the buttons. The
  // three assertions below make sure of this state, since the rest of the test means nothing
  // without it.
  SetSliderTo(k, 60);
  ASSERT_FALSE(Button(1).visible);
  ASSERT_EQ(Button(1).width, 100);
  ASSERT_EQ(Button(1).height, 25);

  PressButton(0);
  ReleaseButton(0);
  EXPECT_FALSE(Button(0).visible) << "the visibility of button 0 is not touched";
  EXPECT_TRUE(Button(1).visible);
  EXPECT_TRUE(Button(2).visible);
  // Only the width slider's value reaches the buttons. After the height slider moved to 60 they
  // still have their 25, so the chain's step is 25 + 5 = 30.
  const int width = k == Slider::kWidth ? 60 : 100;
  EXPECT_EQ(Button(0).width, width);
  EXPECT_EQ(Button(2).width, width);
  EXPECT_EQ(Button(0).height, 25);
  EXPECT_EQ(Button(2).height, 25);
  EXPECT_EQ(Button(2).top, 2 * 30);  // chained by the heights the buttons have
  // With a bitmap loaded the re-chain keeps the full size; only the placeholder's window loses a
  // pixel.
  EXPECT_EQ(Preview().outer, (PixelSize{400, 300}));
  EXPECT_FALSE(Panel().dirty);
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(Sliders, ReChainTest, ::testing::Values(Slider::kWidth, Slider::kHeight));

// Code 0 centres the window; 1 to 4 are the top left, top right, bottom left and bottom right
// corners.
struct PlaceCase {
  int code;
  int left, top;
};

class PlaceTest : public DesignerTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, ThePreviewStandsWhereThePositionCodeSays) {
  // The odd size leaves 623 and 467 pixels free, so the centre case also checks that halves are
  // dropped: 311 and 233.
  AddBitmap(kBitmapPath, {401, 301});
  Header h;
  h.pos = std::to_string(GetParam().code);
  StartWithMenu(MenuWithEntries(1, 2, h));
  EXPECT_EQ(Preview().left, GetParam().left);
  EXPECT_EQ(Preview().top, GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Codes, PlaceTest,
                         ::testing::Values(PlaceCase{0, 311, 233}, PlaceCase{1, 0, 0},
                                           PlaceCase{2, 623, 0}, PlaceCase{3, 0, 467},
                                           PlaceCase{4, 623, 467}));

// Button 0 beyond the preview's right or bottom edge at start-up.
struct FitCase {
  const char* name;
  bool bitmap;  // a 400 x 300 bitmap, else the placeholder's 270 x 222
  const char* left;
  const char* top;
  double left_after, top_after;
  bool message;
};

class FitTest : public DesignerTest, public ::testing::WithParamInterface<FitCase> {};

// If button 0 lies beyond the right or the bottom edge, both its coordinates are divided by 15 and
// the whole part is kept. The message comes once, even when the button is still off after the
// division.
TEST_P(FitTest, PullsButtonZeroBackWithOneMessage) {
  const FitCase& c = GetParam();
  if (c.bitmap) AddBitmap();
  Header h;
  h.left = c.left;
  h.top = c.top;
  desktop.files[kMenuPath] = MenuWithEntries(2, 2, h);
  // The message comes during start-up, so the start-up's calls must stay in the record.
  Start(false);
  EXPECT_EQ(Button(0).left, c.left_after);
  EXPECT_EQ(Button(0).top, c.top_after);
  std::vector<DesktopCall> messages = desktop.CallsOf("message");
  if (c.message) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (DesktopCall{"message",
                                        "The Buttons appeared to be placed off the form,\rand so "
                                        "have been readjusted to appear on the form",
                                        "", ""}));
  } else {
    EXPECT_TRUE(messages.empty());
  }
  // The others follow at the redraw right after.
  EXPECT_EQ(Button(1).left, c.left_after);
  EXPECT_EQ(Button(1).top, c.top_after + 30);
}

// "TopBelow" is off by its top alone, yet its left is divided too: 20 / 15 gives 1 and 301 / 15
// gives 20. A coordinate equal to the preview's size still counts as on it, so 270 stays and 271
// becomes 18. A negative top is left alone while the left is divided.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitTest,
    ::testing::Values(FitCase{"Left3000", true, "3000", "45", 200, 3, true},
                      // 10000 / 15 = 666 (whole pixels), still off: 666 / 15 = 44.
                      FitCase{"Left10000", true, "10000", "0", 44, 0, true},
                      FitCase{"LeftEqualToTheWidth", true, "400", "300", 400, 300, false},
                      FitCase{"TopBelow", true, "20", "301", 1, 20, true},
                      FitCase{"NegativeTopStays", true, "3000", "-30", 200, -30, true},
                      FitCase{"PlaceholderEdge", false, "270", "0", 270, 0, false},
                      FitCase{"PlaceholderPastEdge", false, "271", "0", 18, 0, true}),
    CaseName());

}  // namespace
}  // namespace lumo

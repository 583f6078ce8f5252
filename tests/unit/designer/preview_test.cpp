// The live preview: the bitmap flag, the redraw and re-chain routines, the
// screen place, and pulling button 0 back onto the preview at start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

using ::testing::ElementsAre;

// The four ways a redraw meets the bitmap.
struct NoImageCase {
  const char* name;
  bool loaded_before;  // a bitmap was loaded at start-up (NoImage false)
  bool exists_now;
  bool buttons_shown;  // after the redraw
  bool read;           // the file was read by the redraw
  bool no_image_after;
  bool dirty;  // the redraw completed
};

class NoImageTest : public DesignerTest, public ::testing::WithParamInterface<NoImageCase> {};

TEST_P(NoImageTest, RedrawFollowsTheFlagAndTheFile) {
  const NoImageCase& c = GetParam();
  if (c.loaded_before) AddBitmap();
  Start();
  ASSERT_EQ(Panel().NoImage, !c.loaded_before);
  if (c.exists_now) {
    AddBitmap(kBitmapPath, {500, 350});
  } else {
    desktop.files.erase(kBitmapPath);
  }
  const PixelSize outer_before = Preview().Outer;
  const int left_before = Preview().Left;
  designer->OnHScroll(kSliderCount, ScrollAction::LineRight, 0);  // N = 2, a redraw

  EXPECT_EQ(Button(0).Visible, c.buttons_shown);
  EXPECT_EQ(Button(1).Visible, c.buttons_shown);
  EXPECT_EQ(preview_view.loads.size(), (c.loaded_before ? 1u : 0u) + (c.read ? 1u : 0u));
  EXPECT_EQ(Panel().NoImage, c.no_image_after);
  EXPECT_EQ(Panel().Dirty, c.dirty ? -1 : 0);
  if (c.read) {
    EXPECT_EQ(Preview().Outer, (PixelSize{500, 350}));
    EXPECT_EQ(Preview().Image1, (PixelSize{500, 350}));
  } else {
    EXPECT_EQ(Preview().Outer, outer_before);
  }
  if (!c.dirty) {
    EXPECT_EQ(Preview().Left, left_before);  // not placed again
  }
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoImageTest,
    ::testing::Values(NoImageCase{"MissingAfterALoad", true, false, false, false, true, false},
                      NoImageCase{"MissingAgain", false, false, true, false, true, true},
                      NoImageCase{"Appears", false, true, true, true, false, true},
                      NoImageCase{"StillThere", true, true, true, false, false, true}),
    CaseName());

TEST_F(DesignerTest, ARemovedBitmapHidesTheButtonsOnceThenTheOldPictureStays) {
  AddBitmap();
  Start();
  desktop.files.erase(kBitmapPath);
  StepSlider(kSliderGap);
  // Events ran before the buttons were hidden; the window stays put.
  std::vector<std::string> kinds = desktop.Kinds();
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds.front(), "pending");
  EXPECT_EQ(desktop.CallsOf("preview.button").size(), 1u);  // button 0: the only one shown
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "preview.show"), 0);
  EXPECT_EQ(Panel().Dirty, 0);

  StepSlider(kSliderGap);
  EXPECT_TRUE(Button(0).Visible);
  EXPECT_EQ(Preview().Outer, (PixelSize{400, 300}));  // the old picture's size
  EXPECT_EQ(Panel().Dirty, -1);

  // The file coming back loads at the next redraw without a change of name.
  AddBitmap(kBitmapPath, {410, 310});
  StepSlider(kSliderGap);
  EXPECT_EQ(Preview().Outer, (PixelSize{410, 310}));
  EXPECT_FALSE(Panel().NoImage);
}

TEST_F(DesignerTest, LoadingSizesTheWindowThenLetsEventsRun) {
  AddBitmap();
  Start(false);
  std::vector<std::string> kinds = desktop.Kinds();
  auto load = std::find(kinds.begin(), kinds.end(), "preview.load");
  ASSERT_NE(load, kinds.end());
  EXPECT_EQ(*(load + 1), "pending");
  EXPECT_EQ(Preview().Outer, (PixelSize{400, 300}));
  EXPECT_EQ(Preview().Left, (1024 - 400) / 2);
  EXPECT_EQ(Preview().Top, (768 - 300) / 2);
}

TEST_F(DesignerTest, AFileThatIsNoPictureKeepsTheOldPictureAndIsTriedAgain) {
  desktop.files[kBitmapPath] = "not a bitmap";
  Start();
  EXPECT_EQ(preview_view.loads.size(), 1u);
  EXPECT_TRUE(Panel().NoImage);
  EXPECT_EQ(Preview().Outer, (PixelSize{270, 222}));  // the placeholder's window
  EXPECT_TRUE(Button(0).Visible);
  EXPECT_TRUE(Preview().Shown);

  StepSlider(kSliderGap);
  EXPECT_EQ(preview_view.loads.size(), 2u);
  EXPECT_EQ(Panel().Dirty, -1);

  preview_view.pictures[kBitmapPath] = {300, 200};  // repaired in place
  StepSlider(kSliderGap);
  EXPECT_EQ(Preview().Outer, (PixelSize{300, 200}));
  EXPECT_FALSE(Panel().NoImage);

  // A loaded picture survives a later broken file of the same name.
  preview_view.pictures.erase(kBitmapPath);
  designer->OnText1Edited("logo.bm");
  designer->OnText1Edited("logo.bmp");
  EXPECT_EQ(Preview().Outer, (PixelSize{300, 200}));
  EXPECT_EQ(preview_view.image, (PixelSize{300, 200}));
}

TEST_F(DesignerTest, TypingANameLetterByLetterLoadsTheFirstExistingNameAndKeepsTheFocus) {
  AddBitmap("D:\\MENU\\b.bmp", {320, 240});
  Start();
  designer->OnText1Edited("");
  EXPECT_EQ(Panel().Dirty, 0);
  designer->OnText1Edited("b");
  designer->OnText1Edited("b.");
  designer->OnText1Edited("b.bm");
  EXPECT_EQ(Panel().Dirty, 0) << "names that name no file change nothing";
  EXPECT_TRUE(preview_view.loads.empty());
  designer->OnText1Edited("b.bmp");
  EXPECT_THAT(preview_view.loads, ElementsAre("D:\\MENU\\b.bmp"));
  EXPECT_EQ(Preview().Outer, (PixelSize{320, 240}));
  EXPECT_EQ(panel_view.focus_text1, 5);
  EXPECT_EQ(desktop.Kinds().back(), "panel.focus");  // after the redraw showed the preview
}

TEST_F(DesignerTest, RetypingTheLoadedNameReadsTheFileAgain) {
  AddBitmap();
  Start();
  designer->OnText1Edited("logo.bm");
  designer->OnText1Edited("logo.bmp");
  EXPECT_EQ(preview_view.loads.size(), 2u);
  // The view's echo of a text the designer set raises nothing.
  designer->OnText1Edited("logo.bmp");
  EXPECT_EQ(preview_view.loads.size(), 2u);
}

TEST_F(DesignerTest, ARedrawInsideTheEventsOfARedrawRepeatsTheSameCase) {
  AddBitmap();
  desktop.on_pending = [this] {
    desktop.on_pending = nullptr;  // once
    designer->RefreshPreview();
  };
  Start();
  EXPECT_EQ(preview_view.loads.size(), 2u);
  EXPECT_FALSE(Panel().NoImage);
  EXPECT_TRUE(Button(0).Visible);
  ExpectViewsMatch();
}

TEST_F(DesignerTest, ChainsTwentyButtonsInAColumnAndInARow) {
  AddBitmap();
  Start();
  SetSliderTo(kSliderCount, 20);
  SetSliderTo(kSliderGap, 3);
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(Button(i).Visible) << i;
    EXPECT_EQ(Button(i).Left, 0) << i;
    EXPECT_EQ(Button(i).Top, i * 28) << i;
  }
  designer->OnOption2Click(1);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Button(i).Left, i * 103) << i;
    EXPECT_EQ(Button(i).Top, 0) << i;
  }
  ExpectViewsMatch();
}

TEST_F(DesignerTest, LoweringTheCountHidesButtonsThatComeBackWithTheirCaptionsAndLinks) {
  StartWithMenu(MenuWithEntries(5));
  SetSliderTo(kSliderCount, 3);
  EXPECT_FALSE(Button(3).Visible);
  EXPECT_FALSE(Button(4).Visible);
  SetSliderTo(kSliderGap, 10);
  SetSliderTo(kSliderCount, 5);
  EXPECT_TRUE(Button(4).Visible);
  EXPECT_EQ(Button(4).Caption, "Button 4");
  EXPECT_EQ(Panel().ButtonLinks[4], "%doc4.txt");
  EXPECT_EQ(Button(4).Top, 4 * 35);
}

TEST_F(DesignerTest, AnEmptyLinkStrikesTheCaptionThrough) {
  desktop.files[kMenuPath] =
      Header().Text() + Lines({"Go", "%a.txt", "Quit", "", "More", "lumo2.ini", "", ""});
  Start();
  EXPECT_FALSE(Button(0).Struck);
  EXPECT_TRUE(Button(1).Struck);
  EXPECT_FALSE(Button(2).Struck);
}

TEST_F(DesignerTest, ReleasingAButtonReChainsWithoutRedrawing) {
  Start();
  designer->OnForm2Resize(PanelWindowState::Minimized);  // the preview hidden
  // The placeholder's own size replaces the initial client-plus-border.
  ASSERT_EQ(Preview().Outer, (PixelSize{270, 222}));
  designer->OnLButtonMouseDown(3);
  designer->OnLButtonMouseUp(3);
  EXPECT_EQ(Preview().Outer, (PixelSize{269, 221}));
  EXPECT_EQ(Preview().Left, (1024 - 269) / 2);
  EXPECT_EQ(Panel().Dirty, 0);
  EXPECT_FALSE(Preview().Shown);
  EXPECT_TRUE(preview_view.loads.empty());
  ExpectViewsMatch();
}

TEST_F(DesignerTest, OnlyTheReChainStoresThePositionCode) {
  Start();
  designer->OnOption1Click(2);
  EXPECT_EQ(Preview().DisplayPos, 0) << "a redraw reads the code, it does not store it";
  EXPECT_EQ(Preview().Left, 1024 - 270);
  designer->OnLButtonMouseDown(0);
  designer->OnLButtonMouseUp(0);
  EXPECT_EQ(Preview().DisplayPos, 2);
  EXPECT_EQ(Preview().Left, 1024 - 269);
  EXPECT_EQ(Preview().Top, 0);
}

// A redraw that ends early (the bitmap went missing) has moved a label on
// but not the buttons; the re-chain at a release then shows what it sets.
class ReChainTest : public DesignerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReChainTest, SetsWidthsButNotHeightsAndLeavesButtonZeroHidden) {
  const int k = GetParam();
  AddBitmap();
  StartWithMenu(MenuWithEntries(3));
  desktop.files.erase(kBitmapPath);
  SetSliderTo(k, 60);
  ASSERT_FALSE(Button(1).Visible);
  ASSERT_EQ(Button(1).Width, 100);
  ASSERT_EQ(Button(1).Height, 25);

  designer->OnLButtonMouseUp(0);
  EXPECT_FALSE(Button(0).Visible) << "the visibility of button 0 is not touched";
  EXPECT_TRUE(Button(1).Visible);
  EXPECT_TRUE(Button(2).Visible);
  const int width = k == kSliderWidth ? 60 : 100;
  EXPECT_EQ(Button(0).Width, width);
  EXPECT_EQ(Button(2).Width, width);
  EXPECT_EQ(Button(0).Height, 25);
  EXPECT_EQ(Button(2).Height, 25);
  EXPECT_EQ(Button(2).Top, 2 * 30);  // chained by the heights the buttons have
  EXPECT_EQ(Preview().Outer, (PixelSize{400, 300}));
  EXPECT_EQ(Panel().Dirty, 0);
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(Sliders, ReChainTest, ::testing::Values(kSliderWidth, kSliderHeight));

struct PlaceCase {
  int code;
  int left, top;
};

class PlaceTest : public DesignerTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, ThePreviewStandsWhereThePositionCodeSays) {
  AddBitmap(kBitmapPath, {401, 301});
  Header h;
  h.pos = std::to_string(GetParam().code);
  StartWithMenu(MenuWithEntries(1, 2, h));
  EXPECT_EQ(Preview().Left, GetParam().left);
  EXPECT_EQ(Preview().Top, GetParam().top);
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

TEST_P(FitTest, PullsButtonZeroBackWithOneMessage) {
  const FitCase& c = GetParam();
  if (c.bitmap) AddBitmap();
  Header h;
  h.left = c.left;
  h.top = c.top;
  desktop.files[kMenuPath] = MenuWithEntries(2, 2, h);
  Start(false);
  EXPECT_EQ(Button(0).Left, c.left_after);
  EXPECT_EQ(Button(0).Top, c.top_after);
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
  EXPECT_EQ(Button(1).Left, c.left_after);
  EXPECT_EQ(Button(1).Top, c.top_after + 30);
}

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

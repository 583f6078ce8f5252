// The designer on screens of 96, 120, 144 and 192 dots per inch: the preview
// shows the menu's 96-dpi pixels scaled as the player scales them, the drag
// and the nudge pad move button 0 in stored pixels, a change of dpi lays the
// windows out again, and the pictures the designer draws are drawn at the
// scale. The expected pixels are worked out by hand from MulDiv's rounding
// (a half goes away from zero).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designer/screen_scale.h"
#include "menu/layout.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

// The menu of these tests: a 401 x 301 picture (odd, so that halves are
// rounded), three buttons 100 x 25 in a column from (30, 40), gap 5.
class DpiTest : public DesignerTest {
 protected:
  void StartAt(int dpi, const std::string& position = "0") {
    preview_view.screen_dpi = dpi;
    AddBitmap(kBitmapPath, {401, 301});
    Header h;
    h.pos = position;
    h.top = "40";
    h.left = "30";
    StartWithMenu(MenuWithEntries(3, 2, h));
  }
  PixelRect Shown(int i) const {
    const FakePreviewButton& b = preview_view.buttons[i];
    return {b.left, b.top, b.width, b.height};
  }
  void MovesOverButton0(int n, int x, int y) {
    for (int i = 0; i < n; ++i) designer->OnPreviewPointerMoved(0, x, y);
  }
};

struct ScreenCase {
  const char* name;
  int dpi;
  PixelSize outer;          // the window: the picture's scaled size
  ScreenPlace centred;      // its place at position code 0 on 1024 x 768
  int left, width, height;  // every button
  int tops[3];
};

class PreviewScaleTest : public DpiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PreviewScaleTest, EveryRectangleIsTheStoredOneScaledByMulDiv) {
  const ScreenCase& c = GetParam();
  StartAt(c.dpi);
  EXPECT_EQ(preview_view.dpi, c.dpi);
  EXPECT_EQ(preview_view.outer, c.outer);
  EXPECT_EQ(preview_view.left, c.centred.left);
  EXPECT_EQ(preview_view.top, c.centred.top);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Shown(i), (PixelRect{c.left, c.tops[i], c.width, c.height})) << "button " << i;
  }
  // The designer keeps the menu's own pixels.
  EXPECT_EQ(Preview().outer, (PixelSize{401, 301}));
  EXPECT_EQ(Button(2).top, 100);
  ExpectViewsMatch();

  // The re-chain of a release, and the window at the top-left corner.
  designer->OnPositionOptionClicked(1);
  PressButton(1);
  ReleaseButton(1);
  EXPECT_EQ(preview_view.outer, c.outer);
  EXPECT_EQ(preview_view.left, 0);
  EXPECT_EQ(Shown(2), (PixelRect{c.left, c.tops[2], c.width, c.height}));
}

INSTANTIATE_TEST_SUITE_P(
    Dpis, PreviewScaleTest,
    ::testing::Values(ScreenCase{"At96", 96, {401, 301}, {311, 233}, 30, 100, 25, {40, 70, 100}},
                      ScreenCase{"At120", 120, {501, 376}, {261, 196}, 38, 125, 31, {50, 88, 125}},
                      ScreenCase{"At144", 144, {602, 452}, {211, 158}, 45, 150, 38, {60, 105, 150}},
                      ScreenCase{"At192", 192, {802, 602}, {111, 83}, 60, 200, 50, {80, 140, 200}}),
    CaseName());

TEST_F(DpiTest, TheDpiIsSetBeforeThePictureIsLoaded) {
  preview_view.screen_dpi = 144;
  AddBitmap();
  Start(false);
  std::vector<std::string> kinds = desktop.Kinds();
  auto dpi = std::find(kinds.begin(), kinds.end(), "preview.dpi");
  auto load = std::find(kinds.begin(), kinds.end(), "preview.load");
  ASSERT_NE(dpi, kinds.end());
  ASSERT_NE(load, kinds.end());
  EXPECT_LT(dpi - kinds.begin(), load - kinds.begin());
}

TEST_F(DpiTest, AHalfPixelOfButton0IsDroppedBeforeTheScaling) {
  StartAt(144);
  // Dragged to a half pixel: the file keeps 30.5 and its readers take 30.
  PressButton(0);
  MovesOverButton0(6, 75, 19);
  designer->OnPreviewPointerMoved(0, 76, 19);  // one screen pixel right of the middle
  EXPECT_EQ(Button(0).left, 30.5);
  EXPECT_EQ(Shown(0).left, 45);
  ReleaseButton(0);
  EXPECT_EQ(Shown(1), (PixelRect{45, 105, 150, 38}));
}

// A drag: the pointer's screen distance from the middle of the button as
// shown, brought back to stored pixels.
struct DragCase {
  const char* name;
  int dpi;
  int x, y;          // the pointer in the button's screen pixels
  double left, top;  // button 0 then (from 30, 40)
};

class DragScaleTest : public DpiTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragScaleTest, ThePointerComesBackInStoredPixels) {
  const DragCase& c = GetParam();
  StartAt(c.dpi);
  const PixelRect shown = Shown(0);
  PressButton(0);
  // Six moves at the middle count without dragging.
  MovesOverButton0(6, shown.width / 2, shown.height / 2);
  EXPECT_EQ(Button(0).left, 30);
  designer->OnPreviewPointerMoved(0, c.x, c.y);
  EXPECT_EQ(Button(0).left, c.left);
  EXPECT_EQ(Button(0).top, c.top);
  ReleaseButton(0);
  EXPECT_EQ(Button(1).top, c.top + 30);
  ExpectViewsMatch();
}

INSTANTIATE_TEST_SUITE_P(Dpis, DragScaleTest,
                         ::testing::Values(
                             // 100 x 25: the middle at (50, 12.5), so (80, 22) is 30 and 9.5 away.
                             DragCase{"At96", 96, 80, 22, 60, 49.5},
                             // 125 x 31: 2 x 92 - 125 = 59 half pixels, 47.2 -> 47 stored, 23.5;
                             // 2 x 28 - 31 = 25 half pixels, 20 stored, 10.
                             DragCase{"At120", 120, 92, 28, 53.5, 50},
                             // 150 x 38: 30 and 15 screen pixels from the middle, 20 and 10.
                             DragCase{"At144", 144, 105, 34, 50, 50},
                             DragCase{"At144AtTheMiddle", 144, 75, 19, 30, 40},
                             // 200 x 50: 60 and 20 from the middle, 30 and 10.
                             DragCase{"At192", 192, 160, 45, 60, 50}),
                         CaseName());

TEST_F(DpiTest, ANudgeStepIsOneStoredPixel) {
  StartAt(144);
  designer->OnNudgeKeyPressed(5, MouseButton::kLeft);  // right
  designer->OnNudgeTimerTick();
  EXPECT_EQ(Button(0).left, 31);
  EXPECT_EQ(Shown(0).left, 47);  // 46.5 rounded away from zero
  for (int i = 0; i < 9; ++i) designer->OnNudgeTimerTick();
  EXPECT_EQ(Button(0).left, 32);
  EXPECT_EQ(Shown(0).left, 48);
  designer->OnNudgeKeyReleased(5, MouseButton::kLeft);
  EXPECT_EQ(Shown(2), (PixelRect{48, 150, 150, 38}));
  ExpectViewsMatch();
}

TEST_F(DpiTest, APreviewMovedToAnotherDpiIsLaidOutAgain) {
  StartAt(96, "4");  // bottom-right
  EXPECT_EQ(preview_view.left, 1024 - 401);
  desktop.calls.clear();
  designer->OnPreviewDpiChanged(144);
  EXPECT_EQ(preview_view.dpi, 144);
  EXPECT_EQ(preview_view.outer, (PixelSize{602, 452}));
  EXPECT_EQ(preview_view.left, 1024 - 602);
  EXPECT_EQ(preview_view.top, 768 - 452);
  EXPECT_EQ(Shown(1), (PixelRect{45, 105, 150, 38}));
  // Nothing of the menu changed: no redraw, nothing read.
  EXPECT_EQ(Preview().outer, (PixelSize{401, 301}));
  EXPECT_FALSE(Panel().dirty);
  EXPECT_TRUE(preview_view.loads.size() == 1u);
  ExpectViewsMatch();

  // From now on the mouse is read at the new scale.
  PressButton(0);
  MovesOverButton0(6, 75, 19);
  designer->OnPreviewPointerMoved(0, 105, 34);
  EXPECT_EQ(Button(0).left, 50);
  EXPECT_EQ(Button(0).top, 50);

  // And back.
  designer->OnPreviewDpiChanged(96);
  EXPECT_EQ(preview_view.outer, (PixelSize{401, 301}));
  EXPECT_EQ(Shown(0), (PixelRect{50, 50, 100, 25}));
}

TEST_F(DpiTest, APreviewNotPlacedByTheLastOptionStaysWithItsOwnCode) {
  StartAt(96, "2");  // top-right
  desktop.files.erase(kBitmapPath);
  designer->OnPositionOptionClicked(3);  // the redraw meets the missing file and stops
  designer->OnPreviewDpiChanged(120);
  EXPECT_EQ(preview_view.left, 1024 - 501);
  EXPECT_EQ(preview_view.top, 0);
}

TEST_F(DpiTest, APanelMovedToAnotherDpiIsLaidOutAgainWhereTheSystemPutsIt) {
  StartAt(96);
  ASSERT_EQ(panel_view.information_left, kInformationFrameLeft);
  designer->OnPanelDpiChanged(144, {300, 40});
  EXPECT_THAT(panel_view.layouts, ::testing::ElementsAre(144));
  EXPECT_EQ(Panel().dpi, 144);
  // The information frame goes back where the start-up moved it.
  EXPECT_EQ(panel_view.information_left, kInformationFrameLeft);
  EXPECT_EQ(panel_view.information_top, kInformationFrameAtStart.top);
  EXPECT_EQ(panel_view.left, 300);
  EXPECT_EQ(panel_view.top, 40);
  EXPECT_EQ(Panel().left, 300);
  // The preview has its own dpi.
  EXPECT_EQ(preview_view.dpi, 96);
  ExpectViewsMatch();
}

// ---- The placeholder's notice ----

TEST_F(DesignerTest, APlaceholderForAMissingFileSaysNotFound) {
  Start();
  EXPECT_EQ(Preview().notice, &kMissingFileNotice);
  EXPECT_EQ(preview_view.notices, 0);  // the placeholder starts with it
  EXPECT_EQ(std::string(kMissingFileNotice[0].text), "Background logo image not found");
}

TEST_F(DesignerTest, APlaceholderForAFileThatIsNoPictureSaysSoAndWhichKindsAre) {
  desktop.files[kBitmapPath] = "not a picture";  // there, but the view cannot read it
  Start();
  EXPECT_EQ(Preview().notice, &kNotAPictureNotice);
  ExpectViewsMatch();
  std::string text;
  for (const PlaceholderText& line : kNotAPictureNotice) text += std::string(line.text) + " ";
  EXPECT_THAT(text, ::testing::HasSubstr("not a picture"));
  EXPECT_THAT(text, ::testing::HasSubstr("The file is there"));
  for (const char* kind : {"BMP", "JPEG", "GIF", "PNG", "EMF", "WMF"})
    EXPECT_THAT(text, ::testing::HasSubstr(kind));

  // Gone: the placeholder says "not found" again at the next redraw.
  desktop.files.erase(kBitmapPath);
  StepSlider(Slider::kGap);
  EXPECT_EQ(Preview().notice, &kMissingFileNotice);
  // Back, and a picture now: it replaces the placeholder.
  AddBitmap();
  StepSlider(Slider::kGap);
  EXPECT_TRUE(Preview().picture_loaded);
  EXPECT_EQ(preview_view.notices, 2);
  ExpectViewsMatch();
}

TEST_F(DesignerTest, ANoticeChangesNothingOnceAPictureIsShown) {
  AddBitmap();
  Start();
  preview_view.pictures.clear();  // the same file, no longer a picture
  SetSliderTo(Slider::kGap, 20);
  designer->OnNameEdited(NameBox::kBitmap, "logo.bmp ");
  designer->OnNameEdited(NameBox::kBitmap, "logo.bmp");
  EXPECT_EQ(preview_view.notices, 0);
  EXPECT_EQ(Preview().notice, &kMissingFileNotice);
}

// ---- The pictures the designer draws ----

// The three stored pixel lines of the pad at 96 dpi, and the keys between.
TEST(NudgePadAtDpi, LinesAndKeysAtTheScaledEdgesOfTheirStoredPixels) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    const int side = NudgePadSideAt(dpi);
    EXPECT_EQ(side, ScaleForDpi(49, dpi));
    const std::vector<Colour> pixels = NudgePadPixels(dpi);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(side * side));
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * side + x)]; };
    for (const Colour& c : pixels) ASSERT_TRUE(c == kBlack || c == kNudgeKeyOrange);
    const int pen = std::max(1, ScaleForDpi(1, dpi));
    for (int line : {0, 16, 32, 48}) {
      // Every grid line as wide as the scaled pixel, never a stretched mix
      // of widths.
      EXPECT_EQ(ScaleForDpi(line + 1, dpi) - ScaleForDpi(line, dpi), pen) << line;
      for (int x = ScaleForDpi(line, dpi); x < ScaleForDpi(line + 1, dpi); ++x) {
        for (int along = 0; along < side; ++along) {
          ASSERT_EQ(at(x, along), kBlack) << x << "," << along;
          ASSERT_EQ(at(along, x), kBlack) << along << "," << x;
        }
      }
    }
    // Each key's first row and column inside the lines is orange.
    for (int key : {1, 17, 33}) {
      const int edge = ScaleForDpi(key, dpi);
      EXPECT_EQ(at(edge, edge), kNudgeKeyOrange);
    }
  }
}

// The up arrow's shaft (key 1, stored x 5 and 9 from row 7 to 13): at every
// scale its sides are lines exactly the pen wide, with orange on both sides.
TEST(NudgePadAtDpi, OutlinesAreDrawnAgainWithThePenOfTheScale) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    const int side = NudgePadSideAt(dpi);
    const std::vector<Colour> pixels = NudgePadPixels(dpi);
    auto black = [&](int x, int y) {
      return pixels[static_cast<std::size_t>(y * side + x)] == kBlack;
    };
    const int pen = std::max(1, ScaleForDpi(1, dpi));
    // The middle of stored row 10 of the key, in screen rows.
    const int y = ScaleForDpi(1 + 10, dpi) + (ScaleForDpi(12, dpi) - ScaleForDpi(11, dpi)) / 2;
    std::vector<int> runs;  // widths of the black runs across the key
    int run = 0;
    for (int x = ScaleForDpi(17, dpi); x < ScaleForDpi(32, dpi); ++x) {
      if (black(x, y)) {
        ++run;
      } else if (run > 0) {
        runs.push_back(run);
        run = 0;
      }
    }
    EXPECT_THAT(runs, ::testing::ElementsAre(pen, pen));
  }
}

TEST(NudgePadAtDpi, MirroredKeysAreMirroredPictures) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    const int side = NudgePadSideAt(dpi);
    const std::vector<Colour> pixels = NudgePadPixels(dpi);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * side + x)]; };
    // Left and right column; the question mark in the middle is no mirror.
    const int middle_from = ScaleForDpi(17, dpi), middle_to = ScaleForDpi(32, dpi);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const bool centre_key =
            x >= middle_from && x < middle_to && y >= middle_from && y < middle_to;
        if (centre_key) continue;
        ASSERT_EQ(at(x, y), at(side - 1 - x, y)) << x << "," << y;
      }
    }
  }
}

// The question mark at 96 dpi, as the pad has always shown it.
TEST(NudgePadAtDpi, TheQuestionMarkAt96DpiIsThePadsOwn) {
  constexpr const char* kQuestionMark[kNudgeKeySide] = {
      "...............", ".....#####.....", "....#.....#....", "...#.......#...", "...#..###..#...",
      "...####.#..#...", "........#..#...", ".......#..#....", "......#..#.....", "......#..#.....",
      "......####.....", "...............", "......####.....", "......#..#.....", "......####.....",
  };
  const std::vector<Colour> pixels = NudgePadPixels(96);
  for (int y = 0; y < kNudgeKeySide; ++y) {
    for (int x = 0; x < kNudgeKeySide; ++x) {
      const Colour c = pixels[static_cast<std::size_t>((17 + y) * kNudgePadSide + 17 + x)];
      EXPECT_EQ(c == kBlack, kQuestionMark[y][x] == '#') << x << "," << y;
    }
  }
}

TEST(PlaceholderAtDpi, StripesKeepTheirDiagonalAtTheScale) {
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 40; ++y) ASSERT_EQ(IsStripeOrangeAt(x, y, 96), IsStripeOrange(x, y));
  struct Scale {
    int dpi, period, orange;  // in screen pixels along a row
  };
  for (const Scale& s : {Scale{120, 10, 4}, Scale{144, 12, 5}, Scale{192, 16, 6}}) {
    SCOPED_TRACE(s.dpi);
    for (int y = 0; y < s.period; ++y) {
      int orange = 0;
      for (int x = 0; x < s.period; ++x) {
        orange += IsStripeOrangeAt(x, y, s.dpi) ? 1 : 0;
        // The stripes rise to the right: one row down is one pixel left.
        ASSERT_EQ(IsStripeOrangeAt(x, y + 1, s.dpi), IsStripeOrangeAt(x + 1, y, s.dpi));
        ASSERT_EQ(IsStripeOrangeAt(x + s.period, y, s.dpi), IsStripeOrangeAt(x, y, s.dpi));
      }
      EXPECT_EQ(orange, s.orange);
    }
  }
}

// ---- The conversions ----

TEST(ScreenScale, StoredPixelsOnTheScreenAndBack) {
  EXPECT_EQ(ScaledRect({30, 40, 100, 25}, 144), (PixelRect{45, 60, 150, 38}));
  EXPECT_EQ(ScaleForDpi({269, 221}, 120), (PixelSize{336, 276}));
  // A fraction is dropped first, as the readers of the file drop it; a
  // negative one goes down.
  EXPECT_EQ(ButtonOnScreen(30.5, -0.5, 100, 25, 144), (PixelRect{45, -2, 150, 38}));
  // A button far off stays far off.
  EXPECT_EQ(ButtonOnScreen(1e12, 0, 100, 25, 96).left, 2147483647);
  // The notice box: from the first pixel's scaled edge to the last one's.
  const PixelCorners box = ScaledCorners(kNoticeBox.corners, 144);
  EXPECT_EQ(box.left, 27);
  EXPECT_EQ(box.top, 147);
  EXPECT_EQ(box.right, 376);
  EXPECT_EQ(box.bottom, 299);
  EXPECT_EQ(StoredOffsetFromMiddle(80, 100, 96), 30);
  EXPECT_EQ(StoredOffsetFromMiddle(0, 25, 96), -12.5);
  EXPECT_EQ(StoredOffsetFromMiddle(0, 38, 144), -12.5);  // 19 * 96 / 144 = 12.67: 12.5
  EXPECT_EQ(StoredOffsetFromMiddle(10, 20, 0), 0);       // no dpi counts as 96
}

}  // namespace
}  // namespace lumo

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
  // An odd width: dragged to a half pixel, the file keeps 30.5 and its
  // readers take 30.
  SetSliderTo(Slider::kWidth, 101);
  PressButton(0);
  MovesOverButton0(6, 75, 19);
  // 45 + 76 = 121 screen pixels: stored 81 (80.67), less half of 101.
  designer->OnPreviewPointerMoved(0, 76, 19);
  EXPECT_EQ(Button(0).left, 30.5);
  EXPECT_EQ(Shown(0).left, 45);
  // 60 + 19 = 79: stored 53 (52.67), less half of 25.
  EXPECT_EQ(Button(0).top, 40.5);
  ReleaseButton(0);
  EXPECT_EQ(Shown(1), (PixelRect{45, 105, 152, 38}));
}

// One move that drags: button 0's centre goes to the stored pixel under the
// pointer, MulDiv(pointer in the preview, 96, dpi).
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
                             // 100 x 25 at (30, 40): the pointer at (110, 62), less (50, 12.5).
                             DragCase{"At96", 96, 80, 22, 60, 49.5},
                             // Shown at (38, 50): (130, 78) is stored (104, 62.4 -> 62).
                             DragCase{"At120", 120, 92, 28, 54, 49.5},
                             // Shown at (45, 60): (150, 94) is stored (100, 62.67 -> 63).
                             DragCase{"At144", 144, 105, 34, 50, 50.5},
                             // (120, 79) is stored (80, 53): the odd height's half stays.
                             DragCase{"At144AtTheMiddle", 144, 75, 19, 30, 40.5},
                             // Shown at (60, 80): (220, 125) is stored (110, 62.5 -> 63).
                             DragCase{"At192", 192, 160, 45, 60, 50.5}),
                         CaseName());

// A drag as a toolkit reports it: many small moves of the mouse, each given
// in the coordinates of button 0 where it stands at that moment. The issue's
// menu: a 74 x 26 button stored at (32, 40), taken at the middle of where it
// is shown and dragged by (+90, +60) screen pixels; then three nudges left
// and one up, and WRITE.
struct ManyMovesCase {
  const char* name;
  int dpi;
  int steps;              // moves from the press to the end of the drag
  double left, top;       // button 0 after the drag
  const char* file_rows;  // lines 6 and 7 of the file after the nudges
};

class ManyMovesTest : public DesignerTest, public ::testing::WithParamInterface<ManyMovesCase> {
 protected:
  // The pointer's place in the preview as the view reports it: relative to
  // the button as the view shows it now.
  void MoveTo(int x, int y) {
    const FakePreviewButton& b = preview_view.buttons[0];
    designer->OnPreviewPointerMoved(0, x - b.left, y - b.top);
  }
  void Nudge(int key) {
    PressNudgeKey(key);
    designer->OnNudgeTimerTick();
    ReleaseNudgeKey(key);
  }
};

TEST_P(ManyMovesTest, TheDragEndsUnderThePointerWhateverTheNumberOfMoves) {
  const ManyMovesCase& c = GetParam();
  preview_view.screen_dpi = c.dpi;
  AddBitmap(kBitmapPath, {401, 301});
  Header h;
  h.wide = "74";
  h.high = "26";
  h.top = "40";
  h.left = "32";
  StartWithMenu(MenuWithEntries(2, 2, h));
  const FakePreviewButton start = preview_view.buttons[0];
  const int from_x = start.left + start.width / 2;
  const int from_y = start.top + start.height / 2;

  PressButton(0);
  for (int i = 0; i < 6; ++i) MoveTo(from_x, from_y);  // counted, no drag yet
  EXPECT_EQ(Button(0).left, 32);
  EXPECT_EQ(Button(0).top, 40);
  // Past the end and back on the way, as a hand does.
  for (int i = 1; i <= c.steps; ++i) {
    const int overshoot = i < c.steps ? (i % 3) : 0;
    MoveTo(from_x + 90 * i / c.steps + overshoot, from_y + 60 * i / c.steps - overshoot);
  }
  EXPECT_EQ(Button(0).left, c.left);
  EXPECT_EQ(Button(0).top, c.top);
  ReleaseButton(0);
  designer->OnPreviewButtonClicked(0);  // the drag's Click: no boxes
  EXPECT_TRUE(BoxTitles().empty());

  for (int i = 0; i < 3; ++i) Nudge(3);  // left
  Nudge(1);                              // up
  designer->OnWriteClicked();
  const std::string file = desktop.files[kMenuPath];
  EXPECT_NE(file.find(Lines({"26", c.file_rows})), std::string::npos) << file;
  ExpectViewsMatch();
}

// Stored (32, 40) is shown at (40, 50) at 120 dpi: dragged to (130, 110) on
// the screen, which is stored (104, 88); at 144 dpi (48, 60) to (138, 120),
// stored (92, 80). At 96 and 192 dpi the same drag ends at (122, 100) and
// (77, 70).
INSTANTIATE_TEST_SUITE_P(
    Dpis, ManyMovesTest,
    ::testing::Values(ManyMovesCase{"At96OneMove", 96, 1, 122, 100, "99\r\n119"},
                      ManyMovesCase{"At96HundredMoves", 96, 100, 122, 100, "99\r\n119"},
                      ManyMovesCase{"At120OneMove", 120, 1, 104, 88, "87\r\n101"},
                      ManyMovesCase{"At120SevenMoves", 120, 7, 104, 88, "87\r\n101"},
                      ManyMovesCase{"At120HundredMoves", 120, 100, 104, 88, "87\r\n101"},
                      ManyMovesCase{"At144OneMove", 144, 1, 92, 80, "79\r\n89"},
                      ManyMovesCase{"At144HundredMoves", 144, 100, 92, 80, "79\r\n89"},
                      ManyMovesCase{"At192OneMove", 192, 1, 77, 70, "69\r\n74"},
                      ManyMovesCase{"At192HundredMoves", 192, 100, 77, 70, "69\r\n74"}),
    CaseName());

// An odd size keeps the half pixel at every dpi, as at 96: the centre is a
// whole stored pixel, the edge half a pixel from it.
TEST_F(DpiTest, ManyMovesOfAnOddButtonEndOnTheSameHalfPixel) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    StartAt(dpi);  // 100 x 25 at (30, 40)
    SetSliderTo(Slider::kWidth, 101);
    const int x = preview_view.buttons[0].left + 40;
    const int y = preview_view.buttons[0].top + 10;
    PressButton(0);
    for (int i = 0; i < 6; ++i) designer->OnPreviewPointerMoved(0, 40, 10);
    for (int i = 1; i <= 50; ++i) {
      const FakePreviewButton& b = preview_view.buttons[0];
      designer->OnPreviewPointerMoved(0, x + i - b.left, y + i - b.top);
    }
    const double left = StoredFromScreen(x + 50, dpi) - 50.5;
    const double top = StoredFromScreen(y + 50, dpi) - 12.5;
    EXPECT_EQ(Button(0).left, left);
    EXPECT_EQ(Button(0).top, top);
    // One more move to the same place changes nothing.
    const FakePreviewButton& b = preview_view.buttons[0];
    designer->OnPreviewPointerMoved(0, x + 50 - b.left, y + 50 - b.top);
    EXPECT_EQ(Button(0).left, left);
    EXPECT_EQ(Button(0).top, top);
    ReleaseButton(0);
  }
}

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
  EXPECT_EQ(Button(0).top, 50.5);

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

TEST_F(DesignerTest, APlaceholderForAPictureLargerThanThePlayersReadSaysSo) {
  desktop.files[kBitmapPath] = "BM";  // stands for a picture over the limit
  desktop.too_large.insert(kBitmapPath);
  Start();
  EXPECT_EQ(Preview().notice, &kTooLargeNotice);
  ExpectViewsMatch();
  std::string text;
  for (const PlaceholderText& line : kTooLargeNotice) text += std::string(line.text) + " ";
  EXPECT_THAT(text, ::testing::HasSubstr("too large"));
  EXPECT_THAT(text, ::testing::HasSubstr("64 MB"));
  // Made smaller but still no picture: the notice says what it is now.
  desktop.too_large.erase(kBitmapPath);
  StepSlider(Slider::kGap);
  EXPECT_EQ(Preview().notice, &kNotAPictureNotice);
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
  // The pointer back: MulDiv's rounding, a half away from zero.
  EXPECT_EQ(StoredFromScreen(80, 96), 80);
  EXPECT_EQ(StoredFromScreen(130, 120), 104);
  EXPECT_EQ(StoredFromScreen(79, 144), 53);   // 52.67
  EXPECT_EQ(StoredFromScreen(125, 192), 63);  // 62.5
  EXPECT_EQ(StoredFromScreen(-125, 192), -63);
  EXPECT_EQ(StoredFromScreen(10, 0), 10);  // no dpi counts as 96
  for (int dpi : {96, 120, 144, 192})
    for (int v : {0, 1, 37, 401, -5}) EXPECT_EQ(StoredFromScreen(ScaleForDpi(v, dpi), dpi), v);
  EXPECT_EQ(StoredFromScreen(2147483647, 48), 2147483647);
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// The placeholder's shapes as one description for every front end: at each
// dpi the striped area framed by one scaled pixel of black, the stripes from
// the picture's corner, each box's border and inside by the scaled edges of
// their stored pixels; the lines of text at their scaled sizes and places.
TEST(PlaceholderAtAnyDpi, ShapesAndLinesAtTheScale) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    const PlaceholderShapes s = PlaceholderShapesAt(dpi);
    const PixelCorners area = ScaledCorners(kStripedArea, dpi);
    ASSERT_EQ(s.area.left, area.left);
    ASSERT_EQ(s.area.bottom, area.bottom);
    ASSERT_EQ(s.pixels.size(), static_cast<std::size_t>(s.width) * s.height);
    auto at = [&s](int x, int y) {
      return s.pixels[static_cast<std::size_t>(y - s.area.top) * s.width + (x - s.area.left)];
    };
    const PixelCorners inner = ScaledCorners({3, 3, 264, 216}, dpi);
    const int middle_y = (area.top + area.bottom) / 2;
    for (int x = area.left; x < inner.left; ++x) EXPECT_EQ(at(x, middle_y), kBlack) << x;
    for (int y = inner.bottom + 1; y <= area.bottom; ++y) EXPECT_EQ(at(area.left + 40, y), kBlack);
    // The stripes between the frame and the heading box, rising to the
    // right, from the picture's corner.
    for (int x = inner.left; x < inner.left + 40; ++x)
      EXPECT_EQ(at(x, inner.top),
                IsStripeOrangeAt(x, inner.top, dpi) ? kPlaceholderOrange : kPlaceholderGrey);
    for (const PlaceholderBox& box : {kHeadingBox, kNoticeBox}) {
      const PixelCorners outer = ScaledCorners(box.corners, dpi);
      const PixelCorners grey =
          ScaledCorners({box.corners.left + box.border, box.corners.top + box.border,
                         box.corners.right - box.border, box.corners.bottom - box.border},
                        dpi);
      EXPECT_EQ(at(outer.left, outer.top), kPlaceholderOrange);
      EXPECT_EQ(at(outer.right, outer.bottom), kPlaceholderOrange);
      EXPECT_EQ(at(grey.left - 1, grey.top), kPlaceholderOrange);
      EXPECT_EQ(at(grey.left, grey.top), kPlaceholderGrey);
      EXPECT_EQ(at(grey.right, grey.bottom), kPlaceholderGrey);
      EXPECT_EQ(at(grey.right + 1, grey.bottom), kPlaceholderOrange);
      // Just outside: the stripes again.
      const int x = outer.left - 1, y = outer.top - 1;
      EXPECT_EQ(at(x, y), IsStripeOrangeAt(x, y, dpi) ? kPlaceholderOrange : kPlaceholderGrey);
    }
    const std::vector<PlaceholderLine> lines = PlaceholderLinesAt(kNotAPictureNotice, dpi);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_STREQ(lines[0].text, "NO IMAGE");
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(lines[0].pixels, ScaleForDpi(32, dpi));
    EXPECT_EQ(lines[0].x, ScaleForDpi(54, dpi));
    EXPECT_EQ(lines[0].baseline, ScaleForDpi(64, dpi));
    EXPECT_STREQ(lines[5].text, "one of these or type another name.");
    EXPECT_FALSE(lines[5].bold);
    EXPECT_EQ(lines[5].pixels, ScaleForDpi(13, dpi));
    EXPECT_EQ(lines[5].baseline, ScaleForDpi(189, dpi));
  }
}

}  // namespace
}  // namespace lumo

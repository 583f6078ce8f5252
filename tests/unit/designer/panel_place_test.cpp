// The settings panel inside the work area of its monitor: laid out at the
// largest scale at which it fits there, title bar included, at the left edge
// and centred vertically, and at the right edge where the preview would
// cover it at the left and the screen has room beside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "designer/panel_place.h"
#include "menu/layout.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

// The panel's outer size as Windows frames it: the client area and a border
// and title bar that grow with the dpi (6 x 29 pixels at 96 dpi).
PixelSize FramedPanel(int dpi) {
  const PixelSize client = ScaleForDpi(kPanelClientSize, dpi);
  const PixelSize frame = ScaleForDpi(PixelSize{6, 29}, dpi);
  return {client.width + frame.width, client.height + frame.height};
}

struct FitCase {
  const char* name;
  int screen_dpi;
  PixelRect work;
  int dpi;  // the panel's
};

class PanelFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(PanelFitTest, TheLargestScaleAtWhichThePanelFitsItsWorkArea) {
  const FitCase& c = GetParam();
  const int dpi = FittedPanelDpi(c.screen_dpi, c.work, FramedPanel);
  EXPECT_EQ(dpi, c.dpi);
  const PixelSize outer = FramedPanel(dpi);
  if (dpi > kSmallestPanelDpi) {
    EXPECT_LE(outer.height, c.work.height);
    EXPECT_LE(outer.width, c.work.width);
  }
  // One more dpi would not fit (unless the screen's own does).
  if (dpi < c.screen_dpi && dpi > kSmallestPanelDpi) {
    const PixelSize larger = FramedPanel(dpi + 1);
    EXPECT_TRUE(larger.height > c.work.height || larger.width > c.work.width);
  }
}

// 1024 x 768: the panel is 542 pixels tall at 96 dpi, 677 at 120; at 144 dpi
// its client area alone is 770. With a 40-pixel taskbar the work area is
// 728 tall.
INSTANTIATE_TEST_SUITE_P(
    Screens, PanelFitTest,
    ::testing::Values(FitCase{"At96", 96, {0, 0, 1024, 768}, 96},
                      FitCase{"At120", 120, {0, 0, 1024, 768}, 120},
                      FitCase{"At144", 144, {0, 0, 1024, 768}, 136},
                      FitCase{"At192", 192, {0, 0, 1024, 768}, 136},
                      FitCase{"At144AboveATaskbar", 144, {0, 0, 1024, 728}, 129},
                      FitCase{"At192On1920x1080", 192, {0, 0, 1920, 1080}, 191},
                      FitCase{"At96OnAScreenSmallerThanThePanel", 96, {0, 0, 640, 400}, 71},
                      FitCase{"NoDpiCountsAs96", 0, {0, 0, 1024, 768}, 96},
                      FitCase{"NothingFits", 144, {0, 0, 100, 100}, kSmallestPanelDpi}),
    CaseName());

struct SideCase {
  const char* name;
  PixelRect work;
  std::optional<PixelRect> preview;
  PanelSide side;
  ScreenPlace place;
};

class PanelSideTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(PanelSideTest, ThePanelLeavesThePreviewItsPlaceWhereThereIsRoom) {
  const SideCase& c = GetParam();
  const PixelSize outer{215, 542};
  const PanelSide side = PanelSideFor(outer, c.work, c.preview);
  EXPECT_EQ(side, c.side);
  const ScreenPlace place = PanelPlace(outer, c.work, side);
  EXPECT_EQ(place.left, c.place.left);
  EXPECT_EQ(place.top, c.place.top);
}

INSTANTIATE_TEST_SUITE_P(
    Previews, PanelSideTest,
    ::testing::Values(
        SideCase{"NoPreviewYet", {0, 0, 1024, 768}, std::nullopt, PanelSide::kLeft, {0, 113}},
        SideCase{"Centred",
                 {0, 0, 1024, 768},
                 PixelRect{312, 234, 400, 300},
                 PanelSide::kLeft,
                 {0, 113}},
        // "Where?" top-left and bottom-left put the preview over the left edge.
        SideCase{
            "TopLeft", {0, 0, 1024, 768}, PixelRect{0, 0, 400, 300}, PanelSide::kRight, {809, 113}},
        SideCase{"BottomLeftWide",
                 {0, 0, 1024, 768},
                 PixelRect{0, 168, 809, 600},
                 PanelSide::kRight,
                 {809, 113}},
        // No room beside it: the panel keeps the left edge.
        SideCase{"BottomLeftTooWide",
                 {0, 0, 1024, 768},
                 PixelRect{0, 168, 810, 600},
                 PanelSide::kLeft,
                 {0, 113}},
        SideCase{"AsLargeAsTheScreen",
                 {0, 0, 1024, 768},
                 PixelRect{0, 0, 1024, 768},
                 PanelSide::kLeft,
                 {0, 113}},
        // A work area beside a dock, on a second monitor.
        SideCase{"SecondMonitor",
                 {1074, 20, 1230, 1000},
                 PixelRect{1074, 20, 500, 400},
                 PanelSide::kRight,
                 {2089, 249}},
        // A work area lower than the panel: its title bar at the top.
        SideCase{"LowWorkArea", {0, 30, 800, 500}, std::nullopt, PanelSide::kLeft, {0, 30}}),
    CaseName());

TEST(PanelPlaceTest, APlaceIsBroughtWhollyIntoTheWorkArea) {
  const PixelRect work{0, 0, 1024, 768};
  const PixelSize outer{215, 542};
  auto at = [&](ScreenPlace p) { return InsideWorkArea(p, outer, work); };
  EXPECT_EQ(at({300, 40}).left, 300);
  EXPECT_EQ(at({300, 40}).top, 40);
  EXPECT_EQ(at({-20, -700}).left, 0);
  EXPECT_EQ(at({-20, -700}).top, 0);
  EXPECT_EQ(at({1000, 500}).left, 1024 - 215);
  EXPECT_EQ(at({1000, 500}).top, 768 - 542);
  // Larger than the work area: its top-left corner, the title bar inside.
  EXPECT_EQ(InsideWorkArea({50, 50}, {215, 900}, work).top, 0);
}

// The Designer: the panel laid out and placed so at the start and when the
// preview moves.
class PanelOnScreenTest : public DesignerTest {
 protected:
  void StartAtDpi(int dpi, const std::string& position = "0") {
    panel_view.screen_dpi = dpi;
    panel_view.outer_at = FramedPanel;
    panel_view.outer = FramedPanel(dpi);
    AddBitmap(kBitmapPath, {400, 300});
    Header h;
    h.pos = position;
    StartWithMenu(MenuWithEntries(2, 2, h));
  }
};

TEST_F(PanelOnScreenTest, AtEveryDpiThePanelAndItsTitleBarLieOnTheScreen) {
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    panel_view.layouts.clear();
    StartAtDpi(dpi);
    const PixelSize outer = panel_view.outer;
    EXPECT_GE(panel_view.top, 0);
    EXPECT_LE(panel_view.top + outer.height, 768);
    EXPECT_EQ(panel_view.left, 0);
    EXPECT_EQ(Panel().dpi, dpi <= 120 ? dpi : 136);
    // Laid out again only where the screen's own scale does not fit.
    if (dpi <= 120)
      EXPECT_TRUE(panel_view.layouts.empty());
    else
      EXPECT_THAT(panel_view.layouts, ::testing::ElementsAre(136));
  }
}

TEST_F(PanelOnScreenTest, ThePanelMovesToTheRightEdgeWhileThePreviewStandsAtTheLeft) {
  StartAtDpi(96);
  EXPECT_EQ(panel_view.left, 0);
  designer->OnPositionOptionClicked(1);  // top-left
  EXPECT_EQ(preview_view.left, 0);
  EXPECT_EQ(panel_view.left, 1024 - 215);
  EXPECT_EQ(panel_view.top, (768 - 542) / 2);
  // It stays there through redraws, however the author moves it meanwhile.
  panel_view.left = 500;
  StepSlider(Slider::kGap);
  EXPECT_EQ(panel_view.left, 500);
  designer->OnPositionOptionClicked(3);  // bottom-left: still in the way
  EXPECT_EQ(panel_view.left, 500);
  designer->OnPositionOptionClicked(2);  // top-right: the left edge is free again
  EXPECT_EQ(panel_view.left, 0);
  EXPECT_EQ(Panel().left, 0);
}

TEST_F(PanelOnScreenTest, AMenuStartedAtTheLeftPutsThePanelAtTheRightEdge) {
  StartAtDpi(144, "3");  // bottom-left
  const PixelSize outer = panel_view.outer;
  EXPECT_EQ(panel_view.left, 1024 - outer.width);
  EXPECT_GE(panel_view.top, 0);
  EXPECT_LE(panel_view.top + outer.height, 768);
}

TEST_F(PanelOnScreenTest, OnAScreenOfAnotherDpiThePanelFitsAgainInsideItsWorkArea) {
  StartAtDpi(96);
  panel_view.layouts.clear();
  // Moved to a 1024 x 768 screen at 192 dpi, where the system would put the
  // panel's title bar above the top.
  designer->OnPanelDpiChanged(192, {40, -100});
  EXPECT_THAT(panel_view.layouts, ::testing::ElementsAre(136));
  EXPECT_EQ(Panel().dpi, 136);
  EXPECT_EQ(panel_view.left, 40);
  EXPECT_EQ(panel_view.top, 0);
  EXPECT_LE(panel_view.top + panel_view.outer.height, 768);
}

}  // namespace
}  // namespace lumo

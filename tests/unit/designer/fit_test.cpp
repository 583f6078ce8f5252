// The preview of a menu that would not fit its monitor at the screen's dpi:
// shown at the dpi at which the player shows it there (the largest whole dpi
// at which the player's whole window fits the work area, never below 96),
// fitted again for each picture loaded and on a move to another monitor.
#include <gtest/gtest.h>

#include "designer/screen_scale.h"
#include "tests/unit/designer/designer_fixture.h"

namespace lumo {
namespace {

class PreviewFitTest : public DesignerTest {
 protected:
  // Button 0 at (30, 40), 100 x 25, three buttons, gap 5, on logo.bmp.
  void StartOn(PixelSize picture, int dpi, PixelSize screen) {
    preview_view.screen_dpi = dpi;
    desktop.screen = screen;
    AddBitmap(kBitmapPath, picture);
    Header h;
    h.top = "40";
    h.left = "30";
    StartWithMenu(MenuWithEntries(3, 2, h));
  }
  PixelRect Shown(int i) const {
    const FakePreviewButton& b = preview_view.buttons[i];
    return {b.left, b.top, b.width, b.height};
  }
};

TEST_F(PreviewFitTest, AMenuTooLargeForTheScreenIsShownAtTheDpiThatFits) {
  StartOn({1024, 768}, 144, {1920, 1080});
  EXPECT_EQ(preview_view.dpi, 134);
  // The player's client area at 134 dpi.
  EXPECT_EQ(preview_view.outer, (PixelSize{1429, 1072}));
  EXPECT_EQ(Shown(0), (PixelRect{42, 56, 140, 35}));
  EXPECT_EQ(Shown(1), (PixelRect{42, 98, 140, 35}));
  EXPECT_EQ(Shown(2), (PixelRect{42, 140, 140, 35}));
  // Centred on the screen, wholly on it.
  EXPECT_EQ(preview_view.left, (1920 - 1429) / 2);
  EXPECT_EQ(preview_view.top, (1080 - 1072) / 2);
  ExpectViewsMatch();
}

// The placeholder fits at the screen's dpi; each picture loaded is fitted
// on its own, the buttons placed again, hidden ones too.
TEST_F(PreviewFitTest, EachPictureIsFittedOnItsOwn) {
  StartOn({401, 301}, 144, {1024, 768});
  EXPECT_EQ(preview_view.dpi, 144);
  EXPECT_EQ(preview_view.outer, (PixelSize{602, 452}));

  AddBitmap("D:\\MENU\\large.bmp", {800, 600});
  // Typed into the box, which shows it.
  panel_view.bitmap_name = "large.bmp";
  designer->OnNameEdited(NameBox::kBitmap, "large.bmp");
  EXPECT_EQ(preview_view.dpi, 122);
  EXPECT_EQ(preview_view.outer, (PixelSize{1017, 763}));
  EXPECT_EQ(Shown(2), (PixelRect{38, 127, 127, 32}));
  EXPECT_EQ(Shown(5),
            ButtonOnScreen(Button(5).left, Button(5).top, Button(5).width, Button(5).height, 122));
  ExpectViewsMatch();

  panel_view.bitmap_name = "logo.bmp";
  designer->OnNameEdited(NameBox::kBitmap, "logo.bmp");
  EXPECT_EQ(preview_view.dpi, 144);
  EXPECT_EQ(preview_view.outer, (PixelSize{602, 452}));
  EXPECT_EQ(Shown(2), (PixelRect{45, 150, 150, 38}));
  ExpectViewsMatch();
}

// Larger than the screen at its own size: shown at 96 dpi, as before.
TEST_F(PreviewFitTest, APictureLargerThanTheScreenKeepsItsOwnSize) {
  StartOn({1100, 900}, 192, {1024, 768});
  EXPECT_EQ(preview_view.dpi, 96);
  EXPECT_EQ(preview_view.outer, (PixelSize{1100, 900}));
  EXPECT_EQ(Shown(1), (PixelRect{30, 70, 100, 25}));
}

// The work area, not the screen, decides; the screen places.
TEST_F(PreviewFitTest, TheWorkAreaDecides) {
  preview_view.work_area = PixelRect{0, 0, 1366, 728};
  StartOn({800, 600}, 144, {1366, 768});
  EXPECT_EQ(preview_view.dpi, 116);
}

// Moved to a monitor of another dpi: fitted to that monitor.
TEST_F(PreviewFitTest, APreviewMovedToAnotherMonitorIsFittedThere) {
  StartOn({800, 600}, 96, {1024, 768});
  EXPECT_EQ(preview_view.dpi, 96);
  designer->OnPreviewDpiChanged(192);
  EXPECT_EQ(preview_view.dpi, 122);
  EXPECT_EQ(preview_view.outer, (PixelSize{1017, 763}));
  ExpectViewsMatch();
}

}  // namespace
}  // namespace lumo

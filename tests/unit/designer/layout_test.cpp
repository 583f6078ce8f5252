// The panel's layout table, the nudge pad's cells and picture, and the
// placeholder's stripes: the data a front end draws the designer from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "designer/designer_state.h"
#include "designer/nudge_pad.h"
#include "designer/panel_layout.h"
#include "designer/placeholder.h"

namespace lumo {
namespace {

// The inner place is measured from the container's own corner. Touching the far edge is allowed:
// left 10 with width 90 fits a width of 100, and left 11 does not.
bool Inside(const PixelRect& inner, PixelSize outer) {
  return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= outer.width &&
         inner.top + inner.height <= outer.height;
}

// One pass over the table is enough because a frame's row must come before the rows it holds: its
// size is noted as the row goes by and used for the later ones.
TEST(PanelLayout, EveryControlOnceAndInsideWhatHoldsIt) {
  std::map<PanelControl, PixelSize> frames;
  std::set<std::pair<PanelControl, int>> seen;
  for (const LayoutRow& row : PanelLayout()) {
    SCOPED_TRACE(static_cast<int>(row.control) * 100 + row.index);
    // Control and index together form the key, as several rows may share one control, such as the
    // nudge keys.
    EXPECT_TRUE(seen.insert({row.control, row.index}).second) << "twice";
    if (row.frame) {
      // This has to stop the test, since looking up a missing frame with [] would add one of zero
      // size and blame the place instead of the order.
      ASSERT_EQ(frames.count(*row.frame), 1u) << "its frame comes first";
      EXPECT_TRUE(Inside(row.place, frames[*row.frame]));
    } else if (!row.hidden) {
      EXPECT_TRUE(Inside(row.place, kPanelClientSize));
    }
    if (row.kind == ControlKind::kFrame) frames[row.control] = {row.place.width, row.place.height};
  }
  // Every role has its control.
  for (int c = 0; c <= static_cast<int>(PanelControl::kReadmeButton); ++c)
    EXPECT_EQ(seen.count({static_cast<PanelControl>(c), 0}), 1u) << c;
}

TEST(PanelLayout, TheInformationFrameWaitsBesideThePanelUntilTheStartUpMovesIt) {
  for (const LayoutRow& row : PanelLayout()) {
    if (row.control != PanelControl::kInformationFrame) continue;
    EXPECT_TRUE(row.hidden);
    EXPECT_EQ(row.place, kInformationFrameAtStart);
    // Only left is replaced, so the frame's starting top and size must already suit the panel.
    PixelRect moved = row.place;
    moved.left = kInformationFrameLeft;
    EXPECT_TRUE(Inside(moved, kPanelClientSize));
  }
}

TEST(PanelLayout, OneDefaultButtonAndTheCentreSelected) {
  std::vector<std::pair<PanelControl, int>> defaults, selected;
  for (const LayoutRow& row : PanelLayout()) {
    if (row.default_button) defaults.push_back({row.control, row.index});
    if (row.selected) selected.push_back({row.control, row.index});
  }
  // Comparing the whole list checks the number as well as the row: a second default button would
  // fail here. Below, the selected option's index has to equal the start position's code.
  EXPECT_THAT(defaults, ::testing::ElementsAre(std::make_pair(PanelControl::kWriteButton, 0)));
  EXPECT_THAT(selected, ::testing::ElementsAre(
                            std::make_pair(PanelControl::kPositionOption, kStartPositionCode)));
}

// The table and the Designer start from the same values.
TEST(PanelLayout, StartValuesAreTheDesignersOwn) {
  // A default-built state holds the values the Designer starts with. The captions in the table are
  // compared with it, so a start value changed in one place alone fails.
  const PanelState start;
  std::map<Slider, int> bars, labels;
  for (const LayoutRow& row : PanelLayout()) {
    if (row.slider && row.kind == ControlKind::kSlider) ++bars[*row.slider];
    if (row.slider && row.kind == ControlKind::kLabel) {
      ++labels[*row.slider];
      EXPECT_EQ(row.caption, start.value_label(*row.slider));
      EXPECT_TRUE(row.right_aligned);
    }
    if (row.name_box == NameBox::kBitmap) {
      EXPECT_EQ(row.caption, start.bitmap_name);
    }
    if (row.name_box == NameBox::kMenuFile) {
      EXPECT_EQ(row.caption, start.menu_name);
    }
  }
  for (Slider s : kAllSliders) {
    // A slider with no row fails too, because [] gives a count of 0 for a missing key.
    EXPECT_EQ(bars[s], 1) << SliderIndex(s);
    EXPECT_EQ(labels[s], 1) << SliderIndex(s);
    EXPECT_EQ(start.slider_value(s), RangeOf(s).start);
    EXPECT_LE(RangeOf(s).min, RangeOf(s).start);
    EXPECT_LE(RangeOf(s).start, RangeOf(s).max);
  }
  EXPECT_EQ(start.bitmap_name, "logo.bmp");
  EXPECT_EQ(start.menu_name, "lumoplay.ini");
  EXPECT_EQ(start.information_left, kInformationFrameAtStart.left);
}

// The nine cells touch and fill the pad, and each key stands where its cell
// says inside the nudge frame.
TEST(NudgePad, CellsTileThePad) {
  // One counter for each pixel of the pad. After the cells are laid down, 0 would mean a gap and 2
  // an overlap; at() throws for an index past the end.
  std::vector<int> covered(kNudgePadSide * kNudgePadSide, 0);
  for (int k = 0; k < kNudgeKeys; ++k) {
    const PixelRect c = NudgeCell(k);
    for (int y = c.top; y < c.top + c.height; ++y)
      for (int x = c.left; x < c.left + c.width; ++x) ++covered.at(y * kNudgePadSide + x);
  }
  EXPECT_THAT(covered, ::testing::Each(1));
  // The first row and column are a pixel larger, as they hold the border line at 0 too: 17 + 16 +
  // 16 = 49.
  EXPECT_EQ(NudgeCell(0), (PixelRect{0, 0, 17, 17}));
  EXPECT_EQ(NudgeCell(4), (PixelRect{17, 17, 16, 16}));
  EXPECT_EQ(NudgeCell(8), (PixelRect{33, 33, 16, 16}));

  for (const LayoutRow& row : PanelLayout()) {
    if (row.control != PanelControl::kNudgeKey) continue;
    // NudgeCell counts from the pad's corner and the table from the frame's, so the pad's offset
    // is added before comparing.
    PixelRect cell = NudgeCell(row.index);
    cell.left += kNudgePadLeft;
    cell.top += kNudgePadTop;
    EXPECT_EQ(row.place, cell) << row.index;
  }
}

class NudgePadPicture : public ::testing::Test {
 protected:
  std::vector<Colour> pixels = NudgePadPixels();
  // The picture is stored row by row from the top, hence y times the side plus x.
  Colour At(int x, int y) const { return pixels.at(y * kNudgePadSide + x); }
};

TEST_F(NudgePadPicture, BlackLinesAroundOrangeKeys) {
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kNudgePadSide * kNudgePadSide));
  for (int line : {0, 16, 32, 48}) {
    for (int along = 0; along < kNudgePadSide; ++along) {
      EXPECT_EQ(At(line, along), kBlack) << line << "," << along;
      EXPECT_EQ(At(along, line), kBlack) << along << "," << line;
    }
  }
  for (int key : {1, 17, 33}) {
    // The first and last pixel of the three keys on the diagonal are orange, so no line or arrow
    // spreads into those corners.
    EXPECT_EQ(At(key, key), kNudgeKeyOrange);
    EXPECT_EQ(At(key + 14, key + 14), kNudgeKeyOrange);
  }
  for (const Colour& c : pixels) EXPECT_TRUE(c == kBlack || c == kNudgeKeyOrange);
}

TEST_F(NudgePadPicture, EachArrowIsTheUpArrowTurned) {
  // Up: the tip in the middle of the key's top row; down: at its bottom.
  EXPECT_EQ(At(17 + 7, 1 + 1), kBlack);
  // Within a key coordinates run from 0 to 14, so turning upside down makes y into 14 - y: the tip
  // at 1 comes to 13.
  EXPECT_EQ(At(17 + 7, 33 + 13), kBlack);
  // Left and right: the up arrow's tip turned to the key's side.
  EXPECT_EQ(At(1 + 1, 17 + 7), kBlack);
  EXPECT_EQ(At(33 + 13, 17 + 7), kBlack);
  // Up-right is up-left mirrored; down-left is up-left upside down.
  for (int y = 0; y < kNudgeKeySide; ++y) {
    for (int x = 0; x < kNudgeKeySide; ++x) {
      // Mirroring swaps column x with 14 - x: the left key's column 1 is compared with the right
      // key's column 47.
      EXPECT_EQ(At(33 + 14 - x, 1 + y), At(1 + x, 1 + y)) << x << "," << y;
      EXPECT_EQ(At(1 + x, 33 + 14 - y), At(1 + x, 1 + y)) << x << "," << y;
    }
  }
  // The question mark's arc passes the top of the centre key.
  EXPECT_EQ(At(17 + 7, 17 + 1), kBlack);
}

TEST(Placeholder, StripesOfThreeOrangePixelsRisingToTheRight) {
  int previous_start = -1;
  for (int y = 0; y < kStripeTile; ++y) {
    int orange = 0, start = -1;
    for (int x = 0; x < kStripeTile; ++x) {
      if (IsStripeOrange(x, y)) {
        ++orange;
        // The stripe starts at the orange pixel whose left neighbour is not orange. The neighbour
        // wraps round the tile's edge, so a stripe in the last column and columns 0 and 1 starts
        // in the last one. Adding the tile's width first keeps the remainder from going negative
        // at x = 0.
        if (!IsStripeOrange((x + kStripeTile - 1) % kStripeTile, y)) start = x;
      }
    }
    EXPECT_EQ(orange, 3) << y;
    if (previous_start >= 0) {
      // Each row down starts one pixel further left, and a start at 0 goes on in the last column.
      // The first row has nothing to compare with, which the -1 marks.
      EXPECT_EQ(start, (previous_start + kStripeTile - 1) % kStripeTile);
    }
    previous_start = start;
  }
  EXPECT_EQ(kPlaceholderSize, (PixelSize{269, 221}));
}

}  // namespace
}  // namespace lumo

namespace lumo {
namespace {

// The panel's free space below the orientation frame holds the controls of
// several features: none may overlap another control of the panel at any
// dpi, the tab goes down it row by row, and no two captions share a key.
TEST(PanelControlsInOrder, TheFreeSpaceRowsNeitherOverlapNorShareAKey) {
  const std::set<PanelControl> free_space = {
      PanelControl::kButtonStyleButton, PanelControl::kLanguageLabel,
      PanelControl::kLanguagesButton,   PanelControl::kMenusButton,
      PanelControl::kPlayButton,        PanelControl::kProblemsCaption,
      PanelControl::kProblemsLine};
  std::vector<LayoutRow> on_panel;
  for (const LayoutRow& row : PanelControlsInOrder())
    if (!row.frame && !row.hidden) on_panel.push_back(row);
  for (int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    for (std::size_t a = 0; a < on_panel.size(); ++a) {
      for (std::size_t b = a + 1; b < on_panel.size(); ++b) {
        // The older controls' captions touch their boxes by a pixel.
        if (!free_space.count(on_panel[a].control) && !free_space.count(on_panel[b].control))
          continue;
        const PixelRect p = PlaceAt(on_panel[a], dpi), q = PlaceAt(on_panel[b], dpi);
        const bool apart = p.left + p.width <= q.left || q.left + q.width <= p.left ||
                           p.top + p.height <= q.top || q.top + q.height <= p.top;
        EXPECT_TRUE(apart) << static_cast<int>(on_panel[a].control) << " and "
                           << static_cast<int>(on_panel[b].control);
      }
    }
  }

  std::vector<PanelControl> tab_order;
  for (const LayoutRow& row : PanelControlsInOrder())
    if (row.tab_stop) tab_order.push_back(row.control);
  auto style = std::find(tab_order.begin(), tab_order.end(), PanelControl::kButtonStyleButton);
  ASSERT_LE(std::distance(style, tab_order.end()), static_cast<std::ptrdiff_t>(tab_order.size()));
  ASSERT_GE(std::distance(style, tab_order.end()), 6);
  EXPECT_THAT(
      std::vector<PanelControl>(style, style + 6),
      ::testing::ElementsAre(PanelControl::kButtonStyleButton, PanelControl::kLanguagesButton,
                             PanelControl::kMenusButton, PanelControl::kPlayButton,
                             PanelControl::kProblemsLine, PanelControl::kDefaultNameCheck));
  // Each row's controls from the top down.
  int top = 0;
  for (PanelControl c :
       {PanelControl::kButtonStyleButton, PanelControl::kLanguagesButton,
        PanelControl::kMenusButton, PanelControl::kProblemsLine, PanelControl::kMenuNameCaption}) {
    for (const LayoutRow& row : on_panel) {
      if (row.control != c) continue;
      EXPECT_GT(row.place.top, top) << static_cast<int>(c);
      top = row.place.top;
    }
  }

  std::map<char, PanelControl> keys;
  for (const LayoutRow& row : PanelControlsInOrder()) {
    const std::size_t amp = row.caption.find('&');
    if (row.kind == ControlKind::kTextBox || amp == std::string::npos ||
        amp + 1 >= row.caption.size())
      continue;
    const char key =
        static_cast<char>(std::tolower(static_cast<unsigned char>(row.caption[amp + 1])));
    EXPECT_TRUE(keys.emplace(key, row.control).second)
        << "'" << key << "' of " << row.caption << " and of control "
        << static_cast<int>(keys[key]);
  }
  EXPECT_GE(keys.size(), 6u);  // &WRITE, E&XIT, &Languages..., &Menus..., &Play, Pro&blems:
}

// At any scale the panel may be laid out at (the largest that fits its work
// area can be any dpi), the nudge keys touch as the cells of the pad's
// picture do, and each shows exactly its part of the picture.
TEST(PanelLayoutAtAnyDpi, TheNudgeKeysTileThePadWithoutGapOrOverlap) {
  std::vector<LayoutRow> keys;
  for (const LayoutRow& row : PanelLayout())
    if (row.kind == ControlKind::kNudgeKey) keys.push_back(row);
  ASSERT_EQ(keys.size(), 9u);
  for (int dpi = 72; dpi <= 200; ++dpi) {
    SCOPED_TRACE(dpi);
    for (int k = 0; k < 9; ++k) {
      const PixelRect at = PlaceAt(keys[k], dpi);
      const PixelRect part = NudgeCellAt(k, dpi);
      EXPECT_EQ(at.width, part.width);
      EXPECT_EQ(at.height, part.height);
      if (k % 3 < 2) {
        EXPECT_EQ(at.left + at.width, PlaceAt(keys[k + 1], dpi).left) << k;
      }
      if (k < 6) {
        EXPECT_EQ(at.top + at.height, PlaceAt(keys[k + 3], dpi).top) << k;
      }
    }
    const PixelRect last = NudgeCellAt(8, dpi);
    EXPECT_EQ(last.left + last.width, NudgePadSideAt(dpi));
    EXPECT_EQ(last.top + last.height, NudgePadSideAt(dpi));
    // Any other control: each value scaled on its own.
    const LayoutRow exit_button = PanelLayout().back();
    EXPECT_EQ(PlaceAt(exit_button, dpi), ScaledRect(exit_button.place, dpi));
  }
}

}  // namespace
}  // namespace lumo

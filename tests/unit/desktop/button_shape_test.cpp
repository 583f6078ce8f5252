/*
 * Checks the geometry that turns a button box, corner radius and border width into pixel
 * rectangles, and the parsing that turns a caption with & marks into shown text and a key
 * position. Areas are mostly compared as drawings: the returned rectangles are painted into rows
 * of text, so a test depends on which pixels are covered and not on how the area is cut up.
 * Painting also reports overlaps, which a plain comparison of the finished drawing would hide. Row
 * insets and clamped radii are checked as numbers.
 */
#include "desktop/button_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumo {
namespace {

// The shape as rows of '#' (filled) and '.' (left alone), for boxes at the
// origin.
std::vector<std::string> Picture(const std::vector<PixelRect>& shape, int width, int height) {
  // Indexing is unchecked, so the shape must lie wholly inside width by height, with no negative
  // coordinates.
  std::vector<std::string> rows(height, std::string(width, '.'));
  for (const PixelRect& r : shape)
    for (int y = r.top; y < r.top + r.height; ++y)
      for (int x = r.left; x < r.left + r.width; ++x) {
        // EXPECT rather than ASSERT lets the painting go on after an overlap, so each doubled
        // pixel is listed.
        EXPECT_EQ(rows[y][x], '.') << "filled twice at " << x << "," << y;
        rows[y][x] = '#';
      }
  return rows;
}

TEST(ButtonShapeTest, SquareBoxIsOneRectangle) {
  // The box lies off the origin to show that its position is kept. Comparing the list itself
  // demands one rectangle, not one per row.
  EXPECT_EQ(RoundedBoxArea({2, 3, 10, 5}, 0), (std::vector<PixelRect>{{2, 3, 10, 5}}));
}

TEST(ButtonShapeTest, RoundedCornersLeaveOutTheCornerPixels) {
  EXPECT_EQ(Picture(RoundedBoxArea({0, 0, 10, 8}, 3), 10, 8), (std::vector<std::string>{
                                                                  ".########.",
                                                                  "##########",
                                                                  "##########",
                                                                  "##########",
                                                                  "##########",
                                                                  "##########",
                                                                  "##########",
                                                                  ".########.",
                                                              }));
}

TEST(ButtonShapeTest, LargerRadiusFollowsTheCircle) {
  // A pixel is in when its centre is inside the corner's circle.
  std::vector<int> insets;
  // In row 0 the centre is 5.5 above the circle's centre, so the half width is sqrt(36 - 30.25),
  // about 2.4. Pixel 3 has its centre 2.5 away and is out; pixel 4, at 1.5, is the first one in.
  for (int row = 0; row < 6; ++row) insets.push_back(RowInset({0, 0, 20, 12}, 6, row));
  EXPECT_EQ(insets, (std::vector<int>{4, 2, 1, 1, 0, 0}));
  // Row 11 is the last of 12 and mirrors row 0.
  EXPECT_EQ(RowInset({0, 0, 20, 12}, 6, 11), 4);
}

TEST(ButtonShapeTest, RingIsTheBoxLessTheBoxInside) {
  // The inner box is 8 by 6 with radius 2, so its first row is itself inset by 1. That leaves two
  // filled pixels at each end of the second row.
  EXPECT_EQ(Picture(RoundedRingArea({0, 0, 10, 8}, 3, 1), 10, 8), (std::vector<std::string>{
                                                                      ".########.",
                                                                      "##......##",
                                                                      "#........#",
                                                                      "#........#",
                                                                      "#........#",
                                                                      "#........#",
                                                                      "##......##",
                                                                      ".########.",
                                                                  }));
  EXPECT_EQ(Picture(RoundedRingArea({0, 0, 6, 5}, 0, 2), 6, 5), (std::vector<std::string>{
                                                                    "######",
                                                                    "######",
                                                                    "##..##",
                                                                    "######",
                                                                    "######",
                                                                }));
}

TEST(ButtonShapeTest, FillAndBorderTogetherCoverTheBoxOnce) {
  // As the drawing does it: the fill inside the border, then the border.
  for (int radius : {0, 1, 4, 6, 9, 30}) {
    for (int border : {1, 2, 3}) {
      const PixelRect box{0, 0, 40, 18};
      // The inner radius may be negative or too large here and relies on clamping: radius 30 acts
      // as 9 on the 18-high box, and with border 2 the inner 28 acts as 7 on a height of 14, again
      // 2 less.
      std::vector<PixelRect> both = RoundedBoxArea(Inset(box, border), radius - border);
      const std::vector<PixelRect> ring = RoundedRingArea(box, radius, border);
      both.insert(both.end(), ring.begin(), ring.end());
      // A gap between fill and border makes the drawings differ; an overlap fails inside Picture.
      EXPECT_EQ(Picture(both, 40, 18), Picture(RoundedBoxArea(box, radius), 40, 18))
          << "radius " << radius << " border " << border;
    }
  }
}

TEST(ButtonShapeTest, RadiusIsClampedToHalfTheShorterSide) {
  struct Case {
    PixelRect box;
    int radius;
    int clamped;
  };
  // Half of an odd side rounds down, so width 7 gives 3. Negative radii and empty boxes give 0.
  for (const Case& c : std::vector<Case>{{{0, 0, 40, 10}, 20, 5},
                                         {{0, 0, 7, 30}, 6, 3},
                                         {{0, 0, 40, 10}, -2, 0},
                                         {{0, 0, 0, 10}, 4, 0},
                                         {{0, 0, 40, 10}, 4, 4}})
    EXPECT_EQ(ClampedRadius(c.box, c.radius), c.clamped) << c.radius;
  // A fully rounded end is still symmetric.
  EXPECT_EQ(RowInset({0, 0, 40, 10}, 20, 0), RowInset({0, 0, 40, 10}, 20, 9));
}

TEST(ButtonShapeTest, EmptyBoxesDrawNothing) {
  EXPECT_TRUE(RoundedBoxArea({0, 0, 0, 10}, 2).empty());
  EXPECT_TRUE(RoundedBoxArea({0, 0, 10, -1}, 2).empty());
  EXPECT_TRUE(RoundedRingArea({0, 0, 10, 10}, 2, 0).empty());
  // A ring wider than half the box is the whole box.
  EXPECT_EQ(Picture(RoundedRingArea({0, 0, 4, 3}, 0, 2), 4, 3),
            (std::vector<std::string>{"####", "####", "####"}));
}

TEST(ButtonShapeTest, ShownCaptionDropsTheMarksAndFindsTheKey) {
  struct Case {
    const char* caption;
    const char* text;
    // Offset and size count bytes of the shown text, after the marks are gone. In the last case
    // the two-byte letter and the t put the key at 3, and the key is two bytes long.
    std::size_t key_start;
    std::size_t key_size;
  };
  // A doubled mark yields one literal &, so in "R&&&D" the third one marks the D. With two marked
  // letters the first is the key, and a mark at the end is dropped without giving one.
  for (const Case& c : std::vector<Case>{
           {"&Read me", "Read me", 0, 1},
           {"Read &me", "Read me", 5, 1},
           {"R&&D", "R&D", 0, 0},
           {"R&&&D", "R&D", 2, 1},
           {"&A &B", "A B", 0, 1},
           {"end&", "end", 0, 0},
           {"", "", 0, 0},
           {"\xC3\xA9t&\xC3\xA9", "\xC3\xA9t\xC3\xA9", 3, 2},
       }) {
    const ShownCaption shown = ShowCaption(c.caption);
    EXPECT_EQ(shown.text, c.text) << c.caption;
    EXPECT_EQ(shown.key_start, c.key_start) << c.caption;
    EXPECT_EQ(shown.key_size, c.key_size) << c.caption;
  }
}

}  // namespace
}  // namespace lumo

// The enhanced metafile player on a recording canvas: the frame mapped onto
// the target, the mapping modes and transforms, objects, shapes, paths,
// clipping, text and bitmaps as GDI plays them, and damaged files played
// without reading outside them.
#include "desktop/emf_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "desktop/dib_pixels.h"
#include "tests/support/metafile_drawings.h"
#include "tests/support/quadrant_pictures.h"

namespace lumo::emf {
namespace {

using test::Bytes;
using test::EmfDrawing;

// Builds metafiles in memory, plays them onto a canvas that draws nothing, and checks the calls
// the player made. Each canvas call becomes one Drawn holding copies of its arguments, where only
// the fields for its kind are filled in. Tests pick out one kind of call and compare outlines as
// strings of whole pixels, so half-pixel offsets in a path do not matter but a shift of a whole
// pixel does. Damaged input is tested by whether the player returns and what it answers. The last
// two tests go past the player and hand bitmap headers and bits straight to the decoder.
struct Drawn {
  enum class Kind { kFill, kStroke, kText, kPicture };
  Kind kind = Kind::kFill;
  Path path;
  FillRule rule = FillRule::kWinding;
  Brush brush;
  Pen pen;
  TextRun text;
  Pixels pixels;
  Point origin, across, down;
  Blend blend = Blend::kCopy;
  Clip clip;
};

// Keeps copies instead of drawing, so a test can look at a call's path, pen or clip after the
// player has returned. The calls stay in the order they came, and the clip is stored with each one
// because the player may change it between calls.
class RecordingCanvas final : public Canvas {
 public:
  void Fill(const Path& path, FillRule rule, const Brush& brush, const Clip& clip) override {
    Drawn d;
    d.kind = Drawn::Kind::kFill;
    d.path = path;
    d.rule = rule;
    d.brush = brush;
    d.clip = clip;
    drawn.push_back(d);
  }
  void Stroke(const Path& path, const Pen& pen, const Clip& clip) override {
    Drawn d;
    d.kind = Drawn::Kind::kStroke;
    d.path = path;
    d.pen = pen;
    d.clip = clip;
    drawn.push_back(d);
  }
  void Text(const TextRun& run, const Clip& clip) override {
    Drawn d;
    d.kind = Drawn::Kind::kText;
    d.text = run;
    d.clip = clip;
    drawn.push_back(d);
  }
  // The unnamed bool is not recorded, so nothing here can test it; add a field to Drawn before
  // relying on it.
  void Picture(const Pixels& pixels, Point origin, Point across, Point down, Blend blend, bool,
               const Clip& clip) override {
    Drawn d;
    d.kind = Drawn::Kind::kPicture;
    d.pixels = pixels;
    d.origin = origin;
    d.across = across;
    d.down = down;
    d.blend = blend;
    d.clip = clip;
    drawn.push_back(d);
  }
  // Returns copies in call order, so index n is the nth call of that kind and the result may be
  // kept after a temporary canvas is gone. How fills and strokes interleave is lost; use drawn
  // directly for that.
  std::vector<Drawn> Of(Drawn::Kind kind) const {
    std::vector<Drawn> out;
    for (const Drawn& d : drawn)
      if (d.kind == kind) out.push_back(d);
    return out;
  }
  std::vector<Drawn> drawn;
};

// The pixels whose middles a path's extent holds, as "left..right x
// top..bottom": what a fill of an axis-aligned outline covers.
std::string Covered(const Path& path) {
  // The extent starts inside out, so the first point sets all four limits. A path without points
  // keeps these values and gives a string no expected text can match by chance.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const PathStep& s : path) {
    if (s.kind == PathStep::Kind::kClose) continue;
    x0 = std::min(x0, s.to.x), y0 = std::min(y0, s.to.y);
    x1 = std::max(x1, s.to.x), y1 = std::max(y1, s.to.y);
  }
  // A pixel counts when its middle lies from the near edge up to, but not on, the far edge. Edges
  // at 10 and 30 give ceil(9.5) = 10 and ceil(29.5) - 1 = 29, hence "10..29".
  auto first = [](double v) { return static_cast<int>(std::ceil(v - 0.5)); };
  return std::to_string(first(x0)) + ".." + std::to_string(first(x1) - 1) + " x " +
         std::to_string(first(y0)) + ".." + std::to_string(first(y1) - 1);
}

// The pixels a thin line through the path's points passes: the pixels the
// points' middles fall in.
std::string Through(const Path& path) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const PathStep& s : path) {
    if (s.kind == PathStep::Kind::kClose) continue;
    x0 = std::min(x0, s.to.x), y0 = std::min(y0, s.to.y);
    x1 = std::max(x1, s.to.x), y1 = std::max(y1, s.to.y);
  }
  // Both ends count here, unlike in Covered: a line from 2 to 12, or from 2.5 to 12.5, gives
  // "2..12". Rounding down rather than cutting off keeps a point at -0.5 in pixel -1.
  auto pixel = [](double v) { return static_cast<int>(std::floor(v)); };
  return std::to_string(pixel(x0)) + ".." + std::to_string(pixel(x1)) + " x " +
         std::to_string(pixel(y0)) + ".." + std::to_string(pixel(y1));
}

// A refusal is noted as a failure but the canvas is still returned, since a fatal assertion cannot
// be used in a function with a result. Callers therefore assert the number of calls before they
// index into them.
RecordingCanvas Play(const Bytes& emf, int width, int height) {
  RecordingCanvas canvas;
  EXPECT_TRUE(PlayEmf(emf.data(), emf.size(), width, height, canvas));
  return canvas;
}

TEST(EmfPlayer, TheFrameAndEveryMappingModePutARectangleOnItsPixels) {
  struct Row {
    const char* name;
    // Record types with their 32-bit parameters, played in this order before the rectangle. Type
    // 17 sets the mapping mode, 9 and 10 the window's extent and origin, 11 and 12 the viewport's
    // extent and origin, and 31 scales the viewport's extent.
    std::vector<std::pair<std::uint32_t, std::vector<std::int32_t>>> setup;
    std::vector<std::int32_t> rectangle;
    int scale;  // the target at 100 x 100 times this
    const char* covered;
  };
  // A point maps as (logical - window origin) * viewport extent / window extent + viewport origin.
  // With both origins set, x runs from 10 - 5 + 20 = 25 to 30 - 5 + 20 = 45, so pixels 25..44.
  // Isotropic mode takes the smaller of the two scales: 100/200 across and 100/100 down both
  // become 0.5, and 200 x 100 units fill 100 x 50 pixels. In twips 1440 units are an inch, 96
  // pixels.
  const Row rows[] = {
      {"text", {}, {10, 20, 30, 40}, 1, "10..29 x 20..39"},
      {"text at twice the size", {}, {10, 20, 30, 40}, 2, "20..59 x 40..79"},
      {"text, both origins", {{10, {5, 5}}, {12, {20, 0}}}, {10, 20, 30, 40}, 1, "25..44 x 15..34"},
      {"anisotropic",
       {{17, {8}}, {10, {100, 100}}, {9, {200, 100}}, {11, {100, 100}}},
       {100, 100, 300, 200},
       1,
       "0..99 x 0..99"},
      {"anisotropic, a viewport turned upside down",
       {{17, {8}}, {9, {100, 100}}, {11, {100, -100}}, {12, {0, 100}}},
       {0, 0, 50, 25},
       1,
       "0..49 x 75..99"},
      {"isotropic keeps the aspect",
       {{17, {7}}, {9, {200, 100}}, {11, {100, 100}}},
       {0, 0, 200, 100},
       1,
       "0..99 x 0..49"},
      {"isotropic, scaled viewport",
       {{17, {7}}, {9, {100, 100}}, {11, {100, 100}}, {31, {1, 2, 1, 2}}},
       {0, 0, 100, 100},
       1,
       "0..49 x 0..49"},
      // 0.1 mm on a reference screen of exactly 96 dpi, y upward.
      {"lometric", {{17, {2}}}, {0, 0, 254, -127}, 1, "0..95 x 0..47"},
      {"himetric", {{17, {3}}}, {0, 0, 2540, -2540}, 1, "0..95 x 0..95"},
      {"loenglish", {{17, {4}}}, {0, 0, 50, -25}, 1, "0..47 x 0..23"},
      {"twips", {{17, {6}}}, {0, 0, 1440, -720}, 1, "0..95 x 0..47"},
      {"extents ignored in text mode",
       {{9, {10, 10}}, {11, {50, 50}}},
       {10, 20, 30, 40},
       1,
       "10..29 x 20..39"},
      {"a zero extent is refused",
       {{17, {8}}, {9, {0, 10}}},
       {10, 20, 30, 40},
       1,
       "10..29 x 20..39"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EmfDrawing d(100, 100);
    for (const auto& [type, words] : row.setup) {
      Bytes params;
      // Negative words, such as the -100 of the upturned viewport, go in as their two's complement
      // bits.
      for (std::int32_t w : words) test::Put32le(params, static_cast<std::uint32_t>(w));
      d.Record(type, params);
    }
    d.SelectStock(8);  // NULL_PEN: the fill alone
    Bytes params;
    for (std::int32_t w : row.rectangle) test::Put32le(params, static_cast<std::uint32_t>(w));
    d.Record(43, params);
    // The drawing stays 100 x 100 and only the target grows, so at scale 2 the edges 10 and 30
    // land on 20 and 60, pixels 20..59.
    const RecordingCanvas c = Play(d.Finish(), 100 * row.scale, 100 * row.scale);
    const auto fills = c.Of(Drawn::Kind::kFill);
    ASSERT_EQ(1u, fills.size());
    EXPECT_EQ(row.covered, Covered(fills[0].path));
    EXPECT_TRUE(c.Of(Drawn::Kind::kStroke).empty());
  }
}

TEST(EmfPlayer, WorldTransformsApplyBeforeThePageAndRestoreWithTheState) {
  EmfDrawing d(100, 100);
  d.SelectStock(8);
  // The null pen is selected before the save, so the third rectangle is still without an outline
  // after the restore.
  d.Record(33, {});                     // SAVEDC
  d.ModifyWorld(2, 0, 0, 2, 10, 0, 4);  // MWT_SET: twice the size, 10 to the right
  d.Record(43, {0, 0, 10, 10});
  // Only y tells the two orders apart. Moving first takes 0..10 to 5..15 and then doubles it to
  // 10..30, pixels 10..29; moving last would give 5..24.
  d.ModifyWorld(1, 0, 0, 1, 0, 5, 2);  // MWT_LEFTMULTIPLY: 5 down first, then the rest
  d.Record(43, {0, 0, 10, 10});
  // -1 means the most recently saved state. It brings back the untouched transform, so the same
  // rectangle covers 0..9 again.
  d.Record(34, {-1});  // RESTOREDC
  d.Record(43, {0, 0, 10, 10});
  const auto fills = Play(d.Finish(), 100, 100).Of(Drawn::Kind::kFill);
  ASSERT_EQ(3u, fills.size());
  EXPECT_EQ("10..29 x 0..19", Covered(fills[0].path));
  EXPECT_EQ("10..29 x 10..29", Covered(fills[1].path));
  EXPECT_EQ("0..9 x 0..9", Covered(fills[2].path));
}

TEST(EmfPlayer, ShapesKeepToThePixelsGdiDrawsThemOn) {
  EmfDrawing d(100, 100);
  d.SelectStock(7);                // BLACK_PEN
  d.Record(43, {2, 20, 12, 30});   // RECTANGLE: the outline through both corners
  d.Record(42, {14, 20, 24, 30});  // ELLIPSE: the outline a pixel inside the far ones
  d.SelectStock(8);
  // The same kind of box as the ellipse above, now filled right up to its edges: 14 to 24 covers
  // pixels 14..23.
  d.Record(42, {14, 40, 24, 50});                                // without a pen: the box's pixels
  d.Points16(86, {38, 20, 48, 20, 48, 30, 38, 30});              // POLYGON16
  // The first four words are the bounds, left empty, then comes the count of points and the points
  // themselves as x, y pairs.
  d.Record(3, {0, 0, 0, 0, 4, 38, 40, 48, 40, 48, 50, 38, 50});  // POLYGON, 32-bit
  const RecordingCanvas c = Play(d.Finish(), 100, 100);
  // All five shapes are filled with the default brush, but only the first two were drawn with a
  // pen. The shapes without one therefore start at fills[2].
  const auto fills = c.Of(Drawn::Kind::kFill), strokes = c.Of(Drawn::Kind::kStroke);
  ASSERT_EQ(5u, fills.size());
  ASSERT_EQ(2u, strokes.size());
  EXPECT_EQ("2..12 x 20..30", Through(strokes[0].path));
  EXPECT_EQ("14..23 x 20..29", Through(strokes[1].path));
  EXPECT_EQ(1.0, strokes[0].pen.width);
  EXPECT_EQ(0x000000u, strokes[0].pen.colour);
  EXPECT_EQ("14..23 x 40..49", Covered(fills[2].path));
  EXPECT_EQ("38..47 x 20..29", Covered(fills[3].path));
  EXPECT_EQ("38..47 x 40..49", Covered(fills[4].path));
  EXPECT_EQ(0xFFFFFFu, fills[3].brush.colour);  // WHITE_BRUSH, the default
}

TEST(EmfPlayer, PensAndBrushesFromTheirRecordsAndTheStockOnes) {
  EmfDrawing d(100, 100);
  d.Pen(1, 0, 3, 0x123456);  // 3 logical units: 6 pixels at twice the size
  d.Select(1);
  d.Record(43, {0, 0, 10, 10});
  d.Pen(2, 0, 0, 0xABCDEF);  // width 0: one pixel at any size
  d.Select(2);
  d.SelectStock(2);  // GRAY_BRUSH
  d.Record(43, {0, 0, 10, 10});
  d.ExtPen(3, 0x00000002, 1, 0x00FF00);  // cosmetic PS_DOT
  d.Select(3);
  d.SelectStock(5);  // NULL_BRUSH: no fill
  d.Record(43, {0, 0, 10, 10});
  // The style adds up 0x10000 for geometric, 0x2000 for the mitred join and 0x100 for the square
  // cap. Being geometric, its width of 5 grows with the target to 10, while the cosmetic pen above
  // stays at 1.
  d.ExtPen(4, 0x00012100, 5, 0x0000FF);  // geometric, square ends, mitred corners
  d.Select(4);
  d.HatchBrush(5, 0xFF0000, 4);
  d.Select(5);
  // The background mode decides whether the gaps of a hatch are painted, so it has to be set
  // before the rectangle that uses the hatch.
  d.Record(18, {1});  // TRANSPARENT
  d.Record(43, {0, 0, 10, 10});
  d.Delete(5);
  d.Select(5);  // gone: the selection stays
  d.Record(43, {0, 0, 10, 10});
  d.SolidBrush(5, 0x00FFFF);  // the slot used again
  d.Select(5);
  d.SelectStock(6);  // WHITE_PEN
  d.Record(43, {0, 0, 10, 10});
  const RecordingCanvas c = Play(d.Finish(), 200, 200);
  // Six rectangles give six strokes but five fills, as the third one has the null brush. From
  // there on the indexes differ: fills[2] belongs to the same rectangle as strokes[3].
  const auto fills = c.Of(Drawn::Kind::kFill), strokes = c.Of(Drawn::Kind::kStroke);
  ASSERT_EQ(6u, strokes.size());
  ASSERT_EQ(5u, fills.size());
  // Twice the size, to within the frame's rounding to 0.01 mm.
  EXPECT_NEAR(6.0, strokes[0].pen.width, 0.01);
  // The three bytes differ, so red and blue swapped on the way from the file would show as
  // 0x563412.
  EXPECT_EQ(0x123456u, strokes[0].pen.colour);
  EXPECT_EQ(Pen::Cap::kRound, strokes[0].pen.cap);
  EXPECT_EQ(1.0, strokes[1].pen.width);
  EXPECT_EQ(0x808080u, fills[1].brush.colour);
  EXPECT_EQ(1.0, strokes[2].pen.width);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<double>{3, 3}), strokes[2].pen.dashes);
  EXPECT_NEAR(10.0, strokes[3].pen.width, 0.01);
  EXPECT_EQ(Pen::Cap::kSquare, strokes[3].pen.cap);
  EXPECT_EQ(Pen::Join::kMiter, strokes[3].pen.join);
  EXPECT_EQ(Brush::Kind::kHatch, fills[2].brush.kind);
  EXPECT_EQ(4, fills[2].brush.hatch);
  EXPECT_FALSE(fills[2].brush.opaque_background);
  // The brush had been deleted from its slot while selected, so the player's selection must not
  // depend on the object table still holding it.
  EXPECT_EQ(Brush::Kind::kHatch, fills[3].brush.kind);
  EXPECT_EQ(0x00FFFFu, fills[4].brush.colour);
  EXPECT_EQ(0xFFFFFFu, strokes[5].pen.colour);
}

TEST(EmfPlayer, APathIsRecordedThenFilledStrokedOrClipped) {
  EmfDrawing d(100, 100);
  d.Record(59, {});                  // BEGINPATH
  d.Record(27, {10, 10});            // MOVETOEX
  // The line goes on from the point set by the move before it, so both records make one figure,
  // the triangle's.
  d.Points16(89, {50, 10, 50, 50});  // POLYLINETO16
  d.Record(61, {});                  // CLOSEFIGURE
  d.Record(43, {60, 60, 70, 70});    // a rectangle: a figure of the path, not drawn
  d.Record(60, {});                  // ENDPATH
  d.Record(19, {2});                 // WINDING
  // This uses the path up. The STROKEPATH after it must add nothing, or there would be three
  // strokes at the end.
  d.Record(63, {0, 0, -1, -1});      // STROKEANDFILLPATH
  d.Record(64, {0, 0, -1, -1});      // STROKEPATH: the path is gone
  d.Record(59, {});
  d.Record(43, {0, 0, 50, 50});
  d.Record(68, {});              // ABORTPATH
  d.Record(62, {0, 0, -1, -1});  // nothing to fill
  d.Record(59, {});
  d.Record(43, {0, 0, 40, 40});
  d.Record(60, {});
  // The path becomes the clip instead of being drawn, and the next rectangle is drawn directly
  // because ENDPATH has closed the recording.
  d.Record(67, {5});  // SELECTCLIPPATH, RGN_COPY
  d.Record(43, {0, 0, 100, 100});
  const RecordingCanvas c = Play(d.Finish(), 100, 100);
  const auto fills = c.Of(Drawn::Kind::kFill), strokes = c.Of(Drawn::Kind::kStroke);
  ASSERT_EQ(2u, fills.size());
  ASSERT_EQ(2u, strokes.size());
  EXPECT_EQ(FillRule::kWinding, fills[0].rule);
  const int figures = static_cast<int>(
      std::count_if(fills[0].path.begin(), fills[0].path.end(),
                    [](const PathStep& s) { return s.kind == PathStep::Kind::kMove; }));
  EXPECT_EQ(2, figures);
  // The triangle spans 10..50 and the rectangle 60..70, so an extent of 10..70 shows that both
  // figures are in the one path.
  EXPECT_EQ("10..70 x 10..70", Through(fills[0].path));
  EXPECT_TRUE(fills[0].clip.empty());
  ASSERT_EQ(1u, fills[1].clip.size());
  EXPECT_EQ("0..40 x 0..40", Through(fills[1].clip[0].path));
}

TEST(EmfPlayer, ClipRectanglesIntersectExcludeAndComeBackWithTheState) {
  EmfDrawing d(100, 100);
  d.SelectStock(8);
  d.Record(30, {10, 10, 50, 50});  // INTERSECTCLIPRECT
  d.Record(33, {});
  d.Record(29, {20, 20, 30, 30});  // EXCLUDECLIPRECT
  d.Record(43, {0, 0, 100, 100});
  // The intersection was made before the save and the exclusion after it, so the restore takes
  // back only the exclusion.
  d.Record(34, {-1});
  d.Record(43, {0, 0, 100, 100});
  d.Record(75, {0, 5});  // EXTSELECTCLIPRGN RGN_COPY of no region: none
  d.Record(43, {0, 0, 100, 100});
  const auto fills = Play(d.Finish(), 100, 100).Of(Drawn::Kind::kFill);
  ASSERT_EQ(3u, fills.size());
  // The clip is a list that grows: the exclusion is added as an entry of its own and leaves the
  // rectangle before it as it was. Its alternate rule lets an outline have a hole whichever way
  // round its figures run.
  ASSERT_EQ(2u, fills[0].clip.size());
  EXPECT_EQ("10..49 x 10..49", Covered(fills[0].clip[0].path));
  EXPECT_EQ(FillRule::kAlternate, fills[0].clip[1].rule);
  ASSERT_EQ(1u, fills[1].clip.size());
  EXPECT_TRUE(fills[2].clip.empty());
}

TEST(EmfPlayer, TextTakesItsFontAlignmentColourAndSpacing) {
  EmfDrawing d(100, 100);
  // A negative height measures the characters, a positive one the whole cell, which is what
  // height_is_cell tells apart. The angle is in tenths of a degree: 900 is 90 degrees, or pi / 2
  // in the run.
  d.Font(1, -12, 700, "Liberation Sans", true, 900);  // turned a quarter anticlockwise
  d.Select(1);
  d.Record(24, {EmfDrawing::Ref(0x102030)});  // SETTEXTCOLOR
  // These flags share bits: 24 contains the 8 of TA_BOTTOM and 6 contains the 2 of TA_RIGHT. The
  // whole field must be compared, since testing single bits would take this text for bottom and
  // right.
  d.Record(22, {24 | 6});                     // TA_BASELINE | TA_CENTER
  d.Record(18, {1});                          // TRANSPARENT
  d.Text(20, 30, "Ab", {7, 9});
  d.Font(2, 16, 400, "");  // a cell height
  d.Select(2);
  d.Record(22, {8 | 2});  // TA_BOTTOM | TA_RIGHT
  d.Record(18, {2});      // OPAQUE
  d.Text(50, 60, "x");
  const RecordingCanvas c = Play(d.Finish(), 200, 200);
  const auto texts = c.Of(Drawn::Kind::kText);
  ASSERT_EQ(2u, texts.size());
  const TextRun& a = texts[0].text;
  EXPECT_EQ(U"Ab", a.text);
  EXPECT_EQ(40.0, a.origin.x);
  EXPECT_EQ(60.0, a.origin.y);
  EXPECT_NEAR(24.0, a.height, 0.01);  // twice the size, to within the frame's rounding
  EXPECT_FALSE(a.height_is_cell);
  EXPECT_NEAR(3.14159265 / 2, a.angle, 1e-6);
  EXPECT_EQ("Liberation Sans", a.face);
  EXPECT_EQ(700, a.weight);
  EXPECT_TRUE(a.italic);
  EXPECT_EQ(0x102030u, a.colour);
  EXPECT_EQ(TextRun::Along::kCentre, a.along);
  EXPECT_EQ(TextRun::Across::kBaseline, a.across);
  // The record gives one distance for each character in logical units. They are scaled like the
  // rest: 7 and 9 become 14 and 18.
  ASSERT_EQ(2u, a.advances.size());
  EXPECT_NEAR(14.0, a.advances[0], 0.01);
  EXPECT_NEAR(18.0, a.advances[1], 0.01);
  EXPECT_FALSE(a.opaque_background);
  const TextRun& x = texts[1].text;
  EXPECT_TRUE(x.height_is_cell);
  EXPECT_NEAR(32.0, x.height, 0.01);
  EXPECT_TRUE(x.face.empty());
  EXPECT_EQ(TextRun::Along::kRight, x.along);
  EXPECT_EQ(TextRun::Across::kBottom, x.across);
  EXPECT_TRUE(x.advances.empty());
  EXPECT_TRUE(x.opaque_background);
}

TEST(EmfPlayer, BitmapsKeepTheirRowOrderAndRectangle) {
  // Listed from the top row down, two pixels a row. The two records store the rows in opposite
  // orders, yet both must come out as this picture.
  const std::vector<std::vector<std::uint32_t>> quadrants = {{0xE02020, 0x20C040},
                                                             {0x2040E0, 0xF0D020}};
  EmfDrawing d(100, 100);
  d.Bitmap(10, 20, 40, 30, quadrants);  // bottom-up rows in the file
  d.BitBlt(60, 60, quadrants);          // top-down rows
  // The zeros at the end say that the record carries no bitmap. It must arrive as a fill and not
  // as a picture: 5 to 15 at twice the size covers 10..29.
  d.Record(76, {0, 0, -1, -1, 5, 5, 10, 10, 0x00F00021, 0, 0, 1,
                0, 0, 1,  0,  0, 0, 0,  0,  0,          0, 0, 0});  // PATCOPY: no source, the brush
  const RecordingCanvas c = Play(d.Finish(), 200, 200);
  const auto pictures = c.Of(Drawn::Kind::kPicture);
  ASSERT_EQ(2u, pictures.size());
  for (const Drawn& p : pictures) {
    ASSERT_EQ(2, p.pixels.width);
    ASSERT_EQ(2, p.pixels.height);
    EXPECT_EQ(0xFFE02020u, p.pixels.bgra[0]);
    EXPECT_EQ(0xFF20C040u, p.pixels.bgra[1]);
    EXPECT_EQ(0xFF2040E0u, p.pixels.bgra[2]);
    EXPECT_EQ(0xFFF0D020u, p.pixels.bgra[3]);
    EXPECT_EQ(Blend::kCopy, p.blend);
  }
  EXPECT_EQ(20.0, pictures[0].origin.x);
  EXPECT_EQ(40.0, pictures[0].origin.y);
  EXPECT_EQ(80.0, pictures[0].across.x);
  EXPECT_EQ(60.0, pictures[0].down.y);
  EXPECT_EQ(4.0, pictures[1].across.x);  // its source's size, 2 logical units
  const auto fills = c.Of(Drawn::Kind::kFill);
  ASSERT_EQ(1u, fills.size());
  EXPECT_EQ("10..29 x 10..29", Covered(fills[0].path));
}

TEST(EmfPlayer, TheQuadrantPictureFillsEachQuadrantWithItsColour) {
  const auto fills = Play(test::QuadrantEmf(80, 60), 160, 120).Of(Drawn::Kind::kFill);
  ASSERT_EQ(4u, fills.size());
  // The rectangle's far edges reach a unit further: without a pen, they
  // are one more pixel than it fills.
  const char* const kCovered[] = {"0..79 x 0..59", "80..160 x 0..60", "0..79 x 60..119",
                                  "80..159 x 60..119"};
  // The order is top left, top right, bottom left, bottom right, the same in kQuadrants as in
  // kCovered.
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(test::kQuadrants[static_cast<std::size_t>(q)] & 0xFFFFFF, fills[q].brush.colour);
    EXPECT_EQ(kCovered[q], Covered(fills[q].path));
  }
}

TEST(EmfPlayer, DamagedFilesArePlayedWithoutReadingOutsideThem) {
  for (const Bytes& emf : {test::ShapesEmf(), test::TextEmf("Sans"), test::QuadrantEmf(20, 10)}) {
    for (std::size_t cut = 0; cut <= emf.size(); cut += 4) {
      Bytes part(emf.begin(), emf.begin() + static_cast<std::ptrdiff_t>(cut));
      // Shrinking asks for a block no larger than the data, so that a memory checker can catch a
      // read past the cut.
      part.shrink_to_fit();
      RecordingCanvas c;
      const bool played = PlayEmf(part.data(), part.size(), 50, 40, c);
      // 88 bytes hold the header. From there on a file counts as played even when its records are
      // cut off, and the player stops where they end.
      EXPECT_EQ(cut >= 88, played) << "cut at " << cut;
    }
    // Every record's size word, and the word after it, made wrong.
    for (std::size_t at = 92; at + 4 <= emf.size(); at += 4) {
      // One word at a time is overwritten, from the size of the first record at 92 onwards. 0 and
      // 3 are smaller than a record's own type and size words, so a player that trusted 0 would
      // never move on. 0xFFFFFFFC wraps around when added to a 32-bit position, and 0x7FFFFFF0 is
      // the same for a signed one.
      for (std::uint32_t v : {0u, 3u, 0xFFFFFFFCu, 0x7FFFFFF0u}) {
        Bytes bad = emf;
        for (int i = 0; i < 4; ++i) bad[at + i] = static_cast<unsigned char>(v >> (8 * i));
        RecordingCanvas c;
        // The answer is not checked, as some of these changes hit harmless words; what matters is
        // that the call returns and reads only its input.
        PlayEmf(bad.data(), bad.size(), 50, 40, c);
      }
    }
  }
  RecordingCanvas c;
  EXPECT_FALSE(PlayEmf(nullptr, 0, 10, 10, c));
  const Bytes emf = test::QuadrantEmf(20, 10);
  EXPECT_FALSE(PlayEmf(emf.data(), emf.size(), 0, 10, c));
}

// ---- the bitmaps metafile records carry ----

TEST(DibPixels, EveryDepthAndRowOrderDecodesTopDown) {
  // Rows are padded to four bytes, and a width of 6 needs that at 4, 8 and 24 bits: 18 bytes of
  // 24-bit pixels take 20. A decoder that ignores the padding slants the picture and fails.
  const int w = 6, h = 4;
  const test::ColourAt colour = [](int x, int y) {
    return test::kQuadrants[static_cast<std::size_t>(test::QuadrantOf(x, y, 6, 4))] & 0xFFFFFF;
  };
  struct Row {
    int bits;
    bool top_down, rle, bit_fields;
    int tolerance;
  };
  // The tolerance of 8 is for 16-bit pixels, whose channels have so few bits that neighbouring
  // values lie about 8 apart. The run-length rows are all bottom-up, because the format has no
  // compressed top-down pictures.
  const Row rows[] = {
      {4, false, false, false, 0},  {8, false, false, false, 0},  {8, true, false, false, 0},
      {16, false, false, false, 8}, {16, true, false, true, 8},   {24, false, false, false, 0},
      {24, true, false, false, 0},  {32, false, false, false, 0}, {32, true, false, true, 0},
      {8, false, true, false, 0},   {4, false, true, false, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.bits) + (row.top_down ? " top-down" : "") +
                 (row.rle ? " rle" : "") + (row.bit_fields ? " bit fields" : ""));
    test::BmpParts parts;
    parts.width = w;
    parts.height = h;
    parts.bits = row.bits;
    parts.top_down = row.top_down;
    parts.rle = row.rle;
    parts.bit_fields = row.bit_fields;
    const Bytes bmp = test::BmpPicture(parts, colour);
    // The low two bytes of the offset to the pixels are enough for the small headers and palettes
    // made here.
    const std::uint32_t offset = bmp[10] | bmp[11] << 8;
    Pixels p;
    // The decoder wants the bitmap without the 14-byte file header: first the info header with any
    // masks and palette, then the pixels as a separate range.
    ASSERT_TRUE(DecodeDib(bmp.data() + 14, offset - 14, bmp.data() + offset, bmp.size() - offset,
                          DibAlpha::kOpaque, &p));
    ASSERT_EQ(w, p.width);
    ASSERT_EQ(h, p.height);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t got = p.bgra[static_cast<std::size_t>(y * w + x)], want = colour(x, y);
        EXPECT_EQ(0xFFu, got >> 24);
        for (int shift : {0, 8, 16})
          EXPECT_NEAR(static_cast<int>((want >> shift) & 0xFF),
                      static_cast<int>((got >> shift) & 0xFF), row.tolerance)
              << x << "," << y;
      }
    }
  }
}

TEST(DibPixels, RefusesHeadersGdiDoesNotDrawAndBitsTooShort) {
  test::BmpParts parts;
  const Bytes bmp = test::BmpPicture(parts, [](int, int) { return 0x123456u; });
  const unsigned char* info = bmp.data() + 14;
  // 54 is the 14-byte file header plus the 40-byte info header, so this picture has no palette or
  // masks in between.
  const unsigned char* bits = bmp.data() + 54;
  Pixels p;
  // One byte short of the info header, and in the next call one byte short of the pixels: both
  // limits are tested right at their edge.
  EXPECT_FALSE(DecodeDib(info, 39, bits, bmp.size() - 54, DibAlpha::kOpaque, &p));
  EXPECT_FALSE(DecodeDib(info, 40, bits, bmp.size() - 55, DibAlpha::kOpaque, &p));
  EXPECT_TRUE(p.bgra.empty());
  Bytes huge(info, info + 40);
  huge[4] = 0xFF, huge[5] = 0xFF, huge[6] = 0xFF, huge[7] = 0x00;  // 16 million wide
  EXPECT_FALSE(DecodeDib(huge.data(), huge.size(), bits, bmp.size() - 54, DibAlpha::kOpaque, &p));
  Bytes jpeg(info, info + 40);
  jpeg[16] = 4;  // BI_JPEG
  EXPECT_FALSE(DecodeDib(jpeg.data(), jpeg.size(), bits, bmp.size() - 54, DibAlpha::kOpaque, &p));
  // The unchanged input is accepted, which shows that the refusals above come from the one thing
  // each of them changed.
  EXPECT_TRUE(DecodeDib(info, 40, bits, bmp.size() - 54, DibAlpha::kOpaque, &p));
  EXPECT_EQ(0xFF123456u, p.bgra[0]);
}

}  // namespace
}  // namespace lumo::emf

// The preview's placeholder picture, which it shows until a bitmap has been
// loaded: a striped area with a black frame, and two grey boxes with orange
// borders holding black text. Outside the frame it paints nothing. Described
// here once, with its shapes as pixels and its text as lines at any dpi
// (placeholder.cpp); a front end puts the pixels on the screen and writes
// the lines in its own fonts.
#pragma once

#include <array>
#include <vector>

#include "designer/geometry.h"
#include "menu/layout.h"

namespace lumo {

// The picture's own size: one pixel wider and higher than the preview's
// first client area.
inline constexpr PixelSize kPlaceholderSize{269, 221};

inline constexpr Colour kPlaceholderOrange{0xFF, 0xCC, 0x66};
inline constexpr Colour kPlaceholderGrey{0xB2, 0xB2, 0xB2};

// The striped area, framed by a one-pixel black line along its edge.
inline constexpr PixelCorners kStripedArea{2, 2, 265, 217};
// The stripes come from an 8 x 8 tile whose origin is the picture's corner:
// in each row three orange pixels and five grey, the orange run one pixel
// further left on each row down, so the stripes rise to the right.
inline constexpr int kStripeTile = 8;
inline constexpr int kStripeOrangeRun = 3;
inline constexpr bool IsStripeOrange(int x, int y) {
  return ((x + y) % kStripeTile + kStripeTile) % kStripeTile < kStripeOrangeRun;
}

// A grey box whose orange border of `border` pixels lies inside `corners`.
struct PlaceholderBox {
  PixelCorners corners;
  int border;
};
inline constexpr PlaceholderBox kHeadingBox{{42, 26, 227, 78}, 4};
inline constexpr PlaceholderBox kNoticeBox{{18, 98, 250, 199}, 3};

// Black "Arial" text, drawn without a background, each line starting at x
// on its baseline.
inline constexpr char kPlaceholderFont[] = "Arial";
struct PlaceholderText {
  const char* text;
  int x;
  int baseline;
};
inline constexpr int kHeadingPixels = 32;  // bold
inline constexpr PlaceholderText kHeading{"NO IMAGE", 54, 64};

// The notice in the lower box tells why no picture shows: the named file is
// missing, it is larger than the players read, or it is there but is not a
// picture the menu can show. The
// Designer says which; the placeholder starts with the first.
inline constexpr int kNoticePixels = 13;  // regular
using PlaceholderNotice = std::array<PlaceholderText, 5>;
inline constexpr PlaceholderNotice kMissingFileNotice{{
    {"Background logo image not found", 29, 117},
    {"Please type the name and path into", 29, 141},
    {"the \"Bitmap to be used\" field and", 29, 157},
    {"click on \"More Info\" for... well...", 29, 173},
    {"more info.", 29, 189},
}};
inline constexpr PlaceholderNotice kNotAPictureNotice{{
    {"Background logo is not a picture", 29, 117},
    {"The file is there, but the menu", 29, 141},
    {"shows only BMP, JPEG, GIF, PNG,", 29, 157},
    {"EMF and WMF pictures: save it as", 29, 173},
    {"one of these or type another name.", 29, 189},
}};
inline constexpr PlaceholderNotice kTooLargeNotice{{
    {"Background logo is too large", 29, 117},
    {"The file is over the 64 MB that", 29, 141},
    {"the players read: save it with", 29, 157},
    {"fewer pixels or as JPEG or PNG,", 29, 173},
    {"or type another name.", 29, 189},
}};

// The stripes on a screen of `dpi`, pixel (x, y) from the picture's corner:
// the same diagonal bands at the scale, each pixel wholly orange or grey so
// that the edges stay sharp. At 96 dpi this is IsStripeOrange.
inline constexpr bool IsStripeOrangeAt(int x, int y, int dpi) {
  // The pixel's corner in stored pixels is (x + y) * 96 / dpi along the
  // diagonal; in units of 1/dpi of a stored pixel to stay whole.
  const long long d = dpi > 0 ? dpi : 96;
  const long long period = kStripeTile * d;
  const long long along = (static_cast<long long>(x) + y) * 96;
  return ((along % period) + period) % period < kStripeOrangeRun * d;
}

// The placeholder's shapes drawn for a screen of `dpi`, as pixels: the
// striped area with its frame and the two boxes, each by the scaled edges of
// its stored pixels and each pixel wholly one colour. `area` is where they
// stand (ScaledCorners of kStripedArea); `pixels` its pixels row by row
// from the top. The picture paints nothing outside the area.
struct PlaceholderShapes {
  PixelCorners area;
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;
};
PlaceholderShapes PlaceholderShapesAt(int dpi);

// A line of the placeholder's black "Arial" text at `dpi`: its size in
// pixels, its weight and the start of its baseline, scaled; drawn without a
// background over the shapes.
struct PlaceholderLine {
  const char* text;
  int pixels;
  bool bold;
  int x;
  int baseline;
};
// The heading, then the notice's lines.
std::vector<PlaceholderLine> PlaceholderLinesAt(const PlaceholderNotice& notice, int dpi);

}  // namespace lumo

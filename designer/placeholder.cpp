/*
 * Turns the placeholder's stored description into pixels and text lines for one dpi.
 * PlaceholderShapesAt starts from an all-black buffer and paints over it through ShapeCanvas,
 * later shapes covering earlier ones, so the order of the calls decides the picture. The text is
 * not in those pixels: PlaceholderLinesAt returns it for the caller to draw on top.
 */
#include "designer/placeholder.h"

#include "designer/screen_scale.h"

namespace lumo {
namespace {

PixelCorners Inside(const PixelCorners& c, int by) {
  return {c.left + by, c.top + by, c.right - by, c.bottom - by};
}

// Paints the stored pixels `stored` (both corners included) at the dpi.
class ShapeCanvas {
 public:
  // `out` is borrowed and needs its area, width and pixels set before the first paint.
  ShapeCanvas(int dpi, PlaceholderShapes* out) : dpi_(dpi), out_(out) {}

  void Fill(const PixelCorners& stored, Colour colour) {
    const PixelCorners c = ScaledCorners(stored, dpi_);
    for (int y = c.top; y <= c.bottom; ++y)
      for (int x = c.left; x <= c.right; ++x)
        if (Inside(x, y)) At(x, y) = colour;
  }
  void Stripes(const PixelCorners& stored) {
    const PixelCorners c = ScaledCorners(stored, dpi_);
    for (int y = c.top; y <= c.bottom; ++y)
      for (int x = c.left; x <= c.right; ++x)
        if (Inside(x, y))
          At(x, y) = IsStripeOrangeAt(x, y, dpi_) ? kPlaceholderOrange : kPlaceholderGrey;
  }

 private:
  // At checks no bounds, so this test keeps writes within the buffer.
  bool Inside(int x, int y) const {
    return x >= out_->area.left && x <= out_->area.right && y >= out_->area.top &&
           y <= out_->area.bottom;
  }
  Colour& At(int x, int y) {
    // The buffer starts at the area's corner: with left and top 2 and width 264, pixel (3, 3) is
    // entry 264 + 1 = 265.
    const auto column = static_cast<std::size_t>(x - out_->area.left);
    const auto row = static_cast<std::size_t>(y - out_->area.top);
    return out_->pixels[row * static_cast<std::size_t>(out_->width) + column];
  }

  int dpi_;
  PlaceholderShapes* out_;
};

}  // namespace

PlaceholderShapes PlaceholderShapesAt(int dpi) {
  if (dpi <= 0) dpi = kBaseDpi;
  PlaceholderShapes shapes;
  shapes.area = ScaledCorners(kStripedArea, dpi);
  shapes.width = shapes.area.right - shapes.area.left + 1;
  shapes.height = shapes.area.bottom - shapes.area.top + 1;
  shapes.pixels.assign(static_cast<std::size_t>(shapes.width) * shapes.height, kBlack);
  ShapeCanvas canvas(dpi, &shapes);
  // The frame is what the stripes leave of the black area; the stripes'
  // origin is the picture's corner.
  canvas.Stripes(Inside(kStripedArea, 1));
  for (const PlaceholderBox& box : {kHeadingBox, kNoticeBox}) {
    canvas.Fill(box.corners, kPlaceholderOrange);
    // Covers all but the border: stored columns 42 to 227 with border 4 turn grey from 46 to 223.
    canvas.Fill(Inside(box.corners, box.border), kPlaceholderGrey);
  }
  return shapes;
}

// The lines keep the notice's text pointers, so those strings must outlive the result.
std::vector<PlaceholderLine> PlaceholderLinesAt(const PlaceholderNotice& notice, int dpi) {
  if (dpi <= 0) dpi = kBaseDpi;
  auto line = [dpi](const PlaceholderText& t, int pixels, bool bold) {
    return PlaceholderLine{t.text, ScaleForDpi(pixels, dpi), bold, ScaleForDpi(t.x, dpi),
                           ScaleForDpi(t.baseline, dpi)};
  };
  std::vector<PlaceholderLine> lines{line(kHeading, kHeadingPixels, true)};
  for (const PlaceholderText& t : notice) lines.push_back(line(t, kNoticePixels, false));
  return lines;
}

}  // namespace lumo

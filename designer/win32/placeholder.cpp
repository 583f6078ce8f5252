// The placeholder drawn with GDI from designer/placeholder.h, at the
// screen's scale: every box by the scaled edges of its stored pixels, the
// stripes and the text drawn for the dpi, not a 96-dpi picture enlarged.
#include "designer/placeholder.h"

#include <numeric>
#include <vector>

#include "designer/screen_scale.h"
#include "menu/button_look.h"  // ScaleForDpi

#include "designer/win32/pictures.h"

namespace lumo {
namespace {

// The stored pixels `c` (both corners included) at the dpi, filled.
void FillStored(HDC dc, const PixelCorners& c, int dpi, HBRUSH brush) {
  const PixelCorners on_screen = ScaledCorners(c, dpi);
  RECT r = {on_screen.left, on_screen.top, on_screen.right + 1, on_screen.bottom + 1};
  FillRect(dc, &r, brush);
}

void FillStored(HDC dc, const PixelCorners& c, int dpi, Colour colour) {
  HBRUSH brush = CreateSolidBrush(ColourRef(colour));
  FillStored(dc, c, dpi, brush);
  DeleteObject(brush);
}

PixelCorners Inside(const PixelCorners& c, int by) {
  return {c.left + by, c.top + by, c.right - by, c.bottom - by};
}

void DrawBox(HDC dc, const PlaceholderBox& box, int dpi) {
  FillStored(dc, box.corners, dpi, kPlaceholderOrange);
  FillStored(dc, Inside(box.corners, box.border), dpi, kPlaceholderGrey);
}

HFONT ArialFont(int pixels, int weight) {
  LOGFONTA lf = {};
  lf.lfHeight = -pixels;
  lf.lfWeight = weight;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpyA(lf.lfFaceName, kPlaceholderFont);
  return CreateFontIndirectA(&lf);
}

void WriteLine(HDC dc, const PlaceholderText& t, int dpi) {
  TextOutA(dc, ScaleForDpi(t.x, dpi), ScaleForDpi(t.baseline, dpi), t.text, lstrlenA(t.text));
}

// The stripes at the dpi as a pattern brush: one period of the diagonal
// bands in each direction, made from the pixels themselves, so no pixel is
// a blend.
HBRUSH CreateStripeBrush(int dpi) {
  const int period = kStripeTile * dpi / std::gcd(kBaseDpi, kStripeTile * dpi);
  std::vector<Colour> tile;
  for (int row = 0; row < period; ++row)
    for (int col = 0; col < period; ++col)
      tile.push_back(IsStripeOrangeAt(col, row, dpi) ? kPlaceholderOrange : kPlaceholderGrey);
  HBITMAP bitmap = CreatePixelBitmap(period, period, tile);
  if (!bitmap) return CreateSolidBrush(ColourRef(kPlaceholderGrey));
  HBRUSH brush = CreatePatternBrush(bitmap);
  DeleteObject(bitmap);
  return brush;
}

}  // namespace

void DrawPlaceholder(HDC dc, int x, int y, int dpi, const PlaceholderNotice& notice) {
  if (dpi <= 0) dpi = kBaseDpi;
  const int saved = SaveDC(dc);
  SetViewportOrgEx(dc, x, y, nullptr);
  SetBrushOrgEx(dc, x, y, nullptr);

  // The striped area inside its one-pixel black frame, each at the scale.
  FillStored(dc, kStripedArea, dpi, kBlack);
  HBRUSH stripes = CreateStripeBrush(dpi);
  FillStored(dc, Inside(kStripedArea, 1), dpi, stripes);
  DeleteObject(stripes);

  DrawBox(dc, kHeadingBox, dpi);
  DrawBox(dc, kNoticeBox, dpi);

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColourRef(kBlack));
  SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  HFONT bold = ArialFont(ScaleForDpi(kHeadingPixels, dpi), FW_BOLD);
  HFONT regular = ArialFont(ScaleForDpi(kNoticePixels, dpi), FW_NORMAL);
  SelectObject(dc, bold);
  WriteLine(dc, kHeading, dpi);
  SelectObject(dc, regular);
  for (const PlaceholderText& line : notice) WriteLine(dc, line, dpi);

  RestoreDC(dc, saved);
  DeleteObject(bold);
  DeleteObject(regular);
}

}  // namespace lumo

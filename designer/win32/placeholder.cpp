// The placeholder drawn with GDI from designer/placeholder.h.
#include "designer/placeholder.h"

#include <vector>

#include "designer/win32/pictures.h"

namespace lumo {
namespace {

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT r = {left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void DrawBox(HDC dc, const PlaceholderBox& box) {
  const PixelCorners& c = box.corners;
  Fill(dc, c.left, c.top, c.right + 1, c.bottom + 1, ColourRef(kPlaceholderOrange));
  Fill(dc, c.left + box.border, c.top + box.border, c.right + 1 - box.border,
       c.bottom + 1 - box.border, ColourRef(kPlaceholderGrey));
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

void WriteLine(HDC dc, const PlaceholderText& t) {
  TextOutA(dc, t.x, t.baseline, t.text, lstrlenA(t.text));
}

// The stripe tile as a pattern brush.
HBRUSH CreateStripeBrush() {
  std::vector<Colour> tile;
  for (int row = 0; row < kStripeTile; ++row)
    for (int col = 0; col < kStripeTile; ++col)
      tile.push_back(IsStripeOrange(col, row) ? kPlaceholderOrange : kPlaceholderGrey);
  HBITMAP bitmap = CreatePixelBitmap(kStripeTile, kStripeTile, tile);
  if (!bitmap) return CreateSolidBrush(ColourRef(kPlaceholderGrey));
  HBRUSH brush = CreatePatternBrush(bitmap);
  DeleteObject(bitmap);
  return brush;
}

}  // namespace

void DrawPlaceholder(HDC dc, int x, int y) {
  const int saved = SaveDC(dc);
  SetViewportOrgEx(dc, x, y, nullptr);
  SetBrushOrgEx(dc, x, y, nullptr);

  // The striped area with its one-pixel black frame.
  HBRUSH stripes = CreateStripeBrush();
  HPEN black_pen = CreatePen(PS_SOLID, 1, ColourRef(kBlack));
  SelectObject(dc, stripes);
  SelectObject(dc, black_pen);
  Rectangle(dc, kStripedArea.left, kStripedArea.top, kStripedArea.right + 1,
            kStripedArea.bottom + 1);

  DrawBox(dc, kHeadingBox);
  DrawBox(dc, kNoticeBox);

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColourRef(kBlack));
  SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  HFONT bold = ArialFont(kHeadingPixels, FW_BOLD);
  HFONT regular = ArialFont(kNoticePixels, FW_NORMAL);
  SelectObject(dc, bold);
  WriteLine(dc, kHeading);
  SelectObject(dc, regular);
  for (const PlaceholderText& line : kNotice) WriteLine(dc, line);

  RestoreDC(dc, saved);
  DeleteObject(bold);
  DeleteObject(regular);
  DeleteObject(stripes);
  DeleteObject(black_pen);
}

}  // namespace lumo

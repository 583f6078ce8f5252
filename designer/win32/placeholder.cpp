// The placeholder put on the screen with GDI from designer/placeholder.h, at
// the screen's scale: its shapes' pixels as drawn for the dpi, its lines in
// Arial at their scaled sizes.
#include "designer/placeholder.h"

#include "designer/win32/pictures.h"

namespace lumo {
namespace {

HFONT ArialFont(int pixels, bool bold) {
  LOGFONTA lf = {};
  lf.lfHeight = -pixels;
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpyA(lf.lfFaceName, kPlaceholderFont);
  return CreateFontIndirectA(&lf);
}

}  // namespace

void DrawPlaceholder(HDC dc, int x, int y, int dpi, const PlaceholderNotice& notice) {
  const PlaceholderShapes shapes = PlaceholderShapesAt(dpi);
  if (HBITMAP bitmap = CreatePixelBitmap(shapes.width, shapes.height, shapes.pixels)) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(dc, x + shapes.area.left, y + shapes.area.top, shapes.width, shapes.height, memory, 0, 0,
           SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
  }

  const int saved = SaveDC(dc);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColourRef(kBlack));
  SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  for (const PlaceholderLine& line : PlaceholderLinesAt(notice, dpi)) {
    HFONT font = ArialFont(line.pixels, line.bold);
    HGDIOBJ old = SelectObject(dc, font);
    TextOutA(dc, x + line.x, y + line.baseline, line.text, lstrlenA(line.text));
    SelectObject(dc, old);
    DeleteObject(font);
  }
  RestoreDC(dc, saved);
}

}  // namespace lumo

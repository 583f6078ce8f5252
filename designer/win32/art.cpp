#include "designer/win32/art.h"

namespace lumo {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kKeyOrange = RGB(255, 204, 0);
constexpr COLORREF kStripeOrange = RGB(0xFF, 0xCC, 0x66);
constexpr COLORREF kStripeGrey = RGB(0xB2, 0xB2, 0xB2);

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT r = {left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// A box whose border of `border` pixels lies inside the rectangle from
// (left, top) to (right, bottom), both corners included.
void BorderedBox(HDC dc, int left, int top, int right, int bottom, int border) {
  Fill(dc, left, top, right + 1, bottom + 1, kStripeOrange);
  Fill(dc, left + border, top + border, right + 1 - border, bottom + 1 - border, kStripeGrey);
}

HFONT ArialFont(int pixels, int weight) {
  LOGFONTA lf = {};
  lf.lfHeight = -pixels;
  lf.lfWeight = weight;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpyA(lf.lfFaceName, "Arial");
  return CreateFontIndirectA(&lf);
}

void TextAtBaseline(HDC dc, int x, int baseline, const char* text) {
  TextOutA(dc, x, baseline, text, lstrlenA(text));
}

// The 8 x 8 stripe tile: three orange pixels and five grey in each row, the
// orange run one pixel further left on each row down.
HBRUSH CreateStripeBrush() {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 8;
  info.bmiHeader.biHeight = -8;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP tile = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!tile) return CreateSolidBrush(kStripeGrey);
  auto* pixels = static_cast<DWORD*>(bits);
  const DWORD orange = 0xFFCC66;  // 0x00RRGGBB in a 32-bit DIB
  const DWORD grey = 0xB2B2B2;
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      const int from_run = ((col + row) % 8 + 8) % 8;
      pixels[row * 8 + col] = from_run < 3 ? orange : grey;
    }
  }
  HBRUSH brush = CreatePatternBrush(tile);
  DeleteObject(tile);
  return brush;
}

}  // namespace

void DrawPlaceholder(HDC dc, int x, int y) {
  const int saved = SaveDC(dc);
  SetViewportOrgEx(dc, x, y, nullptr);
  SetBrushOrgEx(dc, x, y, nullptr);

  // Striped area with its one-pixel black frame, (2,2) to (265,217).
  HBRUSH stripes = CreateStripeBrush();
  HPEN black_pen = CreatePen(PS_SOLID, 1, kBlack);
  SelectObject(dc, stripes);
  SelectObject(dc, black_pen);
  Rectangle(dc, 2, 2, 266, 218);

  BorderedBox(dc, 42, 26, 227, 78, 4);
  BorderedBox(dc, 18, 98, 250, 199, 3);

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kBlack);
  SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  HFONT bold = ArialFont(32, FW_BOLD);
  HFONT regular = ArialFont(13, FW_NORMAL);
  SelectObject(dc, bold);
  TextAtBaseline(dc, 54, 64, "NO IMAGE");
  SelectObject(dc, regular);
  static const char* const kLines[] = {
      "Background logo image not found",
      "Please type the name and path into",
      "the \"Bitmap to be used\" field and",
      "click on \"More Info\" for... well...",
      "more info.",
  };
  static const int kBaselines[] = {117, 141, 157, 173, 189};
  for (int i = 0; i < 5; ++i) TextAtBaseline(dc, 29, kBaselines[i], kLines[i]);

  RestoreDC(dc, saved);
  DeleteObject(bold);
  DeleteObject(regular);
  DeleteObject(stripes);
  DeleteObject(black_pen);
}

namespace {

constexpr int kPad = 49;
constexpr int kKey = 15;

// Outline of an arrow pointing up in a 15 x 15 key, and of one pointing up
// and left; the other six directions are mirrors and transposes of these.
constexpr POINT kUpArrow[] = {{7, 1}, {13, 7}, {9, 7}, {9, 13}, {5, 13}, {5, 7}, {1, 7}};
constexpr POINT kUpLeftArrow[] = {{1, 1}, {9, 1}, {6, 4}, {13, 11}, {11, 13}, {4, 6}, {1, 9}};

// The question mark's outline, one text row per pixel row of the key.
constexpr const char* kQuestionMark[kKey] = {
    "...............",  //
    ".....#####.....",  //
    "....#.....#....",  //
    "...#.......#...",  //
    "...#..###..#...",  //
    "...####.#..#...",  //
    "........#..#...",  //
    ".......#..#....",  //
    "......#..#.....",  //
    "......#..#.....",  //
    "......####.....",  //
    "...............",  //
    "......####.....",  //
    "......#..#.....",  //
    "......####.....",  //
};

enum Shape { kStraight, kDiagonal };
struct KeyArt {
  Shape shape;
  bool transpose;  // swap x and y before mirroring
  bool mirror_x;
  bool mirror_y;
};

// Index = 3 x row + column; index 4 is the question mark.
constexpr KeyArt kKeys[9] = {
    {kDiagonal, false, false, false},  // up-left
    {kStraight, false, false, false},  // up
    {kDiagonal, false, true, false},   // up-right
    {kStraight, true, false, false},   // left
    {kStraight, false, false, false},  // centre: unused
    {kStraight, true, true, false},    // right
    {kDiagonal, false, false, true},   // down-left
    {kStraight, false, false, true},   // down
    {kDiagonal, false, true, true},    // down-right
};

int KeyOrigin(int cell) {
  return 1 + cell * (kKey + 1);
}

void DrawKey(HDC dc, int index) {
  const int ox = KeyOrigin(index % 3);
  const int oy = KeyOrigin(index / 3);
  if (index == 4) {
    for (int row = 0; row < kKey; ++row)
      for (int col = 0; col < kKey; ++col)
        if (kQuestionMark[row][col] == '#') SetPixel(dc, ox + col, oy + row, kBlack);
    return;
  }
  const KeyArt& art = kKeys[index];
  const POINT* source = art.shape == kStraight ? kUpArrow : kUpLeftArrow;
  POINT points[7];
  for (int i = 0; i < 7; ++i) {
    int x = source[i].x, y = source[i].y;
    if (art.transpose) {
      const int t = x;
      x = y;
      y = t;
    }
    if (art.mirror_x) x = kKey - 1 - x;
    if (art.mirror_y) y = kKey - 1 - y;
    points[i] = {ox + x, oy + y};
  }
  // Polyline with the first point repeated closes the outline and, unlike
  // Polygon, includes every corner pixel.
  POINT closed[8];
  for (int i = 0; i < 7; ++i) closed[i] = points[i];
  closed[7] = points[0];
  Polyline(dc, closed, 8);
  SetPixel(dc, points[0].x, points[0].y, kBlack);
}

}  // namespace

HBITMAP CreateNudgePad() {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP pad = CreateCompatibleBitmap(screen, kPad, kPad);
  ReleaseDC(nullptr, screen);
  if (!pad) {
    DeleteDC(dc);
    return nullptr;
  }
  HGDIOBJ old_bitmap = SelectObject(dc, pad);
  Fill(dc, 0, 0, kPad, kPad, kBlack);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      Fill(dc, KeyOrigin(col), KeyOrigin(row), KeyOrigin(col) + kKey, KeyOrigin(row) + kKey,
           kKeyOrange);
  HPEN pen = CreatePen(PS_SOLID, 1, kBlack);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  for (int i = 0; i < 9; ++i) DrawKey(dc, i);
  SelectObject(dc, old_pen);
  DeleteObject(pen);
  SelectObject(dc, old_bitmap);
  DeleteDC(dc);
  return pad;
}

CellRect NudgeCell(int index) {
  static const int kStart[3] = {0, 17, 33};
  static const int kSize[3] = {17, 16, 16};
  const int col = index % 3, row = index / 3;
  return {kStart[col], kStart[row], kSize[col], kSize[row]};
}

}  // namespace lumo

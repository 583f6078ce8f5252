/*
 * Paints buttons with plain GDI calls and keeps nothing between one call and the next.
 * ReadSystemLook supplies the system's colours and font, from which the caller has a ButtonLook
 * made. DrawStyledItem sets up a bitmap, lets the caller paint the background into it and hands
 * over to DrawStyledButton. That routine paints fill, border, focus ring, caption and strike line
 * in this order, the later ones over the earlier.
 */
#include "desktop/win32/styled_button.h"

#include <algorithm>
#include <vector>

#include "desktop/button_shape.h"
#include "desktop/win32/ansi_code_page.h"
#include "desktop/win32/screen_dpi.h"

namespace lumo::win32 {
namespace {

// GetSysColor's 0x00BBGGRR as the looks' 0xRRGGBB, and back.
std::uint32_t SystemColour(int index) {
  const COLORREF c = GetSysColor(index);
  // The red byte is lowest in a COLORREF: 0x00C08040 comes out as 0x4080C0.
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

COLORREF ColourRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void FillShape(HDC dc, const std::vector<PixelRect>& shape, std::uint32_t rgb) {
  if (shape.empty()) return;
  HBRUSH brush = CreateSolidBrush(ColourRef(rgb));
  for (const PixelRect& s : shape) {
    // FillRect leaves out the right and bottom edges, so a piece at 3 with width 4 covers columns
    // 3 to 6 and neighbouring pieces meet without overlapping.
    const RECT r = {s.left, s.top, s.left + s.width, s.top + s.height};
    FillRect(dc, &r, brush);
  }
  DeleteObject(brush);
}

// A line through the caption drawn in dc's font, as a struck-out font
// places it: a third of the ascent above the baseline.
void StrikeCaption(HDC dc, const RECT& rect, const ButtonLook& look,
                   const std::string& caption_utf8) {
  // Measured without the access key marks, which take no room on the screen. The caption's font
  // must already be selected in dc, or both the extent and the metrics belong to another font.
  const WideText shown = Widen(ShowCaption(caption_utf8).text);
  SIZE extent = {};
  GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &extent);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // Whole-number division: a font of 24 pixels gets a line of 2, and one of 11 would get 0, hence
  // the minimum of 1.
  const int thickness = std::max(1, look.font_px / 12);
  const int left = rect.left + (width - extent.cx) / 2 + look.caption_shift_px;
  // Repeats the vertical centring DrawTextW does for the caption. In a height of 30, with tmHeight
  // 16 and tmAscent 13, the baseline is 7 + 13 = 20 below the top and the line starts at 20 - 4 =
  // 16.
  const int baseline =
      rect.top + (height - metrics.tmHeight) / 2 + metrics.tmAscent + look.caption_shift_px;
  const int top = baseline - metrics.tmAscent / 3;
  const RECT strike = {left, top, left + extent.cx, top + thickness};
  HBRUSH brush = CreateSolidBrush(ColourRef(look.text));
  FillRect(dc, &strike, brush);
  DeleteObject(brush);
}

}  // namespace

ButtonState StateOf(const DRAWITEMSTRUCT& item, bool hovered) {
  return (item.itemState & ODS_SELECTED) != 0 ? ButtonState::kPressed
         : hovered                            ? ButtonState::kHover
                                              : ButtonState::kNormal;
}

bool HasFocus(const DRAWITEMSTRUCT& item) {
  return (item.itemState & ODS_FOCUS) != 0;
}

void DrawStyledItem(const DRAWITEMSTRUCT& item, const ButtonLook& look, bool struck,
                    const PaintBehind& paint_behind) {
  const RECT& r = item.rcItem;
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return;
  RECT place = {};
  GetWindowRect(item.hwndItem, &place);
  // GetWindowRect answers in screen coordinates, but paint_behind needs the parent's. The
  // rectangle is passed as its two corner points, hence the count of 2.
  MapWindowPoints(nullptr, GetParent(item.hwndItem), reinterpret_cast<POINT*>(&place), 2);
  const std::string caption = TextOf(item.hwndItem);
  const bool show_keys = (item.itemState & ODS_NOACCEL) == 0;
  // Starts at 0, 0 because both ways of drawing below put the origin at the button's top-left
  // corner.
  const RECT box = {0, 0, width, height};

  HDC buffer = CreateCompatibleDC(item.hDC);
  // Made to match item.hDC, not the buffer: a new memory DC holds a monochrome bitmap, and one
  // compatible with it would have no colours.
  HBITMAP pixels = buffer != nullptr ? CreateCompatibleBitmap(item.hDC, width, height) : nullptr;
  if (pixels == nullptr) {
    // No memory for the buffer: drawn on the button itself.
    if (buffer != nullptr) DeleteDC(buffer);
    // The saved state brings back the viewport origin moved on the next line.
    const int saved = SaveDC(item.hDC);
    SetViewportOrgEx(item.hDC, r.left, r.top, nullptr);
    paint_behind(item.hDC, {place.left, place.top});
    DrawStyledButton(item.hDC, box, look, caption, show_keys, struck);
    RestoreDC(item.hDC, saved);
    return;
  }
  HGDIOBJ old_pixels = SelectObject(buffer, pixels);
  // Must come before the button: a new bitmap's pixels are undefined, and the button leaves those
  // outside its rounded shape untouched.
  paint_behind(buffer, {place.left, place.top});
  DrawStyledButton(buffer, box, look, caption, show_keys, struck);
  BitBlt(item.hDC, r.left, r.top, width, height, buffer, 0, 0, SRCCOPY);
  // The bitmap has to leave the DC first, as GDI does not delete one that is still selected.
  SelectObject(buffer, old_pixels);
  DeleteObject(pixels);
  DeleteDC(buffer);
}

SystemLook ReadSystemLook() {
  SystemLook look;
  look.button_face = SystemColour(COLOR_BTNFACE);
  look.button_text = SystemColour(COLOR_BTNTEXT);
  look.highlight = SystemColour(COLOR_HIGHLIGHT);
  look.highlight_text = SystemColour(COLOR_HIGHLIGHTTEXT);
  look.window_frame = SystemColour(COLOR_WINDOWFRAME);
  HIGHCONTRASTW contrast = {};
  // The system call needs the size filled in beforehand. When the call fails, high contrast counts
  // as off.
  contrast.cbSize = sizeof contrast;
  look.high_contrast = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                       (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
  LOGFONTW face = {};
  // If the stock font cannot be read, family and points keep the values SystemLook starts with.
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face) == sizeof face) {
    look.font_family = Narrow(face.lfFaceName);
    // Points from the character height at the system's dpi, a half rounded
    // down: the stock font's -11 at 96 dpi and -17 at 144 are both 8.
    const int height = face.lfHeight < 0 ? -face.lfHeight : face.lfHeight;
    const int dpi = SystemDpi();
    // This is height * 72 / dpi, less a half and then rounded up, in whole numbers. For 11 at 96
    // dpi: (1584 + 95) / 192 = 8. For 17 at 144 dpi, exactly 8.5 points: (2448 + 143) / 288 = 8.
    if (height > 0) look.font_points = (144 * height + dpi - 1) / (2 * dpi);
  }
  return look;
}

HFONT CreateLookFont(const ButtonLook& look) {
  const WideText family = Widen(look.font_family);
  // A negative height asks for the height of the characters; a positive one would mean the whole
  // line cell and give smaller letters.
  return CreateFontW(-look.font_px, 0, 0, 0, look.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, family.c_str());
}

void DrawStyledButton(HDC dc, const RECT& rect, const ButtonLook& look,
                      const std::string& caption_utf8, bool show_access_keys, bool struck) {
  const PixelRect box{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  if (box.width <= 0 || box.height <= 0) return;
  const int radius = ClampedRadius(box, look.radius_px);
  if (look.filled) {
    const PixelRect inside = Inset(box, look.border_px);
    // The inner corner is rounded by the border's width less, so that fill and border follow the
    // same curve: radius 6 with a border of 2 fills with radius 4.
    FillShape(dc, RoundedBoxArea(inside, radius - look.border_px), look.fill);
  }
  FillShape(dc, RoundedRingArea(box, radius, look.border_px), look.border);
  if (look.focus_ring_px > 0) {
    const PixelRect ring = Inset(box, look.focus_ring_inset_px);
    FillShape(dc, RoundedRingArea(ring, look.focus_ring_radius_px, look.focus_ring_px),
              look.focus_ring);
  }

  HFONT font = CreateLookFont(look);
  HGDIOBJ old_font = SelectObject(dc, font);
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF old_colour = SetTextColor(dc, ColourRef(look.text));
  // Only this copy is shifted: StrikeCaption gets the unshifted rect and adds the shift itself.
  RECT text = rect;
  OffsetRect(&text, look.caption_shift_px, look.caption_shift_px);
  // Hidden access keys: the caption without its marks, drawn as it is
  // (as DT_HIDEPREFIX would draw it, which not every system honours).
  const WideText caption = Widen(show_access_keys ? caption_utf8 : ShowCaption(caption_utf8).text);
  // With access keys shown, DrawTextW reads the marks itself. Without them DT_NOPREFIX is needed,
  // or the "&" left from "&&" would be taken for a mark and vanish.
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | (show_access_keys ? 0 : DT_NOPREFIX));
  if (struck) StrikeCaption(dc, rect, look, caption_utf8);
  SetTextColor(dc, old_colour);
  SetBkMode(dc, old_mode);
  SelectObject(dc, old_font);
  DeleteObject(font);
}

}  // namespace lumo::win32

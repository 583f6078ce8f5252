// Enhanced metafiles as drawing programs write them, record by record, for
// the tests that the Linux programs draw them on the pixels Windows draws
// them on: one of shapes, lines, curves, paths, clipping, transforms and
// bitmaps, and one of text. Built with picture_files.h's EmfBuilder.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/picture_files.h"

namespace lumo::test {

// The records a drawing's tests write, by name, over EmfBuilder.
class EmfDrawing {
 public:
  EmfDrawing(int width, int height) : e_(width, height) {}

  static std::int32_t Ref(std::uint32_t rgb) {
    return static_cast<std::int32_t>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
  }
  void Record(std::uint32_t type, std::initializer_list<std::int32_t> words) {
    e_.Add(type, words);
  }
  void Record(std::uint32_t type, const Bytes& params) { e_.Add(type, params); }

  void SolidBrush(int slot, std::uint32_t rgb) { Record(39, {slot, 0, Ref(rgb), 0}); }
  void HatchBrush(int slot, std::uint32_t rgb, int hatch) {
    Record(39, {slot, 2, Ref(rgb), hatch});
  }
  void Pen(int slot, int style, int width, std::uint32_t rgb) {
    Record(38, {slot, style, width, 0, Ref(rgb)});
  }
  // EXTCREATEPEN with a solid brush: style holds the type, caps and joins.
  void ExtPen(int slot, std::uint32_t style, int width, std::uint32_t rgb) {
    Record(95, {slot, 0, 0, 0, 0, static_cast<std::int32_t>(style), width, 0, Ref(rgb), 0, 0});
  }
  void Select(int slot) { Record(37, {slot}); }
  void SelectStock(int index) { Record(37, {static_cast<std::int32_t>(0x80000000u | index)}); }
  void Delete(int slot) { Record(40, {slot}); }

  // A record of a bounds rectangle, a count and 16-bit points.
  void Points16(std::uint32_t type, std::initializer_list<int> xy) {
    Bytes b;
    for (int v : {0, 0, 0, 0}) Put32le(b, static_cast<std::uint32_t>(v));
    Put32le(b, static_cast<std::uint32_t>(xy.size() / 2));
    for (int v : xy) Put16le(b, static_cast<std::uint32_t>(v) & 0xFFFF);
    Record(type, b);
  }
  // POLYPOLYGON16 of figures of these point counts.
  void PolyPolygon16(std::initializer_list<int> counts, std::initializer_list<int> xy) {
    Bytes b;
    for (int v : {0, 0, 0, 0}) Put32le(b, static_cast<std::uint32_t>(v));
    Put32le(b, static_cast<std::uint32_t>(counts.size()));
    Put32le(b, static_cast<std::uint32_t>(xy.size() / 2));
    for (int c : counts) Put32le(b, static_cast<std::uint32_t>(c));
    for (int v : xy) Put16le(b, static_cast<std::uint32_t>(v) & 0xFFFF);
    Record(91, b);
  }
  void Float(Bytes& b, float f) {
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof f, "32-bit float");
    std::memcpy(&bits, &f, sizeof bits);
    Put32le(b, bits);
  }
  // MODIFYWORLDTRANSFORM with an XFORM and a mode (2: applied first).
  void ModifyWorld(float m11, float m12, float m21, float m22, float dx, float dy, int mode) {
    Bytes b;
    for (float f : {m11, m12, m21, m22, dx, dy}) Float(b, f);
    Put32le(b, static_cast<std::uint32_t>(mode));
    Record(36, b);
  }
  // EXTCREATEFONTINDIRECTW: a LOGFONTW of the height, weight and face.
  void Font(int slot, int height, int weight, const std::string& face, bool italic = false,
            int escapement = 0) {
    Bytes b;
    Put32le(b, static_cast<std::uint32_t>(slot));
    for (int v : {height, 0, escapement, escapement, weight})
      Put32le(b, static_cast<std::uint32_t>(v));
    b.insert(b.end(), {static_cast<unsigned char>(italic), 0, 0, 0, 0, 0, 4 /* antialiased */, 0});
    for (std::size_t i = 0; i < 32; ++i)
      Put16le(b, i < face.size() ? static_cast<unsigned char>(face[i]) : 0);
    Record(82, b);
  }
  // EXTTEXTOUTW of ASCII text at (x, y), with each character's advance when
  // `advances` is given.
  void Text(int x, int y, const std::string& text, const std::vector<int>& advances = {},
            std::uint32_t options = 0) {
    Bytes b;
    for (int v : {0, 0, -1, -1}) Put32le(b, static_cast<std::uint32_t>(v));  // bounds
    Put32le(b, 1);                                                           // GM_COMPATIBLE
    Float(b, 1);
    Float(b, 1);
    // EMRTEXT, the string and the spacing after it (offsets from the record's start).
    const std::uint32_t string_at = 76;
    const std::uint32_t string_bytes = static_cast<std::uint32_t>((text.size() * 2 + 3) / 4 * 4);
    Put32le(b, static_cast<std::uint32_t>(x));
    Put32le(b, static_cast<std::uint32_t>(y));
    Put32le(b, static_cast<std::uint32_t>(text.size()));
    Put32le(b, string_at);
    Put32le(b, options);
    for (int v : {0, 0, 0, 0}) Put32le(b, static_cast<std::uint32_t>(v));  // rectangle
    Put32le(b, advances.empty() ? 0 : string_at + string_bytes);
    for (char c : text) Put16le(b, static_cast<unsigned char>(c));
    while (b.size() % 4 != 0) b.push_back(0);
    for (int a : advances) Put32le(b, static_cast<std::uint32_t>(a));
    Record(84, b);
  }
  // STRETCHDIBITS of a 24-bit bottom-up bitmap of these rows (top first,
  // 0xRRGGBB) onto the rectangle.
  void Bitmap(int x, int y, int cx, int cy, const std::vector<std::vector<std::uint32_t>>& rows) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    const std::uint32_t stride = static_cast<std::uint32_t>((w * 3 + 3) / 4 * 4);
    Bytes b;
    for (int v : {0, 0, -1, -1}) Put32le(b, static_cast<std::uint32_t>(v));
    for (int v : {x, y, 0, 0, w, h}) Put32le(b, static_cast<std::uint32_t>(v));
    const std::uint32_t info_at = 80, bits_at = 80 + 40;
    for (std::uint32_t v : {info_at, 40u, bits_at, stride * h, 0u, 0x00CC0020u}) Put32le(b, v);
    Put32le(b, static_cast<std::uint32_t>(cx));
    Put32le(b, static_cast<std::uint32_t>(cy));
    Put32le(b, 40);
    Put32le(b, static_cast<std::uint32_t>(w));
    Put32le(b, static_cast<std::uint32_t>(h));
    Put16le(b, 1);
    Put16le(b, 24);
    for (int i = 0; i < 6; ++i) Put32le(b, 0);
    for (int r = h - 1; r >= 0; --r) {
      const std::size_t start = b.size();
      for (std::uint32_t c : rows[static_cast<std::size_t>(r)])
        b.insert(b.end(), {static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                           static_cast<unsigned char>(c >> 16)});
      while ((b.size() - start) % 4 != 0) b.push_back(0);
    }
    Record(81, b);
  }
  // BITBLT with a 32-bit top-down source bitmap of these rows, copied.
  void BitBlt(int x, int y, const std::vector<std::vector<std::uint32_t>>& rows) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    Bytes b;
    for (int v : {0, 0, -1, -1}) Put32le(b, static_cast<std::uint32_t>(v));
    for (int v : {x, y, w, h}) Put32le(b, static_cast<std::uint32_t>(v));
    Put32le(b, 0x00CC0020u);
    Put32le(b, 0);
    Put32le(b, 0);
    for (float f : {1.f, 0.f, 0.f, 1.f, 0.f, 0.f}) Float(b, f);
    Put32le(b, 0xFFFFFF);  // the source's background
    Put32le(b, 0);         // DIB_RGB_COLORS
    const std::uint32_t info_at = 100, bits_at = 140;
    for (std::uint32_t v : {info_at, 40u, bits_at, static_cast<std::uint32_t>(4 * w * h)})
      Put32le(b, v);
    Put32le(b, 40);
    Put32le(b, static_cast<std::uint32_t>(w));
    Put32le(b, static_cast<std::uint32_t>(-h));
    Put16le(b, 1);
    Put16le(b, 32);
    for (int i = 0; i < 6; ++i) Put32le(b, 0);
    for (const auto& row : rows)
      for (std::uint32_t c : row) Put32le(b, c & 0xFFFFFF);
    Record(76, b);
  }

  Bytes Finish() const { return e_.Finish(); }

 private:
  EmfBuilder e_;
};

// 240 x 160 pixels of shapes as a drawing program writes them: a window of
// 2400 x 1600 logical units (a tenth of a pixel each) on the picture; a
// background, a clipped ellipse with a thick pen, a round rectangle with a
// dashed pen, two stars filled by each rule, a square with a hole, a thick
// curve, a hatched path stroked and filled, a turned rectangle, an arc, a
// pie, and two bitmaps, one stretched and one copied.
inline Bytes ShapesEmf() {
  EmfDrawing d(240, 160);
  d.Record(17, {8});          // MM_ANISOTROPIC
  d.Record(9, {2400, 1600});  // window extent
  d.Record(11, {240, 160});   // viewport extent
  d.SelectStock(8);           // NULL_PEN
  d.SolidBrush(1, 0xD8E8F8);
  d.Select(1);
  d.Record(43, {0, 0, 2410, 1610});  // the background
  // Clipped to the left 900 units: the ellipse's right end is cut.
  d.Record(33, {});                 // SAVEDC
  d.Record(30, {0, 0, 900, 1600});  // INTERSECTCLIPRECT
  d.Pen(2, 0, 30, 0x202020);
  d.Select(2);
  d.SolidBrush(3, 0xE03030);
  d.Select(3);
  d.Record(42, {100, 100, 1100, 700});  // ELLIPSE
  d.Record(34, {-1});                   // RESTOREDC
  // A round rectangle, a cosmetic dashed pen over a transparent background.
  d.Record(18, {1});                     // TRANSPARENT
  d.ExtPen(4, 0x00000001, 1, 0x0000A0);  // cosmetic PS_DASH
  d.Select(4);
  d.SolidBrush(5, 0x40C060);
  d.Select(5);
  d.Record(44, {1300, 100, 2300, 700, 300, 200});  // ROUNDRECT
  // Stars: alternate leaves the middle empty, winding fills it.
  d.SelectStock(7);  // BLACK_PEN
  d.SolidBrush(6, 0xF0C020);
  d.Select(6);
  d.Record(19, {1});  // ALTERNATE
  d.Points16(86, {300, 800, 420, 1160, 110, 940, 490, 940, 180, 1160});
  d.Record(19, {2});  // WINDING
  d.Points16(86, {800, 800, 920, 1160, 610, 940, 990, 940, 680, 1160});
  // A square with a square hole.
  d.PolyPolygon16({4, 4}, {1100, 800, 1500, 800, 1500, 1200, 1100, 1200, 1200, 900, 1400, 900, 1400,
                           1100, 1200, 1100});
  // A thick curve with round ends.
  d.ExtPen(7, 0x00010000, 40, 0x8000C0);  // PS_GEOMETRIC, round caps and joins
  d.Select(7);
  d.Points16(85, {1600, 1200, 1700, 800, 2000, 1400, 2300, 900});  // POLYBEZIER16
  // A path: a curve, a line, closed; stroked and filled with an opaque hatch.
  d.Record(18, {2});                // OPAQUE
  d.Record(25, {d.Ref(0xFFFFE0)});  // background colour
  d.HatchBrush(8, 0x006000, 5);     // HS_DIAGCROSS
  d.Select(8);
  d.Pen(9, 0, 10, 0x004000);
  d.Select(9);
  d.Record(59, {});                                   // BEGINPATH
  d.Record(27, {100, 1250});                          // MOVETOEX
  d.Points16(88, {300, 1150, 500, 1550, 700, 1300});  // POLYBEZIERTO16
  d.Record(54, {700, 1550});                          // LINETO
  d.Record(61, {});                                   // CLOSEFIGURE
  d.Record(60, {});                                   // ENDPATH
  d.Record(63, {0, 0, -1, -1});                       // STROKEANDFILLPATH
  // A rectangle turned a twelfth of a turn about (1900, 1350).
  d.Record(33, {});
  d.ModifyWorld(1, 0, 0, 1, 1900, 1350, 2);
  d.ModifyWorld(0.8660254f, 0.5f, -0.5f, 0.8660254f, 0, 0, 2);
  d.SolidBrush(10, 0x30A0A0);
  d.Select(10);
  d.SelectStock(8);
  d.Record(43, {-250, -80, 250, 80});
  d.Record(34, {-1});
  // An arc and a pie.
  d.Pen(11, 0, 20, 0xA04000);
  d.Select(11);
  d.Record(45, {1600, 100, 2200, 500, 2200, 300, 1900, 100});      // ARC
  d.SelectStock(0);                                                // WHITE_BRUSH
  d.Record(47, {1000, 1250, 1300, 1550, 1300, 1400, 1150, 1250});  // PIE
  d.Delete(2);
  d.Delete(3);
  // Bitmaps: four colours stretched, and two pixels' rows copied.
  d.Bitmap(2000, 1200, 300, 300, {{0xE02020, 0x20C040}, {0x2040E0, 0xF0D020}});
  // One logical unit a pixel for the copy, whose size is its source's.
  d.Record(17, {1});  // MM_TEXT
  std::vector<std::vector<std::uint32_t>> checks(8, std::vector<std::uint32_t>(12));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) checks[y][x] = (x / 3 + y / 2) % 2 ? 0xFFFFFF : 0x000000;
  checks[0][0] = 0xFF0000;
  d.BitBlt(4, 4, checks);
  return d.Finish();
}

// 240 x 80 pixels of text: the font's face, sizes, weights, alignment,
// colours, an opaque background and spacing given per character.
inline Bytes TextEmf(const std::string& face) {
  EmfDrawing d(240, 80);
  d.SelectStock(8);
  d.SolidBrush(1, 0xFFFFFF);
  d.Select(1);
  d.Record(43, {0, 0, 241, 81});
  d.Record(18, {1});  // TRANSPARENT
  d.Font(2, -20, 400, face);
  d.Select(2);
  d.Record(24, {d.Ref(0x102080)});  // text colour
  d.Record(22, {24});               // TA_BASELINE
  d.Text(8, 28, "LUMOmenu");
  d.Font(3, -14, 700, face);
  d.Select(3);
  d.Record(22, {2});  // TA_RIGHT | TA_TOP
  d.Record(24, {d.Ref(0xA02020)});
  d.Text(232, 8, "Right");
  d.Record(18, {2});  // OPAQUE
  d.Record(25, {d.Ref(0xF0E060)});
  d.Record(22, {0});
  d.Text(8, 48, "S p a c e d", {12, 6, 12, 6, 12, 6, 12, 6, 12, 6, 12});
  return d.Finish();
}

}  // namespace lumo::test

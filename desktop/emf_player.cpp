/*
 * Plays a metafile's records in order onto a Canvas. Play checks the header, fits the frame to the
 * target and hands each record to Dispatch, which changes the drawing state, keeps an object in a
 * numbered slot, or builds a path or picture and draws it. Points go through one combined
 * transform that must be recomputed when the mapping state changes. Between the begin and end of a
 * path, outlines are collected instead of drawn, and a later record fills, strokes or clips with
 * them. A broken record size ends the playback with what is drawn so far.
 */
#include "desktop/emf_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "desktop/dib_pixels.h"
#include "desktop/emf_geometry.h"
#include "desktop/emf_state.h"
#include "desktop/picture_bytes.h"
#include "menu/text_encoding.h"
#include "menu/utf8.h"

namespace lumo::emf {

namespace {

constexpr double kPi = 3.14159265358979323846;
// GDI's device points stand for pixels' middles; a fill's edge a hair
// before the middle keeps GDI's rule that an outline's left and top pixels
// are in and its right and bottom ones out.
constexpr double kPixelMiddle = 0.5 - 1.0 / 64;
// Farther than any target: keeps damaged coordinates away from the limits
// of the drawing library's fixed-point numbers.
constexpr double kFarthest = 1 << 22;
// Bounds the memory a file can claim by saving states over and over; saves beyond it are ignored.
constexpr std::size_t kMaxSavedStates = 1024;
// Object indexes above this get no slot, which bounds the object table too.
constexpr std::uint32_t kMaxSlot = 0xFFFF;

// Values follow from position, so an entry can't be added or removed without shifting those after
// it up to the next explicit number. The poly records and their 16-bit forms must also keep the
// same order, because Poly converts one to the other by subtraction.
enum Record : std::uint32_t {
  kHeader = 1,
  kPolyBezier,
  kPolygon,
  kPolyline,
  kPolyBezierTo,
  kPolylineTo,
  kPolyPolyline,
  kPolyPolygon,
  kSetWindowExtEx,
  kSetWindowOrgEx,
  kSetViewportExtEx,
  kSetViewportOrgEx,
  kSetBrushOrgEx,
  kEof,
  kSetPixelV,
  kSetMapperFlags,
  kSetMapMode,
  kSetBkMode,
  kSetPolyFillMode,
  kSetRop2,
  kSetStretchBltMode,
  kSetTextAlign,
  kSetColorAdjustment,
  kSetTextColor,
  kSetBkColor,
  kOffsetClipRgn,
  kMoveToEx,
  kSetMetaRgn,
  kExcludeClipRect,
  kIntersectClipRect,
  kScaleViewportExtEx,
  kScaleWindowExtEx,
  kSaveDc,
  kRestoreDc,
  kSetWorldTransform,
  kModifyWorldTransform,
  kSelectObject,
  kCreatePen,
  kCreateBrushIndirect,
  kDeleteObject,
  kAngleArc,
  kEllipse,
  kRectangle,
  kRoundRect,
  kArc,
  kChord,
  kPie,
  kSelectPalette,
  kCreatePalette,
  kSetPaletteEntries,
  kResizePalette,
  kRealizePalette,
  kExtFloodFill,
  kLineTo,
  kArcTo,
  kPolyDraw,
  kSetArcDirection,
  kSetMiterLimit,
  kBeginPath,
  kEndPath,
  kCloseFigure,
  kFillPath,
  kStrokeAndFillPath,
  kStrokePath,
  kFlattenPath,
  kWidenPath,
  kSelectClipPath,
  kAbortPath,
  kGdiComment = 70,
  kFillRgn,
  kFrameRgn,
  kInvertRgn,
  kPaintRgn,
  kExtSelectClipRgn,
  kBitBlt,
  kStretchBlt,
  kMaskBlt,
  kPlgBlt,
  kSetDiBitsToDevice,
  kStretchDiBits,
  kExtCreateFontIndirectW,
  kExtTextOutA,
  kExtTextOutW,
  kPolyBezier16,
  kPolygon16,
  kPolyline16,
  kPolyBezierTo16,
  kPolylineTo16,
  kPolyPolyline16,
  kPolyPolygon16,
  kPolyDraw16,
  kCreateMonoBrush,
  kCreateDibPatternBrushPt,
  kExtCreatePen,
  kSmallTextOut = 108,
  kAlphaBlend = 114,
  kTransparentBlt = 116,
};

// A record's bytes, every read checked against its size.
class RecordBytes {
 public:
  RecordBytes(const PictureBytes& file, std::uint64_t at, std::uint64_t size)
      : file_(file), at_(at), size_(size) {}
  std::uint64_t size() const { return size_; }
  // Compares with the bytes left instead of adding, so a huge offset or count can't wrap around
  // and pass.
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }
  // A read outside the record gives 0, as do the other number readers here, so a handler need not
  // test each field of a short record.
  std::uint32_t U32(std::uint64_t o) const { return Has(o, 4) ? file_.U32le(at_ + o) : 0; }
  std::int32_t I32(std::uint64_t o) const { return static_cast<std::int32_t>(U32(o)); }
  std::uint32_t U16(std::uint64_t o) const { return Has(o, 2) ? file_.U16le(at_ + o) : 0; }
  std::int32_t I16(std::uint64_t o) const { return Has(o, 2) ? file_.I16le(at_ + o) : 0; }
  unsigned U8(std::uint64_t o) const { return Has(o, 1) ? file_.U8(at_ + o) : 0; }
  float F32(std::uint64_t o) const {
    const std::uint32_t bits = U32(o);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  // Unchecked: the caller must have passed the same range to Has.
  const unsigned char* Data(std::uint64_t o) const { return file_.at(at_ + o); }

 private:
  const PictureBytes& file_;
  std::uint64_t at_, size_;
};

std::uint32_t Rgb(std::uint32_t colorref) {
  // Swaps red and blue and drops the top byte: 0x000000FF, red in a COLORREF, becomes 0xFF0000.
  return (colorref & 0xFF) << 16 | (colorref & 0xFF00) | (colorref >> 16 & 0xFF);
}

double Clamp(double v) {
  return std::isfinite(v) ? std::max(-kFarthest, std::min(kFarthest, v)) : 0;
}

PenObject StockPen(std::uint32_t index) {
  PenObject p;
  if (index == 6) p.colour = 0xFFFFFF;  // WHITE_PEN
  if (index == 8) p.style = 5;          // NULL_PEN
  return p;
}

BrushObject StockBrush(std::uint32_t index) {
  static const std::uint32_t kGreys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
  BrushObject b;
  if (index <= 4) b.colour = kGreys[index];
  if (index == 5) b.kind = BrushObject::Kind::kNull;
  if (index == 18) b.colour = 0xFFFFFF;  // DC_BRUSH
  return b;
}

FontObject StockFont() {
  return FontObject{};
}

// The path with every coordinate made finite and in reach (a transform of
// damaged numbers may give any).
Path Safe(Path path) {
  for (PathStep& s : path) {
    for (Point* p : {&s.to, &s.via1, &s.via2}) {
      p->x = Clamp(p->x);
      p->y = Clamp(p->y);
    }
  }
  return path;
}

// Gives five steps in a fixed order: top-left, top-right, bottom-right, bottom-left, close. The
// frame record's code walks region paths in strides of five and reads steps 0 and 2 as opposite
// corners, so the count and order must stay.
Path Rectangle(double l, double t, double r, double b) {
  return {{PathStep::Kind::kMove, {l, t}, {}, {}},
          {PathStep::Kind::kLine, {r, t}, {}, {}},
          {PathStep::Kind::kLine, {r, b}, {}, {}},
          {PathStep::Kind::kLine, {l, b}, {}, {}},
          {PathStep::Kind::kClose, {}, {}, {}}};
}

class Player {
 public:
  Player(const PictureBytes& file, int width, int height, Canvas& canvas)
      : file_(file), width_(width), height_(height), canvas_(canvas) {}

  bool Play() {
    if (!ReadHeader()) return false;
    UpdateTransform();
    for (std::uint64_t pos = header_size_; file_.Has(pos, 8);) {
      const std::uint32_t type = file_.U32le(pos), size = file_.U32le(pos + 4);
      // A size of 0 would loop forever, and one below 8 does not even cover the record's own type
      // and size fields; a size that is no multiple of four or leaves the file also ends the walk.
      if (size < 8 || size % 4 != 0 || !file_.Has(pos, size)) break;
      if (type == kEof) break;
      const RecordBytes r(file_, pos, size);
      try {
        Dispatch(type, r);
      } catch (const std::bad_alloc&) {
        break;  // what was drawn so far stays
      }
      pos += size;
    }
    return true;
  }

 private:
  // ---- the header and the mapping onto the target ----

  bool ReadHeader() {
    if (!file_.Has(0, 88) || file_.U32le(0) != kHeader || file_.U32le(40) != 0x464D4520)
      return false;
    header_size_ = file_.U32le(4);
    if (header_size_ < 88 || header_size_ % 4 != 0 || !file_.Has(0, header_size_)) return false;
    double device_x = file_.I32le(72), device_y = file_.I32le(76);
    double mm_x = file_.I32le(80), mm_y = file_.I32le(84);
    // Without a usable reference device, one of 1024 pixels at 96 to the inch stands in, which
    // keeps the divisions below defined.
    if (device_x <= 0 || device_y <= 0 || mm_x <= 0 || mm_y <= 0) {
      device_x = device_y = 1024;
      mm_x = mm_y = 1024 * 25.4 / 96;
    }
    device_ = {device_x, device_y};
    millimetres_ = {mm_x, mm_y};
    // The frame, in 0.01 mm, on the reference device's pixels; the target
    // covers it exactly.
    const double per_x = device_x / (mm_x * 100), per_y = device_y / (mm_y * 100);
    // With 1920 pixels over 480 mm, per_x is 1920 / 48000 = 0.04, so a frame edge at 10000 (100
    // mm) lands on device pixel 400.
    double left = file_.I32le(24) * per_x, top = file_.I32le(28) * per_y;
    double right = file_.I32le(32) * per_x, bottom = file_.I32le(36) * per_y;
    // An empty or reversed frame falls back to the bounds, which name the last pixel inside and so
    // need 1 added on the right and bottom.
    if (right - left <= 0 || bottom - top <= 0) {
      left = file_.I32le(8), top = file_.I32le(12);
      right = file_.I32le(16) + 1.0, bottom = file_.I32le(20) + 1.0;
    }
    if (right - left <= 0 || bottom - top <= 0) return false;
    // Scale and shift carry the frame's left edge to 0 and its right edge to width_: a frame of
    // 400 pixels on a target 200 wide gives m11 = 0.5.
    playback_.m11 = width_ / (right - left);
    playback_.m22 = height_ / (bottom - top);
    playback_.dx = -left * playback_.m11;
    playback_.dy = -top * playback_.m22;
    return playback_.Finite();
  }

  // The page transform of the mapping mode: logical units to the reference
  // device's pixels.
  Matrix Page() const {
    Point window_ext = dc_.window_ext, viewport_ext = dc_.viewport_ext;
    // k is the number of logical units in a millimetre: 10 for tenths of a millimetre, 14400 /
    // 254, about 56.7, for twips. Zero marks the modes whose scale is not tied to millimetres.
    const double k = dc_.map_mode == kLoMetric    ? 10
                     : dc_.map_mode == kHiMetric  ? 100
                     : dc_.map_mode == kLoEnglish ? 1000 / 254.0
                     : dc_.map_mode == kHiEnglish ? 10000 / 254.0
                     : dc_.map_mode == kTwips     ? 14400 / 254.0
                                                  : 0;
    Matrix m;
    if (k != 0) {
      window_ext = {millimetres_.x * k, millimetres_.y * k};
      // The minus sign makes y grow upwards in the modes with a fixed physical unit.
      viewport_ext = {device_.x, -device_.y};
    } else if (dc_.map_mode == kText) {
      window_ext = viewport_ext = {1, 1};
    }
    // The records that set or scale the extents refuse zeros because of this division.
    m.m11 = viewport_ext.x / window_ext.x;
    m.m22 = viewport_ext.y / window_ext.y;
    if (dc_.map_mode == kIsotropic) {
      // The smaller scale on both axes, each keeping its sign.
      const double s = std::min(std::fabs(m.m11), std::fabs(m.m22));
      // Scales of 2 and -3 become 2 and -2, so the picture keeps its proportions and its flip.
      m.m11 = std::copysign(s, m.m11);
      m.m22 = std::copysign(s, m.m22);
    }
    // Places the window origin on the viewport origin: with a scale of 2, window origin 10 and
    // viewport origin 50, dx is 30 and logical 10 goes to 50.
    m.dx = dc_.viewport_org.x - dc_.window_org.x * m.m11;
    m.dy = dc_.viewport_org.y - dc_.window_org.y * m.m22;
    return m;
  }

  // Has to follow each change to the world matrix, map mode, extents or origins, and a restore of
  // the state, because to_target_ is a cached product of world, page and playback in that order.
  // If the product is not finite, the previous one stays in force.
  void UpdateTransform() {
    const Matrix m = Then(dc_.world, Then(Page(), playback_));
    if (m.Finite()) to_target_ = m;
  }

  // A logical point on the target, rounded to a whole device pixel as GDI
  // rounds it.
  Point Device(Point logical) const {
    const Point p = to_target_.Apply(logical);
    // The floor of the value plus a half rounds ties upwards for either sign: 2.5 gives 3 and -2.5
    // gives -2.
    return {Clamp(std::floor(p.x + 0.5)), Clamp(std::floor(p.y + 0.5))};
  }
  // An outline's point on the canvas.
  Point Vertex(Point logical) const {
    const Point p = Device(logical);
    // Device pixel 10 becomes 10.484375, just short of the pixel's middle.
    return {p.x + kPixelMiddle, p.y + kPixelMiddle};
  }
  // A pixel rectangle's corner on the canvas.
  Point Edge(Point logical) const { return Device(logical); }

  // The length a logical vector has on the target; with {1, 0} and {0, 1} it gives the scale along
  // each logical axis even under a turn.
  double ScaleAlong(Point v) const {
    const Point d = to_target_.ApplyLinear(v);
    return std::hypot(d.x, d.y);
  }

  // ---- pens and brushes as the canvas takes them ----

  bool PenDraws() const { return (dc_.pen.style & 0xF) != 5; }

  Pen CanvasPen() const {
    Pen pen;
    const PenObject& p = dc_.pen;
    pen.colour = p.colour;
    // One scale for both axes, the square root of the area factor: 2 across and 8 down make 16, so
    // a pen is widened by 4.
    const double scale = std::sqrt(std::fabs(to_target_.Determinant()));
    // A pen that is not geometric, or has width 0, stays one pixel wide whatever the scale.
    pen.width = p.geometric && p.width > 0 ? std::max(1.0, Clamp(p.width * scale)) : 1;
    if (p.geometric) {
      const std::uint32_t cap = p.style & 0xF00, join = p.style & 0xF000;
      pen.cap = cap == 0x100   ? Pen::Cap::kSquare
                : cap == 0x200 ? Pen::Cap::kFlat
                               : Pen::Cap::kRound;
      pen.join = join == 0x1000   ? Pen::Join::kBevel
                 : join == 0x2000 ? Pen::Join::kMiter
                                  : Pen::Join::kRound;
    } else {
      // A thin line has neither ends nor corners of its own.
      pen.cap = Pen::Cap::kFlat;
      pen.join = Pen::Join::kBevel;
    }
    pen.miter_limit = dc_.miter_limit;
    // Dash lengths follow the pen's width for a geometric pen and are plain pixels for a thin one.
    // For style 1 a geometric pen 2 pixels wide gets 18 * 2 / 3 = 12 on and 6 * 2 / 3 = 4 off; a
    // thin pen gets 18 and 6.
    const double unit = p.geometric ? pen.width : 1;
    switch (p.style & 0xF) {
      case 1:
        pen.dashes = {18 * unit / (p.geometric ? 3 : 1), 6 * unit / (p.geometric ? 3 : 1)};
        break;
      case 2:
        pen.dashes = {3 * unit / (p.geometric ? 3 : 1), 3 * unit / (p.geometric ? 3 : 1)};
        break;
      case 3:
        pen.dashes = {9 * unit / (p.geometric ? 3 : 1), 6 * unit / (p.geometric ? 3 : 1),
                      3 * unit / (p.geometric ? 3 : 1), 6 * unit / (p.geometric ? 3 : 1)};
        break;
      case 4:
        pen.dashes = {9 * unit / (p.geometric ? 3 : 1), 3 * unit / (p.geometric ? 3 : 1),
                      3 * unit / (p.geometric ? 3 : 1), 3 * unit / (p.geometric ? 3 : 1),
                      3 * unit / (p.geometric ? 3 : 1), 3 * unit / (p.geometric ? 3 : 1)};
        break;
      // The file's own dash lengths; they scale with a geometric pen, and the floor of half a
      // pixel keeps a zero length from reaching the canvas.
      case 7:
        for (double d : p.user_dashes)
          pen.dashes.push_back(std::max(0.5, Clamp(p.geometric ? d * scale : d)));
        break;
      case 8:
        pen.dashes = {1, 1};
        break;
      default:
        break;
    }
    pen.opaque_background = dc_.opaque_background;
    pen.background = dc_.background;
    return pen;
  }

  bool BrushFills(const BrushObject& b) const { return b.kind != BrushObject::Kind::kNull; }

  Brush CanvasBrush(const BrushObject& b) const {
    Brush brush;
    brush.colour = b.colour;
    if (b.kind == BrushObject::Kind::kHatch) {
      brush.kind = Brush::Kind::kHatch;
      brush.hatch = b.hatch;
      brush.opaque_background = dc_.opaque_background;
      brush.background = dc_.background;
    } else if (b.kind == BrushObject::Kind::kPattern && !b.pattern.bgra.empty()) {
      brush.kind = Brush::Kind::kPattern;
      brush.pattern = b.pattern;
    }
    return brush;
  }

  Brush SolidBrush(std::uint32_t rgb) const {
    Brush b;
    b.colour = rgb;
    return b;
  }

  // ---- drawing, or adding to the path being recorded ----

  void Draw(const Path& unsafe, bool fill, bool stroke) {
    if (unsafe.empty()) return;
    const Path path = Safe(unsafe);
    // The fill comes first so that the stroke, which runs along the same outline, covers its edge.
    if (fill && BrushFills(dc_.brush))
      canvas_.Fill(path, dc_.fill_rule, CanvasBrush(dc_.brush), dc_.clip);
    if (stroke && PenDraws()) canvas_.Stroke(path, CanvasPen(), dc_.clip);
  }

  // A closed shape: drawn, or added to the path.
  void Shape(const Path& path) { Shape(path, path); }
  // The same where a shape without a pen fills other pixels than its
  // outline encloses.
  void Shape(const Path& outline, const Path& filled_without_pen) {
    // A recorded shape keeps the outline form whether or not a pen is selected, as a later record
    // decides what to do with the path. The shape is closed, so the next line must begin a figure
    // of its own.
    if (recording_) {
      path_.insert(path_.end(), outline.begin(), outline.end());
      figure_open_ = false;
      return;
    }
    if (PenDraws()) {
      Draw(outline, true, true);
    } else {
      Draw(filled_without_pen, true, false);
    }
  }

  // Points of an open or closed figure.
  Path Figure(const std::vector<Point>& points, bool close) const {
    Path path;
    for (std::size_t i = 0; i < points.size(); ++i)
      path.push_back(
          {i == 0 ? PathStep::Kind::kMove : PathStep::Kind::kLine, Vertex(points[i]), {}, {}});
    if (close && !path.empty()) path.push_back({PathStep::Kind::kClose, {}, {}, {}});
    return path;
  }

  // Curves: a start point, then three points each.
  Path Curves(const std::vector<Point>& points, std::size_t first_curve, Path path) const {
    // Whole triples only; one or two points left over are ignored.
    for (std::size_t i = first_curve; i + 2 < points.size(); i += 3) {
      PathStep s;
      s.kind = PathStep::Kind::kCurve;
      s.via1 = Vertex(points[i]);
      s.via2 = Vertex(points[i + 1]);
      s.to = Vertex(points[i + 2]);
      path.push_back(s);
    }
    return path;
  }

  // Lines or curves on from the current position: into the path's open
  // figure, or stroked on their own.
  void Continue(const std::vector<Point>& points, bool curves) {
    if (points.empty()) return;
    Path steps;
    // A move is needed only if there is no figure to go on from; inside an open recorded figure it
    // would split the figure in two.
    if (!recording_ || !figure_open_)
      steps.push_back({PathStep::Kind::kMove, Vertex(dc_.position), {}, {}});
    if (curves) {
      steps = Curves(points, 0, steps);
    } else {
      for (const Point& p : points) steps.push_back({PathStep::Kind::kLine, Vertex(p), {}, {}});
    }
    if (!curves) dc_.position = points.back();
    // The position goes to the end of the last whole curve: 7 points make 2 curves, and 7 / 3 * 3
    // - 1 = 5 is the sixth point. It changes only after the steps are built, as the move above
    // needs the old one.
    if (curves && points.size() >= 3) dc_.position = points[points.size() / 3 * 3 - 1];
    Lines(steps);
  }

  void Lines(const Path& steps) {
    if (recording_) {
      path_.insert(path_.end(), steps.begin(), steps.end());
      figure_open_ = true;
      return;
    }
    Draw(steps, false, true);
  }

  // ---- boxes: rectangles, ellipses, arcs ----

  // The box from two logical corners as GDI draws shapes in it: on the
  // device, ordered. A metafile plays in GDI's advanced graphics mode, where
  // a box holds its right and bottom edges too (an outline passes through
  // both corners' pixels).
  struct Box {
    double left, top, right, bottom;
  };
  // Ellipses and rounded rectangles keep within the box's pixels: their
  // outline passes one pixel inside its right and bottom edges, and without
  // a pen they fill the box's pixels.
  enum class BoxKind { kThroughCorners, kInsideCorners, kCoveringPixels };
  Box DeviceBox(Point a, Point b, BoxKind kind = BoxKind::kThroughCorners) const {
    const Point p = Device(a), q = Device(b);
    // For corners 10 and 20 the spans are 10.484375 to 20.484375 through the corners, 10.484375 to
    // 19.484375 inside them, and 10 to 20 when covering pixels. The corners are ordered after the
    // mapping, since a flipped axis would swap them again.
    Box box = {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    if (kind == BoxKind::kCoveringPixels) return box;
    if (kind == BoxKind::kInsideCorners) {
      box.right = std::max(box.left, box.right - 1);
      box.bottom = std::max(box.top, box.bottom - 1);
    }
    box.left += kPixelMiddle, box.right += kPixelMiddle;
    box.top += kPixelMiddle, box.bottom += kPixelMiddle;
    return box;
  }

  // A shape of a box drawn on the device when the transform keeps the axes,
  // else in logical units and transformed (the shape then turns with it).
  template <typename MakeShape>
  Path BoxShape(Point a, Point b, MakeShape make, BoxKind kind = BoxKind::kThroughCorners) const {
    // Only here does the kind count; the turned branch below uses the plain logical box and gets
    // its pixel offset from LogicalToCanvas.
    if (to_target_.AxisAligned()) return make(DeviceBox(a, b, kind));
    const Box box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                     std::max(a.y, b.y)};
    return Transformed(make(box), LogicalToCanvas());
  }

  // The transform from logical units straight to outline points on the
  // canvas, without GDI's rounding (for shapes that turn with it).
  Matrix LogicalToCanvas() const {
    Matrix m = to_target_;
    m.dx += kPixelMiddle;
    m.dy += kPixelMiddle;
    return m;
  }

  static Ellipse EllipseIn(const Box& box) {
    return {{(box.left + box.right) / 2, (box.top + box.bottom) / 2},
            (box.right - box.left) / 2,
            (box.bottom - box.top) / 2};
  }

  // An arc, chord or pie of the ellipse in the box, from the ray through
  // `start` to the ray through `end`.
  enum class ArcKind { kArc, kArcTo, kChord, kPie };
  void ArcShape(const RecordBytes& r, ArcKind kind) {
    const Point a{double(r.I32(8)), double(r.I32(12))}, b{double(r.I32(16)), double(r.I32(20))};
    const Point start{double(r.I32(24)), double(r.I32(28))};
    const Point end{double(r.I32(32)), double(r.I32(36))};
    // On the device when the transform keeps the axes, else in logical
    // units and transformed.
    const bool device = to_target_.AxisAligned();
    const Box box = device ? DeviceBox(a, b, BoxKind::kInsideCorners)
                           : Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                 std::max(a.y, b.y)};
    const Ellipse e = EllipseIn(box);
    // The rays are measured in the same space as the ellipse, so the start and end points get the
    // box's pixel offset on the device and none in logical units.
    const double from = AngleToward(e, device ? Vertex(start) : start);
    const double to = AngleToward(e, device ? Vertex(end) : end);
    // Anticlockwise on the screen: the angle grows; a transform that
    // mirrors turns the logical direction round, as it turns the picture.
    bool grows = !dc_.clockwise_arcs;
    if (!device && to_target_.Determinant() < 0) grows = !grows;
    double sweep = to - from;
    // Brings the sweep into the chosen direction: from 90 to 0 degrees is -90, which becomes 270
    // when the angle grows and stays -90 when it falls. Equal ends give a full turn, not an empty
    // arc.
    if (grows && sweep <= 0) sweep += 2 * kPi;
    if (!grows && sweep >= 0) sweep -= 2 * kPi;
    Path path;
    AppendArc(e, from, sweep, true, &path);
    // The close then draws the second side, from the centre back to the arc's start.
    if (kind == ArcKind::kPie) path.push_back({PathStep::Kind::kLine, e.centre, {}, {}});
    if (kind == ArcKind::kChord || kind == ArcKind::kPie)
      path.push_back({PathStep::Kind::kClose, {}, {}, {}});
    // Taken before the transform and then carried along with the path, so that it is the arc's end
    // on the canvas in either case.
    Point arc_end = e.At(from + sweep);
    if (!device) {
      path = Transformed(path, LogicalToCanvas());
      arc_end = LogicalToCanvas().Apply(arc_end);
    }
    if (kind == ArcKind::kChord || kind == ArcKind::kPie) {
      Shape(path);
      return;
    }
    if (kind == ArcKind::kArcTo) {
      // A line from the current position to the arc's start, and the
      // current position at its end.
      path.front().kind = PathStep::Kind::kLine;
      Path steps;
      if (!recording_ || !figure_open_)
        steps.push_back({PathStep::Kind::kMove, Vertex(dc_.position), {}, {}});
      steps.insert(steps.end(), path.begin(), path.end());
      // The state keeps the position in logical units, while the arc's end is a canvas point, so
      // it is mapped back. The move above must have used the old position before this replaces it.
      const Point logical = Inverse(arc_end);
      dc_.position = logical;
      Lines(steps);
      return;
    }
    if (recording_) {
      path_.insert(path_.end(), path.begin(), path.end());
      figure_open_ = true;
    } else {
      Draw(path, false, true);
    }
  }

  // A canvas point back to logical units (for the current position).
  Point Inverse(Point canvas) const {
    const Matrix& m = to_target_;
    const double det = m.Determinant();
    // A transform that flattens the plane has no inverse; the position is then left as it was.
    if (det == 0 || !std::isfinite(det)) return dc_.position;
    // Takes off the pixel offset that Vertex and LogicalToCanvas add, then the shift, before the
    // linear part is inverted.
    const double x = canvas.x - kPixelMiddle - m.dx, y = canvas.y - kPixelMiddle - m.dy;
    return {(x * m.m22 - y * m.m21) / det, (y * m.m11 - x * m.m12) / det};
  }

  // ---- points of the poly records ----

  // `count` points at `at`, 32-bit or 16-bit pairs; fewer when the record
  // is short.
  std::vector<Point> PointsAt(const RecordBytes& r, std::uint64_t at, std::uint64_t count,
                              bool small) const {
    const std::uint64_t size = small ? 4 : 8;
    // Checked before the subtraction below, which is unsigned and would wrap.
    if (at > r.size()) return {};
    // Limits the count to what the record holds, so a false count can't force a huge reservation.
    count = std::min<std::uint64_t>(count, (r.size() - at) / size);
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t o = at + i * size;
      points.push_back(small ? Point{double(r.I16(o)), double(r.I16(o + 2))}
                             : Point{double(r.I32(o)), double(r.I32(o + 4))});
    }
    return points;
  }

  void Poly(const RecordBytes& r, std::uint32_t type) {
    const bool small = type >= kPolyBezier16 && type <= kPolylineTo16;
    // Maps a 16-bit type to its 32-bit twin by its place in the enum: kPolygon16 is 86, and 86 -
    // 85 + 2 = 3 is kPolygon.
    const std::uint32_t kind = small ? type - kPolyBezier16 + kPolyBezier : type;
    const std::vector<Point> points = PointsAt(r, 28, r.U32(24), small);
    if (points.empty()) return;
    switch (kind) {
      case kPolygon:
        Shape(Figure(points, true));
        break;
      case kPolyline:
        figure_open_ = false;
        Lines(Figure(points, false));
        break;
      case kPolyBezier: {
        figure_open_ = false;
        Path path = {{PathStep::Kind::kMove, Vertex(points[0]), {}, {}}};
        Lines(Curves(points, 1, path));
        break;
      }
      case kPolylineTo:
        Continue(points, false);
        break;
      case kPolyBezierTo:
        Continue(points, true);
        break;
      default:
        break;
    }
  }

  void PolyPoly(const RecordBytes& r, std::uint32_t type) {
    const bool small = type == kPolyPolyline16 || type == kPolyPolygon16;
    const bool polygons = type == kPolyPolygon || type == kPolyPolygon16;
    const std::uint64_t figures = r.U32(24), total = r.U32(28);
    if (!r.Has(32, figures * 4)) return;
    // The point counts of the figures come first, four bytes each from offset 32, and the points
    // of all figures follow in one run.
    const std::vector<Point> points = PointsAt(r, 32 + figures * 4, total, small);
    Path path;
    std::size_t next = 0;
    for (std::uint64_t f = 0; f < figures; ++f) {
      const std::uint64_t count = r.U32(32 + f * 4);
      // next never exceeds the number of points, so the subtraction can't wrap. A count too large
      // ends the list, and the figures before it are still drawn.
      if (count > points.size() - next) break;
      const std::vector<Point> figure(points.begin() + static_cast<std::ptrdiff_t>(next),
                                      points.begin() + static_cast<std::ptrdiff_t>(next + count));
      next += static_cast<std::size_t>(count);
      const Path part = Figure(figure, polygons);
      path.insert(path.end(), part.begin(), part.end());
    }
    if (polygons) {
      // All polygons go out as one path, so that the fill rule sees them together and an inner one
      // can cut a hole.
      Shape(path);
    } else {
      figure_open_ = false;
      Lines(path);
    }
  }

  void PolyDraw(const RecordBytes& r, bool small) {
    const std::uint64_t count = r.U32(24);
    const std::vector<Point> points = PointsAt(r, 28, count, small);
    const std::uint64_t types_at = 28 + count * (small ? 4 : 8);
    // Each point needs its type byte, so unlike in Poly a record that was cut short is dropped
    // whole.
    if (points.size() != count || !r.Has(types_at, count)) return;
    Path steps;
    if (!recording_ || !figure_open_)
      steps.push_back({PathStep::Kind::kMove, Vertex(dc_.position), {}, {}});
    for (std::size_t i = 0; i < points.size(); ++i) {
      const unsigned t = r.U8(types_at + i);
      // Bits 1 and 2 hold the kind; a curve without its two further points falls through to a
      // line.
      if ((t & 6) == 6) {  // PT_MOVETO
        steps.push_back({PathStep::Kind::kMove, Vertex(points[i]), {}, {}});
      } else if ((t & 6) == 4 && i + 2 < points.size()) {  // PT_BEZIERTO: three points
        steps.push_back({PathStep::Kind::kCurve, Vertex(points[i + 2]), Vertex(points[i]),
                         Vertex(points[i + 1])});
        i += 2;
      } else {
        steps.push_back({PathStep::Kind::kLine, Vertex(points[i]), {}, {}});
      }
      if (t & 1) steps.push_back({PathStep::Kind::kClose, {}, {}, {}});  // PT_CLOSEFIGURE
      dc_.position = points[i];
    }
    Lines(steps);
  }

  // ---- clipping ----

  void AddClip(const Path& unsafe, FillRule rule, std::uint32_t mode) {
    const Path path = Safe(unsafe);
    switch (mode) {
      case 1:  // RGN_AND
        // The clip is an intersection, so one more entry narrows it.
        dc_.clip.push_back({path, rule});
        break;
      case 2:  // RGN_OR: exact when the clip is one shape filled by winding
        if (dc_.clip.size() == 1 && rule == FillRule::kWinding &&
            dc_.clip[0].rule == FillRule::kWinding)
          dc_.clip[0].path.insert(dc_.clip[0].path.end(), path.begin(), path.end());
        break;
      case 4: {  // RGN_DIFF: all but the shape
        // Under the alternate rule a point inside the shape is enclosed twice, by the far
        // rectangle and by the shape, and so drops out, while a point outside the shape is
        // enclosed once and stays.
        Path outside = Rectangle(-kFarthest, -kFarthest, kFarthest, kFarthest);
        outside.insert(outside.end(), path.begin(), path.end());
        dc_.clip.push_back({outside, FillRule::kAlternate});
        break;
      }
      case 5:  // RGN_COPY
        dc_.clip = {{path, rule}};
        break;
      default:
        break;
    }
  }

  Path EdgeRect(Point a, Point b) const {
    // The edges are whole pixels without the offset that outlines get, so rectangles that share a
    // logical edge meet without a gap or an overlap.
    const Point p = Edge(a), q = Edge(b);
    return Rectangle(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                     std::max(p.y, q.y));
  }

  // A region's rectangles at `at` (RGNDATA), through `corner` to the canvas.
  template <typename Corner>
  Path RegionPath(const RecordBytes& r, std::uint64_t at, Corner corner) const {
    // The region's header is 32 bytes with the rectangle count at offset 8, then come 16 bytes for
    // each rectangle. If they don't all fit in the record, the path stays empty.
    const std::uint64_t count = r.U32(at + 8);
    Path path;
    if (!r.Has(at + 32, count * 16)) return path;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint64_t o = at + 32 + i * 16;
      const Point p = corner(Point{double(r.I32(o)), double(r.I32(o + 4))});
      const Point q = corner(Point{double(r.I32(o + 8)), double(r.I32(o + 12))});
      const Path rect =
          Rectangle(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
      path.insert(path.end(), rect.begin(), rect.end());
    }
    return path;
  }

  // ---- objects ----

  ObjectSlot* Slot(std::uint32_t index) {
    if (index > kMaxSlot) return nullptr;
    // Makes the slot when there is none yet. Map entries don't move when others are added, so the
    // pointer holds until the slot is erased.
    return &objects_[index];
  }

  void Select(std::uint32_t index) {
    // The high bit marks a stock object, which has no slot.
    if (index & 0x80000000u) {
      const std::uint32_t stock = index & 0x7FFFFFFF;
      if (stock <= 5 || stock == 18)
        dc_.brush = StockBrush(stock);
      else if (stock == 6 || stock == 7 || stock == 8 || stock == 19)
        dc_.pen = StockPen(stock);
      else if (stock >= 10 && stock <= 17 && stock != 15)
        dc_.font = StockFont();
      return;
    }
    const auto found = objects_.find(index);
    if (found == objects_.end()) return;
    const ObjectSlot& slot = found->second;
    // The object is copied into the state, so deleting or replacing its slot later does not change
    // what is selected, nor what a saved state holds.
    if (slot.kind == ObjectSlot::Kind::kPen) dc_.pen = slot.pen;
    if (slot.kind == ObjectSlot::Kind::kBrush) dc_.brush = slot.brush;
    if (slot.kind == ObjectSlot::Kind::kFont) dc_.font = slot.font;
  }

  void CreatePen(const RecordBytes& r) {
    ObjectSlot* slot = Slot(r.U32(8));
    if (slot == nullptr) return;
    *slot = {};
    slot->kind = ObjectSlot::Kind::kPen;
    PenObject& p = slot->pen;
    p.style = r.U32(12) & 0xF;
    p.width = r.I32(16);
    // Width 0 is the thin pen, one pixel at any scale; a width of 1 or more scales with the
    // mapping.
    p.geometric = p.width > 0;
    // A dashed pen wider than one pixel draws solid.
    if (p.width > 1 && p.style >= 1 && p.style <= 4) p.style = 0;
    p.colour = Rgb(r.U32(24));
  }

  void ExtCreatePen(const RecordBytes& r) {
    ObjectSlot* slot = Slot(r.U32(8));
    if (slot == nullptr) return;
    *slot = {};
    slot->kind = ObjectSlot::Kind::kPen;
    PenObject& p = slot->pen;
    // Kept whole, because CanvasPen reads the dash style, the end caps and the joins from
    // different bits of it.
    p.style = r.U32(28);
    p.geometric = (p.style & 0xF0000) == 0x10000;
    p.width = r.U32(32);
    p.colour = Rgb(r.U32(40));
    if (r.U32(36) == 1) p.style = (p.style & ~0xFu) | 5;  // a null brush: no line
    // At most 16 dash lengths are taken, and fewer if the record ends early.
    const std::uint64_t entries = std::min<std::uint64_t>(r.U32(48), 16);
    for (std::uint64_t i = 0; i < entries && r.Has(52 + i * 4, 4); ++i)
      p.user_dashes.push_back(r.U32(52 + i * 4));
  }

  void CreateBrush(const RecordBytes& r) {
    ObjectSlot* slot = Slot(r.U32(8));
    if (slot == nullptr) return;
    *slot = {};
    slot->kind = ObjectSlot::Kind::kBrush;
    BrushObject& b = slot->brush;
    const std::uint32_t style = r.U32(12);
    b.colour = Rgb(r.U32(16));
    if (style == 1) b.kind = BrushObject::Kind::kNull;
    if (style == 2) {
      b.kind = BrushObject::Kind::kHatch;
      b.hatch = static_cast<int>(std::min<std::uint32_t>(r.U32(20), 5));
    }
  }

  // A bitmap of the record: its BITMAPINFO and its bits, both inside it.
  bool DibOf(const RecordBytes& r, std::uint64_t info_at, std::uint64_t info_size,
             std::uint64_t bits_at, std::uint64_t bits_size, DibAlpha alpha, Pixels* out,
             bool* bottom_up) const {
    // Both blocks have to lie inside the record before Data hands out raw pointers. The minimum of
    // 12 bytes also covers the size and height fields read below.
    if (!r.Has(info_at, info_size) || !r.Has(bits_at, bits_size) || info_size < 12) return false;
    if (bottom_up != nullptr) {
      *bottom_up = true;
      // The 12-byte header has no sign to its height and is taken as bottom-up; the longer ones
      // are top-down when the height is negative.
      if (r.U32(info_at) >= 40) *bottom_up = r.I32(info_at + 8) > 0;
    }
    return DecodeDib(r.Data(info_at), static_cast<std::size_t>(info_size), r.Data(bits_at),
                     static_cast<std::size_t>(bits_size), alpha, out);
  }

  void CreatePatternBrush(const RecordBytes& r) {
    ObjectSlot* slot = Slot(r.U32(8));
    if (slot == nullptr) return;
    *slot = {};
    slot->kind = ObjectSlot::Kind::kBrush;
    BrushObject& b = slot->brush;
    // The kind changes only when the bitmap decodes; the offsets stored in the record count from
    // its start.
    if (DibOf(r, r.U32(16), r.U32(20), r.U32(24), r.U32(28), DibAlpha::kOpaque, &b.pattern,
              nullptr))
      b.kind = BrushObject::Kind::kPattern;
  }

  void CreateFont(const RecordBytes& r) {
    ObjectSlot* slot = Slot(r.U32(8));
    // The font description is 92 bytes from offset 12, ending with 32 UTF-16 units of face name
    // from offset 40. A record too short for it leaves an earlier object in the slot untouched.
    if (slot == nullptr || !r.Has(12, 92)) return;
    *slot = {};
    slot->kind = ObjectSlot::Kind::kFont;
    FontObject& f = slot->font;
    f.height = r.I32(12);
    f.width = std::abs(r.I32(16));
    f.escapement = r.I32(20);
    f.weight = r.I32(28);
    f.italic = r.U8(32) != 0;
    f.underline = r.U8(33) != 0;
    f.strikeout = r.U8(34) != 0;
    for (int i = 0; i < 32; ++i) {
      const std::uint32_t c = r.U16(40 + 2 * static_cast<std::uint64_t>(i));
      if (c == 0) break;
      AppendUtf8(&f.face, c >= 0xD800 && c < 0xE000 ? kReplacementChar : c);
    }
  }

  // ---- text ----

  // The characters of a UTF-16 or 8-bit string, and each one's advance
  // from the record's spacing (a surrogate pair's two summed).
  void ReadText(const RecordBytes& r, std::uint64_t at, std::uint64_t count, bool wide,
                std::uint64_t dx_at, bool pdy, TextRun* run, double* logical_advance) const {
    const std::uint64_t unit = wide ? 2 : 1;
    count = std::min<std::uint64_t>(count, 1u << 16);
    if (!r.Has(at, count * unit)) return;
    // With pairs, each entry holds a horizontal and a vertical advance of four bytes each; only
    // the horizontal one is read.
    const std::uint64_t dx_step = pdy ? 8 : 4;
    // Spacing has to be there for the whole string, or none of it is used.
    const bool spaced = dx_at != 0 && r.Has(dx_at, count * dx_step);
    std::vector<double> advances;
    std::u32string text;
    if (wide) {
      for (std::uint64_t i = 0; i < count; ++i) {
        char32_t c = r.U16(at + 2 * i);
        double dx = spaced ? r.I32(dx_at + i * dx_step) : 0;
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count) {
          const char32_t low = r.U16(at + 2 * (i + 1));
          if (low >= 0xDC00 && low < 0xE000) {
            // The units 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The second
            // unit's advance is added, so the run still has one advance per character.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            if (spaced) dx += r.I32(dx_at + (i + 1) * dx_step);
            ++i;
          }
        }
        if (c >= 0xD800 && c < 0xE000) c = kReplacementChar;
        text.push_back(c);
        advances.push_back(dx);
      }
    } else {
      const std::string bytes(reinterpret_cast<const char*>(r.Data(at)),
                              static_cast<std::size_t>(count));
      const std::string utf8 = Windows1252CodePage().ToUtf8(bytes);
      std::uint64_t i = 0;
      for (std::size_t pos = 0; pos < utf8.size(); ++i) {
        const Utf8Char c = ReadUtf8Char(utf8, pos);
        // Moves on by at least one byte, so the loop ends even if no character is read.
        pos += std::max<std::size_t>(1, c.size);
        text.push_back(c.code_point);
        advances.push_back(spaced ? r.I32(dx_at + i * dx_step) : 0);
      }
    }
    run->text = text;
    *logical_advance = 0;
    if (spaced) {
      // The canvas gets advances in target pixels, while the sum handed back stays in logical
      // units for the current position.
      const double scale = ScaleAlong({1, 0});
      for (double a : advances) {
        run->advances.push_back(Clamp(a * scale));
        *logical_advance += a;
      }
    }
  }

  void Text(const RecordBytes& r, Point reference, std::uint32_t options, bool has_rect,
            Point rect_a, Point rect_b, std::uint64_t text_at, std::uint64_t count, bool wide,
            std::uint64_t dx_at) {
    if (recording_) return;  // text in a path is an outline GDI makes from the font
    // A copy, so that the text's own rectangle does not narrow the clip of later records.
    Clip clip = dc_.clip;
    if (has_rect && (options & 2))  // ETO_OPAQUE
      canvas_.Fill(EdgeRect(rect_a, rect_b), FillRule::kWinding, SolidBrush(dc_.background),
                   dc_.clip);
    if (has_rect && (options & 4)) clip.push_back({EdgeRect(rect_a, rect_b), FillRule::kWinding});
    // Tested after the background is filled, which such a run still gets.
    if (options & 0x10) return;  // glyph indexes: the font's own numbers, not characters
    TextRun run;
    double logical_advance = 0;
    ReadText(r, text_at, count, wide, dx_at, (options & 0x2000) != 0, &run, &logical_advance);
    if (run.text.empty()) return;
    // With the lowest alignment bit set, text starts at the current position and not at the
    // record's reference point, and moves the position on once it is drawn.
    const bool update = (dc_.text_align & 1) != 0;
    if (update) reference = dc_.position;
    run.origin = Edge(reference);
    const FontObject& f = dc_.font;
    const double y_scale = ScaleAlong({0, 1});
    // The sign of the height tells only whether it measures the cell or the em; zero asks for a
    // default, taken here as 12 logical units.
    run.height = Clamp(std::fabs(f.height == 0 ? 12 : f.height) * y_scale);
    run.height_is_cell = f.height > 0;
    run.width = Clamp(f.width * ScaleAlong({1, 0}));
    const Point x_axis = to_target_.ApplyLinear({1, 0});
    // The escapement is in tenths of a degree, so 900 becomes a quarter turn; the turn of the
    // mapped x axis is added.
    run.angle = f.escapement * kPi / 1800 +
                std::atan2(-x_axis.y, x_axis.x) * (to_target_.Determinant() < 0 ? -1 : 1);
    if (!std::isfinite(run.angle)) run.angle = 0;
    run.face = f.face;
    run.weight = f.weight;
    run.italic = f.italic;
    run.underline = f.underline;
    run.strikeout = f.strikeout;
    run.colour = dc_.text_colour;
    // Two bit fields that are compared whole: centre (6) contains the bit for right (2), and
    // baseline (24) the bit for bottom (8).
    const std::uint32_t along = dc_.text_align & 6, across = dc_.text_align & 24;
    run.along = along == 6   ? TextRun::Along::kCentre
                : along == 2 ? TextRun::Along::kRight
                             : TextRun::Along::kLeft;
    run.across = across == 24  ? TextRun::Across::kBaseline
                 : across == 8 ? TextRun::Across::kBottom
                               : TextRun::Across::kTop;
    run.opaque_background = dc_.opaque_background;
    run.background = dc_.background;
    canvas_.Text(run, clip);
    // Moves by the spacing sum, which is 0 when the record gives no spacing.
    if (update) dc_.position.x += logical_advance;
  }

  void ExtTextOut(const RecordBytes& r, bool wide) {
    if (r.size() < 76) return;
    const std::uint32_t options = r.U32(52);
    Text(r, {double(r.I32(36)), double(r.I32(40))}, options, (options & 0x100) == 0,
         {double(r.I32(56)), double(r.I32(60))}, {double(r.I32(64)), double(r.I32(68))}, r.U32(48),
         r.U32(44), wide, r.U32(72));
  }

  void SmallTextOut(const RecordBytes& r) {
    const std::uint32_t options = r.U32(20);
    const bool has_rect = (options & 0x100) == 0;  // ETO_NO_RECT
    // The rectangle is stored only when the options don't rule it out, and the text follows
    // directly: at 52 behind its 16 bytes, at 36 without it.
    const std::uint64_t text_at = has_rect ? 52 : 36;
    Text(r, {double(r.I32(8)), double(r.I32(12))}, options, has_rect,
         {double(r.I32(36)), double(r.I32(40))}, {double(r.I32(44)), double(r.I32(48))}, text_at,
         r.U32(16), (options & 0x200) == 0, 0);  // ETO_SMALL_CHARS: 8-bit
  }

  // ---- bitmaps ----

  static Pixels Crop(const Pixels& p, std::int64_t x, std::int64_t y, std::int64_t w,
                     std::int64_t h) {
    // The corner is clamped first, so the size limits that follow can't be negative. A part wholly
    // outside comes out empty, and Blit then draws nothing.
    x = std::max<std::int64_t>(0, std::min<std::int64_t>(x, p.width));
    y = std::max<std::int64_t>(0, std::min<std::int64_t>(y, p.height));
    w = std::max<std::int64_t>(0, std::min<std::int64_t>(w, p.width - x));
    h = std::max<std::int64_t>(0, std::min<std::int64_t>(h, p.height - y));
    if (x == 0 && y == 0 && w == p.width && h == p.height) return p;
    Pixels out;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.bgra.reserve(static_cast<std::size_t>(w * h));
    for (std::int64_t row = y; row < y + h; ++row) {
      const auto begin = p.bgra.begin() + static_cast<std::ptrdiff_t>(row * p.width + x);
      out.bgra.insert(out.bgra.end(), begin, begin + static_cast<std::ptrdiff_t>(w));
    }
    return out;
  }

  void Blit(const Pixels& pixels, Point at, Point size, Blend blend) {
    if (pixels.bgra.empty() || recording_) return;
    const Point origin = Edge(at);
    // Each corner is mapped and rounded by itself, so pictures that share an edge meet on the same
    // pixel. The differences may be negative, which mirrors, or slanted under a turn.
    const Point right = Edge({at.x + size.x, at.y}), below = Edge({at.x, at.y + size.y});
    const Point across = {right.x - origin.x, right.y - origin.y};
    const Point down = {below.x - origin.x, below.y - origin.y};
    if ((across.x == 0 && across.y == 0) || (down.x == 0 && down.y == 0)) return;
    canvas_.Picture(pixels, origin, across, down, blend, dc_.halftone, dc_.clip);
  }

  // What a raster operation without a source does to the rectangle.
  void PatternBlit(Point at, Point size, std::uint32_t rop) {
    if (recording_) return;
    const Path rect = EdgeRect(at, {at.x + size.x, at.y + size.y});
    // Three operations are carried out, the brush, black and white; others draw nothing.
    if (rop == 0x00F00021 && BrushFills(dc_.brush))  // PATCOPY
      canvas_.Fill(rect, FillRule::kWinding, CanvasBrush(dc_.brush), dc_.clip);
    if (rop == 0x00000042) canvas_.Fill(rect, FillRule::kWinding, SolidBrush(0), dc_.clip);
    if (rop == 0x00FF0062) canvas_.Fill(rect, FillRule::kWinding, SolidBrush(0xFFFFFF), dc_.clip);
  }

  static Blend BlendOf(std::uint32_t rop, Pixels* pixels) {
    switch (rop) {
      case 0x008800C6:  // SRCAND
        return Blend::kAnd;
      case 0x00EE0086:  // SRCPAINT
        return Blend::kOr;
      case 0x00660046:  // SRCINVERT
        return Blend::kXor;
      case 0x00330008:  // NOTSRCCOPY
        // Inverts the three colours and leaves alpha alone, after which a plain copy does the
        // rest: 0xFF102030 becomes 0xFFEFDFCF.
        for (std::uint32_t& v : pixels->bgra) v ^= 0x00FFFFFF;
        return Blend::kCopy;
      default:
        return Blend::kCopy;
    }
  }

  // BITBLT, STRETCHBLT, ALPHABLEND and TRANSPARENTBLT share their layout.
  void Blt(const RecordBytes& r, std::uint32_t type) {
    if (r.size() < 100) return;
    const Point at{double(r.I32(24)), double(r.I32(28))};
    const Point size{double(r.I32(32)), double(r.I32(36))};
    const std::uint32_t rop = r.U32(40);
    const std::uint64_t info_size = r.U32(88);
    if (info_size == 0) {
      PatternBlit(at, size, rop);
      return;
    }
    // Only the stretching records carry a source size; a plain copy uses the destination's.
    const bool stretched = type != kBitBlt && r.size() >= 108;
    const std::int64_t sx = r.I32(44), sy = r.I32(48);
    const std::int64_t sw = stretched ? r.I32(100) : static_cast<std::int64_t>(size.x);
    const std::int64_t sh = stretched ? r.I32(104) : static_cast<std::int64_t>(size.y);
    // In this record the field at 40 holds the blend settings, not a raster operation: a flag for
    // per-pixel alpha in the top byte and the constant opacity in the byte below it.
    const bool alpha = type == kAlphaBlend && ((rop >> 24) & 1);
    Pixels pixels;
    if (!DibOf(r, r.U32(84), info_size, r.U32(92), r.U32(96),
               alpha ? DibAlpha::kFromPixels : DibAlpha::kOpaque, &pixels, nullptr))
      return;
    pixels = Crop(pixels, sx, sy, std::llabs(sw), std::llabs(sh));
    Blend blend = Blend::kCopy;
    if (type == kAlphaBlend) {
      const std::uint32_t constant = (rop >> 16) & 0xFF;
      // Colours are premultiplied, so all four channels shrink together. With a constant of 128 an
      // opaque 200 becomes (200 * 128 + 127) / 255 = 100 and its alpha 128; a constant of 255
      // changes nothing.
      for (std::uint32_t& v : pixels.bgra) {
        std::uint32_t out = 0;
        for (int c = 0; c < 4; ++c)
          out |= (((v >> (8 * c)) & 0xFF) * constant + 127) / 255 << (8 * c);
        v = out;
      }
      blend = Blend::kOver;
    } else if (type == kTransparentBlt) {
      // The field at 40 is the transparent colour here. The key gets full alpha because the bitmap
      // was decoded as opaque, and without it nothing would match.
      const std::uint32_t key = Rgb(rop) | 0xFF000000u;
      for (std::uint32_t& v : pixels.bgra)
        if (v == key) v = 0;
      blend = Blend::kOver;
    } else {
      blend = BlendOf(rop, &pixels);
    }
    Blit(pixels, at, size, blend);
  }

  void StretchDiBits(const RecordBytes& r) {
    if (r.size() < 80) return;
    const Point at{double(r.I32(24)), double(r.I32(28))};
    const Point size{double(r.I32(72)), double(r.I32(76))};
    Pixels pixels;
    bool bottom_up = true;
    if (r.U32(64) != 0) return;  // palette indexes into a palette of the context's
    if (!DibOf(r, r.U32(48), r.U32(52), r.U32(56), r.U32(60), DibAlpha::kOpaque, &pixels,
               &bottom_up))
      return;
    const std::int64_t sx = r.I32(32), sy = r.I32(36), sw = r.I32(40), sh = r.I32(44);
    // A bottom-up bitmap's source rows count from its bottom.
    const std::int64_t top = bottom_up ? pixels.height - sy - std::llabs(sh) : sy;
    // With 100 rows, a source y of 0 and a height of 30, the top of a bottom-up source is 100 - 0
    // - 30 = 70.
    pixels = Crop(pixels, sx, top, std::llabs(sw), std::llabs(sh));
    const Blend blend = BlendOf(r.U32(68), &pixels);
    Blit(pixels, at, size, blend);
  }

  void SetDiBitsToDevice(const RecordBytes& r) {
    if (r.size() < 76 || r.U32(64) != 0) return;
    const Point at{double(r.I32(24)), double(r.I32(28))};
    const std::int64_t sx = r.I32(32), sy = r.I32(36), sw = r.I32(40), sh = r.I32(44);
    Pixels pixels;
    bool bottom_up = true;
    if (!DibOf(r, r.U32(48), r.U32(52), r.U32(56), r.U32(60), DibAlpha::kOpaque, &pixels,
               &bottom_up))
      return;
    const std::int64_t top = bottom_up ? pixels.height - sy - sh : sy;
    pixels = Crop(pixels, sx, top, sw, sh);
    // The size drawn is that of the cropped picture, counted in logical units.
    Blit(pixels, at, {double(pixels.width), double(pixels.height)}, Blend::kCopy);
  }

  // ---- the records ----

  void Dispatch(std::uint32_t type, const RecordBytes& r) {
    auto point = [&r](std::uint64_t o) { return Point{double(r.I32(o)), double(r.I32(o + 4))}; };
    switch (type) {
      case kPolyBezier:
      case kPolygon:
      case kPolyline:
      case kPolyBezierTo:
      case kPolylineTo:
      case kPolyBezier16:
      case kPolygon16:
      case kPolyline16:
      case kPolyBezierTo16:
      case kPolylineTo16:
        Poly(r, type);
        break;
      case kPolyPolyline:
      case kPolyPolygon:
      case kPolyPolyline16:
      case kPolyPolygon16:
        PolyPoly(r, type);
        break;
      case kPolyDraw:
      case kPolyDraw16:
        PolyDraw(r, type == kPolyDraw16);
        break;
      case kSetWindowExtEx:
      case kSetViewportExtEx: {
        const Point ext = point(8);
        if (ext.x == 0 || ext.y == 0) break;  // refused, as GDI refuses it
        if (dc_.map_mode != kIsotropic && dc_.map_mode != kAnisotropic) break;
        (type == kSetWindowExtEx ? dc_.window_ext : dc_.viewport_ext) = ext;
        UpdateTransform();
        break;
      }
      case kSetWindowOrgEx:
        dc_.window_org = point(8);
        UpdateTransform();
        break;
      case kSetViewportOrgEx:
        dc_.viewport_org = point(8);
        UpdateTransform();
        break;
      case kScaleViewportExtEx:
      case kScaleWindowExtEx: {
        if (dc_.map_mode != kIsotropic && dc_.map_mode != kAnisotropic) break;
        const double xn = r.I32(8), xd = r.I32(12), yn = r.I32(16), yd = r.I32(20);
        if (xn == 0 || xd == 0 || yn == 0 || yd == 0) break;
        Point& ext = type == kScaleViewportExtEx ? dc_.viewport_ext : dc_.window_ext;
        ext = {ext.x * xn / xd, ext.y * yn / yd};
        UpdateTransform();
        break;
      }
      case kSetMapMode: {
        const std::uint32_t mode = r.U32(8);
        if (mode < kText || mode > kAnisotropic) break;
        // Leaving a fixed mode for a scaled one keeps the fixed mode's
        // extents, as GDI does.
        if ((mode == kIsotropic || mode == kAnisotropic) && dc_.map_mode != kIsotropic &&
            dc_.map_mode != kAnisotropic) {
          // Read while the old mode is still set, since Page depends on it. A window of 1 by 1 and
          // a viewport equal to the scale carry the same ratio into the new mode.
          const Matrix page = Page();
          dc_.window_ext = {1, 1};
          dc_.viewport_ext = {page.m11, page.m22};
        }
        dc_.map_mode = static_cast<int>(mode);
        UpdateTransform();
        break;
      }
      case kSetWorldTransform:
      case kModifyWorldTransform: {
        Matrix m{r.F32(8), r.F32(12), r.F32(16), r.F32(20), r.F32(24), r.F32(28)};
        const std::uint32_t mode = type == kSetWorldTransform ? 4 : r.U32(32);
        if (!m.Finite()) break;
        if (mode == 1) dc_.world = Matrix{};
        // Mode 2 applies the new matrix before the present one, mode 3 after it; the two differ as
        // soon as a turn or a scale meets a shift.
        if (mode == 2) dc_.world = Then(m, dc_.world);
        if (mode == 3) dc_.world = Then(dc_.world, m);
        if (mode == 4) dc_.world = m;
        UpdateTransform();
        break;
      }
      case kSetBkMode:
        dc_.opaque_background = r.U32(8) == 2;
        break;
      case kSetPolyFillMode:
        dc_.fill_rule = r.U32(8) == 2 ? FillRule::kWinding : FillRule::kAlternate;
        break;
      case kSetStretchBltMode:
        dc_.halftone = r.U32(8) == 4;
        break;
      case kSetTextAlign:
        dc_.text_align = r.U32(8);
        break;
      case kSetTextColor:
        dc_.text_colour = Rgb(r.U32(8));
        break;
      case kSetBkColor:
        dc_.background = Rgb(r.U32(8));
        break;
      case kSetArcDirection:
        dc_.clockwise_arcs = r.U32(8) == 2;
        break;
      case kSetMiterLimit: {
        const std::uint32_t limit = r.U32(8);
        if (limit >= 1 && limit <= 1000) dc_.miter_limit = limit;
        break;
      }
      case kMoveToEx:
        dc_.position = point(8);
        // Starts a new figure in the path being recorded; otherwise the move only sets the
        // position.
        if (recording_) {
          path_.push_back({PathStep::Kind::kMove, Vertex(dc_.position), {}, {}});
          figure_open_ = true;
        }
        break;
      case kLineTo:
        Continue({point(8)}, false);
        break;
      case kSetPixelV:
        if (!recording_) {
          const Point p = Edge(point(8));
          canvas_.Fill(Rectangle(p.x, p.y, p.x + 1, p.y + 1), FillRule::kWinding,
                       SolidBrush(Rgb(r.U32(16))), dc_.clip);
        }
        break;
      case kRectangle:
        Shape(BoxShape(point(8), point(16),
                       [](const Box& b) { return Rectangle(b.left, b.top, b.right, b.bottom); }));
        break;
      case kRoundRect: {
        // BoxShape gives a device box when the axes are kept and a logical one otherwise, so the
        // corner size has to be in the same units. It is a full width and height, halved to radii
        // below.
        const Point corner = to_target_.AxisAligned() ? Point{std::fabs(r.I32(24) * to_target_.m11),
                                                              std::fabs(r.I32(28) * to_target_.m22)}
                                                      : Point{double(r.I32(24)), double(r.I32(28))};
        auto round_rect = [corner](const Box& b) {
          Path p;
          AppendRoundRect(b.left, b.top, b.right, b.bottom, corner.x / 2, corner.y / 2, &p);
          return p;
        };
        // Both forms are built because Shape picks between them by whether the pen draws.
        Shape(BoxShape(point(8), point(16), round_rect, BoxKind::kInsideCorners),
              BoxShape(point(8), point(16), round_rect, BoxKind::kCoveringPixels));
        break;
      }
      case kEllipse: {
        auto ellipse = [](const Box& b) {
          Path p;
          AppendEllipse(EllipseIn(b), &p);
          return p;
        };
        Shape(BoxShape(point(8), point(16), ellipse, BoxKind::kInsideCorners),
              BoxShape(point(8), point(16), ellipse, BoxKind::kCoveringPixels));
        break;
      }
      case kArc:
        ArcShape(r, ArcKind::kArc);
        break;
      case kArcTo:
        ArcShape(r, ArcKind::kArcTo);
        break;
      case kChord:
        ArcShape(r, ArcKind::kChord);
        break;
      case kPie:
        ArcShape(r, ArcKind::kPie);
        break;
      case kAngleArc: {
        // A line from the current position to the circle's arc, then the arc,
        // in logical units (the circle turns and stretches with the mapping).
        const Point centre = point(8);
        const double radius = r.U32(16);
        const double start = r.F32(20) * kPi / 180, sweep = r.F32(24) * kPi / 180;
        // AppendArc adds nothing for values that are not finite, and front() below needs at least
        // one step.
        if (!std::isfinite(start) || !std::isfinite(sweep) || radius > kFarthest) break;
        Path logical;
        AppendArc({centre, radius, radius}, start, sweep, true, &logical);
        Path arc = Transformed(logical, LogicalToCanvas());
        arc.front().kind = PathStep::Kind::kLine;
        Path steps;
        if (!recording_ || !figure_open_)
          steps.push_back({PathStep::Kind::kMove, Vertex(dc_.position), {}, {}});
        steps.insert(steps.end(), arc.begin(), arc.end());
        dc_.position = Ellipse{centre, radius, radius}.At(start + sweep);
        Lines(steps);
        break;
      }
      case kSaveDc:
        if (saved_.size() < kMaxSavedStates) saved_.push_back(dc_);
        break;
      case kRestoreDc: {
        const std::int32_t which = r.I32(8);
        std::size_t keep = saved_.size();
        // A negative number counts back from the latest save, a positive one up from the first.
        // With three saved, -1 and 3 both give keep = 2, and -3 and 1 give 0. The state restored
        // and those saved after it are dropped; zero or a number out of range changes nothing. The
        // number is widened to 64 bits before its sign changes, since the lowest 32-bit value
        // can't be negated.
        if (which < 0 && static_cast<std::size_t>(-static_cast<std::int64_t>(which)) <= keep)
          keep -= static_cast<std::size_t>(-static_cast<std::int64_t>(which));
        else if (which > 0 && static_cast<std::size_t>(which) <= keep)
          keep = static_cast<std::size_t>(which) - 1;
        else
          break;
        // The recorded path and the object table are not part of the state and stay as they are.
        dc_ = saved_[keep];
        saved_.resize(keep);
        UpdateTransform();
        break;
      }
      case kSelectObject:
        Select(r.U32(8));
        break;
      case kDeleteObject:
        objects_.erase(r.U32(8));
        break;
      case kCreatePen:
        CreatePen(r);
        break;
      case kExtCreatePen:
        ExtCreatePen(r);
        break;
      case kCreateBrushIndirect:
        CreateBrush(r);
        break;
      case kCreateDibPatternBrushPt:
      case kCreateMonoBrush:
        CreatePatternBrush(r);
        break;
      case kExtCreateFontIndirectW:
        CreateFont(r);
        break;
      case kCreatePalette:
        // A palette is not used for drawing but has to take its slot, so that an object made there
        // earlier can't be selected under its index.
        if (ObjectSlot* slot = Slot(r.U32(8))) {
          *slot = {};
          slot->kind = ObjectSlot::Kind::kOther;
        }
        break;
      case kBeginPath:
        recording_ = true;
        figure_open_ = false;
        path_.clear();
        break;
      case kEndPath:
        // The path is kept, for the record that fills, strokes or clips with it.
        recording_ = false;
        break;
      case kAbortPath:
        recording_ = false;
        path_.clear();
        break;
      case kCloseFigure:
        if (recording_ && figure_open_) {
          path_.push_back({PathStep::Kind::kClose, {}, {}, {}});
          figure_open_ = false;
        }
        break;
      case kFillPath:
      case kStrokePath:
      case kStrokeAndFillPath:
        if (!recording_) {
          // Reached only for a finished path, which is used up by drawing it once.
          Draw(path_, type != kStrokePath, type != kFillPath);
          path_.clear();
        }
        break;
      case kSelectClipPath:
        if (!recording_) {
          AddClip(path_, dc_.fill_rule, r.U32(8));
          path_.clear();
        }
        break;
      case kIntersectClipRect:
        AddClip(EdgeRect(point(8), point(16)), FillRule::kWinding, 1);
        break;
      case kExcludeClipRect:
        AddClip(EdgeRect(point(8), point(16)), FillRule::kWinding, 4);
        break;
      case kOffsetClipRgn: {
        // A displacement, so the shift of the transform must not be added.
        const Point d = to_target_.ApplyLinear(point(8));
        for (ClipShape& shape : dc_.clip) {
          Matrix shift;
          shift.dx = Clamp(d.x);
          shift.dy = Clamp(d.y);
          shape.path = Safe(Transformed(shape.path, shift));
        }
        break;
      }
      case kExtSelectClipRgn: {
        const std::uint32_t mode = r.U32(12);
        if (r.U32(8) == 0) {
          if (mode == 5) dc_.clip.clear();  // RGN_COPY of no region: no clip
          break;
        }
        // In the reference device's pixels: only the frame's mapping applies.
        const Matrix& playback = playback_;
        AddClip(
            RegionPath(r, 16,
                       [&playback](Point p) {
                         const Point t = playback.Apply(p);
                         return Point{Clamp(std::floor(t.x + 0.5)), Clamp(std::floor(t.y + 0.5))};
                       }),
            FillRule::kWinding, mode);
        break;
      }
      case kFillRgn:
      case kPaintRgn: {
        if (recording_) break;
        const bool own_brush = type == kFillRgn;
        // Starts as the selected brush for the paint record; the fill record replaces it with the
        // one it names, stock or slot, and draws nothing if that slot holds no brush.
        BrushObject brush = dc_.brush;
        if (own_brush) {
          const std::uint32_t index = r.U32(28);
          if (index & 0x80000000u) {
            brush = StockBrush(index & 0x7FFFFFFF);
          } else {
            const auto found = objects_.find(index);
            if (found == objects_.end() || found->second.kind != ObjectSlot::Kind::kBrush) break;
            brush = found->second.brush;
          }
        }
        if (!BrushFills(brush)) break;
        // The fill record has a brush index at 28, which puts its region four bytes later.
        const Path region = RegionPath(r, own_brush ? 32 : 28, [this](Point p) { return Edge(p); });
        if (!region.empty()) canvas_.Fill(region, FillRule::kWinding, CanvasBrush(brush), dc_.clip);
        break;
      }
      case kFrameRgn: {
        if (recording_) break;
        const auto found = objects_.find(r.U32(28));
        BrushObject brush;
        if (r.U32(28) & 0x80000000u) {
          brush = StockBrush(r.U32(28) & 0x7FFFFFFF);
        } else if (found != objects_.end() && found->second.kind == ObjectSlot::Kind::kBrush) {
          brush = found->second.brush;
        } else {
          break;
        }
        // Each rectangle's border, as wide and high as the record asks.
        const Point frame = {std::fabs(r.I32(32) * ScaleAlong({1, 0})),
                             std::fabs(r.I32(36) * ScaleAlong({0, 1}))};
        const Path region = RegionPath(r, 40, [this](Point p) { return Edge(p); });
        Path border;
        // A region path has five steps for each rectangle, steps 0 and 2 being its top-left and
        // bottom-right corners.
        for (std::size_t i = 0; i + 4 < region.size(); i += 5) {
          const Point a = region[i].to, b = region[i + 2].to;
          // A border wider than half the side is cut to the half: on a side of 20, a frame of 15
          // becomes 10, the inner rectangle has no width and the whole rectangle is filled.
          const double fx = std::min(frame.x, (b.x - a.x) / 2),
                       fy = std::min(frame.y, (b.y - a.y) / 2);
          const Path outer = Rectangle(a.x, a.y, b.x, b.y);
          const Path inner = Rectangle(a.x + fx, a.y + fy, b.x - fx, b.y - fy);
          border.insert(border.end(), outer.begin(), outer.end());
          border.insert(border.end(), inner.begin(), inner.end());
        }
        // The alternate rule leaves the inner rectangle out, as it is enclosed twice.
        if (!border.empty() && BrushFills(brush))
          canvas_.Fill(border, FillRule::kAlternate, CanvasBrush(brush), dc_.clip);
        break;
      }
      case kBitBlt:
      case kStretchBlt:
      case kAlphaBlend:
      case kTransparentBlt:
        Blt(r, type);
        break;
      case kStretchDiBits:
        StretchDiBits(r);
        break;
      case kSetDiBitsToDevice:
        SetDiBitsToDevice(r);
        break;
      case kExtTextOutA:
      case kExtTextOutW:
        ExtTextOut(r, type == kExtTextOutW);
        break;
      case kSmallTextOut:
        SmallTextOut(r);
        break;
      default:
        break;  // not drawing, or not a record drawing programs write
    }
  }

  // The file and the canvas are held by reference, so both have to outlive the player; in PlayEmf
  // they do, as the player is local to the call.
  const PictureBytes& file_;
  int width_, height_;
  Canvas& canvas_;
  std::uint64_t header_size_ = 0;
  Point device_, millimetres_;
  // The first is fixed by the header; the second is derived from it and the state by
  // UpdateTransform.
  Matrix playback_, to_target_;
  DcState dc_;
  std::vector<DcState> saved_;
  std::map<std::uint32_t, ObjectSlot> objects_;
  // recording_ is true between the begin and end of a path. figure_open_ tells whether the next
  // line may go on without a move, and counts only while recording.
  bool recording_ = false, figure_open_ = false;
  Path path_;
};

}  // namespace

bool PlayEmf(const unsigned char* data, std::size_t size, int width, int height, Canvas& canvas) {
  // A target without area would make the frame's mapping collapse to zero.
  if (data == nullptr || width < 1 || height < 1) return false;
  const PictureBytes file(data, size);
  Player player(file, width, height, canvas);
  // False comes only from the arguments or the header, before the canvas is touched; a file cut
  // short later still counts as played.
  return player.Play();
}

}  // namespace lumo::emf

// Fuzz target for the enhanced metafile player and the bitmaps its records
// carry: any bytes may be a metafile, damaged or cut short. Whatever the
// player hands the canvas stays finite, in reach of the target, and whole.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "desktop/dib_pixels.h"
#include "desktop/emf_player.h"

namespace {

using namespace lumo::emf;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckPoint(const Point& p) {
  Check(std::isfinite(p.x) && std::isfinite(p.y));
  Check(std::fabs(p.x) <= 1e7 && std::fabs(p.y) <= 1e7);
}

void CheckPath(const Path& path) {
  for (const PathStep& s : path) {
    CheckPoint(s.to);
    if (s.kind == PathStep::Kind::kCurve) {
      CheckPoint(s.via1);
      CheckPoint(s.via2);
    }
  }
}

void CheckClip(const Clip& clip) {
  for (const ClipShape& shape : clip) CheckPath(shape.path);
}

void CheckPixels(const lumo::Pixels& p) {
  Check(p.width >= 1 && p.height >= 1);
  Check(p.bgra.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
}

class CheckingCanvas final : public Canvas {
 public:
  void Fill(const Path& path, FillRule, const Brush& brush, const Clip& clip) override {
    CheckPath(path);
    CheckClip(clip);
    if (brush.kind == Brush::Kind::kPattern) CheckPixels(brush.pattern);
    if (brush.kind == Brush::Kind::kHatch) Check(brush.hatch >= 0 && brush.hatch <= 5);
  }
  void Stroke(const Path& path, const Pen& pen, const Clip& clip) override {
    CheckPath(path);
    CheckClip(clip);
    Check(std::isfinite(pen.width) && pen.width >= 1);
    for (double d : pen.dashes) Check(std::isfinite(d) && d > 0);
  }
  void Text(const TextRun& run, const Clip& clip) override {
    CheckPoint(run.origin);
    CheckClip(clip);
    Check(std::isfinite(run.angle) && std::isfinite(run.height) && run.height >= 0);
    Check(run.advances.empty() || run.advances.size() == run.text.size());
    for (double a : run.advances) Check(std::isfinite(a));
  }
  void Picture(const lumo::Pixels& pixels, Point origin, Point across, Point down, Blend, bool,
               const Clip& clip) override {
    CheckPixels(pixels);
    CheckPoint(origin);
    CheckPoint(across);
    CheckPoint(down);
    CheckClip(clip);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckingCanvas canvas;
  PlayEmf(data, size, 1 + (size % 97), 1 + (size % 61), canvas);
  // The bytes as a bitmap's header and bits, split where the first byte says.
  if (size > 1) {
    const std::size_t split = 1 + data[0] % (size - 1);
    lumo::Pixels p;
    if (lumo::DecodeDib(data, split, data + split, size - split, lumo::DibAlpha::kFromPixels, &p))
      CheckPixels(p);
    else
      Check(p.bgra.empty());
  }
  return 0;
}

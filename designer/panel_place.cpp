/*
 * Plain arithmetic on pixel rectangles that picks a window's scale, side and corner; nothing is
 * kept between calls. PanelSideFor tries PanelPlace on both sides, so its answer holds only for
 * the outer size it was given. An oversized window is held at the work area's top-left corner and
 * runs over at the right and bottom.
 */
#include "designer/panel_place.h"

#include <algorithm>

namespace lumo {
namespace {

bool Fits(PixelSize outer, const PixelRect& work) {
  return outer.width <= work.width && outer.height <= work.height;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace

int FittedPanelDpi(int screen_dpi, const PixelRect& work,
                   const std::function<PixelSize(int dpi)>& outer_at) {
  const int dpi = screen_dpi > 0 ? screen_dpi : kBaseDpi;
  // The outer size grows with the dpi: the first that fits, from the top.
  for (int d = dpi; d > kSmallestPanelDpi; --d)
    if (Fits(outer_at(d), work)) return d;
  // The loop stops above kSmallestPanelDpi, so this result is returned without a fit test.
  return std::min(dpi, kSmallestPanelDpi);
}

ScreenPlace PanelPlace(PixelSize outer, const PixelRect& work, PanelSide side) {
  // A half pixel goes up, as the window placement rule puts it.
  const int top = work.top + std::max(0, work.height - outer.height) / 2;
  if (side == PanelSide::kRight)
    return {std::max(work.left, work.left + work.width - outer.width), top};
  return {work.left, top};
}

PanelSide PanelSideFor(PixelSize outer, const PixelRect& work,
                       const std::optional<PixelRect>& preview) {
  if (!preview) return PanelSide::kLeft;
  auto covered = [&](PanelSide side) {
    const ScreenPlace p = PanelPlace(outer, work, side);
    return Overlap({p.left, p.top, outer.width, outer.height}, *preview);
  };
  // With both sides covered the panel stays at the left.
  return covered(PanelSide::kLeft) && !covered(PanelSide::kRight) ? PanelSide::kRight
                                                                  : PanelSide::kLeft;
}

ScreenPlace InsideWorkArea(ScreenPlace place, PixelSize outer, const PixelRect& work) {
  auto inside = [](int at, int size, int from, int length) {
    // The max comes last so that the near edge wins: size 1200 in 0 to 1000 gives min(50, -200) =
    // -200, then 0.
    return std::max(from, std::min(at, from + length - size));
  };
  return {inside(place.left, outer.width, work.left, work.width),
          inside(place.top, outer.height, work.top, work.height)};
}

}  // namespace lumo

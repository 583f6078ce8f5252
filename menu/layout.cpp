#include "menu/layout.h"

namespace lumo {
namespace {

// Division that rounds towards minus infinity, so a half pixel always goes
// the same way, also for a window larger than the screen.
int HalfDown(int v) {
  return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

}  // namespace

ScreenPlace PlaceOnScreen(int position_code, int w, int h, int sw, int sh) {
  switch (position_code) {
    case 1:
      return {0, 0};
    case 2:
      return {sw - w, 0};
    case 3:
      return {0, sh - h};
    case 4:
      return {sw - w, sh - h};
    default:
      return {HalfDown(sw - w), HalfDown(sh - h)};
  }
}

}  // namespace lumo

#include "menu/layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace lumo {
namespace {

// Division that rounds towards minus infinity, so a half pixel always goes
// the same way, also for a window larger than the screen.
int HalfDown(int v) {
  return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

}  // namespace

int MulDivRound(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = std::int64_t{number} * numerator;
  const std::int64_t half = std::abs(std::int64_t{denominator}) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude =
      ((product < 0 ? -product : product) + half) / std::abs(std::int64_t{denominator});
  const std::int64_t result = negative ? -magnitude : magnitude;
  if (result > std::numeric_limits<int>::max() || result < -std::numeric_limits<int>::max())
    return -1;
  return static_cast<int>(result);
}

int ScaleForDpi(int value, int dpi) {
  if (dpi <= 0) dpi = kBaseDpi;
  // The largest length whose scaled value still fits: beyond it, saturate.
  const int most = std::numeric_limits<int>::max();
  const std::int64_t limit = std::min<std::int64_t>(most, std::int64_t{most} * kBaseDpi / dpi);
  if (value > limit) return most;
  if (value < -limit) return -most;
  return MulDivRound(value, dpi, kBaseDpi);
}

PixelSize ScaleForDpi(PixelSize size, int dpi) {
  return {ScaleForDpi(size.width, dpi), ScaleForDpi(size.height, dpi)};
}

PixelRect ScaledRect(const PixelRect& stored, int dpi) {
  return {ScaleForDpi(stored.left, dpi), ScaleForDpi(stored.top, dpi),
          ScaleForDpi(stored.width, dpi), ScaleForDpi(stored.height, dpi)};
}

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

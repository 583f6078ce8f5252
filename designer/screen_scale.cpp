#include "designer/screen_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumo {
namespace {

int DpiOrStored(int dpi) {
  return dpi > 0 ? dpi : kBaseDpi;
}

// The whole pixel at or below v, held in the range of int (a damaged file's
// button far off the window stays far off).
int FloorToPixel(double v) {
  const double f = std::floor(v);
  if (!(f > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (!(f < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(f);
}

}  // namespace

PixelRect ButtonOnScreen(double left, double top, int width, int height, int dpi) {
  return ScaledRect({FloorToPixel(left), FloorToPixel(top), width, height}, dpi);
}

int StoredFromScreen(int on_screen, int dpi) {
  // 96 / dpi never enlarges above 96 dpi; below it the quotient may leave
  // the range of int, where it saturates.
  const int d = DpiOrStored(dpi);
  const long long most = std::numeric_limits<int>::max();
  const long long stored =
      (static_cast<long long>(on_screen) * kBaseDpi + (on_screen < 0 ? -d / 2 : d / 2)) / d;
  return static_cast<int>(std::clamp(stored, -most, most));
}

PixelCorners ScaledCorners(const PixelCorners& stored, int dpi) {
  return {ScaleForDpi(stored.left, dpi), ScaleForDpi(stored.top, dpi),
          ScaleForDpi(stored.right + 1, dpi) - 1, ScaleForDpi(stored.bottom + 1, dpi) - 1};
}

}  // namespace lumo

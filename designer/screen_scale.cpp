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

double StoredOffsetFromMiddle(int pointer, int screen_length, int dpi) {
  // In half pixels on both sides, so that the middle of an odd length is
  // exact before and after the conversion.
  const long long twice = 2LL * pointer - screen_length;
  const int clamped = static_cast<int>(
      std::max<long long>(std::min<long long>(twice, std::numeric_limits<int>::max() / 2),
                          -(std::numeric_limits<int>::max() / 2)));
  return MulDivRound(clamped, kBaseDpi, DpiOrStored(dpi)) / 2.0;
}

PixelCorners ScaledCorners(const PixelCorners& stored, int dpi) {
  return {ScaleForDpi(stored.left, dpi), ScaleForDpi(stored.top, dpi),
          ScaleForDpi(stored.right + 1, dpi) - 1, ScaleForDpi(stored.bottom + 1, dpi) - 1};
}

}  // namespace lumo

#include "menu/effective_dpi.h"

#include <cstdint>

namespace lumo {

bool FitsWorkArea(PixelSize client, int dpi, const PixelRect& work_area) {
  // Wide: a damaged menu's scaled size may stand at the end of int's range.
  const PixelSize scaled = ScaleForDpi(client, dpi);
  return std::int64_t{scaled.width} + 2 * kMenuWindowBorder <= work_area.width &&
         std::int64_t{scaled.height} + 2 * kMenuWindowBorder <= work_area.height;
}

int EffectiveDpi(PixelSize client, const MenuMonitor& monitor) {
  const int dpi = KnownDpi(monitor.dpi);
  const int lowest = KnownDpi(monitor.own_size_dpi);
  const bool unknown_area = monitor.work_area.width <= 0 || monitor.work_area.height <= 0;
  if (unknown_area || dpi <= lowest || FitsWorkArea(client, dpi, monitor.work_area)) return dpi;
  // A scaled length never shrinks as the dpi grows: the first dpi from the
  // top that fits is the largest.
  for (int candidate = dpi - 1; candidate > lowest; --candidate)
    if (FitsWorkArea(client, candidate, monitor.work_area)) return candidate;
  return lowest;
}

}  // namespace lumo

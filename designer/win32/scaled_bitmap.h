// A picture for the preview on a screen of another dpi: the loaded bitmap
// resampled smoothly to its scaled size once, so that each paint only
// copies it.
#pragma once

#include <windows.h>

namespace lumo {

// A 32-bit copy of `source` (width x height pixels) at to_width x
// to_height, resampled smoothly (desktop/picture_pixels.h); owned by the
// caller. Null when it cannot be made.
HBITMAP SmoothlyScaledCopy(HBITMAP source, int width, int height, int to_width, int to_height);

}  // namespace lumo

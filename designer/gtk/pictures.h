// The pictures the designer draws at run time instead of shipping them, from
// their portable descriptions: the preview's placeholder (placeholder.h) and
// the nudge pad (nudge_pad.h), as cairo surfaces.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "designer/placeholder.h"

namespace lumo {

// The placeholder at its own size (kPlaceholderSize) for a window of integer
// `scale`, over the window's background colour 0xRRGGBB, which shows where
// the placeholder paints nothing. Owned by the caller.
cairo_surface_t* NewPlaceholderSurface(std::uint32_t background, int scale,
                                       const PlaceholderNotice& notice);

// The nudge pad's picture drawn for `dpi`, NudgePadSideAt(dpi) pixels
// square; each key shows its part of it (NudgeCell, scaled). Owned by the
// caller.
cairo_surface_t* NewNudgePadSurface(int dpi);

}  // namespace lumo

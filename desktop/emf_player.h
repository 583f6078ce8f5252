// An enhanced metafile played as GDI plays it into a rectangle, record by
// record, onto a canvas of the platform's (desktop/emf_canvas.h): the
// header's frame mapped onto the target; the mapping mode, window and
// viewport, world transform, pens, brushes, fonts, text settings, paths,
// clipping and saved states kept here; what the records draw handed to the
// canvas in the target's pixels. The records drawing programs write are
// understood (shapes, lines, curves, polygons, paths, text, bitmaps, regions,
// clipping); any other record is skipped, as GDI skips what it cannot play.
// The file is expected to have passed CheckEmf, yet every read is checked
// again, so damaged records end the playing or are skipped, never read
// outside the file.
#pragma once

#include <cstddef>

#include "desktop/emf_canvas.h"

namespace lumo::emf {

// Plays the metafile's records onto `canvas` as drawn into a target of
// width x height pixels (the frame filling it). False when the bytes are no
// enhanced metafile (nothing is drawn then).
bool PlayEmf(const unsigned char* data, std::size_t size, int width, int height, Canvas& canvas);

}  // namespace lumo::emf

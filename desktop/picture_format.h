// Every picture the menu can show, checked as a whole file in memory before a
// platform decoder sees it: the kind is decided by the file's content (its
// magic bytes, never its name), and each kind's check walks the file's
// structure far enough to know that it is complete, undamaged and of an
// acceptable size. The size comes from the header, so a picture too large to
// show is refused before any memory is spent on its pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "desktop/bmp_header.h"

namespace lumo {

enum class PictureKind { Bmp, Emf, Wmf, Png, Jpeg, Gif, Unknown };

// A rectangle in pixels on the picture.
struct PictureRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PictureCheck {
  bool ok = false;
  PictureKind kind = PictureKind::Unknown;
  // The natural size in pixels at 96 dpi, as the picture is shown: a JPEG's
  // already turned upright by its orientation, a GIF's canvas, a metafile's
  // frame or bounding box converted from its units.
  int width = 0;
  int height = 0;
  // A JPEG's EXIF orientation (1 to 8); 1 for every other kind and for a
  // JPEG without a readable one.
  int orientation = 1;
  // Where the first frame's pixels go on the picture: a GIF's first image
  // as its descriptor places it on the canvas (it may lie partly or wholly
  // outside); the whole picture for every other kind.
  PictureRect first_frame;
  // Why the file was refused (for tests and diagnostics); empty when ok.
  const char* problem = "";
};

// The kind the file's first bytes announce. A file that merely starts like a
// kind is still refused by that kind's check if the rest is wrong.
PictureKind DetectPictureKind(const unsigned char* data, std::size_t size);

// One check per kind, each over the whole file. All apply the BMP limits
// (kMaxBmpSide per side, kMaxBmpPixels in all) to the size they report.
//
// PNG: signature, IHDR first with valid fields, every chunk inside the file
// with a correct CRC-32, the palette a colour type needs, at least one IDAT
// and an IEND.
PictureCheck CheckPng(const unsigned char* data, std::size_t size);
// JPEG: SOI, marker segments of valid lengths, one baseline, extended or
// progressive frame, scans naming its components, and an EOI after the
// entropy-coded data. The EXIF orientation is read from APP1 when present.
PictureCheck CheckJpeg(const unsigned char* data, std::size_t size);
// GIF: GIF87a or GIF89a, the logical screen (the canvas), colour tables and
// extensions inside the file, and the first image's data complete; the first
// image's rectangle as its descriptor gives it.
PictureCheck CheckGif(const unsigned char* data, std::size_t size);
// Enhanced metafile: the header record and every record up to EMR_EOF inside
// the file; the size is the frame rectangle (0.01 mm) at 96 dpi.
PictureCheck CheckEmf(const unsigned char* data, std::size_t size);
// Placeable Windows metafile: the placeable header with its checksum, the
// metafile header and its records up to META_EOF; the size is the bounding
// box divided by the units per inch, times 96.
PictureCheck CheckWmf(const unsigned char* data, std::size_t size);

// Decides the kind by content and runs its check (CheckBmp for a BMP).
PictureCheck CheckPicture(const unsigned char* data, std::size_t size);

}  // namespace lumo

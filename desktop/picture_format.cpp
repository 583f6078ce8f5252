/*
 * Tells a picture's kind from its leading bytes and passes the whole buffer to the check for that
 * kind. Detection comes first and turns null data into Unknown, so CheckPicture never hands a null
 * pointer to a check. CheckBmp reports in a type of its own, which is copied into the common
 * result; the other checks return that result directly.
 */
#include "desktop/picture_format.h"

#include <cstring>

#include "desktop/picture_bytes.h"

namespace lumo {

namespace {

// The length is passed in, and is tested before the bytes are compared, so data shorter than the
// magic simply doesn't match.
bool StartsWith(const PictureBytes& in, const char* magic, std::size_t length) {
  return in.Has(0, length) && std::memcmp(in.at(0), magic, length) == 0;
}

}  // namespace

PictureKind DetectPictureKind(const unsigned char* data, std::size_t size) {
  if (data == nullptr) return PictureKind::Unknown;
  const PictureBytes in(data, size);
  if (StartsWith(in, "BM", 2)) return PictureKind::Bmp;
  if (StartsWith(in, "\x89PNG\r\n\x1A\n", 8)) return PictureKind::Png;
  if (StartsWith(in, "\xFF\xD8\xFF", 3)) return PictureKind::Jpeg;
  if (StartsWith(in, "GIF87a", 6) || StartsWith(in, "GIF89a", 6)) return PictureKind::Gif;
  // The placeable key 0x9AC6CDD7 as its little-endian bytes lie in the file.
  if (StartsWith(in, "\xD7\xCD\xC6\x9A", 4)) return PictureKind::Wmf;
  // An enhanced metafile starts with its header record, signed at offset 40.
  if (in.Has(0, 44) && in.U32le(0) == 1 && std::memcmp(in.at(40), " EMF", 4) == 0)
    return PictureKind::Emf;
  return PictureKind::Unknown;
}

PictureCheck CheckPicture(const unsigned char* data, std::size_t size) {
  switch (DetectPictureKind(data, size)) {
    case PictureKind::Bmp: {
      const BmpCheck bmp = CheckBmp(data, size);
      PictureCheck c;
      c.ok = bmp.ok;
      c.kind = PictureKind::Bmp;
      c.width = bmp.width;
      c.height = bmp.height;
      // A refused BMP keeps the empty default rectangle.
      if (bmp.ok) c.first_frame = {0, 0, bmp.width, bmp.height};
      c.problem = bmp.problem;
      return c;
    }
    case PictureKind::Png:
      return CheckPng(data, size);
    case PictureKind::Jpeg:
      return CheckJpeg(data, size);
    case PictureKind::Gif:
      return CheckGif(data, size);
    case PictureKind::Emf:
      return CheckEmf(data, size);
    case PictureKind::Wmf:
      return CheckWmf(data, size);
    case PictureKind::Unknown:
      break;
  }
  // The defaults already say refused and Unknown; only the reason is added.
  PictureCheck unknown;
  unknown.problem = "not a picture";
  return unknown;
}

}  // namespace lumo

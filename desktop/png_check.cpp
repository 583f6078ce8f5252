// The PNG walk: every chunk from the signature to IEND, each inside the file
// and with its CRC, since the Windows decoder under Wine does not look at them.
#include <cstring>

#include "desktop/crc32.h"
#include "desktop/picture_bytes.h"
#include "desktop/picture_format.h"
#include "desktop/picture_result.h"

namespace lumo {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The largest length a chunk may claim, 2^31 - 1; the header's width and height are held to the
// same bound.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;

PictureCheck Refuse(const char* problem) {
  return RefusePicture(PictureKind::Png, problem);
}

// Compares exactly four bytes because a chunk type in the file has no ending NUL, so `name` must
// be four characters long.
bool IsType(const unsigned char* type, const char* name) {
  return std::memcmp(type, name, 4) == 0;
}

bool ValidTypeLetters(const unsigned char* type) {
  for (int i = 0; i < 4; ++i) {
    const unsigned char c = type[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// The bit depths each colour type allows.
bool ValidDepth(unsigned colour_type, unsigned depth) {
  switch (colour_type) {
    case 0:  // grey
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:  // palette
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:  // RGB
    case 4:  // grey and alpha
    case 6:  // RGBA
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

}  // namespace

PictureCheck CheckPng(const unsigned char* data, std::size_t size) {
  const PictureBytes in(data, size);
  if (data == nullptr || !in.Has(0, 8) || std::memcmp(data, kSignature, 8) != 0)
    return Refuse("not a PNG");

  std::uint64_t pos = 8;
  std::uint32_t width = 0, height = 0;
  unsigned colour_type = 0, depth = 0;
  bool seen_header = false, seen_palette = false, seen_data = false;
  for (;;) {
    // Twelve bytes are the smallest chunk: length, type and CRC of four bytes each around an empty
    // body. Without this test the reads of length and type could pass the end.
    if (!in.Has(pos, 12)) return Refuse("chunk cut off");
    const std::uint32_t length = in.U32be(pos);
    const unsigned char* type = in.at(pos + 4);
    if (length > kMaxChunkLength) return Refuse("chunk length");
    // The test for critical chunks further down reads bit 0x20 of the first byte as its case,
    // which means something only for letters: 'I' (0x49) has it clear, 't' (0x74) has it set.
    if (!ValidTypeLetters(type)) return Refuse("chunk type");
    if (!in.Has(pos + 8, std::uint64_t{length} + 4)) return Refuse("chunk cut off");
    const std::uint64_t body = pos + 8;
    // The CRC covers the type and the body but not the length field, so the sum starts at the type
    // and runs over length + 4 bytes.
    if (Crc32(type, static_cast<std::size_t>(length) + 4) != in.U32be(body + length))
      return Refuse("chunk CRC");
    // Moves on before the chunk is judged, so no branch below has to; `body` still points into the
    // current chunk. An IHDR at 8 has its body at 16 and its CRC at 29, and the next chunk starts
    // at 33.
    pos = body + length + 4;

    if (!seen_header) {
      // The exact length of 13 is what lets the fixed offsets up to body + 12 be read.
      if (!IsType(type, "IHDR") || length != 13) return Refuse("IHDR not first");
      width = in.U32be(body);
      height = in.U32be(body + 4);
      depth = in.U8(body + 8);
      colour_type = in.U8(body + 9);
      if (width == 0 || height == 0 || width > kMaxChunkLength || height > kMaxChunkLength)
        return Refuse("header size");
      if (!ValidDepth(colour_type, depth)) return Refuse("colour type and bit depth");
      if (in.U8(body + 10) != 0 || in.U8(body + 11) != 0) return Refuse("compression or filter");
      if (in.U8(body + 12) > 1) return Refuse("interlace method");
      // Refused here, before the rest of a huge file is walked.
      if (width > kMaxBmpSide || height > kMaxBmpSide ||
          std::uint64_t{width} * height > kMaxBmpPixels)
        return Refuse("dimensions");
      seen_header = true;
      continue;
    }

    if (IsType(type, "IHDR")) return Refuse("second IHDR");
    if (IsType(type, "PLTE")) {
      if (seen_palette) return Refuse("second palette");
      if (seen_data) return Refuse("palette after the image data");
      // Colour types 2 and 6 may carry a palette although their pixels do not index it.
      if (colour_type == 0 || colour_type == 4) return Refuse("palette in a grey picture");
      if (length == 0 || length % 3 != 0 || length / 3 > 256) return Refuse("palette size");
      // Indexes of `depth` bits reach only 1 << depth entries: at depth 4 a palette of 16 entries
      // (48 bytes) passes and one of 17 (51 bytes) is refused.
      if (colour_type == 3 && length / 3 > (1u << depth)) return Refuse("palette size");
      seen_palette = true;
    } else if (IsType(type, "IDAT")) {
      if (colour_type == 3 && !seen_palette) return Refuse("no palette");
      seen_data = true;
    } else if (IsType(type, "IEND")) {
      if (length != 0) return Refuse("IEND length");
      if (!seen_data) return Refuse("no image data");
      // The only way out of the loop that accepts the picture; bytes after IEND are not looked at.
      break;
    } else if ((type[0] & 0x20) == 0) {
      // A critical chunk this check does not know: no decoder could show it.
      return Refuse("unknown critical chunk");
    }
  }

  return AcceptPicture(PictureKind::Png, width, height);
}

}  // namespace lumo

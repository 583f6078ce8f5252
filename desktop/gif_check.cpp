// The GIF walk: the header and logical screen, then blocks up to the end of
// the first image's data. Only the first frame is shown, on the canvas the
// logical screen gives, so what follows it is not read.
#include <cstring>

#include "desktop/picture_bytes.h"
#include "desktop/picture_format.h"
#include "desktop/picture_result.h"

namespace lumo {

namespace {

constexpr unsigned kExtension = 0x21, kImage = 0x2C, kTrailer = 0x3B;
constexpr unsigned kColourTableFlag = 0x80;
constexpr std::uint64_t kHeader = 6, kScreen = 7, kImageDescriptor = 10;

PictureCheck Refuse(const char* problem) {
  return RefusePicture(PictureKind::Gif, problem);
}

// A colour table of 2^(n+1) entries follows a descriptor whose flags have
// the table bit set.
std::uint64_t ColourTableBytes(unsigned flags) {
  return (flags & kColourTableFlag) ? 3ull << ((flags & 7) + 1) : 0;
}

// Skips a chain of data sub-blocks ending with an empty one; false when the
// chain runs past the end of the file.
bool SkipSubBlocks(const PictureBytes& in, std::uint64_t& pos) {
  for (;;) {
    if (!in.Has(pos, 1)) return false;
    const unsigned length = in.U8(pos++);
    if (length == 0) return true;
    if (!in.Has(pos, length)) return false;
    pos += length;
  }
}

}  // namespace

PictureCheck CheckGif(const unsigned char* data, std::size_t size) {
  const PictureBytes in(data, size);
  if (data == nullptr || !in.Has(0, kHeader) ||
      (std::memcmp(data, "GIF87a", 6) != 0 && std::memcmp(data, "GIF89a", 6) != 0))
    return Refuse("not a GIF");
  if (!in.Has(kHeader, kScreen)) return Refuse("logical screen cut off");
  const std::uint32_t width = in.U16le(kHeader), height = in.U16le(kHeader + 2);
  const unsigned screen_flags = in.U8(kHeader + 4);
  // The canvas decides the size: refused here, before the blocks are walked.
  PictureCheck canvas = AcceptPicture(PictureKind::Gif, width, height);
  if (!canvas.ok) return canvas;

  std::uint64_t pos = kHeader + kScreen;
  const std::uint64_t global_table = ColourTableBytes(screen_flags);
  if (!in.Has(pos, global_table)) return Refuse("colour table cut off");
  pos += global_table;

  for (;;) {
    if (!in.Has(pos, 1)) return Refuse("cut off before the first image");
    const unsigned block = in.U8(pos++);
    if (block == kExtension) {
      if (!in.Has(pos, 1)) return Refuse("extension cut off");
      ++pos;  // the label: every extension is sub-blocks after it
      if (!SkipSubBlocks(in, pos)) return Refuse("extension cut off");
    } else if (block == kImage) {
      if (!in.Has(pos, kImageDescriptor - 1)) return Refuse("image descriptor cut off");
      const int frame_left = static_cast<int>(in.U16le(pos));
      const int frame_top = static_cast<int>(in.U16le(pos + 2));
      const int frame_width = static_cast<int>(in.U16le(pos + 4));
      const int frame_height = static_cast<int>(in.U16le(pos + 6));
      const unsigned image_flags = in.U8(pos + 8);
      if (frame_width == 0 || frame_height == 0) return Refuse("empty frame");
      pos += kImageDescriptor - 1;
      const std::uint64_t local_table = ColourTableBytes(image_flags);
      if (!in.Has(pos, local_table)) return Refuse("colour table cut off");
      pos += local_table;
      if (global_table == 0 && local_table == 0) return Refuse("no colour table");
      if (!in.Has(pos, 1)) return Refuse("image data cut off");
      const unsigned code_size = in.U8(pos++);
      if (code_size < 1 || code_size > 8) return Refuse("LZW code size");
      if (!SkipSubBlocks(in, pos)) return Refuse("image data cut off");
      canvas.first_frame = {frame_left, frame_top, frame_width, frame_height};
      return canvas;
    } else if (block == kTrailer) {
      return Refuse("no image");
    } else {
      return Refuse("unknown block");
    }
  }
}

}  // namespace lumo

// The metafile walks: an enhanced metafile's header record and a placeable
// Windows metafile's two headers, then the records up to the end record, so
// that a metafile cut short is refused like a BMP cut short.
#include <cstdlib>

#include "desktop/picture_bytes.h"
#include "desktop/picture_format.h"
#include "desktop/picture_result.h"

namespace lumo {

namespace {

constexpr std::uint32_t kEmfHeaderType = 1, kEmfEndType = 14;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
// This span takes in the signature at 40 and the size at 48, so one Has() covers each fixed-offset
// read in CheckEmf.
constexpr std::uint64_t kEmfHeaderSize = 88;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::uint64_t kPlaceableSize = 22, kMetaHeaderSize = 18;
constexpr std::int64_t kScreenDpi = 96;
constexpr std::int64_t kHundredthsMmPerInch = 2540;

// length / units_per_inch * 96, to the nearest pixel.
std::int64_t PixelsAt96(std::int64_t length, std::int64_t units_per_inch) {
  // Adding half the divisor before the truncating division rounds to nearest: 1000 hundredths of a
  // millimetre give (192000 + 2540) / 5080 = 38. This holds for a positive length and non-zero
  // units, which both callers establish first.
  return (2 * length * kScreenDpi + units_per_inch) / (2 * units_per_inch);
}

}  // namespace

PictureCheck CheckEmf(const unsigned char* data, std::size_t size) {
  const PictureBytes in(data, size);
  auto refuse = [](const char* problem) { return RefusePicture(PictureKind::Emf, problem); };
  if (data == nullptr || !in.Has(0, kEmfHeaderSize) || in.U32le(0) != kEmfHeaderType ||
      in.U32le(40) != kEmfSignature)
    return refuse("not an enhanced metafile");
  // The header may be longer than 88 bytes, so its own size field tells where the next record
  // starts.
  const std::uint32_t header_size = in.U32le(4), file_bytes = in.U32le(48);
  if (header_size < kEmfHeaderSize || header_size % 4 != 0) return refuse("header size");
  if (file_bytes < header_size) return refuse("metafile size");
  // From here on file_bytes, not size, bounds the walk; bytes after the declared end are not
  // looked at.
  if (file_bytes > size) return refuse("metafile cut off");

  // The frame, in 0.01 mm, decides the natural size.
  const std::int64_t left = in.I32le(24), top = in.I32le(28);
  // Held in 64 bits so that subtracting extreme 32-bit edges cannot overflow.
  const std::int64_t right = in.I32le(32), bottom = in.I32le(36);
  if (right <= left || bottom <= top) return refuse("frame rectangle");
  const std::int64_t width = PixelsAt96(right - left, kHundredthsMmPerInch);
  const std::int64_t height = PixelsAt96(bottom - top, kHundredthsMmPerInch);
  // The size limits are applied before the walk; an accepted result is held in c and returned only
  // once the end record is reached.
  PictureCheck c = AcceptPicture(PictureKind::Emf, width, height);
  if (!c.ok) return c;

  // Each step keeps pos at or below file_bytes, so the subtraction in the record check cannot
  // wrap, and the minimum of 8 bytes makes the loop advance.
  for (std::uint64_t pos = header_size;;) {
    if (pos + 8 > file_bytes) return refuse("no end record");
    const std::uint32_t type = in.U32le(pos), record_size = in.U32le(pos + 4);
    if (record_size < 8 || record_size % 4 != 0 || record_size > file_bytes - pos)
      return refuse("record size");
    if (type == kEmfEndType) return c;
    pos += record_size;
  }
}

PictureCheck CheckWmf(const unsigned char* data, std::size_t size) {
  const PictureBytes in(data, size);
  auto refuse = [](const char* problem) { return RefusePicture(PictureKind::Wmf, problem); };
  if (data == nullptr || !in.Has(0, kPlaceableSize) || in.U32le(0) != kPlaceableKey)
    return refuse("not a placeable metafile");
  std::uint32_t checksum = 0;
  // XOR of the ten 16-bit words in bytes 0 to 19; the word at 20 holds the expected result.
  for (int word = 0; word < 10; ++word) checksum ^= in.U16le(2 * word);
  if (checksum != in.U16le(20)) return refuse("header checksum");
  const std::uint32_t units_per_inch = in.U16le(14);
  if (units_per_inch == 0) return refuse("units per inch");

  // The bounding box, in units of 1/units_per_inch inch, decides the size.
  const std::int64_t box_width = std::llabs(std::int64_t{in.I16le(10)} - in.I16le(6));
  // The corners may come in either order: top 500 and bottom 0 still give a height of 500. Only an
  // empty box is refused.
  const std::int64_t box_height = std::llabs(std::int64_t{in.I16le(12)} - in.I16le(8));
  if (box_width == 0 || box_height == 0) return refuse("bounding box");
  // With 1440 units per inch, a box 2880 wide is two inches, hence 192 pixels.
  PictureCheck c = AcceptPicture(PictureKind::Wmf, PixelsAt96(box_width, units_per_inch),
                                 PixelsAt96(box_height, units_per_inch));
  if (!c.ok) return c;

  // The metafile itself: its header, then records counted in 16-bit words.
  const std::uint64_t meta = kPlaceableSize;
  if (!in.Has(meta, kMetaHeaderSize)) return refuse("metafile header cut off");
  const std::uint32_t type = in.U16le(meta), header_words = in.U16le(meta + 2);
  const std::uint32_t version = in.U16le(meta + 4);
  // The size is stored in 16-bit words and counted from the metafile header, not from the start of
  // the file. The 64-bit factor keeps the doubling from wrapping.
  const std::uint64_t meta_bytes = 2ull * in.U32le(meta + 6);
  if ((type != 1 && type != 2) || header_words != kMetaHeaderSize / 2 ||
      (version != 0x0100 && version != 0x0300))
    return refuse("metafile header");
  if (meta_bytes < kMetaHeaderSize) return refuse("metafile size");
  if (!in.Has(meta, meta_bytes)) return refuse("metafile cut off");

  const std::uint64_t end = meta + meta_bytes;
  for (std::uint64_t pos = meta + kMetaHeaderSize;;) {
    // Six bytes are the smallest record: a 32-bit size in words, then a 16-bit function number.
    if (pos + 6 > end) return refuse("no end record");
    const std::uint64_t record_bytes = 2ull * in.U32le(pos);
    if (record_bytes < 6 || record_bytes > end - pos) return refuse("record size");
    // Tested after the size check, so an end record must itself fit inside the metafile.
    if (in.U16le(pos + 4) == 0) return c;  // META_EOF
    pos += record_bytes;
  }
}

}  // namespace lumo

/*
 * Decides from the bytes alone whether a BMP is well formed, without decoding it. CheckBmp works
 * from the front of the file to the back: sizes, info header, dimensions, compression, masks,
 * palette and at last the pixels. The order matters, since each step reads or computes with values
 * that earlier ones have bounded. Pixels go to CheckRle or, for uncompressed palette pictures, to
 * IndicesInPalette. The first problem found ends the check with its text.
 */
#include "desktop/bmp_header.h"

#include <cstdint>

namespace lumo {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
// Pixels per metre beyond this (25 400 dots per inch) are no real density.
constexpr std::int32_t kMaxDensity = 1000000;

std::uint32_t U16(const unsigned char* p) {
  return p[0] | (p[1] << 8);
}
std::uint32_t U32(const unsigned char* p) {
  // The top byte is made unsigned before the shift; as an int, a value of 0x80 or more would be
  // shifted into the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

BmpCheck Refuse(const char* problem) {
  BmpCheck c;
  c.problem = problem;
  return c;
}

// A mask of one run of set bits.
bool Contiguous(std::uint32_t mask) {
  while ((mask & 1) == 0) mask >>= 1;
  // Adding 1 to a solid run of low bits clears them all: 31 & 32 is 0, so the mask 0x7C00 passes,
  // while 5 & 6 is 4 and fails. The mask must not be 0, for which the loop above would not end.
  return (mask & (mask + 1)) == 0;
}

// Walks the runs of an RLE8 or RLE4 stream: every pixel must land inside the
// picture and name a palette entry.
const char* CheckRle(const unsigned char* p, std::size_t size, bool four_bit, std::int64_t width,
                     std::int64_t height, std::uint32_t colours) {
  std::size_t pos = 0;
  std::int64_t x = 0, y = 0;
  auto index_ok = [&](unsigned value) { return value < colours; };
  // The stream is read in pairs of bytes; a single byte left at the end is ignored.
  while (pos + 2 <= size) {
    const unsigned count = p[pos], value = p[pos + 1];
    pos += 2;
    if (count > 0) {  // a run of one value
      if (y >= height || x + count > width) return "run outside the picture";
      if (four_bit) {
        // An RLE4 run alternates between the high and the low half of the byte. A run of one pixel
        // uses only the high half, so the low one may then hold anything.
        if (!index_ok(value >> 4) || (count > 1 && !index_ok(value & 15)))
          return "run names no palette entry";
      } else if (!index_ok(value)) {
        return "run names no palette entry";
      }
      x += count;
    } else if (value == 0) {  // end of line
      x = 0;
      // y may equal height, as after an end-of-line mark on the last row; pixels that follow there
      // are refused by the run checks.
      if (++y > height) return "line past the picture";
    } else if (value == 1) {  // end of picture
      return nullptr;
    } else if (value == 2) {  // move
      if (pos + 2 > size) return "move cut off";
      x += p[pos];
      y += p[pos + 1];
      pos += 2;
      if (x > width || y > height) return "move outside the picture";
    } else {  // literal pixels, padded to a 16-bit boundary
      // RLE4 packs two pixels to a byte, rounded up: 5 pixels take 3 bytes, and the padding below
      // makes that 4.
      const std::size_t bytes = four_bit ? (value + 1) / 2 : value;
      if (pos + bytes > size) return "literal run cut off";
      if (y >= height || x + value > width) return "literal run outside the picture";
      for (unsigned i = 0; i < value; ++i) {
        const unsigned v =
            four_bit ? (i % 2 ? p[pos + i / 2] & 15 : p[pos + i / 2] >> 4) : p[pos + i];
        if (!index_ok(v)) return "literal names no palette entry";
      }
      x += value;
      // The padding byte itself may be missing at the end of the stream: pos then lies one past
      // size and the loop ends.
      pos += bytes + (bytes & 1);
    }
  }
  // A stream that stops without its end mark leaves the rest blank.
  return nullptr;
}

// Every pixel of an uncompressed palette picture names a palette entry.
bool IndicesInPalette(const unsigned char* p, std::int64_t row_bytes, std::int64_t width,
                      std::int64_t height, unsigned bits, std::uint32_t colours) {
  // With a full palette no index can be out of range, so the scan is skipped.
  if (colours >= (1u << bits)) return true;
  for (std::int64_t y = 0; y < height; ++y) {
    const unsigned char* row = p + y * row_bytes;
    for (std::int64_t x = 0; x < width; ++x) {
      const std::int64_t bit = x * bits;
      // The leftmost pixel sits in the highest bits. At 4 bits, pixel 0 is shifted down by 4 and
      // pixel 1 by 0; the mask then keeps 4 bits.
      const unsigned v = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      if (v >= colours) return false;
    }
  }
  return true;
}

}  // namespace

BmpCheck CheckBmp(const unsigned char* data, std::size_t size) {
  // 26 bytes cover the file header and the shortest info header, so the fixed reads up to the
  // header size stay inside the data.
  if (data == nullptr || size < kFileHeader + 12) return Refuse("too short");
  if (data[0] != 'B' || data[1] != 'M') return Refuse("not a BMP");
  const std::uint32_t file_size = U32(data + 2);
  const std::uint32_t offset = U32(data + 10);
  const std::uint32_t header_size = U32(data + 14);
  if (file_size > size) return Refuse("file shorter than its header says");
  if (header_size != 12 && header_size != 40 && header_size != 52 && header_size != 56 &&
      header_size != 108 && header_size != 124)
    return Refuse("unknown info header");
  if (kFileHeader + header_size > size) return Refuse("info header cut off");

  const unsigned char* h = data + kFileHeader;
  const bool core = header_size == 12;
  std::int64_t width, height;
  std::uint32_t planes, bits, compression = kRgb, image_size = 0, colours_used = 0;
  std::int32_t density_x = 0, density_y = 0;
  if (core) {
    width = U16(h + 4);
    height = U16(h + 6);
    planes = U16(h + 8);
    bits = U16(h + 10);
  } else {
    width = static_cast<std::int32_t>(U32(h + 4));
    // Read as signed, because a negative height marks a picture stored with its top row first.
    height = static_cast<std::int32_t>(U32(h + 8));
    planes = U16(h + 12);
    bits = U16(h + 14);
    compression = U32(h + 16);
    image_size = U32(h + 20);
    density_x = static_cast<std::int32_t>(U32(h + 24));
    density_y = static_cast<std::int32_t>(U32(h + 28));
    colours_used = U32(h + 32);
  }
  if (planes != 1) return Refuse("planes not 1");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && (core || (bits != 16 && bits != 32)))
    return Refuse("bit count");
  const bool top_down = height < 0;
  // The 64-bit type lets even the lowest 32-bit value be negated.
  if (top_down) height = -height;
  // The pixel limit is tighter than the two sides together: 16384 x 4096 just passes, 16384 x 4097
  // does not.
  if (width < 1 || height < 1 || width > kMaxBmpSide || height > kMaxBmpSide ||
      width * height > kMaxBmpPixels)
    return Refuse("dimensions");
  if (density_x < 0 || density_y < 0 || density_x > kMaxDensity || density_y > kMaxDensity)
    return Refuse("density");

  const bool rle = compression == kRle8 || compression == kRle4;
  if (compression == kRle8 && bits != 8) return Refuse("RLE8 needs 8 bits");
  if (compression == kRle4 && bits != 4) return Refuse("RLE4 needs 4 bits");
  if (compression == kBitFields && bits != 16 && bits != 32) return Refuse("bit fields need 16/32");
  if (compression > kBitFields) return Refuse("compression");
  if (rle && top_down) return Refuse("RLE picture cannot be top-down");

  std::size_t palette_start = kFileHeader + header_size;
  if (compression == kBitFields) {
    // The masks follow a 40-byte header and are inside the longer ones.
    if (kFileHeader + 40 + 12 > size) return Refuse("masks cut off");
    // After a 40-byte header the masks push the palette from byte 54 to 66.
    if (header_size == 40) palette_start += 12;
    std::uint32_t all = 0;
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t mask = U32(data + kFileHeader + 40 + 4 * i);
      // Zero is tested first because Contiguous needs a set bit. The last test refuses masks that
      // share a bit with an earlier one.
      if (mask == 0 || !Contiguous(mask) || (mask & all) != 0) return Refuse("colour masks");
      if (bits == 16 && mask > 0xFFFF) return Refuse("colour masks");
      all |= mask;
    }
  }

  std::uint32_t colours = colours_used;
  if (bits <= 8) {
    // A count of 0 stands for the full palette, for instance 16 entries at 4 bits.
    if (colours == 0) colours = 1u << bits;
    if (colours > (1u << bits)) return Refuse("palette size");
  } else if (colours > 256) {
    return Refuse("palette size");
  }
  const std::uint64_t entry = core ? 3 : 4;
  if (palette_start + colours * entry > offset) return Refuse("palette overlaps the pixels");
  if (offset > size) return Refuse("pixel data outside the file");
  // Added in 64 bits, so that a huge size in the header cannot wrap round and pass.
  if (image_size != 0 && offset + static_cast<std::uint64_t>(image_size) > size)
    return Refuse("pixel data size");

  const unsigned char* pixels = data + offset;
  if (rle) {
    // Without a stated size, the stream may run to the end of the file.
    const std::size_t stream = image_size != 0 ? image_size : size - offset;
    if (const char* problem =
            CheckRle(pixels, stream, compression == kRle4, width, height, colours))
      return Refuse(problem);
  } else {
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives
    // 16 bytes.
    const std::int64_t row_bytes = (width * bits + 31) / 32 * 4;
    // Must come before IndicesInPalette, which reads every row without checking the file's end.
    if (static_cast<std::uint64_t>(offset) + row_bytes * height > size)
      return Refuse("pixel data cut off");
    if (bits <= 8 && !IndicesInPalette(pixels, row_bytes, width, height, bits, colours))
      return Refuse("pixel names no palette entry");
  }

  BmpCheck ok;
  ok.ok = true;
  ok.width = static_cast<int>(width);
  ok.height = static_cast<int>(height);
  return ok;
}

}  // namespace lumo

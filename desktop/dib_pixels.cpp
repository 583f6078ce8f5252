/*
 * Turns a bitmap header and its separate bits into 32-bit pixels, blue in the low byte and alpha
 * in the high one. ReadHeader first settles the size, the colour layout and the place of the
 * palette, and refuses what the later steps could not handle. Decoder relies on those checked
 * values and fills the rows either from fixed-width lines or from run-length codes. DecodeDib
 * joins the two and hands the pixels over only on success, so a caller gets a full-sized buffer or
 * an empty one.
 */
#include "desktop/dib_pixels.h"

#include <cstdint>
#include <new>

#include "desktop/bmp_header.h"
#include "desktop/picture_bytes.h"

namespace lumo {

namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// One colour channel under a mask, widened to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t top = 0;  // the largest value under the mask

  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (mask == 0) return;
    while (((mask >> shift) & 1) == 0) ++shift;
    top = mask >> shift;
  }
  std::uint32_t Of(std::uint32_t pixel) const {
    // An absent mask has top 0; returning here avoids dividing by it.
    if (top == 0) return 0;
    // Scales with rounding to the nearest: a five-bit value of 16 has top 31 and gives (16 * 255 +
    // 15) / 31 = 132, and 31 gives 255.
    return (((pixel & mask) >> shift) * 255 + top / 2) / top;
  }
};

struct Header {
  std::int64_t width = 0, height = 0;
  bool top_down = false;
  unsigned bits = 0;
  std::uint32_t compression = kRgb;
  std::uint64_t palette_at = 0;  // offset of the palette in the info block
  std::uint32_t palette_entries = 0;
  unsigned palette_entry_size = 4;
  Channel red, green, blue, alpha;
  bool has_alpha_mask = false;
};

bool ReadHeader(const PictureBytes& in, Header* h) {
  if (!in.Has(0, 4)) return false;
  const std::uint32_t size = in.U32le(0);
  if (size == 12) {
    if (!in.Has(0, 12)) return false;
    h->width = in.U16le(4);
    h->height = in.U16le(6);
    h->bits = in.U16le(10);
    h->palette_at = 12;
    h->palette_entry_size = 3;
    h->palette_entries = h->bits <= 8 ? 1u << h->bits : 0;
  } else if (size >= 40 && size <= 124) {
    if (!in.Has(0, size)) return false;
    h->width = in.I32le(4);
    // Widened to 64 bits before the sign is dropped, since the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::int64_t height = in.I32le(8);
    h->top_down = height < 0;
    h->height = height < 0 ? -height : height;
    h->bits = in.U16le(14);
    h->compression = in.U32le(16);
    const std::uint32_t used = in.U32le(32);
    h->palette_at = size;
    std::uint32_t masks[4] = {0, 0, 0, 0};
    if (h->compression == kBitFields || h->compression == kAlphaBitFields) {
      const unsigned count = h->compression == kAlphaBitFields ? 4 : 3;
      // In the header itself from 52 bytes on; else right after it.
      const std::uint64_t at = size >= 52 ? 40 : size;
      if (!in.Has(at, 4ull * count)) return false;
      for (unsigned i = 0; i < count; ++i) masks[i] = in.U32le(at + 4 * i);
      if (size >= 56) masks[3] = in.U32le(52);
      // Masks that follow a short header push the palette back: after a 40-byte header with three
      // masks it starts at 52.
      if (size < 52) h->palette_at = size + 4ull * count;
      h->has_alpha_mask = masks[3] != 0;
    } else if (h->bits == 16) {
      masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    } else if (h->bits == 32) {
      masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF, masks[3] = 0xFF000000u;
      // Matters only to a caller that asked for alpha; otherwise FromMasks makes the pixel opaque.
      h->has_alpha_mask = true;
    }
    h->red = Channel(masks[0]);
    h->green = Channel(masks[1]);
    h->blue = Channel(masks[2]);
    h->alpha = Channel(masks[3]);
    if (h->bits <= 8) {
      const std::uint32_t full = 1u << h->bits;
      // A count of zero stands for the full palette, and a count larger than the bits can index is
      // cut to it, 256 entries at 8 bits.
      h->palette_entries = used == 0 || used > full ? full : used;
    }
  } else {
    return false;
  }
  if (h->width < 1 || h->height < 1 || h->width > kMaxBmpSide || h->height > kMaxBmpSide ||
      h->width * h->height > kMaxBmpPixels)
    return false;
  switch (h->compression) {
    case kRgb:
      return h->bits == 1 || h->bits == 4 || h->bits == 8 || h->bits == 16 || h->bits == 24 ||
             h->bits == 32;
    case kRle8:
      return h->bits == 8 && !h->top_down;
    case kRle4:
      return h->bits == 4 && !h->top_down;
    case kBitFields:
    case kAlphaBitFields:
      return (h->bits == 16 || h->bits == 32) && h->red.mask && h->green.mask && h->blue.mask;
    default:
      return false;  // JPEG and PNG inside a bitmap are for printers
  }
}

class Decoder {
 public:
  Decoder(const PictureBytes& info, const Header& h, DibAlpha alpha, Pixels* out)
      : info_(info), h_(h), keep_alpha_(alpha == DibAlpha::kFromPixels), out_(out) {}

  std::uint32_t PaletteColour(std::uint32_t index) const {
    // An index past the palette, or an entry past the info block, shows as opaque black and does
    // not fail the picture.
    if (index >= h_.palette_entries) return 0xFF000000u;
    const std::uint64_t at = h_.palette_at + std::uint64_t{index} * h_.palette_entry_size;
    if (!info_.Has(at, 3)) return 0xFF000000u;
    return 0xFF000000u | info_.U8(at) | info_.U8(at + 1) << 8 | info_.U8(at + 2) << 16;
  }

  // Row `row` of the file (counted as stored) as picture row y.
  std::uint32_t* RowOf(std::int64_t stored_row) {
    const std::int64_t y = h_.top_down ? stored_row : h_.height - 1 - stored_row;
    return out_->bgra.data() + y * h_.width;
  }

  std::uint32_t FromMasks(std::uint32_t pixel) const {
    const std::uint32_t rgb = h_.red.Of(pixel) << 16 | h_.green.Of(pixel) << 8 | h_.blue.Of(pixel);
    if (!keep_alpha_ || !h_.has_alpha_mask) return 0xFF000000u | rgb;
    // Premultiplied already, as the alpha-blending record takes it.
    return h_.alpha.Of(pixel) << 24 | rgb;
  }

  bool Rows(const PictureBytes& bits) {
    // Each stored row is padded to a multiple of four bytes: five pixels of 24 bits are 120 bits,
    // and (120 + 31) / 32 * 4 = 16 bytes.
    const std::uint64_t stride = (static_cast<std::uint64_t>(h_.width) * h_.bits + 31) / 32 * 4;
    if (!bits.Has(0, stride * static_cast<std::uint64_t>(h_.height))) return false;
    for (std::int64_t r = 0; r < h_.height; ++r) {
      const std::uint64_t at = stride * static_cast<std::uint64_t>(r);
      std::uint32_t* to = RowOf(r);
      for (std::int64_t x = 0; x < h_.width; ++x) {
        switch (h_.bits) {
          case 1:
          case 4:
          case 8: {
            const std::uint64_t bit = static_cast<std::uint64_t>(x) * h_.bits;
            const unsigned byte = bits.U8(at + bit / 8);
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 1 has bit = 4, so the
            // shift is 8 - 4 - 4 = 0 and the low nibble is taken.
            const unsigned index = (byte >> (8 - h_.bits - bit % 8)) & ((1u << h_.bits) - 1);
            to[x] = PaletteColour(index);
            break;
          }
          case 16:
            to[x] = FromMasks(bits.U16le(at + 2 * static_cast<std::uint64_t>(x)));
            break;
          case 24: {
            const std::uint64_t p = at + 3 * static_cast<std::uint64_t>(x);
            to[x] = 0xFF000000u | bits.U8(p) | bits.U8(p + 1) << 8 | bits.U8(p + 2) << 16;
            break;
          }
          default:
            to[x] = FromMasks(bits.U32le(at + 4 * static_cast<std::uint64_t>(x)));
            break;
        }
      }
    }
    return true;
  }

  // The runs, every pixel written only inside the picture; what they skip
  // stays transparent.
  bool Runs(const PictureBytes& bits) {
    const bool four = h_.compression == kRle4;
    std::int64_t x = 0, row = 0;
    auto put = [&](unsigned index) {
      // x may run past the right edge and keeps counting there, so the write is checked while the
      // position is not clamped.
      if (row < h_.height && x < h_.width) RowOf(row)[x] = PaletteColour(index);
      ++x;
    };
    for (std::uint64_t pos = 0; bits.Has(pos, 2);) {
      const unsigned count = bits.U8(pos), value = bits.U8(pos + 1);
      pos += 2;
      if (count > 0) {
        for (unsigned i = 0; i < count; ++i)
          put(four ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
      } else if (value == 0) {
        x = 0;
        ++row;
      } else if (value == 1) {
        return true;
      } else if (value == 2) {
        // A jump to the right and to later rows, by up to 255 each; the pixels passed over keep
        // the zero they were filled with.
        if (!bits.Has(pos, 2)) return true;
        x += bits.U8(pos);
        row += bits.U8(pos + 1);
        pos += 2;
      } else {
        // Absolute: `value` pixels, then padding to a whole 16-bit word.
        const std::uint64_t bytes = four ? (value + 1) / 2 : value;
        if (!bits.Has(pos, bytes)) return true;
        for (unsigned i = 0; i < value; ++i) {
          const unsigned byte = bits.U8(pos + (four ? i / 2 : i));
          put(four ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte);
        }
        // Five RLE4 pixels take 3 bytes and 1 of padding, so pos moves by 4. It may pass the end,
        // which the loop's own check catches.
        pos += (bytes + 1) / 2 * 2;
      }
      // The row only grows, so nothing later in the stream could land in the picture.
      if (row >= h_.height) return true;
    }
    return true;  // a stream without its end shows what it has
  }

 private:
  const PictureBytes& info_;
  const Header& h_;
  bool keep_alpha_;
  Pixels* out_;
};

}  // namespace

bool DecodeDib(const unsigned char* info, std::size_t info_size, const unsigned char* bits,
               std::size_t bits_size, DibAlpha alpha, Pixels* out) {
  *out = Pixels{};
  if (info == nullptr || bits == nullptr) return false;
  const PictureBytes info_bytes(info, info_size), bit_bytes(bits, bits_size);
  Header h;
  if (!ReadHeader(info_bytes, &h)) return false;
  Pixels pixels;
  try {
    const bool runs = h.compression == kRle8 || h.compression == kRle4;
    // Zero is transparent, for pixels the runs may skip; the row decoder overwrites each pixel, so
    // there the fill value does not last.
    pixels.bgra.assign(static_cast<std::size_t>(h.width * h.height), runs ? 0u : 0xFF000000u);
  } catch (const std::bad_alloc&) {
    return false;
  }
  pixels.width = static_cast<int>(h.width);
  pixels.height = static_cast<int>(h.height);
  Decoder decoder(info_bytes, h, alpha, &pixels);
  const bool ok = h.compression == kRle8 || h.compression == kRle4 ? decoder.Runs(bit_bytes)
                                                                   : decoder.Rows(bit_bytes);
  if (!ok) return false;
  *out = std::move(pixels);
  return true;
}

}  // namespace lumo

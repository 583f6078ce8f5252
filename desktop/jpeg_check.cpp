// The JPEG walk: the marker segments from SOI to the first scan, the scans'
// entropy-coded data by its markers, and EOI at the end; the EXIF
// orientation on the way, since the Windows decoder under Wine exposes none.
#include <cstring>

#include "desktop/picture_bytes.h"
#include "desktop/picture_format.h"
#include "desktop/picture_result.h"

namespace lumo {

namespace {

constexpr unsigned kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA, kApp1 = 0xE1, kTem = 0x01;
constexpr unsigned kOrientationTag = 0x0112;
constexpr unsigned kTiffShort = 3, kTiffLong = 4;
constexpr int kMaxComponents = 4;

PictureCheck Refuse(const char* problem) {
  return RefusePicture(PictureKind::Jpeg, problem);
}

bool IsRestart(unsigned marker) {
  return marker >= 0xD0 && marker <= 0xD7;
}

// Start-of-frame markers: C0 to CF but for DHT (C4), JPG (C8) and DAC (CC).
bool IsFrame(unsigned marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The Huffman-coded frames that every decoder reads: baseline, extended
// sequential and progressive. Arithmetic, lossless and hierarchical frames
// are refused rather than left to a decoder that may not know them.
bool IsDecodableFrame(unsigned marker) {
  return marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
}

// Tag 0x0112 of IFD0 in a TIFF structure (the EXIF payload after
// "Exif\0\0"); 1 when anything is missing, out of range or out of bounds.
int ReadExifOrientation(const PictureBytes& tiff) {
  if (!tiff.Has(0, 8)) return 1;
  bool little;
  if (tiff.U8(0) == 'I' && tiff.U8(1) == 'I') {
    little = true;
  } else if (tiff.U8(0) == 'M' && tiff.U8(1) == 'M') {
    little = false;
  } else {
    return 1;
  }
  auto u16 = [&](std::uint64_t o) { return little ? tiff.U16le(o) : tiff.U16be(o); };
  auto u32 = [&](std::uint64_t o) { return little ? tiff.U32le(o) : tiff.U32be(o); };
  if (u16(2) != 42) return 1;
  const std::uint64_t ifd = u32(4);
  if (ifd < 8 || !tiff.Has(ifd, 2)) return 1;
  const unsigned entries = u16(ifd);
  if (!tiff.Has(ifd + 2, 12ull * entries)) return 1;  // a damaged directory
  for (unsigned i = 0; i < entries; ++i) {
    const std::uint64_t entry = ifd + 2 + 12ull * i;
    if (u16(entry) != kOrientationTag) continue;
    const unsigned type = u16(entry + 2);
    if (u32(entry + 4) != 1) return 1;
    std::uint32_t value = 0;
    if (type == kTiffShort) value = u16(entry + 8);
    if (type == kTiffLong) value = u32(entry + 8);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

struct Frame {
  bool seen = false;
  std::uint32_t width = 0, height = 0;
  int components = 0;
  unsigned ids[kMaxComponents] = {};
};

const char* ReadFrame(const PictureBytes& in, std::uint64_t seg, std::uint64_t length,
                      Frame& frame) {
  if (length < 6) return "frame header";
  if (in.U8(seg) != 8) return "sample precision";
  frame.height = in.U16be(seg + 1);
  frame.width = in.U16be(seg + 3);
  frame.components = static_cast<int>(in.U8(seg + 5));
  if (frame.components < 1 || frame.components > kMaxComponents ||
      length != 6 + 3ull * frame.components)
    return "components";
  for (int i = 0; i < frame.components; ++i) {
    const std::uint64_t c = seg + 6 + 3ull * i;
    const unsigned id = in.U8(c), h = in.U8(c + 1) >> 4, v = in.U8(c + 1) & 15;
    if (h < 1 || h > 4 || v < 1 || v > 4) return "sampling factors";
    if (in.U8(c + 2) > 3) return "quantisation table";
    for (int j = 0; j < i; ++j)
      if (frame.ids[j] == id) return "component twice";
    frame.ids[i] = id;
  }
  // A height of 0 leaves it to a DNL marker, which decoders do not support.
  if (frame.width == 0 || frame.height == 0) return "empty picture";
  frame.seen = true;
  return nullptr;
}

const char* ReadScanHeader(const PictureBytes& in, std::uint64_t seg, std::uint64_t length,
                           const Frame& frame) {
  if (!frame.seen) return "scan before the frame";
  if (length < 1) return "scan header";
  const unsigned count = in.U8(seg);
  if (count < 1 || count > static_cast<unsigned>(frame.components) || length != 4 + 2ull * count)
    return "scan header";
  for (unsigned i = 0; i < count; ++i) {
    const unsigned id = in.U8(seg + 1 + 2ull * i);
    bool known = false;
    for (int j = 0; j < frame.components; ++j) known = known || frame.ids[j] == id;
    if (!known) return "scan names no component";
  }
  return nullptr;
}

// The offset of the marker that ends the entropy-coded data from `pos`, or
// the file's size when it runs to the end. Stuffed zeros, restart markers
// and fill bytes belong to the data.
std::uint64_t EndOfScan(const PictureBytes& in, std::uint64_t pos) {
  while (pos < in.size()) {
    const void* ff = std::memchr(in.at(pos), 0xFF, static_cast<std::size_t>(in.size() - pos));
    if (ff == nullptr) return in.size();
    pos = static_cast<std::uint64_t>(static_cast<const unsigned char*>(ff) - in.at(0));
    if (pos + 1 >= in.size()) return in.size();
    const unsigned next = in.U8(pos + 1);
    if (next == 0xFF) {
      pos += 1;
    } else if (next == 0x00 || IsRestart(next)) {
      pos += 2;
    } else {
      return pos;
    }
  }
  return in.size();
}

}  // namespace

PictureCheck CheckJpeg(const unsigned char* data, std::size_t size) {
  const PictureBytes in(data, size);
  if (data == nullptr || !in.Has(0, 3) || in.U8(0) != 0xFF || in.U8(1) != kSoi || in.U8(2) != 0xFF)
    return Refuse("not a JPEG");

  Frame frame;
  bool scanned = false, exif_read = false;
  int orientation = 1;
  std::uint64_t pos = 2;
  for (;;) {
    if (!in.Has(pos, 1)) return Refuse("cut off before EOI");
    if (in.U8(pos) != 0xFF) return Refuse("marker expected");
    while (in.Has(pos, 1) && in.U8(pos) == 0xFF) ++pos;  // fill bytes
    if (!in.Has(pos, 1)) return Refuse("cut off before EOI");
    const unsigned marker = in.U8(pos++);
    if (marker == 0x00 || marker == kSoi) return Refuse("marker expected");
    if (marker == kEoi) {
      if (!scanned) return Refuse("no image data");
      break;
    }
    if (marker == kTem || IsRestart(marker)) continue;  // no length follows

    if (!in.Has(pos, 2)) return Refuse("cut off before EOI");
    const std::uint32_t length = in.U16be(pos);
    if (length < 2) return Refuse("segment length");
    if (!in.Has(pos, length)) return Refuse("cut off before EOI");
    const std::uint64_t seg = pos + 2, seg_length = length - 2;
    pos += length;

    if (IsFrame(marker)) {
      if (frame.seen) return Refuse("second frame");
      if (!IsDecodableFrame(marker)) return Refuse("unsupported coding");
      if (const char* problem = ReadFrame(in, seg, seg_length, frame)) return Refuse(problem);
      if (frame.width > kMaxBmpSide || frame.height > kMaxBmpSide ||
          std::uint64_t{frame.width} * frame.height > kMaxBmpPixels)
        return Refuse("dimensions");
    } else if (marker == kSos) {
      if (const char* problem = ReadScanHeader(in, seg, seg_length, frame)) return Refuse(problem);
      pos = EndOfScan(in, pos);
      scanned = true;
    } else if (marker == kApp1 && !exif_read && seg_length >= 6 &&
               std::memcmp(in.at(seg), "Exif\0\0", 6) == 0) {
      orientation = ReadExifOrientation(
          PictureBytes(in.at(seg + 6), static_cast<std::size_t>(seg_length - 6)));
      exif_read = true;
    }
  }

  // Orientations 5 to 8 turn the picture a quarter: it is shown the other way round.
  const bool turned = orientation >= 5;
  PictureCheck c = AcceptPicture(PictureKind::Jpeg, turned ? frame.height : frame.width,
                                 turned ? frame.width : frame.height);
  if (c.ok) c.orientation = orientation;
  return c;
}

}  // namespace lumo

// Small picture files of every kind, written byte by byte for the tests: each
// is a complete file a decoder can show, built from the few fields a test
// varies.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/crc32.h"

namespace lumo::test {

using Bytes = std::vector<unsigned char>;

inline void Put16le(Bytes& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
inline void Put32le(Bytes& b, std::uint32_t v) {
  Put16le(b, v & 0xFFFF);
  Put16le(b, v >> 16);
}
inline void Put16be(Bytes& b, std::uint32_t v) {
  b.push_back((v >> 8) & 0xFF);
  b.push_back(v & 0xFF);
}
inline void Put32be(Bytes& b, std::uint32_t v) {
  Put16be(b, v >> 16);
  Put16be(b, v & 0xFFFF);
}
inline void Append(Bytes& b, const Bytes& more) {
  b.insert(b.end(), more.begin(), more.end());
}
inline void Append(Bytes& b, const std::string& text) {
  b.insert(b.end(), text.begin(), text.end());
}

// ---- PNG ----

inline Bytes PngChunk(const std::string& type, const Bytes& data) {
  Bytes typed(type.begin(), type.end());
  Append(typed, data);
  Bytes chunk;
  Put32be(chunk, static_cast<std::uint32_t>(data.size()));
  Append(chunk, typed);
  Put32be(chunk, Crc32(typed.data(), typed.size()));
  return chunk;
}

// A zlib stream of stored (uncompressed) deflate blocks.
inline Bytes ZlibStored(const Bytes& raw) {
  Bytes z = {0x78, 0x01};
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    Put16le(z, static_cast<std::uint32_t>(n));
    Put16le(z, static_cast<std::uint32_t>(~n & 0xFFFF));
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
    pos += n;
  } while (pos < raw.size());
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32be(z, (b << 16) | a);
  return z;
}

inline Bytes PngHeader(std::uint32_t width, std::uint32_t height, int depth = 8,
                       int colour_type = 6) {
  Bytes ihdr;
  Put32be(ihdr, width);
  Put32be(ihdr, height);
  ihdr.push_back(depth);
  ihdr.push_back(colour_type);
  ihdr.insert(ihdr.end(), {0, 0, 0});
  return PngChunk("IHDR", ihdr);
}

// An RGBA picture of half-transparent red. Pictures too large to be shown
// get a token IDAT: the check refuses them by their header alone.
inline Bytes PngFile(std::uint32_t width, std::uint32_t height) {
  Bytes raw;
  if (std::uint64_t{width} * height <= 65536) {
    for (std::uint32_t y = 0; y < height; ++y) {
      raw.push_back(0);  // no filter
      for (std::uint32_t x = 0; x < width; ++x) raw.insert(raw.end(), {0xFF, 0, 0, 0x80});
    }
  } else {
    raw = {0, 0xFF, 0, 0, 0x80};
  }
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Append(png, PngHeader(width, height));
  Append(png, PngChunk("IDAT", ZlibStored(raw)));
  Append(png, PngChunk("IEND", {}));
  return png;
}

// The colour of the pixel at (x, y), y counted from the top: 0xAARRGGBB
// (alpha not premultiplied) or 0xRRGGBB where the format has no alpha.
using ColourAt = std::function<std::uint32_t(int x, int y)>;

// A picture whose pixel (x, y) has the colour given, each row unfiltered:
// RGBA (colour type 6), or RGB (colour type 2) without `alpha`.
inline Bytes PngPixels(std::uint32_t width, std::uint32_t height, const ColourAt& colour,
                       bool alpha) {
  Bytes raw;
  raw.reserve((std::size_t{width} * (alpha ? 4 : 3) + 1) * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t c = colour(static_cast<int>(x), static_cast<int>(y));
      raw.insert(raw.end(), {static_cast<unsigned char>(c >> 16),
                             static_cast<unsigned char>(c >> 8), static_cast<unsigned char>(c)});
      if (alpha) raw.push_back(static_cast<unsigned char>(c >> 24));
    }
  }
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Append(png, PngHeader(width, height, 8, alpha ? 6 : 2));
  Append(png, PngChunk("IDAT", ZlibStored(raw)));
  Append(png, PngChunk("IEND", {}));
  return png;
}

inline Bytes PngRgba(std::uint32_t width, std::uint32_t height, const ColourAt& colour) {
  return PngPixels(width, height, colour, true);
}

// ---- JPEG ----

struct JpegParts {
  int width = 16;
  int height = 8;
  int orientation = 0;  // 0: no EXIF segment
  bool big_endian_exif = false;
};

inline void PutSegment(Bytes& b, unsigned marker, const Bytes& body) {
  b.push_back(0xFF);
  b.push_back(marker);
  Put16be(b, static_cast<std::uint32_t>(body.size() + 2));
  Append(b, body);
}

// APP1 with a TIFF structure whose IFD0 holds the orientation alone.
inline Bytes ExifBody(int orientation, bool big_endian) {
  Bytes b = {'E', 'x', 'i', 'f', 0, 0};
  auto u16 = [&](std::uint32_t v) { big_endian ? Put16be(b, v) : Put16le(b, v); };
  auto u32 = [&](std::uint32_t v) { big_endian ? Put32be(b, v) : Put32le(b, v); };
  Append(b, big_endian ? "MM" : "II");
  u16(42);
  u32(8);  // IFD0 right after the header
  u16(1);  // one entry
  u16(0x0112);
  u16(3);  // SHORT
  u32(1);
  u16(orientation);
  u16(0);  // the rest of the value field
  u32(0);  // no next IFD
  return b;
}

// The JPEG with an APP1 segment of the EXIF orientation right after its SOI.
inline Bytes WithExifOrientation(const Bytes& jpeg, int orientation, bool big_endian = false) {
  Bytes out(jpeg.begin(), jpeg.begin() + std::min<std::size_t>(2, jpeg.size()));
  PutSegment(out, 0xE1, ExifBody(orientation, big_endian));
  if (jpeg.size() > 2) out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}

// A grey baseline JPEG of flat mid-grey: one component, every 8x8 block a DC
// difference of 0 and an end of block, each a one-bit Huffman code "0".
inline Bytes JpegFile(const JpegParts& parts = {}) {
  Bytes j = {0xFF, 0xD8};
  PutSegment(j, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
  if (parts.orientation != 0)
    PutSegment(j, 0xE1, ExifBody(parts.orientation, parts.big_endian_exif));
  Bytes dqt = {0x00};
  dqt.resize(65, 1);
  PutSegment(j, 0xDB, dqt);
  Bytes sof = {8};
  Put16be(sof, parts.height);
  Put16be(sof, parts.width);
  sof.insert(sof.end(), {1, 1, 0x11, 0});
  PutSegment(j, 0xC0, sof);
  for (unsigned table_class : {0x00, 0x10}) {  // DC then AC: one code, of length 1
    Bytes dht = {static_cast<unsigned char>(table_class), 1};
    dht.resize(17, 0);
    dht.push_back(0);
    PutSegment(j, 0xC4, dht);
  }
  PutSegment(j, 0xDA, {1, 1, 0x00, 0, 63, 0});
  const std::uint64_t blocks = std::uint64_t((parts.width + 7) / 8) * ((parts.height + 7) / 8);
  const std::uint64_t bits = 2 * blocks;
  Bytes data(static_cast<std::size_t>((bits + 7) / 8), 0);
  if (bits % 8) data.back() = 0xFF >> (bits % 8);  // padded with ones
  Append(j, data);
  j.insert(j.end(), {0xFF, 0xD9});
  return j;
}

// Bits of entropy-coded data, most significant first, with a 0 byte
// stuffed after every 0xFF and the last byte padded with ones.
class JpegBits {
 public:
  void Put(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      byte_ = (byte_ << 1) | ((value >> i) & 1);
      if (++held_ == 8) Flush();
    }
  }
  Bytes Finish() {
    while (held_ != 0) Put(1, 1);
    return out_;
  }

 private:
  void Flush() {
    out_.push_back(static_cast<unsigned char>(byte_));
    if (byte_ == 0xFF) out_.push_back(0);
    byte_ = 0;
    held_ = 0;
  }
  Bytes out_;
  std::uint32_t byte_ = 0;
  int held_ = 0;
};

// A colour baseline JPEG (YCbCr, no subsampling) whose every 8 x 8 block is
// the flat colour 0xRRGGBB that `colour` gives at the block's top-left
// pixel: each block its DC value alone, quantised by 1, so that a decoder
// gives back the colour to within the colour conversion's rounding. An EXIF
// orientation segment when `orientation` is not 0.
inline Bytes JpegBlocks(int width, int height, const ColourAt& colour, int orientation = 0) {
  Bytes j = {0xFF, 0xD8};
  PutSegment(j, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
  if (orientation != 0) PutSegment(j, 0xE1, ExifBody(orientation, false));
  Bytes dqt = {0x00};
  dqt.resize(65, 1);
  PutSegment(j, 0xDB, dqt);
  Bytes sof = {8};
  Put16be(sof, static_cast<std::uint32_t>(height));
  Put16be(sof, static_cast<std::uint32_t>(width));
  sof.push_back(3);
  for (unsigned char id : {1, 2, 3}) sof.insert(sof.end(), {id, 0x11, 0});
  PutSegment(j, 0xC0, sof);
  // DC: the twelve sizes 0..11, each a 4-bit code equal to the size. AC:
  // the end of block alone, the code "0".
  Bytes dc = {0x00};
  for (int length = 1; length <= 16; ++length) dc.push_back(length == 4 ? 12 : 0);
  for (unsigned char size = 0; size < 12; ++size) dc.push_back(size);
  PutSegment(j, 0xC4, dc);
  Bytes ac = {0x10, 1};
  ac.resize(17, 0);
  ac.push_back(0);
  PutSegment(j, 0xC4, ac);
  PutSegment(j, 0xDA, {3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0});
  JpegBits bits;
  int previous[3] = {0, 0, 0};
  for (int by = 0; by < (height + 7) / 8; ++by) {
    for (int bx = 0; bx < (width + 7) / 8; ++bx) {
      const std::uint32_t c = colour(bx * 8, by * 8);
      const double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      const double ycc[3] = {0.299 * r + 0.587 * g + 0.114 * b,
                             -0.168736 * r - 0.331264 * g + 0.5 * b + 128,
                             0.5 * r - 0.418688 * g - 0.081312 * b + 128};
      for (int k = 0; k < 3; ++k) {
        const int level = std::min(255, std::max(0, static_cast<int>(ycc[k] + 0.5)));
        const int dc_value = 8 * (level - 128);  // the DC of a flat block
        const int diff = dc_value - previous[k];
        previous[k] = dc_value;
        int size = 0;
        for (int m = diff < 0 ? -diff : diff; m != 0; m >>= 1) ++size;
        bits.Put(static_cast<std::uint32_t>(size), 4);
        if (size > 0)
          bits.Put(static_cast<std::uint32_t>(diff > 0 ? diff : diff + (1 << size) - 1), size);
        bits.Put(0, 1);  // end of block
      }
    }
  }
  Append(j, bits.Finish());
  j.insert(j.end(), {0xFF, 0xD9});
  return j;
}

// ---- GIF ----

struct GifParts {
  int canvas_width = 12;
  int canvas_height = 10;
  int frames = 1;
  int frame_width = 12;
  int frame_height = 10;
  bool global_table = true;
  bool loop_and_comment = false;  // the application and comment extensions of an animation
  int first_left = 0;             // frame f stands at (first_left + f, first_top + f)
  int first_top = 0;
};

inline void PutSubBlocks(Bytes& b, const Bytes& data) {
  for (std::size_t pos = 0; pos < data.size(); pos += 255) {
    const std::size_t n = std::min<std::size_t>(255, data.size() - pos);
    b.push_back(static_cast<unsigned char>(n));
    b.insert(b.end(), data.begin() + pos, data.begin() + pos + n);
  }
  b.push_back(0);
}

// LZW data (minimum code size 2) of a frame of these colour indexes (0 to
// 3): a clear code before each pixel keeps every code 3 bits wide.
inline Bytes GifCodes(const std::vector<int>& indexes) {
  Bytes out;
  std::uint32_t buffer = 0;
  int held = 0;
  auto code = [&](unsigned value) {
    buffer |= value << held;
    held += 3;
    while (held >= 8) {
      out.push_back(buffer & 0xFF);
      buffer >>= 8;
      held -= 8;
    }
  };
  for (int index : indexes) {
    code(4);  // clear
    code(static_cast<unsigned>(index) & 3);
  }
  code(5);  // end of information
  if (held > 0) out.push_back(buffer & 0xFF);
  return out;
}

// The same for a frame whose pixels are all colour 1.
inline Bytes GifPixels(int pixels) {
  return GifCodes(std::vector<int>(static_cast<std::size_t>(pixels), 1));
}

// A GIF89a of one frame over the whole canvas, each pixel the colour
// 0xRRGGBB `colour` gives: at most four colours, in a global table.
inline Bytes GifColours(int width, int height, const ColourAt& colour) {
  std::vector<std::uint32_t> table;
  std::vector<int> indexes;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colour(x, y) & 0xFFFFFF;
      const auto found = std::find(table.begin(), table.end(), c);
      indexes.push_back(static_cast<int>(found - table.begin()));
      if (found == table.end()) table.push_back(c);
    }
  }
  table.resize(4, 0);
  Bytes g;
  Append(g, "GIF89a");
  Put16le(g, static_cast<std::uint32_t>(width));
  Put16le(g, static_cast<std::uint32_t>(height));
  g.insert(g.end(), {0x81, 0, 0});  // a global table of 4 colours
  for (std::uint32_t c : table)
    g.insert(g.end(), {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                       static_cast<unsigned char>(c)});
  g.push_back(0x2C);
  Put32le(g, 0);  // at 0, 0
  Put16le(g, static_cast<std::uint32_t>(width));
  Put16le(g, static_cast<std::uint32_t>(height));
  g.push_back(0x00);
  g.push_back(2);  // LZW minimum code size
  PutSubBlocks(g, GifCodes(indexes));
  g.push_back(0x3B);
  return g;
}

// A GIF89a of `frames` frames, each preceded by a graphic control extension.
inline Bytes GifFile(const GifParts& parts = {}) {
  Bytes g;
  Append(g, "GIF89a");
  Put16le(g, parts.canvas_width);
  Put16le(g, parts.canvas_height);
  g.push_back(parts.global_table ? 0x80 : 0x00);  // 2 colours
  g.insert(g.end(), {0, 0});
  if (parts.global_table) g.insert(g.end(), {0, 0, 0, 0xFF, 0xFF, 0xFF});
  if (parts.loop_and_comment) {
    g.insert(g.end(), {0x21, 0xFF, 11});
    Append(g, "NETSCAPE2.0");
    g.insert(g.end(), {3, 1, 0, 0, 0});
    g.insert(g.end(), {0x21, 0xFE});
    PutSubBlocks(g, Bytes(300, 'c'));
  }
  for (int f = 0; f < parts.frames; ++f) {
    g.insert(g.end(), {0x21, 0xF9, 4, 0, 10, 0, 0, 0});
    g.push_back(0x2C);
    Put16le(g, parts.first_left + f);
    Put16le(g, parts.first_top + f);
    Put16le(g, parts.frame_width);
    Put16le(g, parts.frame_height);
    g.push_back(parts.global_table ? 0x00 : 0x80);  // else a local table
    if (!parts.global_table) g.insert(g.end(), {0, 0, 0, 0xFF, 0, 0});
    g.push_back(2);  // LZW minimum code size
    PutSubBlocks(g, GifPixels(parts.frame_width * parts.frame_height));
  }
  g.push_back(0x3B);
  return g;
}

// ---- Metafiles ----

// An enhanced metafile of a header and an end record; the frame in 0.01 mm.
inline Bytes EmfFile(int left, int top, int right, int bottom) {
  Bytes e;
  Put32le(e, 1);                                 // EMR_HEADER
  Put32le(e, 88);                                // its size
  for (int v : {0, 0, 100, 100}) Put32le(e, v);  // bounds, device pixels
  for (int v : {left, top, right, bottom}) Put32le(e, v);
  Append(e, " EMF");
  Put32le(e, 0x10000);  // version
  Put32le(e, 88 + 20);  // bytes in all
  Put32le(e, 2);        // records
  Put16le(e, 1);        // handles
  Put16le(e, 0);
  Put32le(e, 0);  // no description
  Put32le(e, 0);
  Put32le(e, 0);                                      // no palette
  for (int v : {1024, 768, 320, 240}) Put32le(e, v);  // device in pixels, then mm
  for (int v : {14, 20, 0, 16, 20}) Put32le(e, v);    // EMR_EOF
  return e;
}

// A placeable Windows metafile of a header and an end record.
inline Bytes WmfFile(int left, int top, int right, int bottom, int units_per_inch) {
  Bytes w;
  Put32le(w, 0x9AC6CDD7);
  Put16le(w, 0);
  for (int v : {left, top, right, bottom}) Put16le(w, static_cast<std::uint16_t>(v));
  Put16le(w, units_per_inch);
  Put32le(w, 0);
  std::uint32_t checksum = 0;
  for (int i = 0; i < 10; ++i) checksum ^= w[2 * i] | (w[2 * i + 1] << 8);
  Put16le(w, checksum);
  Put16le(w, 1);       // in memory
  Put16le(w, 9);       // header words
  Put16le(w, 0x0300);  // version
  Put32le(w, 9 + 3);   // words in all
  Put16le(w, 0);       // objects
  Put32le(w, 3);       // largest record, in words
  Put16le(w, 0);
  Put32le(w, 3);  // META_EOF
  Put16le(w, 0);
  return w;
}

// Enhanced metafiles record by record, as a drawing program writes them: a
// picture of width x height pixels at 96 dpi, its frame in 0.01 mm, made on
// a reference screen of exactly 96 dpi (960 x 480 pixels, 254 x 127 mm), so
// that one device unit of the records is one pixel of the natural size.
class EmfBuilder {
 public:
  EmfBuilder(int width, int height) : width_(width), height_(height) {}

  // A record of `type` with these parameter bytes, padded to whole words.
  void Add(std::uint32_t type, Bytes params) {
    while (params.size() % 4 != 0) params.push_back(0);
    Put32le(records_, type);
    Put32le(records_, static_cast<std::uint32_t>(8 + params.size()));
    Append(records_, params);
    ++count_;
    // The object-making records name their slot first: the header counts them.
    if (type == 38 || type == 39 || type == 82 || type == 93 || type == 94 || type == 95) {
      const std::uint32_t slot = params[0] | params[1] << 8;
      handles_ = std::max<std::uint32_t>(handles_, slot + 1);
    }
  }
  // The same with 32-bit parameters.
  void Add(std::uint32_t type, std::initializer_list<std::int32_t> words) {
    Bytes params;
    for (std::int32_t w : words) Put32le(params, static_cast<std::uint32_t>(w));
    Add(type, params);
  }

  Bytes Finish() const {
    constexpr std::uint32_t kHeader = 88, kEof = 20;
    Bytes e;
    Put32le(e, 1);  // EMR_HEADER
    Put32le(e, kHeader);
    for (int v : {0, 0, width_ - 1, height_ - 1}) Put32le(e, static_cast<std::uint32_t>(v));
    for (int v : {0, 0, (width_ * 2540 + 48) / 96, (height_ * 2540 + 48) / 96})
      Put32le(e, static_cast<std::uint32_t>(v));
    Append(e, " EMF");
    Put32le(e, 0x10000);
    Put32le(e, static_cast<std::uint32_t>(kHeader + records_.size() + kEof));
    Put32le(e, count_ + 2);
    Put16le(e, handles_);
    Put16le(e, 0);
    Put32le(e, 0);  // no description
    Put32le(e, 0);
    Put32le(e, 0);  // no palette
    for (int v : {960, 480, 254, 127}) Put32le(e, static_cast<std::uint32_t>(v));
    Append(e, records_);
    for (std::uint32_t v : {14u, kEof, 0u, 16u, kEof}) Put32le(e, v);  // EMR_EOF
    return e;
  }

 private:
  int width_, height_;
  Bytes records_;
  std::uint32_t count_ = 0;
  std::uint32_t handles_ = 1;  // slot 0 is the metafile's own
};

// Placeable Windows metafiles record by record: the box 0, 0 to width,
// height in units of 1/units_per_inch inch, the records' own window set to
// that box unless a record sets another.
class WmfBuilder {
 public:
  WmfBuilder(int width, int height, int units_per_inch = 96)
      : width_(width), height_(height), units_per_inch_(units_per_inch) {}

  // A record of `function` with these 16-bit parameters.
  void Add(std::uint16_t function, std::initializer_list<std::int32_t> words) {
    Put32le(records_, static_cast<std::uint32_t>(3 + words.size()));
    Put16le(records_, function);
    for (std::int32_t w : words) Put16le(records_, static_cast<std::uint32_t>(w) & 0xFFFF);
    largest_ = std::max<std::uint32_t>(largest_, static_cast<std::uint32_t>(3 + words.size()));
    // Objects made (pens, brushes, fonts, palettes, pattern brushes) and deleted.
    if (function == 0x02FA || function == 0x02FC || function == 0x02FB || function == 0x00F7 ||
        function == 0x0142)
      objects_ = std::max(objects_, ++live_);
    if (function == 0x01F0) --live_;
  }

  Bytes Finish() const {
    Bytes w;
    Put32le(w, 0x9AC6CDD7);
    Put16le(w, 0);
    for (int v : {0, 0, width_, height_}) Put16le(w, static_cast<std::uint32_t>(v));
    Put16le(w, static_cast<std::uint32_t>(units_per_inch_));
    Put32le(w, 0);
    std::uint32_t checksum = 0;
    for (int i = 0; i < 10; ++i) checksum ^= w[2 * i] | (w[2 * i + 1] << 8);
    Put16le(w, checksum);
    Bytes body;
    // The window over the box, first, as drawing programs write it.
    Put32le(body, 5);
    for (std::uint32_t v : {0x020Bu, 0u, 0u}) Put16le(body, v);  // SETWINDOWORG y, x
    Put32le(body, 5);
    Put16le(body, 0x020C);  // SETWINDOWEXT y, x
    Put16le(body, static_cast<std::uint32_t>(height_));
    Put16le(body, static_cast<std::uint32_t>(width_));
    Append(body, records_);
    Put32le(body, 3);  // META_EOF
    Put16le(body, 0);
    Put16le(w, 1);  // in memory
    Put16le(w, 9);  // header words
    Put16le(w, 0x0300);
    Put32le(w, static_cast<std::uint32_t>(9 + body.size() / 2));
    Put16le(w, static_cast<std::uint32_t>(std::max(objects_, 1)));
    Put32le(w, std::max<std::uint32_t>(largest_, 5));
    Put16le(w, 0);
    Append(w, body);
    return w;
  }

 private:
  int width_, height_, units_per_inch_;
  Bytes records_;
  std::uint32_t largest_ = 3;
  int live_ = 0, objects_ = 0;
};

// ---- BMP ----

// A 24-bit bottom-up BMP of white pixels.
inline Bytes BmpFile(int width, int height) {
  const std::uint32_t row = (width * 3 + 3) / 4 * 4, pixels = row * height;
  Bytes b = {'B', 'M'};
  Put32le(b, 54 + pixels);
  Put32le(b, 0);
  Put32le(b, 54);
  Put32le(b, 40);
  Put32le(b, width);
  Put32le(b, height);
  Put16le(b, 1);
  Put16le(b, 24);
  for (int i = 0; i < 6; ++i) Put32le(b, 0);
  b.resize(b.size() + pixels, 0xFF);
  return b;
}

struct BmpParts {
  int width = 8;
  int height = 8;
  int bits = 24;            // 1, 4, 8 (a palette), 16, 24 or 32
  bool top_down = false;    // a negative height: the first row is the top one
  bool rle = false;         // RLE8 at 8 bits, RLE4 at 4 bits (bottom-up only)
  bool bit_fields = false;  // masks: 5-6-5 at 16 bits, 8-8-8 at 32; else 5-5-5 and 8-8-8
};

// A BMP with a 40-byte info header whose pixel (x, y) has the colour
// 0xRRGGBB `colour` gives; a palette of the colours in the order they are
// met (at most 2^bits of them), each RLE row one run per stretch of a colour.
inline Bytes BmpPicture(const BmpParts& parts, const ColourAt& colour) {
  const int w = parts.width, h = parts.height, bits = parts.bits;
  std::vector<std::uint32_t> palette;
  auto index_of = [&palette](std::uint32_t c) {
    const auto found = std::find(palette.begin(), palette.end(), c);
    if (found != palette.end()) return static_cast<unsigned>(found - palette.begin());
    palette.push_back(c);
    return static_cast<unsigned>(palette.size() - 1);
  };
  Bytes data;
  for (int row = 0; row < h; ++row) {
    const int y = parts.top_down ? row : h - 1 - row;
    if (parts.rle) {
      for (int x = 0; x < w;) {
        const unsigned index = index_of(colour(x, y) & 0xFFFFFF);
        int run = 1;
        while (x + run < w && run < 255 && index_of(colour(x + run, y) & 0xFFFFFF) == index) ++run;
        data.push_back(static_cast<unsigned char>(run));
        data.push_back(static_cast<unsigned char>(bits == 8 ? index : (index << 4 | index)));
        x += run;
      }
      data.insert(data.end(), {0, 0});  // end of line
      continue;
    }
    const std::size_t start = data.size();
    unsigned packed = 0;
    int held = 0;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = colour(x, y) & 0xFFFFFF;
      const unsigned r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
      if (bits <= 8) {
        packed = packed << bits | index_of(c);
        if ((held += bits) == 8) {
          data.push_back(static_cast<unsigned char>(packed));
          packed = 0;
          held = 0;
        }
      } else if (bits == 16) {
        Put16le(data, parts.bit_fields ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                       : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
      } else {
        data.insert(data.end(), {static_cast<unsigned char>(b), static_cast<unsigned char>(g),
                                 static_cast<unsigned char>(r)});
        if (bits == 32) data.push_back(0);  // no alpha: the players draw a BMP opaque
      }
    }
    if (held > 0) data.push_back(static_cast<unsigned char>(packed << (8 - held)));
    while ((data.size() - start) % 4 != 0) data.push_back(0);
  }
  if (parts.rle) data.insert(data.end(), {0, 1});  // end of bitmap

  Bytes extra;  // masks, then the palette
  if (parts.bit_fields) {
    const bool wide = bits == 32;
    for (std::uint32_t mask :
         {wide ? 0xFF0000u : 0xF800u, wide ? 0xFF00u : 0x07E0u, wide ? 0xFFu : 0x001Fu})
      Put32le(extra, mask);
  }
  if (bits <= 8) {
    palette.resize(std::size_t{1} << bits, 0);
    for (std::uint32_t c : palette) Put32le(extra, c);  // B, G, R, 0
  }
  const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(extra.size());
  const std::uint32_t compression = parts.rle ? (bits == 8 ? 1 : 2) : parts.bit_fields ? 3 : 0;
  Bytes b = {'B', 'M'};
  Put32le(b, offset + static_cast<std::uint32_t>(data.size()));
  Put32le(b, 0);
  Put32le(b, offset);
  Put32le(b, 40);
  Put32le(b, static_cast<std::uint32_t>(w));
  Put32le(b, static_cast<std::uint32_t>(parts.top_down ? -h : h));
  Put16le(b, 1);
  Put16le(b, static_cast<std::uint32_t>(bits));
  Put32le(b, compression);
  Put32le(b, static_cast<std::uint32_t>(data.size()));
  Put32le(b, 3780);  // 96 dpi in pixels per metre
  Put32le(b, 3780);
  Put32le(b, bits <= 8 ? 1u << bits : 0);
  Put32le(b, 0);
  Append(b, extra);
  Append(b, data);
  return b;
}

}  // namespace lumo::test

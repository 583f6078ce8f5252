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

// An RGBA picture whose pixel (x, y) has the colour 0xAARRGGBB (not
// premultiplied), each row unfiltered.
inline Bytes PngRgba(std::uint32_t width, std::uint32_t height,
                     const std::function<std::uint32_t(int x, int y)>& colour) {
  Bytes raw;
  raw.reserve((std::size_t{width} * 4 + 1) * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t c = colour(static_cast<int>(x), static_cast<int>(y));
      raw.insert(raw.end(),
                 {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                  static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 24)});
    }
  }
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Append(png, PngHeader(width, height));
  Append(png, PngChunk("IDAT", ZlibStored(raw)));
  Append(png, PngChunk("IEND", {}));
  return png;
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
  Bytes b;
  Append(b, std::string("Exif\0\0", 6));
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

// LZW data of a frame whose pixels are all colour 1: a clear code before each
// pixel keeps every code 3 bits wide.
inline Bytes GifPixels(int pixels) {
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
  for (int i = 0; i < pixels; ++i) {
    code(4);  // clear
    code(1);
  }
  code(5);  // end of information
  if (held > 0) out.push_back(buffer & 0xFF);
  return out;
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

}  // namespace lumo::test

/*
 * Builds picture files as byte strings and checks how a shown picture looks on the screen. PNG,
 * JPEG and GIF bytes come from the lumo::test builders and are turned into strings here, while
 * both metafiles are recorded through GDI by one shared routine, DrawHalves. DamagedPictures
 * starts from the output of the same makers and cuts it short or alters a byte, so its offsets
 * depend on the layouts they write. WaitQuadrants works on the screen instead, comparing sampled
 * pixels with a picture's expected colours until they agree or time runs out.
 */
#include "driver/pictures.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "driver/driver.h"
#include "tests/support/picture_files.h"
#include "tests/support/quadrant_pictures.h"

namespace e2e {

namespace {

using lumo::test::Bytes;

// Copies by iterators, not as a C string, so zero bytes inside a picture survive.
std::string Text(const Bytes& b) {
  return std::string(b.begin(), b.end());
}
Bytes Data(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// The halves drawn in a metafile's logical units, one unit a pixel.
void DrawHalves(HDC dc, int width, int height) {
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  // FillRect leaves out the right and bottom edges, so the parts meet without overlap: at 96 x 48,
  // red covers x 0 to 47 and blue x 48 to 95, y 36 to 47. White goes first because it covers
  // everything.
  RECT all = {0, 0, width, height};
  RECT left = {0, 0, width / 2, height};
  RECT bottom_right = {width / 2, height * 3 / 4, width, height};
  FillRect(dc, &all, white);
  FillRect(dc, &left, red);
  FillRect(dc, &bottom_right, blue);
  DeleteObject(red);
  DeleteObject(blue);
}

// A length past the end gives the whole string, so a cut damages the file only if it lies inside
// it.
std::string Cut(const std::string& bytes, std::size_t length) {
  return bytes.substr(0, length);
}

}  // namespace

std::string Png(int width, int height, const RgbaColour& colour) {
  return Text(lumo::test::PngRgba(static_cast<std::uint32_t>(width),
                                  static_cast<std::uint32_t>(height), colour));
}

std::string HalvesEmf(int width, int height) {
  // The frame in 0.01 mm; the drawing in the screen's pixels, at 96 dpi here.
  const RECT frame = {0, 0, MulDiv(width, 2540, 96), MulDiv(height, 2540, 96)};
  HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
  if (dc == nullptr) return {};
  DrawHalves(dc, width, height);
  HENHMETAFILE emf = CloseEnhMetaFile(dc);
  // The call without a buffer only returns the size; the next one fills the string, which must
  // happen before the metafile is deleted.
  std::string bytes(GetEnhMetaFileBits(emf, 0, nullptr), '\0');
  GetEnhMetaFileBits(emf, static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(&bytes[0]));
  DeleteEnhMetaFile(emf);
  return bytes;
}

std::string HalvesWmf(int width, int height) {
  HDC dc = CreateMetaFileA(nullptr);
  if (dc == nullptr) return {};
  // These calls are recorded too: they give the drawing its logical extent, which a player maps
  // onto the size it wants.
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, width, height, nullptr);
  DrawHalves(dc, width, height);
  HMETAFILE wmf = CloseMetaFile(dc);
  std::string records(GetMetaFileBitsEx(wmf, 0, nullptr), '\0');
  GetMetaFileBitsEx(wmf, static_cast<UINT>(records.size()), &records[0]);
  DeleteMetaFile(wmf);
  // The placeable header: key, handle, box, units per inch, reserved, checksum.
  Bytes header;
  lumo::test::Put32le(header, 0x9AC6CDD7);
  lumo::test::Put16le(header, 0);
  for (int v : {0, 0, width, height}) lumo::test::Put16le(header, static_cast<std::uint32_t>(v));
  lumo::test::Put16le(header, 96);
  lumo::test::Put32le(header, 0);
  // XOR of the ten 16-bit words before the checksum, low byte first, so every other field must
  // already be in place. For 96 x 48 the key gives 0x5711, and 0x60, 0x30 and 0x60 (width, height,
  // units) turn it into 0x5721.
  std::uint32_t checksum = 0;
  for (int i = 0; i < 10; ++i) checksum ^= header[2 * i] | (header[2 * i + 1] << 8);
  lumo::test::Put16le(header, checksum);
  return Text(header) + records;
}

std::string AnimatedGif(int width, int height, int left, int top, int frame_width,
                        int frame_height) {
  lumo::test::GifParts gif;
  gif.canvas_width = width;
  gif.canvas_height = height;
  gif.frames = 3;
  gif.frame_width = frame_width;
  gif.frame_height = frame_height;
  gif.first_left = left;
  gif.first_top = top;
  gif.loop_and_comment = true;
  return Text(lumo::test::GifFile(gif));
}

std::string WithExifOrientation(const std::string& jpeg, int orientation) {
  return Text(lumo::test::WithExifOrientation(Data(jpeg), orientation));
}

std::vector<QuadrantPicture> QuadrantPictures() {
  std::vector<QuadrantPicture> out;
  for (const lumo::test::QuadrantPicture& p : lumo::test::QuadrantPictures())
    out.push_back({p.name, Text(p.bytes), p.width, p.height, p.colours, p.tolerance});
  return out;
}

std::string WaitQuadrants(POINT origin, int width, int height, const QuadrantPicture& picture,
                          COLORREF background, int timeout_ms) {
  // A COLORREF keeps red in its low byte; this repacks it in the order of the picture's colours,
  // so 0x302010 becomes 0x102030.
  const std::uint32_t back =
      GetRValue(background) << 16 | GetGValue(background) << 8 | GetBValue(background);
  static const char* const kNames[] = {"top-left", "top-right", "bottom-left", "bottom-right"};
  std::string seen;
  const bool ok = WaitFor(
      [&] {
        // Each try starts afresh, so a timeout reports only the last look at the screen.
        seen.clear();
        bool all = true;
        HDC screen = GetDC(nullptr);
        // A mismatch doesn't end the loop: the report covers all four quadrants.
        for (int q = 0; q < 4; ++q) {
          const lumo::test::QuadrantPoint at = lumo::test::QuadrantMiddle(q, width, height);
          const COLORREF px = GetPixel(screen, origin.x + at.x, origin.y + at.y);
          const std::uint32_t want = lumo::test::OverBackground(picture.colours[q], back);
          const int got[3] = {GetRValue(px), GetGValue(px), GetBValue(px)};
          bool close = true;
          // Shifts of 16, 8 and 0 take red, green and blue out of `want`, matching the order of
          // `got`.
          for (int c = 0; c < 3; ++c)
            close = close && std::abs(got[c] - static_cast<int>(want >> (16 - 8 * c) & 0xFF)) <=
                                 picture.tolerance;
          all = all && close;
          char text[96];
          std::snprintf(text, sizeof text, "%s%s at %d,%d #%02X%02X%02X (want #%06X)",
                        seen.empty() ? "" : "; ", kNames[q], at.x, at.y, got[0], got[1], got[2],
                        static_cast<unsigned>(want));
          seen += text;
        }
        ReleaseDC(nullptr, screen);
        return all;
      },
      timeout_ms);
  return ok ? std::string() : seen;
}

std::vector<NamedPicture> DamagedPictures() {
  std::vector<NamedPicture> out;
  // The chunk data starts at 41 (8 + 25 + 8), so the cut at 45 leaves four bytes of it. The last
  // two cuts drop the whole 12-byte IEND chunk and just its final byte.
  const std::string png =
      Png(30, 20, [](int x, int) { return x < 15 ? 0xFF208040u : 0x80FF0000u; });
  // Signature 8, IHDR 25, then the IDAT chunk's length, type and data.
  for (std::size_t at : {4u, 8u, 20u, 33u, 45u, 400u, png.size() - 12, png.size() - 1})
    out.push_back({"png-cut-at-" + std::to_string(at), Cut(png, at)});
  {
    std::string bad = png;
    // The length stays right and the chunk keeps its old CRC, which no longer matches the data.
    bad[50] = static_cast<char>(bad[50] ^ 0x01);  // a pixel byte inside IDAT
    out.push_back({"png-bad-checksum", bad});
  }
  out.push_back({"png-huge-header", Text(lumo::test::PngFile(20000, 20000))});
  // The width is exactly at the 16384 limit; only the count, 131,072,000 pixels against
  // 67,108,864, is too large.
  out.push_back({"png-too-many-pixels", Text(lumo::test::PngFile(16384, 8000))});
  out.push_back(
      {"png-only-its-signature", std::string("\x89PNG\r\n\x1A\n", 8) + "not a png at all"});

  // The last two cuts take away the two-byte end marker and half of it.
  const std::string jpeg = Text(lumo::test::JpegFile({40, 24}));
  for (std::size_t at : {3u, 10u, jpeg.size() / 2, jpeg.size() - 2, jpeg.size() - 1})
    out.push_back({"jpeg-cut-at-" + std::to_string(at), Cut(jpeg, at)});
  out.push_back({"jpeg-huge-header", Text(lumo::test::JpegFile({20000, 16}))});
  out.push_back(
      {"jpeg-only-its-marker", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(60, 'J')});

  // The search below starts at 19, past the header (6), the screen descriptor (7) and the
  // two-colour table (6), so none of their bytes can pass for a separator.
  const std::string gif = AnimatedGif(40, 30, 2, 3, 7, 5);
  // The first image (its separator is the first ',' after the tables and
  // extensions) is read to its end; a GIF cut before that is refused.
  const std::size_t image = gif.find(',', 19);
  // Cutting at `image` leaves no image at all; 12 bytes on, there is the 10-byte descriptor, the
  // code size and a block length, but no pixel data.
  for (std::size_t at : {6u, 12u, 30u, image, image + 12, image + 25})
    out.push_back({"gif-cut-at-" + std::to_string(at), Cut(gif, at)});
  {
    lumo::test::GifParts huge;
    huge.canvas_width = 20000;
    huge.canvas_height = 20000;
    out.push_back({"gif-huge-canvas", Text(lumo::test::GifFile(huge))});
  }
  out.push_back({"gif-only-its-header", "GIF89a" + std::string(40, '\x7F')});

  // The closing record takes 20 bytes, so the last two cuts remove it whole and in part.
  const std::string emf = HalvesEmf(96, 48);
  for (std::size_t at : {40u, 100u, emf.size() - 20, emf.size() - 4})
    out.push_back({"emf-cut-at-" + std::to_string(at), Cut(emf, at)});
  out.push_back({"emf-huge-frame", Text(lumo::test::EmfFile(0, 0, 500000, 500000))});

  // The cut at 10 falls in the 22-byte placeable header, the one at 30 in the standard header
  // after it; 6 bytes from the end removes the closing record.
  const std::string wmf = HalvesWmf(96, 48);
  for (std::size_t at : {10u, 30u, wmf.size() - 6, wmf.size() - 1})
    out.push_back({"wmf-cut-at-" + std::to_string(at), Cut(wmf, at)});
  {
    std::string bad = wmf;
    // Byte 20 is the checksum's low byte, 0x21 for this size, and becomes 0x74; the box and the
    // records stay intact.
    bad[20] = static_cast<char>(bad[20] ^ 0x55);  // the placeable header's checksum
    out.push_back({"wmf-bad-checksum", bad});
  }
  out.push_back({"wmf-huge-box", Text(lumo::test::WmfFile(0, 0, 30000, 30000, 1))});
  return out;
}

}  // namespace e2e

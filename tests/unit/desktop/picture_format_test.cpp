// The picture checks: the kind by content, the sizes from each kind's
// header, and refusal of files that are cut short, damaged, too large or
// only start like a picture.
#include "desktop/picture_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "desktop/crc32.h"
#include "tests/support/picture_files.h"
#include "tests/support/quadrant_pictures.h"

namespace lumo {
namespace {

using test::Bytes;

// Runs the picture check on files built in memory and compares the kind, size, orientation, first
// frame and problem text it reports. One list of well-formed files serves both the test that
// accepts them and the test that cuts them at every length. The tests for single formats take a
// good file and a table of changes, each applied to a fresh copy, so that one change alone decides
// the result. Those changes are written at fixed byte offsets, so altering the layout the file
// builders produce means going through the offsets here as well.
PictureCheck Check(const Bytes& bytes) {
  return CheckPicture(bytes.data(), bytes.size());
}

// One well-formed file with the answer expected for it. The size is the one the check reports in
// pixels, which for metafiles is worked out at 96 dpi.
struct Sample {
  const char* name;
  Bytes bytes;
  PictureKind kind;
  int width, height;
  // How much of the file the check needs; all of it when 0.
  std::size_t needed = 0;
};

std::vector<Sample> GoodFiles() {
  test::GifParts animated;
  animated.canvas_width = 40;
  animated.canvas_height = 30;
  // The frames of 7 x 5 are much smaller than the 40 x 30 canvas, so a check that reported the
  // frame's size as the picture's would fail.
  animated.frames = 3;
  animated.frame_width = 7;
  animated.frame_height = 5;
  animated.loop_and_comment = true;
  // Up to the end of the first image this file is the same as the animated one. Its length less
  // the one-byte trailer therefore gives the place where the first image ends in the longer file.
  test::GifParts first_frame = animated;
  first_frame.frames = 1;
  test::GifParts local_table;
  local_table.global_table = false;
  // A GIF is read to the end of its first image's data: the trailer and any
  // later frames may be missing.
  const std::size_t first_image_end = test::GifFile(first_frame).size() - 1;
  // EMF frames count hundredths of a millimetre: 7117 * 96 / 2540 = 268.99 and 5847 * 96 / 2540 =
  // 220.99, so rounding to 269 x 221 matters, as cutting off would lose a pixel each way. The WMF
  // has 1440 units per inch, so 1440 x 720 units are 96 x 48 pixels.
  return {
      {"bmp", test::BmpFile(3, 2), PictureKind::Bmp, 3, 2},
      {"png", test::PngFile(5, 3), PictureKind::Png, 5, 3},
      {"jpeg", test::JpegFile({20, 13}), PictureKind::Jpeg, 20, 13},
      {"gif", test::GifFile(), PictureKind::Gif, 12, 10, test::GifFile().size() - 1},
      {"animated gif", test::GifFile(animated), PictureKind::Gif, 40, 30, first_image_end},
      {"gif, local table", test::GifFile(local_table), PictureKind::Gif, 12, 10,
       test::GifFile(local_table).size() - 1},
      {"emf", test::EmfFile(0, 0, 7117, 5847), PictureKind::Emf, 269, 221},
      {"wmf", test::WmfFile(0, 0, 1440, 720, 1440), PictureKind::Wmf, 96, 48},
  };
}

TEST(Crc32, MatchesTheKnownCheckValues) {
  const std::string digits = "123456789";
  EXPECT_EQ(Crc32(reinterpret_cast<const unsigned char*>(digits.data()), digits.size()),
            0xCBF43926u);
  // An empty IEND chunk's checksum covers just these four letters, so every PNG file ends with
  // this value.
  const unsigned char iend[] = {'I', 'E', 'N', 'D'};
  EXPECT_EQ(Crc32(iend, 4), 0xAE426082u);
  // In two parts as in one.
  const auto* p = reinterpret_cast<const unsigned char*>(digits.data());
  // The third argument is the checksum of the bytes before, so a caller can feed data in pieces.
  EXPECT_EQ(Crc32(p + 4, 5, Crc32(p, 4)), 0xCBF43926u);
}

TEST(PictureCheck, AcceptsEveryKindBySizeFromItsHeader) {
  for (const Sample& s : GoodFiles()) {
    EXPECT_EQ(DetectPictureKind(s.bytes.data(), s.bytes.size()), s.kind) << s.name;
    const PictureCheck c = Check(s.bytes);
    EXPECT_TRUE(c.ok) << s.name << ": " << c.problem;
    EXPECT_EQ(c.kind, s.kind) << s.name;
    EXPECT_EQ(c.width, s.width) << s.name;
    EXPECT_EQ(c.height, s.height) << s.name;
    // Upright, 1, is also the answer for the kinds that have no orientation at all.
    EXPECT_EQ(c.orientation, 1) << s.name;
  }
}

// The upright tests' pictures of every kind and depth are what they claim
// to be: accepted by the check as their kind, at their size as shown.
TEST(PictureCheck, AcceptsEveryQuadrantPictureAtItsShownSize) {
  for (const test::QuadrantPicture& p : test::QuadrantPictures()) {
    SCOPED_TRACE(p.name);
    const PictureCheck c = Check(p.bytes);
    EXPECT_TRUE(c.ok) << c.problem;
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    // The kind is the part of the name before the first dash, so the names of the quadrant
    // pictures have to keep that form.
    const std::string kind = p.name.substr(0, p.name.find('-'));
    // The last branch takes every prefix not named above for a WMF. A new kind needs its own
    // branch here.
    const PictureKind expected = kind == "bmp"    ? PictureKind::Bmp
                                 : kind == "png"  ? PictureKind::Png
                                 : kind == "jpeg" ? PictureKind::Jpeg
                                 : kind == "gif"  ? PictureKind::Gif
                                 : kind == "emf"  ? PictureKind::Emf
                                                  : PictureKind::Wmf;
    EXPECT_EQ(expected, c.kind);
  }
}

TEST(PictureCheck, FirstFrameIsTheGifsFirstImageAndElseTheWholePicture) {
  test::GifParts offset;
  offset.canvas_width = 40;
  offset.canvas_height = 30;
  offset.frames = 3;
  offset.frame_width = 7;
  offset.frame_height = 5;
  offset.first_left = 9;
  offset.first_top = 4;
  test::GifParts outside = offset;
  // It starts at 38 and is 7 wide, so it ends at 45 on a canvas of 40. The check still accepts it
  // and reports the frame as stored, not cut to the canvas.
  outside.first_left = 38;  // its right part lies off the canvas
  struct Case {
    const char* name;
    Bytes bytes;
    int left, top, width, height;
  };
  // For anything but a GIF the first frame starts at 0, 0 and has the size as shown. That is why
  // the JPEG with orientation 6 is stored as 20 x 13 but expected as 13 x 20.
  const Case cases[] = {
      {"gif, first of three frames", test::GifFile(offset), 9, 4, 7, 5},
      {"gif, frame partly off the canvas", test::GifFile(outside), 38, 4, 7, 5},
      {"gif, frame filling the canvas", test::GifFile(), 0, 0, 12, 10},
      {"png", test::PngFile(5, 3), 0, 0, 5, 3},
      {"jpeg turned a quarter", test::JpegFile({20, 13, 6}), 0, 0, 13, 20},
      {"bmp", test::BmpFile(3, 2), 0, 0, 3, 2},
      {"emf", test::EmfFile(0, 0, 2540, 1270), 0, 0, 96, 48},
  };
  for (const Case& c : cases) {
    const PictureCheck check = Check(c.bytes);
    ASSERT_TRUE(check.ok) << c.name << ": " << check.problem;
    // Comparing all four numbers as one vector makes a failure print the whole rectangle.
    EXPECT_EQ(std::vector<int>({check.first_frame.left, check.first_frame.top,
                                check.first_frame.width, check.first_frame.height}),
              std::vector<int>({c.left, c.top, c.width, c.height}))
        << c.name;
  }
}

TEST(PictureCheck, RefusesEveryFileCutShort) {
  for (const Sample& s : GoodFiles()) {
    const std::size_t needed = s.needed != 0 ? s.needed : s.bytes.size();
    for (std::size_t length = 0; length < s.bytes.size(); ++length) {
      const Bytes cut(s.bytes.begin(), s.bytes.begin() + length);  // no slack behind the data
      // This works in both directions: too short must be refused, and long enough must be
      // accepted. The plain GIF fails at every length up to its size less 2 and passes at its size
      // less 1, where only the trailer is gone.
      EXPECT_EQ(Check(cut).ok, length >= needed) << s.name << " cut to " << length << " bytes";
    }
  }
}

TEST(PictureCheck, RefusesFilesThatOnlyStartLikeAPicture) {
  // Long enough to reach past the fixed headers, so these files are refused for what the headers
  // say and not for being short.
  const std::string junk(300, 'x');
  // The EMF entry gives its length because the string holds zero bytes. 4 + 36 bytes put " EMF" at
  // offset 40, where the header has its signature.
  const std::vector<std::pair<std::string, PictureKind>> magics = {
      {"BM", PictureKind::Bmp},
      {"\x89PNG\r\n\x1A\n", PictureKind::Png},
      {"\xFF\xD8\xFF", PictureKind::Jpeg},
      {"GIF87a", PictureKind::Gif},
      {"GIF89a", PictureKind::Gif},
      {"\xD7\xCD\xC6\x9A", PictureKind::Wmf},
      {std::string("\x01\0\0\0", 4) + std::string(36, 'x') + " EMF", PictureKind::Emf},
  };
  for (const auto& [magic, kind] : magics) {
    Bytes bytes(magic.begin(), magic.end());
    test::Append(bytes, junk);
    EXPECT_EQ(DetectPictureKind(bytes.data(), bytes.size()), kind) << magic;
    const PictureCheck c = Check(bytes);
    EXPECT_FALSE(c.ok) << magic;
    // The kind is reported even for a refused file, so a caller can still say what the damaged
    // picture was meant to be.
    EXPECT_EQ(c.kind, kind) << magic;
  }
  // Near misses: nothing at all, no signature, a GIF version that does not exist, and the PNG
  // signature without its eighth byte.
  for (const std::string& other :
       {std::string(), junk, std::string("GIF88a") + junk, std::string("\x89PNG\r\n\x1A", 7)}) {
    Bytes bytes(other.begin(), other.end());
    EXPECT_EQ(DetectPictureKind(bytes.data(), bytes.size()), PictureKind::Unknown);
    const PictureCheck c = Check(bytes);
    EXPECT_FALSE(c.ok);
    EXPECT_STREQ(c.problem, "not a picture");
  }
}

// The limits of BMP files, from each kind's header.
TEST(PictureCheck, AppliesTheSizeLimitsToEveryKind) {
  struct Size {
    int width, height;
    bool ok;
  };
  // There are two limits: 16384 for a side and 8192 * 8192 = 67108864 for the pixels. 16385 x 1
  // breaks only the first, while 8192 x 8193 and 10000 x 10000 break only the second.
  const Size sizes[] = {{16384, 1, true},    {1, 16384, true},     {8192, 8192, true},
                        {16385, 1, false},   {20000, 10, false},   {10, 20000, false},
                        {8192, 8193, false}, {10000, 10000, false}};
  // The EMF frame is worked out backwards from the pixels, and the 48 rounds it to the nearest
  // hundredth of a millimetre. One pixel becomes (2540 + 48) / 96 = 26 units, which is 0.98 pixels
  // and rounds back to 1.
  for (const Size& s : sizes) {
    const std::string name = std::to_string(s.width) + " x " + std::to_string(s.height);
    // 96 dpi: a metafile unit of 1/96 inch is one pixel.
    const Bytes files[] = {
        test::PngFile(s.width, s.height),
        test::JpegFile({s.width, s.height}),
        test::GifFile({s.width, s.height, 1, 8, 8, true}),
        test::EmfFile(0, 0, (s.width * 2540 + 48) / 96, (s.height * 2540 + 48) / 96),
        test::WmfFile(0, 0, s.width, s.height, 96),
    };
    for (const Bytes& file : files) {
      const PictureCheck c = Check(file);
      EXPECT_EQ(c.ok, s.ok) << name << " " << static_cast<int>(c.kind) << ": " << c.problem;
      if (s.ok) {
        EXPECT_EQ(c.width, s.width) << name;
      } else {
        // The problem text shows that the size was the reason, and not something else wrong with a
        // file made for an extreme size.
        EXPECT_STREQ(c.problem, "dimensions") << name;
      }
    }
  }
}

// A mutation of a good file and whether the result is still accepted.
struct Damage {
  const char* name;
  // Gets a copy of the good file and may change its length as well as its bytes.
  std::function<void(Bytes&)> apply;
  // True for changes a reader has to put up with, such as junk behind the end of the picture.
  bool ok;
};

// Each row starts again from the good file, so changes never add up. A row that fails does not
// stop the ones after it, and its name is in the message.
void ExpectDamage(const Bytes& good, const std::vector<Damage>& table) {
  for (const Damage& d : table) {
    Bytes bytes = good;
    d.apply(bytes);
    const PictureCheck c = Check(bytes);
    EXPECT_EQ(c.ok, d.ok) << d.name << ": " << c.problem;
  }
}

// Offsets in test::PngFile(5, 3): IHDR data at 16, its CRC at 29, IDAT at 33.
TEST(PngCheck, RefusesDamagedChunks) {
  const Bytes good = test::PngFile(5, 3);
  const Bytes signature(good.begin(), good.begin() + 8);
  // 33 is the 8-byte signature plus the IHDR chunk of 4 + 4 + 13 + 4 bytes. IEND has no data, so
  // its length, type and checksum make up the last 12 bytes.
  const std::size_t idat = 33, iend = good.size() - 12;
  // Puts whole chunks behind the signature. New chunks come from the builder rather than from
  // patched bytes, so that a file is refused for its structure or values and not for a checksum
  // that no longer fits.
  auto rebuilt = [&](const std::vector<Bytes>& chunks) {
    Bytes png = signature;
    for (const Bytes& chunk : chunks) test::Append(png, chunk);
    return png;
  };
  const Bytes idat_chunk(good.begin() + idat, good.begin() + iend);
  const Bytes iend_chunk = test::PngChunk("IEND", {});
  // The first rows patch bytes in place. Byte 18 belongs to the width, and changing it leaves a
  // usable number, so the checksum has to catch it. 0x10 at the start of IDAT is the top byte of a
  // big-endian length, which makes the chunk over 268 million bytes long.
  ExpectDamage(
      good, {
                {"a byte of the pixel data", [&](Bytes& b) { b[idat + 20] ^= 1; }, false},
                {"a byte of a CRC", [](Bytes& b) { b[29] ^= 0x80; }, false},
                {"a byte of the width", [](Bytes& b) { b[18] ^= 1; }, false},
                {"a chunk length past the end", [&](Bytes& b) { b[idat] = 0x10; }, false},
                {"junk after IEND", [](Bytes& b) { b.insert(b.end(), 50, 'j'); }, true},
                {"an ancillary chunk",
                 [&](Bytes& b) {
                   b = rebuilt({test::PngHeader(5, 3), test::PngChunk("tEXt", {'a', 0, 'b'}),
                                idat_chunk, iend_chunk});
                 },
                 true},
                {"an unknown critical chunk",
                 [&](Bytes& b) {
                   // A capital first letter marks a chunk as critical, so a reader that does not
                   // know it must give up. The small t of tEXt allows it to be skipped.
                   b = rebuilt(
                       {test::PngHeader(5, 3), test::PngChunk("ABCD", {}), idat_chunk, iend_chunk});
                 },
                 false},
                {"IHDR not first",
                 [&](Bytes& b) {
                   b = rebuilt({test::PngChunk("tEXt", {'a', 0}), test::PngHeader(5, 3), idat_chunk,
                                iend_chunk});
                 },
                 false},
                {"no IDAT",
                 [&](Bytes& b) {
                   b = rebuilt({test::PngHeader(5, 3), iend_chunk});
                 },
                 false},
                {"no IEND",
                 [&](Bytes& b) {
                   b = rebuilt({test::PngHeader(5, 3), idat_chunk});
                 },
                 false},
                {"16-bit palette",
                 [&](Bytes& b) {
                   // Colour type 3 is the palette, which PNG allows with at most 8 bits per pixel.
                   b = rebuilt({test::PngHeader(5, 3, 16, 3), idat_chunk, iend_chunk});
                 },
                 false},
                {"palette picture without its palette",
                 [&](Bytes& b) {
                   b = rebuilt({test::PngHeader(5, 3, 8, 3), idat_chunk, iend_chunk});
                 },
                 false},
                {"palette picture with its palette",
                 [&](Bytes& b) {
                   // Six bytes of PLTE are two colours. Together with the row before, this shows
                   // that only the missing palette was the reason for the refusal.
                   b = rebuilt({test::PngHeader(5, 3, 8, 3), test::PngChunk("PLTE", Bytes(6, 0)),
                                idat_chunk, iend_chunk});
                 },
                 true},
                {"zero width",
                 [&](Bytes& b) {
                   b = rebuilt({test::PngHeader(0, 3), idat_chunk, iend_chunk});
                 },
                 false},
            });
}

// Gives the offset of the first match, or the size of the whole when there is none.
std::size_t Find(const Bytes& bytes, const Bytes& what) {
  return std::search(bytes.begin(), bytes.end(), what.begin(), what.end()) - bytes.begin();
}

TEST(JpegCheck, ReadsTheExifOrientationAndTurnsTheSize) {
  // The orientation is stored in the file's own byte order, "II" with the low byte first and "MM"
  // with the high byte first, so all eight values are read in both.
  for (bool big_endian : {false, true}) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
      const Bytes jpeg = test::JpegFile({24, 16, orientation, big_endian});
      const PictureCheck c = Check(jpeg);
      const std::string name = std::to_string(orientation) + (big_endian ? " MM" : " II");
      ASSERT_TRUE(c.ok) << name << ": " << c.problem;
      EXPECT_EQ(c.orientation, orientation) << name;
      // 5 and 7 are turned and mirrored as well. From 5 on the stored 24 x 16 is shown as 16 x 24,
      // while 2 to 4 keep the size.
      const bool turned = orientation >= 5;  // 6 and 8: a quarter turn
      EXPECT_EQ(c.width, turned ? 16 : 24) << name;
      EXPECT_EQ(c.height, turned ? 24 : 16) << name;
    }
  }
}

TEST(JpegCheck, TakesAnUnreadableOrientationAsUpright) {
  const Bytes good = test::JpegFile({24, 16, 6});
  // The TIFF part starts after "Exif" and two zero bytes. In it the byte order is at 0, the magic
  // number at 2, the offset of the first directory at 4 and the number of entries at 8. The one
  // entry follows with its tag at 10, its count at 14 and its value at 18. All are stored low byte
  // first here, so changing a single byte is enough.
  const std::size_t exif = Find(good, {'E', 'x', 'i', 'f'}), tiff = exif + 6;
  const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> damage = {
      {"byte order", [&](Bytes& b) { b[tiff] = 'X'; }},
      {"TIFF magic", [&](Bytes& b) { b[tiff + 2] = 43; }},
      {"IFD0 past the segment", [&](Bytes& b) { b[tiff + 4] = 200; }},
      {"IFD0 inside the header", [&](Bytes& b) { b[tiff + 4] = 2; }},
      {"entries past the segment", [&](Bytes& b) { b[tiff + 8] = 30; }},
      {"value 9", [&](Bytes& b) { b[tiff + 18] = 9; }},
      {"value 0", [&](Bytes& b) { b[tiff + 18] = 0; }},
      {"count 2", [&](Bytes& b) { b[tiff + 14] = 2; }},
      {"another tag", [&](Bytes& b) { b[tiff + 10] = 0x13; }},
      {"not Exif", [&](Bytes& b) { b[exif] = 'e'; }},
  };
  for (const auto& [name, apply] : damage) {
    Bytes bytes = good;
    apply(bytes);
    const PictureCheck c = Check(bytes);
    ASSERT_TRUE(c.ok) << name << ": " << c.problem;
    EXPECT_EQ(c.orientation, 1) << name;
    // The good file has orientation 6 and would be shown 16 wide. A width of 24 proves that the
    // orientation was dropped for the size too, and not only in the reported number.
    EXPECT_EQ(c.width, 24) << name;
  }
}

TEST(JpegCheck, RefusesDamagedStructure) {
  const Bytes good = test::JpegFile({24, 16});
  const std::size_t sof = Find(good, {0xFF, 0xC0}), sos = Find(good, {0xFF, 0xDA});
  // Stops here if the scan marker is missing, before offsets counted from it are used.
  ASSERT_LT(sos, good.size());
  // From the frame marker, the length is at 2, the sample precision at 4, the height at 5, the
  // number of components at 9 and the sampling factors of the first at 11. With one component the
  // whole segment is 13 bytes. Offset 20 is where a marker starts, so a zero there is an error,
  // while extra 0xFF bytes in front of a marker are allowed.
  ExpectDamage(
      good,
      {
          {"progressive", [&](Bytes& b) { b[sof + 1] = 0xC2; }, true},
          {"arithmetic coding", [&](Bytes& b) { b[sof + 1] = 0xC9; }, false},
          {"lossless", [&](Bytes& b) { b[sof + 1] = 0xC3; }, false},
          {"12-bit samples", [&](Bytes& b) { b[sof + 4] = 12; }, false},
          {"height 0 (left to DNL)", [&](Bytes& b) { b[sof + 5] = b[sof + 6] = 0; }, false},
          {"no components", [&](Bytes& b) { b[sof + 9] = 0; }, false},
          {"sampling factor 0", [&](Bytes& b) { b[sof + 11] = 0x01; }, false},
          {"scan names another component", [&](Bytes& b) { b[sos + 5] = 7; }, false},
          {"segment length past the end", [&](Bytes& b) { b[sof + 2] = 0xFF; }, false},
          {"segment length below 2", [&](Bytes& b) { b[sof + 2] = 0, b[sof + 3] = 1; }, false},
          {"no EOI", [](Bytes& b) { b.resize(b.size() - 2); }, false},
          {"junk for a marker", [&](Bytes& b) { b[20] = 0x00; }, false},
          {"fill bytes before a marker", [&](Bytes& b) { b.insert(b.begin() + 20, 3, 0xFF); },
           true},
          {"junk after EOI", [](Bytes& b) { b.insert(b.end(), 40, 'j'); }, true},
          {"stuffed byte and restart marker in the data",
           [](Bytes& b) {
             // This goes in before the two bytes of the end marker. FF 00 stands for a data byte
             // FF and FF D0 is a restart marker, so neither may be taken for the end of the scan.
             b.insert(b.end() - 2, {0xFF, 0x00, 0xFF, 0xD0, 0x12});
           },
           true},
          {"a second frame",
           [&](Bytes& b) { b.insert(b.begin() + sof, b.begin() + sof, b.begin() + sof + 13); },
           false},
          {"no frame before the scan",
           [&](Bytes& b) { b.erase(b.begin() + sof, b.begin() + sof + 13); }, false},
      });
}

// Offsets in test::GifFile(): the global table at 13, the graphic control
// extension at 19, the image descriptor at 27 and its data at 37.
TEST(GifCheck, RefusesDamagedBlocks) {
  const Bytes good = test::GifFile();
  test::GifParts bare;
  bare.global_table = false;
  const Bytes without_tables = [&] {
    Bytes b = test::GifFile(bare);
    // The frame's flags (after 13 bytes of header, 8 of GCE and 9 of descriptor): no local table.
    b[13 + 8 + 9] = 0;
    // With the flag cleared, the six bytes of the two local colours have to go as well. Left in
    // place, they would be read as image data and the file could be refused for that instead.
    b.erase(b.begin() + 31, b.begin() + 37);
    return b;
  }();
  // The change does nothing, as the file passed in already is the damaged one.
  ExpectDamage(without_tables, {{"no colour table at all", [](Bytes&) {}, false}});
  // 0x87 at offset 10 announces a global table of 256 colours, 768 bytes. The block after the
  // table starts at 19, the size of its first sub-block is at 21, and the frame's width is at 32.
  // The file without a trailer passes because reading ends with the first image's data.
  ExpectDamage(good,
               {
                   {"zero-width canvas", [](Bytes& b) { b[6] = b[7] = 0; }, false},
                   {"global table past the end", [](Bytes& b) { b[10] = 0x87; }, false},
                   {"unknown block", [](Bytes& b) { b[19] = 0x99; }, false},
                   {"trailer before any image", [](Bytes& b) { b[19] = 0x3B; }, false},
                   {"extension sub-block past the end", [](Bytes& b) { b[21] = 0xFF; }, false},
                   {"zero-width frame", [](Bytes& b) { b[32] = b[33] = 0; }, false},
                   {"LZW code size 12", [](Bytes& b) { b[37] = 12; }, false},
                   {"image sub-block past the end", [](Bytes& b) { b[38] = 0xFF; }, false},
                   {"no trailer", [](Bytes& b) { b.pop_back(); }, true},
               });
}

TEST(MetafileCheck, SizeComesFromTheHeaderAt96Dpi) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
    int width, height;
  };
  // The rounding is tested close to the half. 40 hundredths of a millimetre are 1.51 pixels and
  // give 2, 39 are 1.47 and give 1, and 13 are 0.49, which leaves no pixel. For the WMF 6 * 96 /
  // 1000 = 0.58 gives 1 and 5 * 96 / 1000 = 0.48 gives none. A box given from its far corner is
  // accepted in a WMF, but a frame the wrong way round is refused in an EMF.
  const Case cases[] = {
      {"emf, 1 inch by half", test::EmfFile(0, 0, 2540, 1270), true, 96, 48},
      {"emf, frame off the origin", test::EmfFile(-1000, 500, 1540, 3040), true, 96, 96},
      {"emf, rounded to the nearest pixel", test::EmfFile(0, 0, 40, 39), true, 2, 1},
      {"emf, less than half a pixel high", test::EmfFile(0, 0, 40, 13), false, 0, 0},
      {"emf, empty frame", test::EmfFile(10, 10, 10, 100), false, 0, 0},
      {"emf, upside-down frame", test::EmfFile(0, 100, 100, 0), false, 0, 0},
      {"wmf, 1440 units per inch", test::WmfFile(0, 0, 2880, 1440, 1440), true, 192, 96},
      {"wmf, 1000 units per inch", test::WmfFile(100, 100, 1100, 600, 1000), true, 96, 48},
      {"wmf, less than half a pixel high", test::WmfFile(0, 0, 6, 5, 1000), false, 0, 0},
      {"wmf, one pixel", test::WmfFile(0, 0, 6, 6, 1000), true, 1, 1},
      {"wmf, box the other way round", test::WmfFile(1440, 720, 0, 0, 1440), true, 96, 48},
      {"wmf, no units per inch", test::WmfFile(0, 0, 100, 100, 0), false, 0, 0},
  };
  for (const Case& c : cases) {
    const PictureCheck check = Check(c.bytes);
    EXPECT_EQ(check.ok, c.ok) << c.name << ": " << check.problem;
    // The zeros in the refused rows only fill the columns and are no expected size.
    if (!c.ok) continue;
    EXPECT_EQ(check.width, c.width) << c.name;
    EXPECT_EQ(check.height, c.height) << c.name;
  }
}

TEST(MetafileCheck, RefusesDamagedHeaders) {
  // Offset 4 is the header's own size and 48 the size of the whole file. The only record after the
  // 88-byte header starts at 88 with its type, followed by its size at 92. Giving it another type
  // leaves the file without an end record.
  ExpectDamage(test::EmfFile(0, 0, 2540, 2540),
               {
                   {"header size below the record", [](Bytes& b) { b[4] = 80; }, false},
                   {"bytes beyond the file", [](Bytes& b) { b[48] = 200; }, false},
                   {"bytes fewer than the header", [](Bytes& b) { b[48] = 40; }, false},
                   {"record size 0", [](Bytes& b) { b[92] = 0; }, false},
                   {"record size past the end", [](Bytes& b) { b[92] = 24; }, false},
                   {"no end record", [](Bytes& b) { b[88] = 70; }, false},
               });
  // The checksum at 20 covers only the bytes before it, so the changes from 22 on leave it right
  // and are refused for their own reason. The metafile's header takes 18 bytes from 22, which puts
  // the first record at 40, with its size in 16-bit words and then its function at 44. A function
  // of 0 marks the end record.
  ExpectDamage(test::WmfFile(0, 0, 96, 96, 96),
               {
                   {"checksum", [](Bytes& b) { b[20] ^= 1; }, false},
                   {"metafile type", [](Bytes& b) { b[22] = 3; }, false},
                   {"metafile header size", [](Bytes& b) { b[24] = 8; }, false},
                   {"metafile version", [](Bytes& b) { b[26] = 0x00, b[27] = 0x02; }, false},
                   {"metafile size past the end", [](Bytes& b) { b[28] = 13; }, false},
                   {"record size below 3 words", [](Bytes& b) { b[40] = 2; }, false},
                   {"no end record", [](Bytes& b) { b[44] = 1; }, false},
                   {"junk after the metafile", [](Bytes& b) { b.insert(b.end(), 10, 'j'); }, true},
               });
}

}  // namespace
}  // namespace lumo

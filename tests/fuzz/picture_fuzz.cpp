// Fuzz target for the picture checks and the pixel routines: any bytes may
// be a picture file, damaged, cut short or only named like one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "desktop/picture_format.h"
#include "desktop/picture_pixels.h"

namespace {

using lumo::PictureCheck;
using lumo::PictureKind;
using lumo::Pixels;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckAnswer(const PictureCheck& c) {
  Check(c.problem != nullptr);
  Check(c.ok == (c.problem[0] == '\0'));
  Check(c.orientation >= 1 && c.orientation <= 8);
  if (c.kind != PictureKind::Jpeg) Check(c.orientation == 1);
  if (!c.ok) return;
  Check(c.kind != PictureKind::Unknown);
  // The first frame: the whole picture, or a GIF's frame on its canvas.
  Check(c.first_frame.width >= 1 && c.first_frame.height >= 1);
  Check(c.first_frame.left >= 0 && c.first_frame.top >= 0);
  if (c.kind != PictureKind::Gif) {
    Check(c.first_frame.left == 0 && c.first_frame.top == 0);
    Check(c.first_frame.width == c.width && c.first_frame.height == c.height);
  }
  Check(c.width >= 1 && c.width <= lumo::kMaxBmpSide);
  Check(c.height >= 1 && c.height <= lumo::kMaxBmpSide);
  Check(static_cast<long long>(c.width) * c.height <= lumo::kMaxBmpPixels);
}

// Every kind's check on any bytes; only the kind the content announces may
// accept them, so the dispatch and the checks agree.
void CheckEveryKind(const std::uint8_t* data, std::size_t size) {
  const PictureKind kind = lumo::DetectPictureKind(data, size);
  const PictureCheck picture = lumo::CheckPicture(data, size);
  CheckAnswer(picture);
  Check(picture.kind == kind);
  const struct {
    PictureKind kind;
    PictureCheck (*check)(const unsigned char*, std::size_t);
  } checks[] = {{PictureKind::Png, lumo::CheckPng},
                {PictureKind::Jpeg, lumo::CheckJpeg},
                {PictureKind::Gif, lumo::CheckGif},
                {PictureKind::Emf, lumo::CheckEmf},
                {PictureKind::Wmf, lumo::CheckWmf}};
  // The BMP check answers in its own type; the same agreement holds.
  const lumo::BmpCheck bmp = lumo::CheckBmp(data, size);
  Check(bmp.problem != nullptr && bmp.ok == (bmp.problem[0] == '\0'));
  if (bmp.ok) {
    Check(kind == PictureKind::Bmp);
    Check(bmp.width >= 1 && bmp.width <= lumo::kMaxBmpSide);
    Check(bmp.height >= 1 && bmp.height <= lumo::kMaxBmpSide);
  }
  if (kind == PictureKind::Bmp)
    Check(bmp.ok == picture.ok && bmp.width == picture.width && bmp.height == picture.height);
  for (const auto& k : checks) {
    const PictureCheck c = k.check(data, size);
    CheckAnswer(c);
    Check(c.kind == k.kind);
    if (c.ok) Check(kind == k.kind);
    if (kind == k.kind) Check(c.ok == picture.ok && c.width == picture.width);
  }
}

unsigned Channel(std::uint32_t pixel, int c) {
  return (pixel >> (8 * c)) & 0xFF;
}

bool Premultiplied(const Pixels& p) {
  for (std::uint32_t pixel : p.bgra)
    for (int c = 0; c < 3; ++c)
      if (Channel(pixel, c) > Channel(pixel, 3)) return false;
  return true;
}

// A small premultiplied picture and the sizes to take it to, from the bytes.
void CheckPixels(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return;
  Pixels p;
  p.width = 1 + data[0] % 16;
  p.height = 1 + data[1] % 16;
  const int width = 1 + data[2] % 40, height = 1 + data[3] % 40;
  const int orientation = data[4] % 10;
  const std::uint32_t background = (data[5] * 0x010203u) & 0xFFFFFF;
  const std::size_t rest = size - 6;
  for (int i = 0; i < p.width * p.height; ++i) {
    std::uint32_t pixel = 0;
    unsigned alpha = rest ? data[6 + (4 * i + 3) % rest] : 255;
    for (int c = 0; c < 3; ++c) {
      const unsigned v = rest ? data[6 + (4 * i + c) % rest] : 0;
      pixel |= (v % (alpha + 1)) << (8 * c);
    }
    p.bgra.push_back(pixel | alpha << 24);
  }

  // Turned and turned back: the inverse of a quarter turn is the other quarter.
  const Pixels turned = lumo::ApplyExifOrientation(p, orientation);
  const bool swapped = orientation >= 5 && orientation <= 8;
  Check(turned.width == (swapped ? p.height : p.width));
  Check(turned.height == (swapped ? p.width : p.height));
  const int inverse = orientation == 6 ? 8 : orientation == 8 ? 6 : orientation;
  Check(lumo::ApplyExifOrientation(turned, inverse).bgra == p.bgra);

  // Each resampled channel lies within the source's range for that channel.
  Pixels resampled = lumo::ResampleSmooth(p, width, height);
  Check(resampled.width == width && resampled.height == height);
  Check(resampled.bgra.size() == static_cast<std::size_t>(width) * height);
  Check(Premultiplied(resampled));
  for (int c = 0; c < 4; ++c) {
    unsigned low = 255, high = 0;
    for (std::uint32_t pixel : p.bgra) {
      low = std::min(low, Channel(pixel, c));
      high = std::max(high, Channel(pixel, c));
    }
    for (std::uint32_t pixel : resampled.bgra)
      Check(Channel(pixel, c) >= low && Channel(pixel, c) <= high);
  }
  Check(lumo::ResampleSmooth(p, p.width, p.height).bgra == p.bgra);
  // Into memory of its own, the same pixels.
  std::vector<std::uint32_t> memory(static_cast<std::size_t>(width) * height);
  Check(lumo::ResampleSmooth(p, width, height, memory.data()));
  Check(memory == resampled.bgra);

  lumo::CompositeOver(resampled, background);
  for (std::uint32_t pixel : resampled.bgra) Check(pixel >> 24 == 255);
}

void CheckMulDiv(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return;
  auto i32 = [&](std::size_t o) {
    return static_cast<int>(data[o] | data[o + 1] << 8 | data[o + 2] << 16 |
                            static_cast<std::uint32_t>(data[o + 3]) << 24);
  };
  const int number = i32(0), numerator = i32(4), denominator = i32(8);
  const int result = lumo::MulDivRound(number, numerator, denominator);
  if (denominator == 0) return Check(result == -1);
  if (result == -1) return;  // -1 may also be the answer itself
  // Within half the denominator of the exact product, on the side away from zero.
  const __int128 product = static_cast<__int128>(number) * numerator;
  const __int128 error = static_cast<__int128>(result) * denominator - product;
  const __int128 magnitude = denominator < 0 ? -static_cast<__int128>(denominator) : denominator;
  Check(2 * error <= magnitude && 2 * error >= -magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckEveryKind(data, size);
  CheckPixels(data, size);
  CheckMulDiv(data, size);
  return 0;
}

#include "desktop/picture_pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>

namespace lumo {

namespace {

bool Valid(const Pixels& p) {
  return p.width > 0 && p.height > 0 &&
         p.bgra.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
}

// Fixed-point filter weights: each output sample's weights sum to exactly
// kOne, so a flat colour stays exactly flat.
constexpr int kWeightBits = 14;
constexpr std::int32_t kOne = 1 << kWeightBits;
// The horizontal pass keeps this many fraction bits for the vertical one.
constexpr int kMiddleBits = 8;

// For each output index along one axis, the source indices it reads and
// their weights, in one flat table (no allocation per pixel).
struct AxisTaps {
  std::vector<int> first;  // the first source index of each output index
  std::vector<int> begin;  // where its weights start in `weight`; one more entry at the end
  std::vector<std::int32_t> weight;

  int count(int i) const { return begin[i + 1] - begin[i]; }
};

AxisTaps MakeTaps(int in, int out) {
  AxisTaps taps;
  taps.first.resize(out);
  taps.begin.resize(out + 1);
  taps.weight.reserve(out < in ? static_cast<std::size_t>(in) + out : 2u * out);
  for (int i = 0; i < out; ++i) {
    taps.begin[i] = static_cast<int>(taps.weight.size());
    if (out < in) {
      // Area: output i covers [i*in, (i+1)*in) where source j covers [j*out, (j+1)*out).
      const std::int64_t lo = std::int64_t{i} * in, hi = lo + in;
      const int j0 = static_cast<int>(lo / out), j1 = static_cast<int>((hi - 1) / out);
      // Each weight is the step of the rounded running total, so the weights
      // are never negative and end at exactly kOne.
      taps.first[i] = j0;
      std::int64_t covered = 0, given = 0;
      for (int j = j0; j <= j1; ++j) {
        covered += std::min(hi, std::int64_t{j + 1} * out) - std::max(lo, std::int64_t{j} * out);
        const std::int64_t total = (covered * kOne + in / 2) / in;
        taps.weight.push_back(static_cast<std::int32_t>(total - given));
        given = total;
      }
    } else if (out > in) {
      // Bilinear between pixel centres: source position ((2i+1)*in - out) / (2*out).
      const std::int64_t num = std::int64_t{2 * i + 1} * in - out, den = 2 * std::int64_t{out};
      const std::int64_t j0 = num >= 0 ? num / den : -((-num + den - 1) / den);
      const std::int64_t frac = num - j0 * den;
      if (j0 < 0 || j0 >= in - 1) {
        taps.first[i] = j0 < 0 ? 0 : in - 1;
        taps.weight.push_back(kOne);
      } else {
        const auto right = static_cast<std::int32_t>((frac * kOne + den / 2) / den);
        taps.first[i] = static_cast<int>(j0);
        taps.weight.push_back(kOne - right);
        taps.weight.push_back(right);
      }
    } else {
      taps.first[i] = i;
      taps.weight.push_back(kOne);
    }
  }
  taps.begin[out] = static_cast<int>(taps.weight.size());
  return taps;
}

unsigned Channel(std::uint32_t pixel, int c) {
  return (pixel >> (8 * c)) & 0xFF;
}

}  // namespace

Pixels ApplyExifOrientation(const Pixels& source, int orientation) {
  if (!Valid(source)) return Pixels{};
  const std::ptrdiff_t w = source.width, h = source.height;
  // Where the shown picture's top-left pixel is in the stored one, and how
  // far a step right and a step down move there.
  std::ptrdiff_t start = 0, right = 1, down = w;  // 1 and anything unknown: as stored
  switch (orientation) {
    case 2:
      start = w - 1, right = -1, down = w;
      break;
    case 3:
      start = h * w - 1, right = -1, down = -w;
      break;
    case 4:
      start = (h - 1) * w, right = 1, down = -w;
      break;
    case 5:
      start = 0, right = w, down = 1;
      break;
    case 6:
      start = (h - 1) * w, right = -w, down = 1;
      break;
    case 7:
      start = h * w - 1, right = -w, down = -1;
      break;
    case 8:
      start = w - 1, right = w, down = -1;
      break;
    default:
      break;
  }
  const bool turned = orientation >= 5 && orientation <= 8;
  Pixels out;
  out.width = turned ? source.height : source.width;
  out.height = turned ? source.width : source.height;
  out.bgra.resize(source.bgra.size());
  std::uint32_t* to = out.bgra.data();
  for (int y = 0; y < out.height; ++y) {
    std::ptrdiff_t from = start + y * down;
    for (int x = 0; x < out.width; ++x, from += right) *to++ = source.bgra[from];
  }
  return out;
}

Pixels ResampleSmooth(const Pixels& source, int width, int height) {
  if (!Valid(source) || width < 1 || height < 1) return Pixels{};
  if (width == source.width && height == source.height) return source;

  const AxisTaps across = MakeTaps(source.width, width);
  const AxisTaps down = MakeTaps(source.height, height);
  const std::size_t out_row = static_cast<std::size_t>(width) * 4;

  // Across: each source row to `width` samples of four channels, with
  // kMiddleBits of fraction kept.
  std::vector<std::uint16_t> middle(out_row * source.height);
  for (int y = 0; y < source.height; ++y) {
    const std::uint32_t* row = source.bgra.data() + static_cast<std::size_t>(y) * source.width;
    std::uint16_t* to = middle.data() + out_row * y;
    for (int x = 0; x < width; ++x) {
      const std::int32_t* w = across.weight.data() + across.begin[x];
      const std::uint32_t* from = row + across.first[x];
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int k = 0, n = across.count(x); k < n; ++k)
        for (int c = 0; c < 4; ++c)
          sum[c] += static_cast<std::uint32_t>(w[k]) * Channel(from[k], c);
      for (int c = 0; c < 4; ++c)
        to[4 * x + c] = static_cast<std::uint16_t>(
            (sum[c] + (1u << (kWeightBits - kMiddleBits - 1))) >> (kWeightBits - kMiddleBits));
    }
  }

  // Down: each output row from the rows of `middle` it reads.
  Pixels out;
  out.width = width;
  out.height = height;
  out.bgra.resize(static_cast<std::size_t>(width) * height);
  std::vector<std::uint32_t> sum(out_row);
  constexpr int kShift = kWeightBits + kMiddleBits;
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0u);
    const std::int32_t* w = down.weight.data() + down.begin[y];
    for (int k = 0, n = down.count(y); k < n; ++k) {
      const std::uint16_t* from = middle.data() + out_row * (down.first[y] + k);
      const auto weight = static_cast<std::uint32_t>(w[k]);
      for (std::size_t i = 0; i < out_row; ++i) sum[i] += weight * from[i];
    }
    std::uint32_t* to = out.bgra.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      for (int c = 0; c < 4; ++c)
        pixel |= ((sum[4 * x + c] + (1u << (kShift - 1))) >> kShift) << (8 * c);
      to[x] = pixel;
    }
  }
  return out;
}

void CompositeOver(Pixels& pixels, std::uint32_t rgb) {
  for (std::uint32_t& pixel : pixels.bgra) {
    const unsigned uncovered = 255 - (pixel >> 24);
    std::uint32_t result = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
      const unsigned value = Channel(pixel, c) + (Channel(rgb, c) * uncovered + 127) / 255;
      result |= std::min(value, 255u) << (8 * c);
    }
    pixel = result;
  }
}

int MulDivRound(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = std::int64_t{number} * numerator;
  const std::int64_t half = std::abs(std::int64_t{denominator}) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const std::int64_t magnitude =
      ((product < 0 ? -product : product) + half) / std::abs(std::int64_t{denominator});
  const std::int64_t result = negative ? -magnitude : magnitude;
  if (result > std::numeric_limits<int>::max() || result < -std::numeric_limits<int>::max())
    return -1;
  return static_cast<int>(result);
}

}  // namespace lumo

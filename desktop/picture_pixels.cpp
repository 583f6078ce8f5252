#include "desktop/picture_pixels.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace lumo {

namespace {

// In 64 bits, so that no product of sides wraps round on a 32-bit build.
bool Valid(const Pixels& p) {
  return p.width > 0 && p.height > 0 &&
         p.bgra.size() ==
             std::uint64_t{static_cast<unsigned>(p.width)} * static_cast<unsigned>(p.height);
}

// Fixed-point filter weights of 8 bits: each output pixel's weights sum to
// exactly kOne, so a flat colour stays exactly flat, and a channel times a
// weight fits 16 bits, so two channels are weighed in one 32-bit word.
constexpr std::uint32_t kOne = 256;

// For each output index along one axis, the source indices it reads and
// their weights, in one flat table (no allocation per pixel).
struct AxisTaps {
  std::vector<int> first;  // the first source index of each output index
  std::vector<int> begin;  // where its weights start in `weight`; one more entry at the end
  std::vector<std::uint16_t> weight;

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
        taps.weight.push_back(static_cast<std::uint16_t>(total - given));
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
        const auto right = static_cast<std::uint16_t>((frac * kOne + den / 2) / den);
        taps.first[i] = static_cast<int>(j0);
        taps.weight.push_back(static_cast<std::uint16_t>(kOne - right));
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

// The weighted sum, rounded, of `count` pixels `step` apart: blue and red in
// one word, green and alpha in another, each channel in 16 bits.
std::uint32_t Blend(const std::uint32_t* pixels, std::ptrdiff_t step, const std::uint16_t* weight,
                    int count) {
  std::uint32_t blue_red = 0x00800080, green_alpha = 0x00800080;
  for (int k = 0; k < count; ++k) {
    const std::uint32_t pixel = pixels[k * step];
    blue_red += (pixel & 0x00FF00FF) * weight[k];
    green_alpha += ((pixel >> 8) & 0x00FF00FF) * weight[k];
  }
  return ((blue_red >> 8) & 0x00FF00FF) | (green_alpha & 0xFF00FF00);
}

}  // namespace

namespace {

Pixels Orient(const Pixels& source, int orientation) {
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

// Blend() of two pixels, written out: the common case of every enlargement,
// which a dpi above 96 always is.
inline std::uint32_t Blend2(std::uint32_t a, std::uint32_t b, std::uint32_t wa, std::uint32_t wb) {
  const std::uint32_t blue_red = 0x00800080 + (a & 0x00FF00FF) * wa + (b & 0x00FF00FF) * wb;
  const std::uint32_t green_alpha =
      0x00800080 + ((a >> 8) & 0x00FF00FF) * wa + ((b >> 8) & 0x00FF00FF) * wb;
  return ((blue_red >> 8) & 0x00FF00FF) | (green_alpha & 0xFF00FF00);
}

// Every output pixel of an axis that has at most two taps: the two source
// indices and their weights (the second weight 0 where one tap serves).
struct PairTaps {
  std::vector<int> first, second;
  std::vector<std::uint16_t> first_weight, second_weight;
};

bool AtMostTwoTaps(const AxisTaps& taps, int out) {
  for (int i = 0; i < out; ++i)
    if (taps.count(i) > 2) return false;
  return true;
}

PairTaps Pairs(const AxisTaps& taps, int out) {
  PairTaps pairs;
  pairs.first.resize(out);
  pairs.second.resize(out);
  pairs.first_weight.resize(out);
  pairs.second_weight.resize(out);
  for (int i = 0; i < out; ++i) {
    const bool two = taps.count(i) == 2;
    pairs.first[i] = taps.first[i];
    pairs.second[i] = two ? taps.first[i] + 1 : taps.first[i];
    pairs.first_weight[i] = taps.weight[taps.begin[i]];
    pairs.second_weight[i] = two ? taps.weight[taps.begin[i] + 1] : 0;
  }
  return pairs;
}

// The resampled rows into `out` (width * height values).
void ResampleInto(const Pixels& source, int width, int height, std::uint32_t* out) {
  const AxisTaps across = MakeTaps(source.width, width);
  const AxisTaps down = MakeTaps(source.height, height);
  const bool pairs_across = AtMostTwoTaps(across, width);
  const PairTaps across_pairs = pairs_across ? Pairs(across, width) : PairTaps{};
  // Each output row: the source rows it reads weighed down into one row, then
  // that row weighed across.
  std::vector<std::uint32_t> row(source.width);
  const std::ptrdiff_t stride = source.width;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* first = source.bgra.data() + down.first[y] * stride;
    const std::uint16_t* w = down.weight.data() + down.begin[y];
    const int count = down.count(y);
    const std::uint32_t* weighed = first;  // a single source row needs no weighing
    if (count == 2) {
      const std::uint32_t* second = first + stride;
      for (int x = 0; x < source.width; ++x) row[x] = Blend2(first[x], second[x], w[0], w[1]);
      weighed = row.data();
    } else if (count > 2) {
      for (int x = 0; x < source.width; ++x) row[x] = Blend(first + x, stride, w, count);
      weighed = row.data();
    }
    std::uint32_t* to = out + static_cast<std::size_t>(y) * width;
    if (pairs_across) {
      for (int x = 0; x < width; ++x)
        to[x] = Blend2(weighed[across_pairs.first[x]], weighed[across_pairs.second[x]],
                       across_pairs.first_weight[x], across_pairs.second_weight[x]);
    } else {
      for (int x = 0; x < width; ++x)
        to[x] = Blend(weighed + across.first[x], 1, across.weight.data() + across.begin[x],
                      across.count(x));
    }
  }
}

Pixels Resample(const Pixels& source, int width, int height) {
  if (!Valid(source) || width < 1 || height < 1) return Pixels{};
  if (width == source.width && height == source.height) return source;

  Pixels out;
  if (std::uint64_t{static_cast<unsigned>(width)} * static_cast<unsigned>(height) >
      out.bgra.max_size())
    return Pixels{};
  out.width = width;
  out.height = height;
  out.bgra.resize(static_cast<std::size_t>(width) * height);
  ResampleInto(source, width, height, out.bgra.data());
  return out;
}

}  // namespace

// A picture too large for the memory left is no picture, not an exception
// out of the core.
Pixels ApplyExifOrientation(const Pixels& source, int orientation) {
  try {
    return Orient(source, orientation);
  } catch (const std::bad_alloc&) {
    return Pixels{};
  }
}

Pixels ResampleSmooth(const Pixels& source, int width, int height) {
  try {
    return Resample(source, width, height);
  } catch (const std::bad_alloc&) {
    return Pixels{};
  }
}

bool ResampleSmooth(const Pixels& source, int width, int height, std::uint32_t* out) {
  if (!Valid(source) || width < 1 || height < 1 || out == nullptr) return false;
  try {
    ResampleInto(source, width, height, out);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void CompositeOver(Pixels& pixels, std::uint32_t rgb) {
  CompositeOver(pixels.bgra.data(), pixels.bgra.size(), rgb);
}

void CompositeOver(std::uint32_t* pixels, std::size_t count, std::uint32_t rgb) {
  if (pixels == nullptr) return;
  for (std::uint32_t* end = pixels + count; pixels != end; ++pixels) {
    const std::uint32_t pixel = *pixels;
    const unsigned uncovered = 255 - (pixel >> 24);
    if (uncovered == 0) continue;  // most pixels of most pictures
    std::uint32_t result = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
      const unsigned value = Channel(pixel, c) + (Channel(rgb, c) * uncovered + 127) / 255;
      result |= std::min(value, 255u) << (8 * c);
    }
    *pixels = result;
  }
}

}  // namespace lumo

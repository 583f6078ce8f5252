/*
 * Decides from a wave file's bytes whether its sound can be played, and how long it lasts.
 * CheckWav walks the RIFF chunks in file order and hands the format chunk to ReadFormat, which
 * fills the same WavCheck that the data chunk then completes with a duration. The format must
 * therefore come before the data. The first data chunk ends the walk, and a refusal at any step
 * returns its reason instead.
 */
#include "desktop/wav_check.h"

#include <cstdint>
#include <cstring>

namespace lumo {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by the extensible form's sub-format GUIDs
// (KSDATAFORMAT_SUBTYPE_PCM and _IEEE_FLOAT differ only in the first two bytes).
constexpr unsigned char kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t U16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Starts from a fresh WavCheck, so a refusal carries none of the format fields read before it.
WavCheck Refuse(const char* problem) {
  WavCheck check;
  check.problem = problem;
  return check;
}

// The format chunk's fields into `check`; the problem when they are not
// playable.
const char* ReadFormat(const unsigned char* fmt, std::uint32_t size, WavCheck* check) {
  if (size < 16) return "its format chunk is too short";
  std::uint16_t tag = U16(fmt);
  check->channels = U16(fmt + 2);
  const std::uint32_t rate = U32(fmt + 4);
  const std::uint16_t block_align = U16(fmt + 12);
  check->bits_per_sample = U16(fmt + 14);
  if (tag == kFormatExtensible) {
    // The sub-format GUID fills bytes 24 to 39, hence the 40. Its first two bytes hold the real
    // format tag and the other 14 must match the shared tail.
    if (size < 40 || U16(fmt + 16) < 22) return "its extensible format chunk is too short";
    if (std::memcmp(fmt + 26, kSubFormatTail, sizeof kSubFormatTail) != 0)
      return "its sound is compressed or of an unknown kind";
    tag = U16(fmt + 24);
  }
  if (tag != kFormatPcm && tag != kFormatFloat)
    return "its sound is compressed (only uncompressed PCM or float sound plays everywhere)";
  check->floating_point = tag == kFormatFloat;
  const int bits = check->bits_per_sample;
  const bool bits_ok = check->floating_point ? bits == 32 || bits == 64
                                             : bits == 8 || bits == 16 || bits == 24 || bits == 32;
  if (!bits_ok) return "its sample size is not one the players take";
  if (check->channels < 1 || check->channels > 8) return "its number of channels is not 1 to 8";
  // With at least 1000 samples a second, one channel and 8 bits, the byte rate CheckWav divides by
  // cannot be zero.
  if (rate < 1000 || rate > 384000) return "its sample rate is not between 1000 and 384000 Hz";
  check->sample_rate = static_cast<int>(rate);
  // One block holds a sample for each channel: 2 channels of 16 bits make 4 bytes.
  if (block_align != check->channels * bits / 8) return "its block size does not match its format";
  return nullptr;
}

}  // namespace

WavCheck CheckWav(const unsigned char* data, std::size_t size) {
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return Refuse("it is not a RIFF WAVE file");
  // A RIFF size beyond the file is common after a cut copy: the chunks that
  // are there still count, each of them whole.
  std::size_t end = size;
  // The RIFF size leaves out its own 8-byte chunk header. The sum is made in 64 bits so that a
  // size near the 32-bit limit does not wrap.
  const std::uint64_t riff_end = static_cast<std::uint64_t>(U32(data + 4)) + 8;
  if (riff_end < end) end = static_cast<std::size_t>(riff_end);

  WavCheck check;
  bool have_format = false;
  std::size_t pos = 12;
  while (pos + 8 <= end) {
    const unsigned char* chunk = data + pos;
    const std::uint32_t chunk_size = U32(chunk + 4);
    // The loop condition keeps end - pos - 8 from going below zero; subtracting avoids a sum that
    // could overflow.
    if (chunk_size > end - pos - 8) return Refuse("a chunk runs past the end of the file");
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (const char* problem = ReadFormat(chunk + 8, chunk_size, &check)) return Refuse(problem);
      have_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_format) return Refuse("its sound data comes before its format chunk");
      if (chunk_size == 0) return Refuse("it holds no sound");
      // 44100 Hz with 2 channels of 16 bits gives 176400 bytes a second, so 352800 bytes of data
      // last 2000 ms. Fractions of a millisecond are dropped.
      const long long byte_rate =
          static_cast<long long>(check.sample_rate) * check.channels * (check.bits_per_sample / 8);
      check.duration_ms = static_cast<long long>(chunk_size) * 1000 / byte_rate;
      check.ok = true;
      return check;
    }
    // An odd-sized chunk is followed by a pad byte its size does not count: a size of 5 advances
    // 14 bytes.
    pos += 8 + static_cast<std::size_t>(chunk_size) + (chunk_size & 1u);
  }
  return Refuse(have_format ? "it has no sound data chunk" : "it has no format chunk");
}

}  // namespace lumo

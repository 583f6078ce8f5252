// The WAV check: the sounds both players play, and why others are refused.
#include "desktop/wav_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lumo {
namespace {

// Appends the low bytes of value, lowest first, as RIFF stores its numbers: 44100 (0xAC44) in two
// bytes gives 44 AC.
void Put(std::string* out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The size field counts the body alone. An odd body gets a zero byte that the size leaves out:
// INFOabc is written with size 7 but takes 8 bytes, so the next chunk starts at an even offset.
std::string Chunk(const std::string& id, const std::string& body) {
  std::string out = id;
  Put(&out, static_cast<std::uint32_t>(body.size()), 4);
  out += body;
  if (body.size() % 2) out.push_back('\0');
  return out;
}

// A negative align means the block size worked out from channels and bits, 2 * 16 / 8 = 4 for
// 16-bit stereo. Rows pass their own where it has to be wrong or where the division is no use, as
// for 4-bit ADPCM: 4 / 8 gives 0.
std::string Format(int tag, int channels, int rate, int bits, int align = -1) {
  std::string fmt;
  Put(&fmt, static_cast<std::uint32_t>(tag), 2);
  Put(&fmt, static_cast<std::uint32_t>(channels), 2);
  Put(&fmt, static_cast<std::uint32_t>(rate), 4);
  Put(&fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
  Put(&fmt, static_cast<std::uint32_t>(align >= 0 ? align : channels * bits / 8), 2);
  Put(&fmt, static_cast<std::uint32_t>(bits), 2);
  return fmt;
}

// The 40-byte extensible form: the outer tag is 0xFFFE and the real one opens the 16-byte
// identifier at the end. The 22 counts what follows it, 2 + 4 + 16 bytes.
std::string Extensible(int sub_tag, int channels, int bits) {
  std::string fmt = Format(0xFFFE, channels, 44100, bits);
  Put(&fmt, 22, 2);
  Put(&fmt, static_cast<std::uint32_t>(bits), 2);
  Put(&fmt, 3, 4);
  Put(&fmt, static_cast<std::uint32_t>(sub_tag), 2);
  // The length is given because the first byte is zero and would otherwise end the string at once.
  fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  return fmt;
}

// The size field counts WAVE and the chunks, not the 8 bytes before them. size_delta shifts that
// field alone, so a row can claim more than the file holds.
std::string Riff(const std::string& chunks, int size_delta = 0) {
  std::string out = "RIFF";
  Put(&out, static_cast<std::uint32_t>(4 + chunks.size() + size_delta), 4);
  return out + "WAVE" + chunks;
}

TEST(WavCheck, PlayableAndRefusedFiles) {
  // 24 bytes with its head. The file cut to 52 bytes is 12 + 24 + 24 = 60 when whole, so 8 of the
  // 16 sound bytes remain.
  const std::string data = Chunk("data", std::string(16, '\0'));
  struct Row {
    const char* name;
    std::string file;
    bool ok;
  } rows[] = {
      {"PCM 16-bit stereo", Riff(Chunk("fmt ", Format(1, 2, 44100, 16)) + data), true},
      {"PCM 8-bit mono", Riff(Chunk("fmt ", Format(1, 1, 11025, 8)) + data), true},
      {"PCM 24-bit", Riff(Chunk("fmt ", Format(1, 2, 48000, 24)) + data), true},
      {"float 32-bit", Riff(Chunk("fmt ", Format(3, 1, 48000, 32)) + data), true},
      {"extensible PCM", Riff(Chunk("fmt ", Extensible(1, 2, 16)) + data), true},
      {"a list chunk first",
       Riff(Chunk("LIST", "INFOabc") + Chunk("fmt ", Format(1, 1, 8000, 16)) + data), true},
      {"RIFF size past the end", Riff(Chunk("fmt ", Format(1, 1, 8000, 16)) + data, 100), true},
      {"not RIFF", "ID3\x03 an mp3", false},
      {"empty", "", false},
      {"ADPCM", Riff(Chunk("fmt ", Format(2, 1, 8000, 4, 256)) + data), false},
      {"extensible compressed", Riff(Chunk("fmt ", Extensible(0x55, 2, 16)) + data), false},
      {"12-bit PCM", Riff(Chunk("fmt ", Format(1, 1, 8000, 12, 2)) + data), false},
      {"no channels", Riff(Chunk("fmt ", Format(1, 0, 8000, 16, 2)) + data), false},
      {"rate of 10 Hz", Riff(Chunk("fmt ", Format(1, 1, 10, 16)) + data), false},
      {"wrong block size", Riff(Chunk("fmt ", Format(1, 2, 8000, 16, 3)) + data), false},
      {"no data", Riff(Chunk("fmt ", Format(1, 1, 8000, 16))), false},
      {"no format", Riff(data), false},
      {"data before format", Riff(data + Chunk("fmt ", Format(1, 1, 8000, 16))), false},
      {"empty data", Riff(Chunk("fmt ", Format(1, 1, 8000, 16)) + Chunk("data", "")), false},
      {"cut in its data", Riff(Chunk("fmt ", Format(1, 1, 8000, 16)) + data).substr(0, 52), false},
      {"short format", Riff(Chunk("fmt ", Format(1, 1, 8000, 16).substr(0, 12)) + data), false},
  };
  for (const Row& row : rows) {
    const WavCheck check =
        CheckWav(reinterpret_cast<const unsigned char*>(row.file.data()), row.file.size());
    EXPECT_EQ(row.ok, check.ok) << row.name << ": " << check.problem;
    // problem is empty exactly when the file is accepted, so a refusal must come with a reason.
    EXPECT_EQ(row.ok, std::string(check.problem).empty()) << row.name;
  }
}

TEST(WavCheck, ReportsTheFormat) {
  const std::string file = Riff(Chunk("fmt ", Format(1, 2, 22050, 16)) + Chunk("data", "abcd"));
  const WavCheck check = CheckWav(reinterpret_cast<const unsigned char*>(file.data()), file.size());
  ASSERT_TRUE(check.ok);
  EXPECT_EQ(2, check.channels);
  EXPECT_EQ(22050, check.sample_rate);
  EXPECT_EQ(16, check.bits_per_sample);
  EXPECT_FALSE(check.floating_point);
}

// How long a sound plays, which bounds a player's wait for its end: the data
// chunk at the format's byte rate, whatever chunks stand before it.
TEST(WavCheck, DurationFromTheHeader) {
  struct Case {
    int rate, channels, bits;
    std::size_t data_bytes;
    long long ms;
  };
  // Data bytes over byte rate: 22050 * 2 * 2 = 88200 bytes a second, so 88200 bytes last 1000 ms.
  // A single byte at 8000 a second, 0.125 ms, counts as 0.
  const Case cases[] = {{8000, 1, 8, 4000, 500}, {22050, 2, 16, 88200, 1000},
                        {44100, 1, 16, 882, 10}, {8000, 1, 8, 1, 0}};
  for (const Case& c : cases) {
    // The three-byte LIST body is padded, so a reader that skips by the size alone would miss the
    // data chunk.
    const std::string file = Riff(Chunk("fmt ", Format(1, c.channels, c.rate, c.bits)) +
                                  Chunk("LIST", "abc") +
                                  Chunk("data", std::string(c.data_bytes, '\x80')));
    const WavCheck check =
        CheckWav(reinterpret_cast<const unsigned char*>(file.data()), file.size());
    ASSERT_TRUE(check.ok) << check.problem;
    EXPECT_EQ(c.ms, check.duration_ms) << c.rate << " " << c.data_bytes;
  }
}

}  // namespace
}  // namespace lumo

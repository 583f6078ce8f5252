#include "desktop/wave_file.h"

#include <gtest/gtest.h>

#include <string>

namespace lumo {
namespace {

std::string Le32(std::uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A PCM wave file: 8000 samples a second, one byte each, with `data_bytes`
// of sound, an odd-sized chunk before the data, and the data chunk's size
// field claiming `claimed` bytes.
std::string Wave(std::uint32_t data_bytes, std::uint32_t claimed) {
  std::string fmt = std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(8000) +
                    std::string("\x01\x00\x08\x00", 4);
  std::string body = "WAVE";
  body += "fmt " + Le32(16) + fmt;
  body += "LIST" + Le32(3) + "abc" + std::string(1, '\0');
  body += "data" + Le32(claimed) + std::string(data_bytes, '\x80');
  return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(WaveFileTest, DurationFromTheHeader) {
  EXPECT_EQ(WaveDurationMs(Wave(4000, 4000)), 500);
  EXPECT_EQ(WaveDurationMs(Wave(0, 0)), 0);
  // A size that claims more than the file holds: as far as the file goes.
  EXPECT_EQ(WaveDurationMs(Wave(800, 0xFFFFFFF0u)), 100);
}

TEST(WaveFileTest, NoWaveNoDuration) {
  EXPECT_FALSE(WaveDurationMs("").has_value());
  EXPECT_FALSE(WaveDurationMs("RIFF\x10\0\0\0AVI LIST").has_value());
  std::string no_format = "RIFF" + Le32(12) + "WAVE" + "data" + Le32(0);
  EXPECT_FALSE(WaveDurationMs(no_format).has_value());
  const std::string whole = Wave(100, 100);
  EXPECT_FALSE(WaveDurationMs(whole.substr(0, 30)).has_value());  // cut inside the chunks
}

}  // namespace
}  // namespace lumo

/*
 * Works out a wave file's playing time by walking its chunks, remembering the byte rate from the
 * format chunk until the data chunk is reached.
 */
#include "desktop/wave_file.h"

#include <cstdint>

namespace lumo {
namespace {

std::uint32_t Le32(std::string_view b, std::size_t at) {
  // Each byte goes through unsigned char first, since a signed char of 0x80 or more would spread
  // its sign over the higher bits.
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

}  // namespace

std::optional<long long> WaveDurationMs(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return std::nullopt;
  std::uint32_t byte_rate = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint64_t size = Le32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
      byte_rate = Le32(bytes, body + 8);
    } else if (id == "data") {
      // Also guards the division below.
      if (byte_rate == 0) return std::nullopt;
      const std::uint64_t held = bytes.size() - body;
      const std::uint64_t data = size < held ? size : held;
      // At 176400 bytes a second, 88200 bytes give 500 ms.
      return static_cast<long long>(data * 1000 / byte_rate);
    }
    // Chunks are padded to an even size.
    at = static_cast<std::size_t>(body + size + (size & 1));
    if (body + size > bytes.size()) break;
  }
  return std::nullopt;
}

}  // namespace lumo

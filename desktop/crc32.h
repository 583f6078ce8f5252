// The CRC-32 of PNG chunks (and of zlib and ZIP): reflected polynomial
// 0xEDB88320, started and finished with all bits set.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumo {

// Continues `crc` (0 to start) over the bytes: Crc32(b, n2, Crc32(a, n1))
// is the CRC of a followed by b.
std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0);

}  // namespace lumo

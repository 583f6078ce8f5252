#include "desktop/crc32.h"

#include <vector>

namespace lumo {

namespace {

// Eight tables: table k gives the CRC of a byte followed by k zero bytes,
// so that eight bytes are taken in one step ("slicing by eight"). A PNG's
// chunks are checked whole before it is shown, and the bytewise walk was a
// twentieth of a large picture's start-up. Table k holds entries
// [256 k, 256 k + 255].
std::vector<std::uint32_t> MakeTables() {
  std::vector<std::uint32_t> tables(8 * 256);
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[n] = c;
  }
  for (std::size_t i = 256; i < tables.size(); ++i)
    tables[i] = (tables[i - 256] >> 8) ^ tables[tables[i - 256] & 0xFF];
  return tables;
}

// Made once, at the first use: 8 KB the programs need not carry.
const std::uint32_t* CrcTables() {
  static const std::vector<std::uint32_t> tables = MakeTables();
  return tables.data();
}

}  // namespace

std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc) {
  const std::uint32_t* t = CrcTables();
  std::uint32_t c = crc ^ 0xFFFFFFFFu;
  for (; size >= 8; data += 8, size -= 8) {
    // The bytes in file order, whatever the machine's own order.
    const std::uint32_t low = c ^ (data[0] | (data[1] << 8) | (data[2] << 16) |
                                   (static_cast<std::uint32_t>(data[3]) << 24));
    c = t[7 * 256 + (low & 0xFF)] ^ t[6 * 256 + ((low >> 8) & 0xFF)] ^
        t[5 * 256 + ((low >> 16) & 0xFF)] ^ t[4 * 256 + (low >> 24)] ^ t[3 * 256 + data[4]] ^
        t[2 * 256 + data[5]] ^ t[256 + data[6]] ^ t[data[7]];
  }
  for (; size > 0; ++data, --size) c = t[(c ^ *data) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

}  // namespace lumo

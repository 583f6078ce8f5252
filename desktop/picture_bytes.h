// Bounds-checked readers of the little- and big-endian numbers in picture
// headers, shared by the format checks. Offsets are 64-bit so that a length
// read from a file can never wrap around on a 32-bit build.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumo {

class PictureBytes {
 public:
  PictureBytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  std::uint64_t size() const { return size_; }
  const unsigned char* at(std::uint64_t offset) const { return data_ + offset; }

  // Whether `count` bytes from `offset` are inside the data.
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }

  // The readers expect Has() to have been checked by the caller.
  unsigned U8(std::uint64_t o) const { return data_[o]; }
  std::uint32_t U16le(std::uint64_t o) const { return data_[o] | (data_[o + 1] << 8); }
  std::uint32_t U16be(std::uint64_t o) const { return (data_[o] << 8) | data_[o + 1]; }
  std::uint32_t U32le(std::uint64_t o) const {
    return U16le(o) | (static_cast<std::uint32_t>(U16le(o + 2)) << 16);
  }
  std::uint32_t U32be(std::uint64_t o) const {
    return (static_cast<std::uint32_t>(U16be(o)) << 16) | U16be(o + 2);
  }
  std::int32_t I32le(std::uint64_t o) const { return static_cast<std::int32_t>(U32le(o)); }
  std::int32_t I16le(std::uint64_t o) const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16le(o)));
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
};

}  // namespace lumo

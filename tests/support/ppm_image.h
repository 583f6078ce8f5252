// A screenshot read back for comparison: the binary PPM (P6, maxval 255)
// that ImageMagick's `convert ... -depth 8 out.ppm` writes.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace lumo::test {

struct Rgb {
  int r, g, b;
};

struct PpmImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// An empty image when the bytes are no such PPM.
inline PpmImage ReadPpm(const std::string& bytes) {
  PpmImage picture;
  std::istringstream in(bytes);
  std::string magic;
  int maxval = 0;
  in >> magic >> picture.width >> picture.height >> maxval;
  in.get();
  if (magic != "P6" || maxval != 255) return {};
  const std::size_t start = static_cast<std::size_t>(in.tellg());
  for (std::size_t i = start; i + 2 < bytes.size(); i += 3)
    picture.pixels.push_back({static_cast<unsigned char>(bytes[i]),
                              static_cast<unsigned char>(bytes[i + 1]),
                              static_cast<unsigned char>(bytes[i + 2])});
  if (picture.pixels.size() != static_cast<std::size_t>(picture.width * picture.height)) return {};
  return picture;
}

}  // namespace lumo::test

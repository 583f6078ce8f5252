// What the fuzz targets share: the check that stops the fuzzer, and an
// input cut into several texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo::fuzz {

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// The input cut at its zero bytes (or at `separator`): several texts for
// one reader.
inline std::vector<std::string> Pieces(std::string_view data, char separator = '\0') {
  std::vector<std::string> pieces(1);
  for (char c : data) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace lumo::fuzz

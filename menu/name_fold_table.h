// The upper-case table behind name_fold.h, generated from Unicode's data by
// tools/make-name-fold-table.py (name_fold_table.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumo {

// Units first, first + step, ... up to last map to unit + delta; units
// between them (with a step of 2) and outside every run map to themselves.
// The runs are in order and never overlap.
struct UpperCaseRun {
  char16_t first;
  char16_t last;
  std::uint8_t step;
  std::int32_t delta;
};

extern const char kNameFoldUnicodeVersion[];
extern const UpperCaseRun kUpperCaseRuns[];
extern const std::size_t kUpperCaseRunCount;

}  // namespace lumo

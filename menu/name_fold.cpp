/*
 * Folds names to one upper-case form by table lookup, so that comparing names becomes comparing
 * bytes. FoldName decodes UTF-8 a character at a time, sends those of one UTF-16 unit through
 * UpperCaseUnit and encodes the result again; SameName compares two such folds. The ASCII helpers
 * use neither the table nor the decoder.
 */
#include "menu/name_fold.h"

#include <algorithm>

#include "menu/name_fold_table.h"
#include "menu/utf8.h"

namespace lumo {
namespace {

char LowerAsciiChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

char16_t UpperCaseUnit(char16_t unit) {
  const UpperCaseRun* end = kUpperCaseRuns + kUpperCaseRunCount;
  // The first run that does not end before the unit.
  const UpperCaseRun* run = std::lower_bound(
      kUpperCaseRuns, end, unit, [](const UpperCaseRun& r, char16_t u) { return r.last < u; });
  // In a run from 0x0101 with step 2, 0x0102 is 1 past first and would stay as it is.
  if (run == end || unit < run->first || (unit - run->first) % run->step != 0) return unit;
  return static_cast<char16_t>(unit + run->delta);
}

std::string FoldName(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Char c = ReadUtf8Char(utf8, pos);
    // The cast needs this bound: U+10061 would shrink to 0x0061 and fold like the letter a.
    if (c.valid && c.code_point <= 0xFFFF) {
      AppendUtf8(&out, UpperCaseUnit(static_cast<char16_t>(c.code_point)));
    } else {
      out.append(utf8.substr(pos, c.size));
    }
    pos += c.size;
  }
  return out;
}

bool SameName(std::string_view a, std::string_view b) {
  // Most names differ or agree byte for byte; only the rest are folded.
  return a == b || FoldName(a) == FoldName(b);
}

bool SameAsciiIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAsciiChar(x) == LowerAsciiChar(y);
         });
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAsciiChar(c);
  return out;
}

}  // namespace lumo

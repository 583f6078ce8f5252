/*
 * Rewrites a caption in one pass, looking at most one character ahead to tell a doubled "&" from a
 * mark.
 */
#include "desktop/mnemonic_text.h"

namespace lumo {

std::string UnderscoreMnemonics(std::string_view caption) {
  std::string out;
  out.reserve(caption.size() + 4);
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '_') {
      out += "__";
    } else if (c != '&') {
      out += c;
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      out += '&';
      // Otherwise the pair's second "&" would be read again as a mark.
      ++i;
    } else if (i + 1 < caption.size()) {
      out += '_';
    }
  }
  return out;
}

}  // namespace lumo

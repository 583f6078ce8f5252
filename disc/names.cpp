/*
 * Judges a name part by its length first, then by WhyNotOneName's rules.
 */
#include "disc/names.h"

#include "menu/utf8.h"
#include "menu/windows_names.h"

namespace lumo::disc {

std::string NotPortableBecause(std::string_view part) {
  const std::size_t chars = CountUtf8Chars(part);
  // A count of 64 still passes; 65 is refused here.
  if (chars > kJolietNameChars)
    return "is " + std::to_string(chars) + " characters long; a disc's Joliet names hold at most " +
           std::to_string(kJolietNameChars);
  return WhyNotOneName(part);
}

bool IsAscii(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative without the cast.
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace lumo::disc

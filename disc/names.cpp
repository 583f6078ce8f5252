#include "disc/names.h"

#include <array>

#include "menu/name_fold.h"
#include "menu/utf8.h"

namespace lumo::disc {
namespace {

bool IsDeviceName(std::string_view part) {
  // "CON", "aux.txt", "com1.ini": the name before the first dot counts.
  const std::string base = FoldName(part.substr(0, part.find('.')));
  static const std::array<const char*, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  for (const char* device : kDevices)
    if (base == device) return true;
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

}  // namespace

std::string NotPortableBecause(std::string_view part) {
  const std::size_t chars = CountUtf8Chars(part);
  if (chars > kJolietNameChars)
    return "is " + std::to_string(chars) + " characters long; a disc's Joliet names hold at most " +
           std::to_string(kJolietNameChars);
  for (char c : part) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20) return "holds a control character, which Windows forbids in names";
    if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
      return std::string("holds \"") + c + "\", which Windows forbids in names";
  }
  if (part.back() == '.' || part.back() == ' ')
    return "ends with a dot or a blank, which Windows drops from names";
  if (IsDeviceName(part)) return "is a device name of Windows";
  return "";
}

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace lumo::disc

/*
 * Tests a name against the naming rules of Windows and returns the first reason it fails, or the
 * empty text when it passes. The characters are tested in order, then the name's end, then the
 * device names.
 */
#include "menu/windows_names.h"

#include <array>

#include "menu/name_fold.h"

namespace lumo {
namespace {

bool IsDeviceName(std::string_view name) {
  // "CON", "aux.txt", "com1.ini", "nul .txt": the name before the first
  // dot counts, without the blanks Windows drops after it.
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  const std::string lower = LowerAscii(base);
  static const std::array<const char*, 6> kDevices = {"con", "prn",    "aux",
                                                      "nul", "conin$", "conout$"};
  for (const char* device : kDevices)
    if (lower == device) return true;
  // The length test comes first so that lower[3] exists: "com1" to "com9" match, "com0" and
  // "com10" do not.
  return lower.size() == 4 &&
         (lower.compare(0, 3, "com") == 0 || lower.compare(0, 3, "lpt") == 0) && lower[3] >= '1' &&
         lower[3] <= '9';
}

}  // namespace

std::string WhyNotOneName(std::string_view name) {
  if (name.empty()) return "is empty";
  for (char c : name) {
    // Unsigned, because a plain char may be signed, and UTF-8 bytes from 0x80 up would then count
    // as below 0x20.
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\' || c == '/')
      return std::string("holds \"") + c + "\", which a menu reads as a separator between names";
    if (b < 0x20) return "holds a control character, which Windows forbids in names";
    if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos)
      return std::string("holds \"") + c + "\", which Windows forbids in names";
  }
  // back() needs the non-empty name that the first test ensures.
  if (name.back() == '.' || name.back() == ' ')
    return "ends with a dot or a blank, which Windows drops from names";
  if (IsDeviceName(name)) return "is a device name of Windows";
  return "";
}

}  // namespace lumo

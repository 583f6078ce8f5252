#include "disc/names.h"

#include "menu/utf8.h"
#include "menu/windows_names.h"

namespace lumo::disc {
namespace {

char32_t FoldChar(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c < 0x80) return c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;  // Latin-1
  if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return c + 1;    // Latin Extended-A
  if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return c + 1;
  if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return c + 1;
  if (c == 0x178) return 0xFF;
  if (c >= 0x179 && c <= 0x17E && c % 2 == 1) return c + 1;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

}  // namespace

std::string FoldCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Char c = ReadUtf8Char(utf8, pos);
    if (c.valid) {
      AppendUtf8(&out, FoldChar(c.code_point));
    } else {
      out.append(utf8.substr(pos, c.size));  // bytes of a Linux name stay bytes
    }
    pos += c.size;
  }
  return out;
}

std::vector<std::string> NameParts(std::string_view menu_path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= menu_path.size()) {
    std::size_t end = menu_path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = menu_path.size();
    const std::string_view part = menu_path.substr(start, end - start);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

std::string NotPortableBecause(std::string_view part) {
  const std::size_t chars = CountUtf8Chars(part);
  if (chars > kJolietNameChars)
    return "is " + std::to_string(chars) + " characters long; a disc's Joliet names hold at most " +
           std::to_string(kJolietNameChars);
  return WhyNotOneName(part);
}

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace lumo::disc

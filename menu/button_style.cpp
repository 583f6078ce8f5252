/*
 * Converts between a reserved line and a ButtonStyle. Reading checks the prefix, cuts the rest at
 * semicolons and gives each trimmed key and value to ReadItem, which stores a value only if it
 * passes that key's check. Writing applies the same limits through IsWritableFontFamily and the
 * shared range constants, so that what it prints can be read back. After reading, an empty field
 * means that the key was absent or never had a good value.
 */
#include "menu/button_style.h"

namespace lumo {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsControl(char c) {
  // Bytes from 0x80 up are negative where char is signed and would pass for control characters,
  // which would refuse font names in UTF-8.
  unsigned char u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// ASCII only: the result must not depend on the C library's locale.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsKey(std::string_view key, std::string_view name) {
  // Only `key` is folded, so `name` has to be given in lower case.
  if (key.size() != name.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (AsciiLower(key[i]) != name[i]) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = AsciiLower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::uint32_t> ReadColour(std::string_view v) {
  // The length check leaves exactly six digits, so the value cannot pass 0xFFFFFF.
  if (v.size() != 7 || v[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  for (std::size_t i = 1; i < v.size(); ++i) {
    int d = HexDigit(v[i]);
    if (d < 0) return std::nullopt;
    rgb = rgb * 16 + static_cast<std::uint32_t>(d);
  }
  return rgb;
}

// With the limits for size, 6 to 48, "012" gives 12, "480" is refused at its third digit and "5"
// by the lower limit.
std::optional<int> ReadInRange(std::string_view v, int low, int high) {
  if (v.empty()) return std::nullopt;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
    if (n > high) return std::nullopt;  // also keeps n from overflowing
  }
  if (n < low) return std::nullopt;
  return n;
}

std::optional<bool> ReadFlag(std::string_view v) {
  if (v == "0") return false;
  if (v == "1") return true;
  return std::nullopt;
}

// Stores the value of one item when the key is known and the value good.
void ReadItem(std::string_view key, std::string_view value, ButtonStyle* style) {
  // Each colour key is tied to its field by a member pointer, so one loop serves all five.
  struct ColourKey {
    std::string_view name;
    std::optional<std::uint32_t> ButtonStyle::*field;
  };
  static constexpr ColourKey kColours[] = {
      {"face", &ButtonStyle::face},     {"text", &ButtonStyle::text},
      {"hover", &ButtonStyle::hover},   {"pressed", &ButtonStyle::pressed},
      {"border", &ButtonStyle::border},
  };
  for (const ColourKey& k : kColours) {
    if (!IsKey(key, k.name)) continue;
    // A bad value stores nothing, which leaves an earlier good one for the same key in place.
    if (auto rgb = ReadColour(value)) style->*k.field = rgb;
    return;
  }
  if (IsKey(key, "radius")) {
    if (auto n = ReadInRange(value, kMinButtonRadius, kMaxButtonRadius)) style->radius = n;
  } else if (IsKey(key, "size")) {
    if (auto n = ReadInRange(value, kMinButtonPoints, kMaxButtonPoints)) style->size = n;
  } else if (IsKey(key, "font")) {
    if (IsWritableFontFamily(value)) style->font = std::string(value);
  } else if (IsKey(key, "bold")) {
    if (auto on = ReadFlag(value)) style->bold = on;
  } else if (IsKey(key, "transparent")) {
    if (auto on = ReadFlag(value)) style->transparent = on;
  }
}

// By hand: the C library's formatting would cost the player some 28 KB.
std::string ColourText(std::uint32_t rgb) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) text += kHex[(rgb >> shift) & 0xF];
  return text;
}

bool InRange(const std::optional<int>& n, int low, int high) {
  return n && *n >= low && *n <= high;
}

}  // namespace

bool operator==(const ButtonStyle& a, const ButtonStyle& b) {
  // Optionals compare by presence too: radius 0 and no radius are different styles.
  return a.face == b.face && a.text == b.text && a.hover == b.hover && a.pressed == b.pressed &&
         a.border == b.border && a.radius == b.radius && a.font == b.font && a.size == b.size &&
         a.bold == b.bold && a.transparent == b.transparent;
}

std::optional<ButtonStyle> ReadButtonStyle(std::string_view line) {
  // substr stops at the end of a short line, so the comparison fails without throwing.
  if (line.substr(0, kButtonStylePrefix.size()) != kButtonStylePrefix) return std::nullopt;
  std::string_view rest = line.substr(kButtonStylePrefix.size());
  ButtonStyle style;
  while (!rest.empty()) {
    std::size_t end = rest.find(';');
    // With no semicolon left, `end` is npos and the item is all that remains.
    std::string_view item = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Only the first "=" divides, so "font=A=B" names the font "A=B".
    std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) continue;
    ReadItem(Trim(item.substr(0, equals)), Trim(item.substr(equals + 1)), &style);
  }
  return style;
}

bool IsWritableFontFamily(std::string_view family) {
  // Trim would strip a blank at either end and a semicolon would end the item, so such names would
  // read back changed.
  if (family.empty() || IsBlank(family.front()) || IsBlank(family.back())) return false;
  for (char c : family)
    if (c == ';' || IsControl(c)) return false;
  return true;
}

std::string WriteButtonStyle(const ButtonStyle& style) {
  std::string items;
  auto add = [&items](const char* key, const std::string& value) {
    items += items.empty() ? " " : "; ";
    items += key;
    items += '=';
    items += value;
  };
  auto colour = [&add](const char* key, const std::optional<std::uint32_t>& rgb) {
    // ColourText prints 24 bits and would drop anything above them, turning 0x1FFFFFF into
    // #FFFFFF.
    if (rgb && *rgb <= 0xFFFFFF) add(key, ColourText(*rgb));
  };
  colour("face", style.face);
  colour("text", style.text);
  colour("hover", style.hover);
  colour("pressed", style.pressed);
  colour("border", style.border);
  if (InRange(style.radius, kMinButtonRadius, kMaxButtonRadius))
    add("radius", std::to_string(*style.radius));
  if (style.font && IsWritableFontFamily(*style.font)) add("font", *style.font);
  if (InRange(style.size, kMinButtonPoints, kMaxButtonPoints))
    add("size", std::to_string(*style.size));
  // A given false is written as 0, since leaving it out would read back as absent.
  if (style.bold) add("bold", *style.bold ? "1" : "0");
  if (style.transparent) add("transparent", *style.transparent ? "1" : "0");
  return std::string(kButtonStylePrefix) + items;
}

}  // namespace lumo

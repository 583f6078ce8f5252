/*
 * Decodes and encodes UTF-8 by hand. ReadUtf8Char is the one decoder: the checking, mending and
 * counting loops step by the size it returns, which is at least 1 before the end of the text, so
 * they always finish. The access key search looks at single bytes and decodes only the character
 * after a lone "&".
 */
#include "menu/utf8.h"

namespace lumo {

Utf8Char ReadUtf8Char(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return Utf8Char{};
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(pos);
  if (lead < 0x80) return Utf8Char{lead, 1, true};

  // The lead byte tells the length and the allowed range of the second
  // byte, which is what shuts out overlong forms, surrogates and values past
  // U+10FFFF; every later byte is a plain continuation byte.
  std::size_t trail;
  unsigned low = 0x80, high = 0xBF;
  char32_t code_point;
  // 0xC0 and 0xC1 could only begin overlong forms, so the two-byte leads start at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail = 1;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail = 2;
    code_point = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail = 3;
    code_point = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return Utf8Char{kReplacementChar, 1, false};
  }
  for (std::size_t taken = 1; taken <= trail; ++taken) {
    // The size leaves out the byte that failed, which is then read afresh: E2 82 41 gives an
    // invalid sequence of size 2, then "A".
    if (pos + taken >= text.size()) return Utf8Char{kReplacementChar, taken, false};
    const unsigned b = byte(pos + taken);
    if (b < low || b > high) return Utf8Char{kReplacementChar, taken, false};
    low = 0x80;
    high = 0xBF;
    // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
    code_point = (code_point << 6) | (b & 0x3F);
  }
  return Utf8Char{code_point, trail + 1, true};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    Utf8Char c = ReadUtf8Char(text, pos);
    if (!c.valid) return false;
    pos += c.size;
  }
  return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
  std::string out;
  // Only a first guess: U+FFFD takes three bytes, so mending a lone bad byte lengthens the text.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    Utf8Char c = ReadUtf8Char(text, pos);
    if (c.valid)
      out.append(text.substr(pos, c.size));
    else
      AppendUtf8(&out, kReplacementChar);
    pos += c.size;
  }
  return out;
}

void AppendUtf8(std::string* out, char32_t code_point) {
  // Must come before the length is chosen, or a surrogate would be written as three bytes.
  if ((code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF)
    code_point = kReplacementChar;
  auto put = [&](char32_t b) { out->push_back(static_cast<char>(b)); };
  if (code_point < 0x80) {
    put(code_point);
  } else if (code_point < 0x800) {
    put(0xC0 | (code_point >> 6));
    put(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    put(0xE0 | (code_point >> 12));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  } else {
    put(0xF0 | (code_point >> 18));
    put(0x80 | ((code_point >> 12) & 0x3F));
    put(0x80 | ((code_point >> 6) & 0x3F));
    put(0x80 | (code_point & 0x3F));
  }
}

std::size_t CountUtf8Chars(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) pos += ReadUtf8Char(text, pos).size;
  return count;
}

std::optional<char32_t> AccessKeyOf(std::string_view caption) {
  // An "&" at the very end has no character after it and gives no key.
  for (std::size_t pos = 0; pos + 1 < caption.size(); ++pos) {
    if (caption[pos] != '&') continue;
    if (caption[pos + 1] == '&') {
      // Together with the loop's own step this passes both signs: "A&&B&C" gives C.
      ++pos;
      continue;
    }
    Utf8Char key = ReadUtf8Char(caption, pos + 1);
    if (!key.valid) return std::nullopt;
    return key.code_point;
  }
  return std::nullopt;
}

}  // namespace lumo

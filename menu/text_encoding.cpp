/*
 * Decides whether menu bytes are UTF-8 or 8-bit text and converts both ways. DecodeMenuBytes takes
 * a whole text, while Utf8Evidence gathers the same proof over pieces and DecodeMenuPart then
 * converts each part by the verdict. EncodeMenuText runs the reading tests on its own 8-bit result
 * before returning it, so the two directions must change together.
 */
#include "menu/text_encoding.h"

#include <array>
#include <utility>

#include "menu/utf8.h"

namespace lumo {
namespace {

// Bytes 0x80 to 0x9F of Windows-1252; the other bytes are the code point
// of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The reverse of the table by linear search: U+20AC is found at index 0 and gives 0x80. U+0080 is
// not in the table, so it has no byte.
std::optional<unsigned char> Windows1252Byte(char32_t code_point) {
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF))
    return static_cast<unsigned char>(code_point);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == code_point) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Valid UTF-8 with at least one character past ASCII: a file without the
// mark is taken as UTF-8 only then.
bool LooksLikeUtf8(std::string_view bytes) {
  Utf8Evidence evidence;
  evidence.Add(bytes);
  return evidence.IsUtf8();
}

bool StartsWithMark(std::string_view bytes) {
  return bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
}

}  // namespace

std::string Windows1252CodePage::ToUtf8(std::string_view bytes) const {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    AppendUtf8(&out, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b);
  }
  return out;
}

std::optional<std::string> Windows1252CodePage::FromUtf8(std::string_view utf8) const {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    Utf8Char c = ReadUtf8Char(utf8, pos);
    if (!c.valid) return std::nullopt;
    std::optional<unsigned char> b = Windows1252Byte(c.code_point);
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
    pos += c.size;
  }
  return out;
}

void Utf8Evidence::Add(std::string_view bytes) {
  // One invalid sequence settles the answer for good, so later pieces are not looked at.
  if (!valid_ || bytes.empty()) return;
  std::size_t pos = 0;
  if (!tail_.empty()) {
    // The sequence the last piece began, ended by this one.
    std::string joined = tail_;
    // Four bytes are the longest UTF-8 sequence, so no more of the new piece is needed to end the
    // tail.
    joined.append(bytes.substr(0, 4 - tail_.size()));
    const Utf8Char c = ReadUtf8Char(joined, 0);
    if (!c.valid && c.size == joined.size() && joined.size() < 4) {
      tail_ = joined;  // still not ended
      return;
    }
    if (!c.valid) {
      valid_ = false;
      return;
    }
    // Skips only the bytes this piece gave to the sequence: a tail E2 82 and a piece AC 41 join
    // into a character of 3 bytes, so the scan goes on at 3 - 2 = 1.
    pos = c.size - tail_.size();
    tail_.clear();
    multi_byte_ = true;
  }
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const Utf8Char c = ReadUtf8Char(bytes, pos);
    if (c.valid) {
      multi_byte_ = true;
      pos += c.size;
      continue;
    }
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    // Only C2 to F4 can begin a multi-byte sequence, so a stray 0x80 at the end of a piece is
    // invalid at once instead of waiting for more.
    if (pos + c.size == bytes.size() && lead >= 0xC2 && lead <= 0xF4) {
      tail_ = std::string(bytes.substr(pos));  // the next piece may end it
    } else {
      valid_ = false;
    }
    return;
  }
}

std::string DecodeMenuPart(std::string_view bytes, bool marked, MenuEncoding encoding,
                           const EightBitCodePage& code_page) {
  if (encoding == MenuEncoding::EightBit) return code_page.ToUtf8(bytes);
  if (marked) return ReplaceInvalidUtf8(bytes);
  // Unmarked text counts as UTF-8 only when it was valid throughout, so there is nothing to
  // replace.
  return std::string(bytes);
}

DecodedText DecodeMenuBytes(std::string_view bytes, const EightBitCodePage& code_page) {
  // The mark must be tested first: it is itself a valid multi-byte character, so the next test
  // would accept the file and leave the mark in the text.
  if (StartsWithMark(bytes))
    return {ReplaceInvalidUtf8(bytes.substr(kUtf8Mark.size())), MenuEncoding::Utf8};
  if (LooksLikeUtf8(bytes)) return {std::string(bytes), MenuEncoding::Utf8};
  return {code_page.ToUtf8(bytes), MenuEncoding::EightBit};
}

std::string EncodeMenuText(std::string_view utf8, MenuEncoding read_as,
                           const EightBitCodePage& code_page) {
  if (read_as == MenuEncoding::EightBit) {
    std::optional<std::string> bytes = code_page.FromUtf8(utf8);
    // In Windows-1252 a lone "é" is E9, an unfinished sequence, and stays 8-bit; "Ã©" is C3 A9,
    // which passes as UTF-8, and falls through to the marked form.
    if (bytes && !StartsWithMark(*bytes) && !LooksLikeUtf8(*bytes)) return std::move(*bytes);
  }
  std::string out(kUtf8Mark);
  out += ReplaceInvalidUtf8(utf8);
  return out;
}

}  // namespace lumo

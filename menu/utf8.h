// UTF-8 text as the programs hold it: reading one character, checking and
// mending a text, counting characters, and the access key of a caption.
//
// A sequence is valid when it is the shortest form of a code point up to
// U+10FFFF that is not a surrogate. An invalid sequence is taken as its
// maximal subpart (the longest start of a valid sequence, at least one
// byte), so each becomes one U+FFFD, as web browsers decode. A byte below
// 0x80, CR and LF among them, is never part of an invalid sequence.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

constexpr char32_t kReplacementChar = 0xFFFD;

struct Utf8Char {
  char32_t code_point = kReplacementChar;  // U+FFFD when not valid
  std::size_t size = 0;                    // bytes taken; 0 only at the end
  bool valid = false;
};

// The character that starts at byte `pos` of `text`; at or past the end,
// size 0 and not valid.
Utf8Char ReadUtf8Char(std::string_view text, std::size_t pos);

bool IsValidUtf8(std::string_view text);

// The text with each invalid sequence replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

// Appends the UTF-8 form of `code_point`; a surrogate or a value past
// U+10FFFF appends U+FFFD.
void AppendUtf8(std::string* out, char32_t code_point);

// Characters in the text, an invalid sequence counting as one.
std::size_t CountUtf8Chars(std::string_view text);

// The access key of a caption: the character after the first "&" that is
// not part of "&&" (which shows one "&"). nullopt when there is none, or
// when that character is an invalid sequence.
std::optional<char32_t> AccessKeyOf(std::string_view caption);

}  // namespace lumo

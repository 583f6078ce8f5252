// The text encodings of the menu file.
//
// The programs hold all text as UTF-8; a menu file is either 8-bit text in
// the system's code page or UTF-8. Reading: a file that begins with the
// byte-order mark is UTF-8 (the mark is not part of the text) and each
// invalid sequence in it reads as U+FFFD; a file without the mark that is
// valid UTF-8 with at least one multi-byte character is UTF-8; any other
// file is 8-bit text throughout. No encoding adds, drops or merges a line
// end, so the line rules hold for every file.
//
// Writing: 8-bit text, as older players read it, whenever the file read was
// 8-bit (or there was none) and the code page holds every character;
// otherwise UTF-8 with the mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumo {

// The system's 8-bit code page: the front end gives the one the platform
// uses.
class EightBitCodePage {
 public:
  virtual ~EightBitCodePage() = default;

  // The characters of the bytes; every byte string has a reading.
  virtual std::string ToUtf8(std::string_view bytes) const = 0;

  // The bytes of the text; nullopt when some character has no form in the
  // code page or the text is not valid UTF-8.
  virtual std::optional<std::string> FromUtf8(std::string_view utf8) const = 0;
};

// Windows-1252, the code page of the Linux programs and the disc tool.
// Lossless both ways: the five bytes it leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for U+0081, U+008D, U+008F, U+0090 and U+009D, as on
// Windows, so any 8-bit file read and written again is the same.
class Windows1252CodePage final : public EightBitCodePage {
 public:
  std::string ToUtf8(std::string_view bytes) const override;
  std::optional<std::string> FromUtf8(std::string_view utf8) const override;
};

enum class MenuEncoding { EightBit, Utf8 };

struct DecodedText {
  std::string utf8;
  MenuEncoding encoding = MenuEncoding::EightBit;
};

// The bytes of the UTF-8 byte-order mark.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The text of a menu file's bytes and the encoding it was read in.
DecodedText DecodeMenuBytes(std::string_view bytes, const EightBitCodePage& code_page);

// The rule above for bytes that come piece by piece: whether a file without
// the mark is UTF-8 (valid throughout, with at least one multi-byte
// character). A sequence may be split between two pieces.
class Utf8Evidence {
 public:
  void Add(std::string_view bytes);
  bool IsUtf8() const { return valid_ && tail_.empty() && multi_byte_; }

 private:
  std::string tail_;  // the start of a sequence that the next piece ends
  bool valid_ = true;
  bool multi_byte_ = false;
};

// The text of a part of a menu file that holds no line end (a line), read
// as the file is: UTF-8 with the mark (`marked`; the part without it),
// UTF-8 without it, or 8-bit text.
std::string DecodeMenuPart(std::string_view bytes, bool marked, MenuEncoding encoding,
                           const EightBitCodePage& code_page);

// The bytes to write for `utf8`, given the encoding the file was read in
// (EightBit when there was no file). 8-bit only when that reads back as the
// same text: content whose 8-bit bytes would pass for UTF-8 (such as "Ã©",
// or a start of "ï»¿") is written as UTF-8 with the mark too. Invalid
// sequences are written as U+FFFD.
std::string EncodeMenuText(std::string_view utf8, MenuEncoding read_as,
                           const EightBitCodePage& code_page);

}  // namespace lumo

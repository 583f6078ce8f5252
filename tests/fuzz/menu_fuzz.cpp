// Fuzz target for the menu library: any bytes may be a menu file, damaged
// or written by an editor on another system.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "menu/menu_definition.h"
#include "menu/menu_file.h"
#include "menu/number_text.h"
#include "menu/text_encoding.h"
#include "menu/text_lines.h"
#include "menu/utf8.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckNumberReaders(std::string_view line) {
  std::optional<double> v = lumo::ReadNumber(line);
  std::optional<int> whole = lumo::ReadWholeNumber(line);
  std::optional<int> rounded = lumo::ReadRoundedNumber(line);
  if (!v) {
    Check(!whole && !rounded);
    return;
  }
  Check(std::isfinite(*v));
  if (whole) Check(*whole <= *v && *v < *whole + 1.0);
  if (rounded) Check(std::fabs(*v - *rounded) <= 0.5);
}

// The lines hold every byte of the text but the line ends, in order.
void CheckLines(std::string_view text) {
  lumo::LineReader in(text);
  std::string joined;
  std::size_t lines = 0;
  while (!in.AtEnd()) {
    std::string line = in.Next();
    Check(++lines <= text.size());
    Check(line.find_first_of("\r\n") == std::string::npos);
    CheckNumberReaders(line);
    lumo::IsChainedMenuLink(line);
    joined += line;
  }
  std::string expected;
  for (char c : text)
    if (c != '\r' && c != '\n') expected += c;
  Check(joined == expected);
}

// The writer keeps seven significant digits of button 0's position, so a
// second read may differ from the first by half a unit of the seventh digit
// plus the single's own rounding (an absolute step among the denormals).
bool SamePosition(float a, float b) {
  double da = a, db = b;
  return std::fabs(da - db) <= 6e-7 * std::fabs(da) + 1e-45;
}

bool SameMenu(const lumo::MenuDefinition& a, const lumo::MenuDefinition& b) {
  if (a.Logo != b.Logo || a.DisplayPos != b.DisplayPos || a.ButtonGap != b.ButtonGap ||
      a.ButtonWide != b.ButtonWide || a.ButtonHigh != b.ButtonHigh || a.AlignVal != b.AlignVal ||
      a.ExitIt != b.ExitIt || a.Reserved1 != b.Reserved1 || a.Reserved2 != b.Reserved2)
    return false;
  if (!SamePosition(a.BTop, b.BTop) || !SamePosition(a.BLeft, b.BLeft)) return false;
  if (a.Buttons.size() != b.Buttons.size()) return false;
  for (std::size_t i = 0; i < a.Buttons.size(); ++i)
    if (a.Buttons[i].Caption != b.Buttons[i].Caption || a.Buttons[i].Link != b.Buttons[i].Link)
      return false;
  return true;
}

// Every line of the written text ends with CR LF, and there are 13 + 2n.
void CheckWritten(const std::string& text, std::size_t buttons) {
  std::size_t line_ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') Check(false);
    if (text[i] == '\r') {
      Check(i + 1 < text.size() && text[i + 1] == '\n');
      ++line_ends;
      ++i;
    }
  }
  Check(line_ends == 13 + 2 * buttons);
  Check(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
}

// The CR and LF bytes of the text, in order.
std::string LineEnds(std::string_view text) {
  std::string ends;
  for (char c : text)
    if (c == '\r' || c == '\n') ends += c;
  return ends;
}

// Any bytes decode to valid UTF-8 with the same line ends; 8-bit text writes
// back as the same bytes, and whatever is written reads as the same text.
void CheckEncoding(std::string_view bytes) {
  const lumo::Windows1252CodePage code_page;
  lumo::DecodedText read = lumo::DecodeMenuBytes(bytes, code_page);
  Check(lumo::IsValidUtf8(read.utf8));
  Check(LineEnds(read.utf8) == LineEnds(bytes));
  std::string written = lumo::EncodeMenuText(read.utf8, read.encoding, code_page);
  if (read.encoding == lumo::MenuEncoding::EightBit) Check(written == bytes);
  if (bytes.substr(0, 3) == lumo::kUtf8Mark && lumo::IsValidUtf8(bytes.substr(3)))
    Check(written == bytes);
  Check(lumo::DecodeMenuBytes(written, code_page).utf8 == read.utf8);
  // The same text as though read from an 8-bit file.
  std::string as_eight_bit =
      lumo::EncodeMenuText(read.utf8, lumo::MenuEncoding::EightBit, code_page);
  Check(lumo::DecodeMenuBytes(as_eight_bit, code_page).utf8 == read.utf8);
  // Any bytes taken as the program's own text are written mended.
  std::string mended = lumo::EncodeMenuText(bytes, lumo::MenuEncoding::Utf8, code_page);
  Check(lumo::IsValidUtf8(mended));
  Check(lumo::CountUtf8Chars(bytes) + 1 == lumo::CountUtf8Chars(mended));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckLines(text);
  CheckEncoding(text);

  lumo::MenuDefinition first = lumo::ReadMenuText(text);
  Check(std::isfinite(first.BTop) && std::isfinite(first.BLeft));
  std::string written = lumo::WriteMenuText(first);
  CheckWritten(written, first.Buttons.size());
  lumo::MenuDefinition second = lumo::ReadMenuText(written);
  Check(SameMenu(first, second));
  return 0;
}

// Fuzz target for the menu library: any bytes may be a menu file, damaged
// or written by an editor on another system.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "menu/button_look.h"
#include "menu/button_style.h"
#include "menu/link_rules.h"
#include "menu/menu_definition.h"
#include "menu/menu_language.h"
#include "menu/name_fold.h"
#include "menu/menu_text.h"
#include "menu/menu_writer.h"
#include "menu/number_text.h"
#include "menu/text_encoding.h"
#include "menu/utf8.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckNumberReaders(std::string_view line) {
  const lumo::LineNumber number{lumo::ReadNumber(line)};
  std::optional<double> v = number.value;
  std::optional<int> whole = number.Whole();
  std::optional<int> rounded = number.Rounded();
  if (!v) {
    Check(!whole && !rounded);
    return;
  }
  Check(std::isfinite(*v));
  if (whole) Check(*whole <= *v && *v < *whole + 1.0);
  if (rounded) Check(std::fabs(*v - *rounded) <= 0.5);
}

// A style read from any line survives the writer, the canonical line reads
// back to itself, and every state of it resolves to a look.
void CheckButtonStyle(std::string_view line) {
  std::optional<lumo::ButtonStyle> style = lumo::ReadButtonStyle(line);
  if (!style) return;
  std::string written = lumo::WriteButtonStyle(*style);
  Check(written.find_first_of("\r\n") == std::string::npos);
  std::optional<lumo::ButtonStyle> again = lumo::ReadButtonStyle(written);
  Check(again && *again == *style);
  Check(lumo::WriteButtonStyle(*again) == written);
  lumo::SystemLook system;
  for (bool high_contrast : {false, true}) {
    system.high_contrast = high_contrast;
    for (lumo::ButtonState state :
         {lumo::ButtonState::kNormal, lumo::ButtonState::kHover, lumo::ButtonState::kPressed}) {
      lumo::ButtonLook look = lumo::LookFor(*style, system, state, true, 144);
      Check(look.fill <= 0xFFFFFF && look.text <= 0xFFFFFF && look.border <= 0xFFFFFF &&
            look.focus_ring <= 0xFFFFFF);
      Check(look.border_px >= 1 && look.focus_ring_px >= 1 && look.radius_px >= 0);
    }
  }
}

// The lines hold every byte of the text but the line ends, in order, but
// for the end of a caption longer than kMaxCaptionChars.
void CheckLines(std::string_view text) {
  const lumo::MenuText menu(text);
  std::string joined;
  std::string expected;
  Check(static_cast<std::size_t>(menu.line_count()) <= text.size());
  std::size_t at = 0;
  for (int n = 1; menu.HasLine(n); ++n) {
    const std::string& line = menu.Line(n);
    Check(line.find_first_of("\r\n") == std::string::npos);
    CheckNumberReaders(line);
    CheckButtonStyle(line);
    lumo::IsChainedMenuLink(line);
    lumo::ResolveLink(line, lumo::WindowsProgramFolder("D:\\MENU"));
    lumo::ResolveLink(line, lumo::LinuxProgramFolder("/media/disc", "/media/disc/menu"));
    joined += line;
    // The line as the text holds it.
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    const std::string_view whole = text.substr(at, end - at);
    at = end +
         (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'
              ? 2
              : 1);
    const bool cut = lumo::IsCaptionLine(n) &&
                     lumo::FirstChars(whole, lumo::kMaxCaptionChars).size() < whole.size();
    Check(menu.IsCutCaption(n) == cut);
    expected += cut ? lumo::FirstChars(whole, lumo::kMaxCaptionChars) : whole;
  }
  Check(joined == expected);
}

// Read piece by piece, in pieces of any size, a file gives the lines and the
// encoding that reading it whole gives; keeping the first lines only keeps
// those lines and counts the rest.
void CheckPieces(std::string_view bytes) {
  const lumo::Windows1252CodePage code_page;
  const lumo::DecodedText whole = lumo::DecodeMenuBytes(bytes, code_page);
  const lumo::MenuText expected(whole.utf8);
  const std::size_t piece = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 13;
  for (int kept : {0, 12}) {
    lumo::MenuTextReader reader(kept);
    for (std::size_t at = 0; at < bytes.size(); at += piece) reader.Add(bytes.substr(at, piece));
    const lumo::MenuTextReader::Result read = reader.Finish(code_page);
    Check(read.encoding == whole.encoding);
    Check(read.text.line_count() == expected.line_count());
    for (int n = 1; n <= expected.line_count(); ++n) {
      Check(read.text.Line(n) == (kept == 0 || n <= kept ? expected.Line(n) : std::string()));
      if (kept == 0 || n <= kept) Check(read.text.IsCutCaption(n) == expected.IsCutCaption(n));
    }
  }
}

// The writer keeps seven significant digits of button 0's position, so a
// second read may differ from the first by half a unit of the seventh digit
// plus the single's own rounding (an absolute step among the denormals).
bool SamePosition(float a, float b) {
  double da = a, db = b;
  return std::fabs(da - db) <= 6e-7 * std::fabs(da) + 1e-45;
}

// Any text as a menu: the header's numbers where they are numbers, the
// defaults elsewhere, the entries up to the first empty caption.
lumo::MenuDefinition MenuFrom(const lumo::MenuText& text) {
  lumo::MenuDefinition m;
  auto whole = [&text](int line, int* field) {
    if (auto v = text.Number(line).Whole()) *field = *v;
  };
  auto single = [&text](int line, float* field) {
    if (auto v = text.Number(line).Single()) *field = *v;
  };
  m.picture = text.Line(lumo::kPictureLine);
  whole(lumo::kPositionLine, &m.position_code);
  whole(lumo::kGapLine, &m.button_gap);
  whole(lumo::kWidthLine, &m.button_width);
  whole(lumo::kHeightLine, &m.button_height);
  single(lumo::kFirstTopLine, &m.first_top);
  single(lumo::kFirstLeftLine, &m.first_left);
  if (auto v = text.Number(lumo::kOrientationLine).Whole()) m.orientation = *v;
  whole(lumo::kExitAfterLaunchLine, &m.exit_after_launch);
  m.reserved1 = text.Line(lumo::kReserved1Line);
  m.reserved2 = text.Line(lumo::kReserved2Line);
  for (int line = lumo::kFirstEntryLine; text.HasLine(line) && !text.Line(line).empty(); line += 2)
    m.buttons.push_back({text.Line(line), text.Line(line + 1)});
  return m;
}

bool SameMenu(const lumo::MenuDefinition& a, const lumo::MenuDefinition& b) {
  if (a.picture != b.picture || a.position_code != b.position_code ||
      a.button_gap != b.button_gap || a.button_width != b.button_width ||
      a.button_height != b.button_height || a.orientation != b.orientation ||
      a.exit_after_launch != b.exit_after_launch || a.reserved1 != b.reserved1 ||
      a.reserved2 != b.reserved2)
    return false;
  if (!SamePosition(a.first_top, b.first_top) || !SamePosition(a.first_left, b.first_left))
    return false;
  if (a.buttons.size() != b.buttons.size()) return false;
  for (std::size_t i = 0; i < a.buttons.size(); ++i)
    if (a.buttons[i].caption != b.buttons[i].caption || a.buttons[i].link != b.buttons[i].link)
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

// A line as a menu file's name and as the system's names of languages: a
// variant's name is its plain name and its tag joined again, every tag
// read is one a variant's name can hold, and a player tries each name once,
// the plain one last.
void CheckLanguages(const std::string& line) {
  const lumo::MenuFileName split = lumo::SplitMenuFileName(line);
  if (split.language) {
    const std::optional<std::string> again = lumo::VariantName(split.plain, *split.language);
    Check(again && lumo::SameAsciiIgnoringCase(*again, line));
    Check(split.plain.size() + split.language->Text().size() + 1 == line.size());
  } else {
    Check(split.plain == line);
  }
  const std::vector<std::string> parts = lumo::fuzz::Pieces(line, ':');
  std::vector<lumo::LanguageTag> languages = lumo::LanguagesFromLocaleVariables(
      line, parts[0], parts.size() > 1 ? parts[1] : "", parts.size() > 2 ? parts[2] : "");
  for (const lumo::LanguageTag& tag : lumo::LanguagesFromSystemNames(parts))
    languages.push_back(tag);
  for (const lumo::LanguageTag& tag : languages) {
    const std::optional<lumo::LanguageTag> read = lumo::ParseLanguageTag(tag.Text());
    Check(read && *read == tag);
  }
  const std::vector<std::string> tried = lumo::MenuNamesToTry(line, languages);
  Check(!tried.empty() && tried.back() == line);
  Check(tried.size() <= 2 * languages.size() + 1);
  for (std::size_t i = 0; i + 1 < tried.size(); ++i) {
    Check(std::count(tried.begin(), tried.end(), tried[i]) == 1);
    Check(lumo::SplitMenuFileName(tried[i]).plain == line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckLines(text);
  CheckEncoding(text);
  CheckPieces(text);
  for (const std::string& line : lumo::fuzz::Pieces(text, '\n')) CheckLanguages(line);

  lumo::MenuDefinition first = MenuFrom(lumo::MenuText(text));
  Check(std::isfinite(first.first_top) && std::isfinite(first.first_left));
  std::string written = lumo::WriteMenuText(first);
  CheckWritten(written, first.buttons.size());
  lumo::MenuDefinition second = MenuFrom(lumo::MenuText(written));
  Check(SameMenu(first, second));
  return 0;
}

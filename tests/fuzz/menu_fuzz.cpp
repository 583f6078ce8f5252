// Fuzz target for the menu library: any bytes may be a menu file, damaged
// or written by an editor on another system.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "menu/button_look.h"
#include "menu/button_style.h"
#include "menu/menu_definition.h"
#include "menu/menu_file.h"
#include "menu/number_text.h"
#include "menu/text_lines.h"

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
    CheckButtonStyle(line);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckLines(text);

  lumo::MenuDefinition first = lumo::ReadMenuText(text);
  Check(std::isfinite(first.BTop) && std::isfinite(first.BLeft));
  std::string written = lumo::WriteMenuText(first);
  CheckWritten(written, first.Buttons.size());
  lumo::MenuDefinition second = lumo::ReadMenuText(written);
  Check(SameMenu(first, second));
  return 0;
}

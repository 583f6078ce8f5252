#include "menu/menu_text.h"

#include <cmath>
#include <limits>

#include "menu/number_text.h"

namespace lumo {
namespace {

std::optional<int> ToInt(double v) {
  // Every int is exact in a double, so these bounds are exact too.
  if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
    return std::nullopt;
  return static_cast<int>(v);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(pos));
      break;
    }
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

}  // namespace

std::optional<int> LineNumber::Whole() const {
  if (!value) return std::nullopt;
  return ToInt(std::floor(*value));
}

std::optional<int> LineNumber::Rounded() const {
  if (!value) return std::nullopt;
  return ToInt(std::nearbyint(*value));  // the default rounding mode: half to even
}

std::optional<float> LineNumber::Single() const {
  // Beyond the single range the value would turn into an infinity, which no
  // writer can put back.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

MenuText::MenuText(std::string_view text) : lines_(SplitLines(text)) {
  for (int line = kPositionLine; line <= kExitAfterLaunchLine && line <= line_count(); ++line)
    numbers_[line].value = ReadNumber(lines_[line - 1]);
}

const std::string& MenuText::Line(int line) const {
  static const std::string kNone;
  return HasLine(line) ? lines_[line - 1] : kNone;
}

const LineNumber& MenuText::Number(int line) const {
  static const LineNumber kNoNumber;
  if (line < kPositionLine || line > kExitAfterLaunchLine) return kNoNumber;
  return numbers_[line];
}

}  // namespace lumo

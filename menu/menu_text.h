// A menu file read once: its lines, and what each numeric header line holds.
//
// Every reader of a menu file (the player, the designer, the disc tool)
// applies its own rules to this one model; none splits lines or parses
// numbers itself. The text is UTF-8 (see text_encoding.h for the bytes).
//
// A line ends at CR LF, at a lone LF or at a lone CR, so a file saved by an
// editor on another system reads the same; the line end is not part of the
// line, and text after the last line end is one more line. A numeric line
// holds "a number" (an optional sign, digits with "." or "," as the
// separator, an optional exponent, blanks around) or "no number".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

// Line numbers (counted from 1, as an editor shows them) of the header.
enum MenuLine : int {
  kPictureLine = 1,
  kPositionLine,
  kGapLine,
  kWidthLine,
  kHeightLine,
  kFirstTopLine,
  kFirstLeftLine,
  kOrientationLine,
  kExitAfterLaunchLine,
  kReserved1Line,
  kReserved2Line,
  kHeaderLines = kReserved2Line,
  kFirstEntryLine,  // the first button's caption
};

// What a numeric line holds, and the integer forms that its readers take.
struct LineNumber {
  std::optional<double> value;  // nullopt: no number (or one that is not finite)

  // The largest integer not above the number (12.9 gives 12, -0.5 gives -1);
  // nullopt for no number or one outside the 32-bit range.
  std::optional<int> Whole() const;
  // The nearest integer, a half going to the even neighbour; nullopt as Whole.
  std::optional<int> Rounded() const;
  // The number as a single-precision value; nullopt beyond its range.
  std::optional<float> Single() const;
};

class MenuText {
 public:
  MenuText() = default;
  explicit MenuText(std::string_view text);

  int line_count() const { return static_cast<int>(lines_.size()); }
  bool HasLine(int line) const { return line >= 1 && line <= line_count(); }
  // The text of a line; the empty text for a line the file does not have.
  const std::string& Line(int line) const;
  // What numeric header line `line` (position to exit-after-launch) holds;
  // no number for any other line and for one the file does not have.
  const LineNumber& Number(int line) const;

 private:
  std::vector<std::string> lines_;
  std::array<LineNumber, kReserved1Line> numbers_{};  // index = line number
};

}  // namespace lumo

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
//
// Reading costs no more than the file: a reader that needs only the first
// lines keeps only those (the rest are counted, never split), and a caption
// keeps at most its first kMaxCaptionChars characters, which is more than
// any button shows. A file can be read piece by piece (MenuTextReader), so
// that it is never held whole.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/text_encoding.h"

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

// The most characters of a caption that any program keeps; a longer one is
// cut there (between characters, never inside a UTF-8 sequence).
inline constexpr std::size_t kMaxCaptionChars = 1024;

// Whether `line` holds a button's caption: 12, 14, 16, ...
constexpr bool IsCaptionLine(int line) {
  return line >= kFirstEntryLine && (line - kFirstEntryLine) % 2 == 0;
}

// The first `max_chars` characters of a UTF-8 text (an invalid sequence
// counting as one).
std::string_view FirstChars(std::string_view text, std::size_t max_chars);

class MenuText {
 public:
  MenuText() = default;
  // The lines of `text`: all of them, or the first `kept_lines` when that is
  // above 0 (the others are counted).
  explicit MenuText(std::string_view text, int kept_lines = 0);

  // Every line of the file, kept or not.
  int line_count() const { return line_count_; }
  bool HasLine(int line) const { return line >= 1 && line <= line_count(); }
  // The text of a line; the empty text for a line the file does not have
  // and for one that was not kept.
  const std::string& Line(int line) const;
  // What numeric header line `line` (position to exit-after-launch) holds;
  // no number for any other line and for one the file does not have.
  const LineNumber& Number(int line) const;
  // Whether the caption on `line` was longer than kMaxCaptionChars, so that
  // Line() holds only its start.
  bool IsCutCaption(int line) const;

 private:
  friend class MenuTextReader;
  void TakeLines(std::vector<std::string> lines, const std::vector<int>& capped, int line_count);

  std::vector<std::string> lines_;  // the kept lines
  int line_count_ = 0;
  std::vector<int> cut_captions_;                     // in order
  std::array<LineNumber, kReserved1Line> numbers_{};  // index = line number
};

// A menu file's bytes taken piece by piece, as a file is read, into the
// MenuText of its text (text_encoding.h decides the encoding over the whole
// file): only the kept lines are held, a caption no longer than
// kMaxCaptionChars needs.
class MenuTextReader {
 public:
  explicit MenuTextReader(int kept_lines = 0);
  ~MenuTextReader();
  MenuTextReader(MenuTextReader&&) noexcept;
  MenuTextReader& operator=(MenuTextReader&&) noexcept;

  void Add(std::string_view bytes);

  struct Result {
    MenuText text;
    MenuEncoding encoding = MenuEncoding::EightBit;
  };
  // The text of all the bytes added; the reader is spent.
  Result Finish(const EightBitCodePage& code_page);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lumo

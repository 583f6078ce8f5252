#include "menu/menu_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "menu/number_text.h"
#include "menu/utf8.h"

namespace lumo {
namespace {

std::optional<int> ToInt(double v) {
  // Every int is exact in a double, so these bounds are exact too.
  if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
    return std::nullopt;
  return static_cast<int>(v);
}

// The bytes of a caption kept before it is decoded: every encoding needs at
// most four bytes for a character, so these hold more than kMaxCaptionChars
// characters whenever the line is longer.
constexpr std::size_t kMaxCaptionBytes = 4 * kMaxCaptionChars;

// Bytes into lines, piece by piece: the first `kept` lines are kept (all
// when `kept` is 0), a caption's bytes at most kMaxCaptionBytes of them;
// every line is counted.
class LineSplitter {
 public:
  explicit LineSplitter(int kept) : kept_(kept) {}

  void Add(std::string_view bytes) {
    std::size_t pos = 0;
    if (pending_cr_ && !bytes.empty()) {
      pending_cr_ = false;
      if (bytes[0] == '\n') pos = 1;  // the LF of a CR LF split between pieces
    }
    while (pos < bytes.size()) {
      const std::size_t end = bytes.find_first_of("\r\n", pos);
      if (end == std::string_view::npos) {
        Append(bytes.substr(pos));
        return;
      }
      Append(bytes.substr(pos, end - pos));
      EndLine();
      pos = end + 1;
      if (bytes[end] == '\r') {
        if (pos == bytes.size()) {
          pending_cr_ = true;
        } else if (bytes[pos] == '\n') {
          ++pos;
        }
      }
    }
  }

  // Text after the last line end is one more line.
  void Finish() {
    if (open_line_) EndLine();
  }

  std::vector<std::string> lines;
  std::vector<int> capped;  // caption lines with more bytes than were kept
  int count = 0;

 private:
  bool Keeps(int line) const { return kept_ <= 0 || line <= kept_; }

  void Append(std::string_view part) {
    if (part.empty()) return;
    open_line_ = true;
    const int line = count + 1;
    if (!Keeps(line)) return;
    if (IsCaptionLine(line) && current_.size() + part.size() > kMaxCaptionBytes) {
      current_.append(part.substr(0, kMaxCaptionBytes - current_.size()));
      current_capped_ = true;
      return;
    }
    current_.append(part);
  }

  void EndLine() {
    ++count;
    if (Keeps(count)) {
      lines.push_back(std::move(current_));
      if (current_capped_) capped.push_back(count);
    }
    current_.clear();
    current_capped_ = false;
    open_line_ = false;
  }

  int kept_;
  std::string current_;
  bool current_capped_ = false;
  bool open_line_ = false;
  bool pending_cr_ = false;
};

}  // namespace

std::string_view FirstChars(std::string_view text, std::size_t max_chars) {
  std::size_t pos = 0;
  for (std::size_t chars = 0; pos < text.size() && chars < max_chars; ++chars)
    pos += ReadUtf8Char(text, pos).size;
  return text.substr(0, pos);
}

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

MenuText::MenuText(std::string_view text, int kept_lines) {
  LineSplitter splitter(kept_lines);
  splitter.Add(text);
  splitter.Finish();
  TakeLines(std::move(splitter.lines), splitter.capped, splitter.count);
}

void MenuText::TakeLines(std::vector<std::string> lines, const std::vector<int>& capped,
                         int line_count) {
  lines_ = std::move(lines);
  line_count_ = line_count;
  for (int line = kFirstEntryLine; line <= static_cast<int>(lines_.size()); line += 2) {
    std::string& caption = lines_[line - 1];
    const std::string_view kept = FirstChars(caption, kMaxCaptionChars);
    const bool capped_line = std::find(capped.begin(), capped.end(), line) != capped.end();
    if (kept.size() == caption.size() && !capped_line) continue;
    caption.resize(kept.size());
    caption.shrink_to_fit();
    cut_captions_.push_back(line);
  }
  for (int line = kPositionLine; line <= kExitAfterLaunchLine; ++line)
    numbers_[line].value = HasLine(line) ? ReadNumber(Line(line)) : std::nullopt;
}

const std::string& MenuText::Line(int line) const {
  static const std::string kNone;
  return line >= 1 && line <= static_cast<int>(lines_.size()) ? lines_[line - 1] : kNone;
}

const LineNumber& MenuText::Number(int line) const {
  static const LineNumber kNoNumber;
  if (line < kPositionLine || line > kExitAfterLaunchLine) return kNoNumber;
  return numbers_[line];
}

bool MenuText::IsCutCaption(int line) const {
  return std::find(cut_captions_.begin(), cut_captions_.end(), line) != cut_captions_.end();
}

struct MenuTextReader::State {
  explicit State(int kept) : splitter(kept) {}
  LineSplitter splitter;
  Utf8Evidence evidence;
  std::string head;  // the first bytes, until they tell whether the mark is there
  bool head_known = false;
  bool marked = false;

  void Take(std::string_view bytes) {
    splitter.Add(bytes);
    if (!marked) evidence.Add(bytes);
  }
};

MenuTextReader::MenuTextReader(int kept_lines) : state_(std::make_unique<State>(kept_lines)) {}
MenuTextReader::~MenuTextReader() = default;
MenuTextReader::MenuTextReader(MenuTextReader&&) noexcept = default;
MenuTextReader& MenuTextReader::operator=(MenuTextReader&&) noexcept = default;

void MenuTextReader::Add(std::string_view bytes) {
  State& s = *state_;
  if (!s.head_known) {
    const std::size_t wanted = kUtf8Mark.size() - s.head.size();
    s.head.append(bytes.substr(0, wanted));
    bytes.remove_prefix(std::min(wanted, bytes.size()));
    if (s.head.size() < kUtf8Mark.size() && s.head == kUtf8Mark.substr(0, s.head.size())) return;
    s.head_known = true;
    s.marked = s.head == kUtf8Mark;
    // The mark is not part of the text.
    if (!s.marked) s.Take(s.head);
  }
  s.Take(bytes);
}

MenuTextReader::Result MenuTextReader::Finish(const EightBitCodePage& code_page) {
  State& s = *state_;
  if (!s.head_known) {
    s.head_known = true;
    s.marked = s.head == kUtf8Mark;
    if (!s.marked) s.Take(s.head);
  }
  s.splitter.Finish();
  Result result;
  result.encoding = s.marked || s.evidence.IsUtf8() ? MenuEncoding::Utf8 : MenuEncoding::EightBit;
  for (std::string& line : s.splitter.lines)
    line = DecodeMenuPart(line, s.marked, result.encoding, code_page);
  result.text.TakeLines(std::move(s.splitter.lines), s.splitter.capped, s.splitter.count);
  return result;
}

}  // namespace lumo

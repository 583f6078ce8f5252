// Line reading for menu files.
//
// A line ends at CR LF. A lone LF or a lone CR ends a line too, so a menu
// saved by an editor on another system reads the same. The line end is not
// part of the line. Text after the last line end is one more line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumo {

class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // True when the text has no lines left (the end of the file is reached).
  bool AtEnd() const { return pos_ >= text_.size(); }

  // The next line, or the empty text when none is left.
  std::string Next();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace lumo

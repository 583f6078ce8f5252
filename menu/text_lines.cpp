/*
 * Hands out the text line by line, moving one stored position past each line end; CR LF is skipped
 * as a pair.
 */
#include "menu/text_lines.h"

namespace lumo {

std::string LineReader::Next() {
  if (AtEnd()) return std::string();
  std::size_t end = text_.find_first_of("\r\n", pos_);
  if (end == std::string_view::npos) {
    std::string line(text_.substr(pos_));
    pos_ = text_.size();
    return line;
  }
  std::string line(text_.substr(pos_, end - pos_));
  pos_ = end + 1;
  if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return line;
}

}  // namespace lumo

/*
 * Sorts and counts lists of problems and turns them into text for a terminal or for a program that
 * reads JSON. The two printers keep the order they are given, so a caller that wants sorted output
 * sorts first. Both pass the problems' strings through an escaping function, which first replaces
 * invalid UTF-8 and then rewrites control characters; the search for two-byte controls relies on
 * that order.
 */
#include "disc/report.h"

#include <algorithm>

#include "menu/utf8.h"

namespace lumo::disc {
namespace {

// The prefix and the value in lower-case hexadecimal, width digits.
void AppendEscape(std::string* out, const char* prefix, unsigned value, int width) {
  *out += prefix;
  // The highest digit comes first: 0x9B at width 4 takes the shifts 12, 8, 4 and 0 and gives
  // "009b". Digits beyond the width would be dropped.
  for (int shift = 4 * (width - 1); shift >= 0; shift -= 4)
    *out += "0123456789abcdef"[(value >> shift) & 0xF];
}

}  // namespace

const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  // Reached only by a value outside the enumerators, which then reads as the gravest one.
  return "error";
}

void SortProblems(std::vector<Problem>* problems) {
  std::stable_sort(problems->begin(), problems->end(), [](const Problem& a, const Problem& b) {
    if (a.file != b.file) return a.file < b.file;  // std::string compares bytes as unsigned
    if (a.line != b.line) return a.line < b.line;
    // Errors come first because of the order of the enumerators, so reordering the enum changes
    // the sort.
    return a.severity < b.severity;
  });
}

Counts CountProblems(const std::vector<Problem>& problems) {
  Counts counts;
  for (const Problem& p : problems) {
    if (p.severity == Severity::kError) ++counts.errors;
    if (p.severity == Severity::kWarning) ++counts.warnings;
    if (p.severity == Severity::kNote) ++counts.notes;
  }
  return counts;
}

std::string CompilerStyle(const std::vector<Problem>& problems) {
  std::string out;
  for (const Problem& p : problems) {
    // With `false` a line end inside a name or message becomes an escape, so each problem takes
    // exactly one line.
    out += TerminalText(p.file, false) + ":" + std::to_string(p.line) + ": " +
           SeverityName(p.severity) + ": " + TerminalText(p.message, false) + " [" +
           TerminalText(p.code, false) + "]\n";
  }
  const Counts counts = CountProblems(problems);
  out += std::to_string(counts.errors) + " errors, " + std::to_string(counts.warnings) +
         " warnings, " + std::to_string(counts.notes) + " notes\n";
  return out;
}

namespace {

// The code point of the C1 control (U+0080 to U+009F) that begins at
// `pos` of valid UTF-8, or 0.
unsigned C1ControlAt(const std::string& text, std::size_t pos) {
  // U+009B is the bytes C2 9B and gives 0x9B; U+00A9 is C2 A9, past the range, and gives 0.
  if (static_cast<unsigned char>(text[pos]) != 0xC2 || pos + 1 >= text.size()) return 0;
  const auto next = static_cast<unsigned char>(text[pos + 1]);
  return next >= 0x80 && next <= 0x9F ? next : 0;
}

}  // namespace

std::string TerminalText(std::string_view text, bool keep_line_ends) {
  const std::string valid = ReplaceInvalidUtf8(text);
  std::string out;
  out.reserve(valid.size());
  for (std::size_t i = 0; i < valid.size(); ++i) {
    const auto b = static_cast<unsigned char>(valid[i]);
    unsigned control = b < 0x20 || b == 0x7F ? b : C1ControlAt(valid, i);
    // NUL has control 0 as well, so the byte itself is tested too; otherwise NUL would be copied
    // raw instead of becoming "\x00".
    if (control == 0 && b != 0) {
      out += valid[i];
      continue;
    }
    if (b == '\n' && keep_line_ends) {
      out += '\n';
      continue;
    }
    if (control >= 0x80) ++i;  // the second byte of a C1 control
    AppendEscape(&out, "\\x", control, 2);
  }
  return out;
}

std::string JsonString(const std::string& text) {
  const std::string valid = ReplaceInvalidUtf8(text);
  std::string out = "\"";
  for (std::size_t i = 0; i < valid.size(); ++i) {
    const char c = valid[i];
    const auto b = static_cast<unsigned char>(c);
    // The pair is taken as a whole, and the extra step past its second byte keeps that byte from
    // being copied after the escape.
    if (const unsigned control = C1ControlAt(valid, i)) {
      AppendEscape(&out, "\\u", control, 4);
      ++i;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (b < 0x20 || b == 0x7F) {
      AppendEscape(&out, "\\u", b, 4);
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string JsonArray(const std::vector<Problem>& problems) {
  std::string out = "[";
  for (std::size_t i = 0; i < problems.size(); ++i) {
    const Problem& p = problems[i];
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"file\": " + JsonString(p.file) + ", \"line\": " + std::to_string(p.line) +
           ", \"severity\": \"" + SeverityName(p.severity) + "\", \"code\": " + JsonString(p.code) +
           ", \"message\": " + JsonString(p.message) + "}";
  }
  // An empty list has no line break to close and gives "[]".
  out += problems.empty() ? "]\n" : "\n]\n";
  return out;
}

}  // namespace lumo::disc

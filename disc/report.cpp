/*
 * Orders, counts and prints problems as text lines or JSON. Neither printer sorts, so a caller
 * that wants file order runs SortProblems first. CompilerStyle takes its closing totals from
 * CountProblems, and JsonArray passes file, code and message through JsonString. Invalid UTF-8 is
 * mended in the output only; the stored problems stay as they are.
 */
#include "disc/report.h"

#include <algorithm>
#include <cstdio>

#include "menu/utf8.h"

namespace lumo::disc {

const char* SeverityName(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  // Reached only by a value outside the enum, which then reads as an error.
  return "error";
}

void SortProblems(std::vector<Problem>* problems) {
  std::stable_sort(problems->begin(), problems->end(), [](const Problem& a, const Problem& b) {
    if (a.file != b.file) return a.file < b.file;  // std::string compares bytes as unsigned
    if (a.line != b.line) return a.line < b.line;
    // Relies on the enum's declaration order, where kError is lowest.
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
    out += ReplaceInvalidUtf8(p.file) + ":" + std::to_string(p.line) + ": " +
           SeverityName(p.severity) + ": " + ReplaceInvalidUtf8(p.message) + " [" + p.code + "]\n";
  }
  const Counts counts = CountProblems(problems);
  out += std::to_string(counts.errors) + " errors, " + std::to_string(counts.warnings) +
         " warnings, " + std::to_string(counts.notes) + " notes\n";
  return out;
}

std::string JsonString(const std::string& text) {
  const std::string valid = ReplaceInvalidUtf8(text);
  std::string out = "\"";
  for (char c : valid) {
    // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would be negative and
    // pass the test for control characters.
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (b < 0x20 || b == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
      out += escaped;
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
    // The comma goes before each item but the first, so none trails.
    out += i == 0 ? "\n  " : ",\n  ";
    out += "{\"file\": " + JsonString(p.file) + ", \"line\": " + std::to_string(p.line) +
           ", \"severity\": \"" + SeverityName(p.severity) + "\", \"code\": " + JsonString(p.code) +
           ", \"message\": " + JsonString(p.message) + "}";
  }
  out += problems.empty() ? "]\n" : "\n]\n";
  return out;
}

}  // namespace lumo::disc

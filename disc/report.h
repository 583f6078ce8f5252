// The problems the disc tool finds, and the two forms it prints them in: the
// compilers' "file:line: severity: message [code]" lines with a summary, and
// one JSON array.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo::disc {

enum class Severity { kError, kWarning, kNote };

struct Problem {
  std::string file;  // relative to the folder checked, "/" between its parts
  int line = 0;      // 1-based line of the menu file; 0 for a file as a whole
  Severity severity = Severity::kError;
  std::string code;  // "link-missing", ...
  std::string message;
};

const char* SeverityName(Severity severity);  // "error", "warning", "note"

// By file (byte order), then line, then severity (errors first); problems
// alike in all three keep their order.
void SortProblems(std::vector<Problem>* problems);

struct Counts {
  int errors = 0;
  int warnings = 0;
  int notes = 0;
};
Counts CountProblems(const std::vector<Problem>& problems);

// One line per problem, then "N errors, N warnings, N notes".
std::string CompilerStyle(const std::vector<Problem>& problems);
// The problems as one JSON array of objects (file, line, severity, code,
// message), and a line end.
std::string JsonArray(const std::vector<Problem>& problems);

// Text as a JSON string, quotes included; invalid UTF-8 becomes U+FFFD,
// control characters (C0, DEL and C1) "\u001b" escapes.
std::string JsonString(const std::string& text);

// Text safe to print on a terminal: invalid UTF-8 becomes U+FFFD and every
// control character (C0, DEL and C1: ESC, BEL, CR, CSI...) a "\x1b" escape,
// so that no name or caption can move the cursor, retitle the window or
// start a line of its own; LF stays where `keep_line_ends` says so.
std::string TerminalText(std::string_view text, bool keep_line_ends);

}  // namespace lumo::disc

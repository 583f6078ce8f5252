// Fuzz target for the disc tool's rules over names and texts from a medium
// or a command line: the disc's names, a page's text and URL escaping, the
// autorun writers, the link classification and the text on the terminal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "disc/autorun.h"
#include "disc/html_export.h"
#include "disc/medium.h"
#include "disc/names.h"
#include "disc/report.h"
#include "menu/menu_paths.h"
#include "menu/name_fold.h"
#include "menu/utf8.h"
#include "menu/windows_names.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using lumo::fuzz::Check;
using lumo::fuzz::Pieces;

// True if the text holds a control character: a byte below 0x20, 0x7F, or one of U+0080 to U+009F.
// A line feed passes only where the caller allows it; a tab or CR counts either way.
bool HasControl(std::string_view text, bool allow_line_feed) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\n' && allow_line_feed) continue;
    if (b < 0x20 || b == 0x7F) return true;
    // UTF-8 writes U+0080 to U+009F as C2 and a byte from 80 to 9F, so C2 85 is found while C2 A0,
    // the no-break space, passes.
    if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
      return true;
  }
  return false;
}

void CheckNames(const std::string& text) {
  const std::string folded = lumo::FoldName(text);
  // Folding must be stable: a name that is already folded may not change when folded again.
  Check(lumo::FoldName(folded) == folded);
  if (lumo::IsValidUtf8(text)) Check(lumo::IsValidUtf8(folded));
  for (const std::string& part : lumo::NameParts(text)) {
    Check(!part.empty() && part != ".");
    Check(part.find_first_of("\\/") == std::string::npos);
    // The answer is not compared with anything; the call only runs the rule on each part, so that
    // a crash in it shows.
    lumo::disc::NotPortableBecause(part);
  }
  const std::string why = lumo::WhyNotOneName(text);
  // Checked one way only: these texts must get a reason, but others may be refused too.
  if (text.find_first_of("\\/") != std::string::npos || text.empty() || text.back() == '.')
    Check(!why.empty());
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  Check(lumo::disc::IsAscii(text) == ascii);
}

// A page's text holds no markup of its own; a URL only its own characters.
void CheckPageText(const std::string& text) {
  const std::string html = lumo::disc::HtmlText(text);
  Check(lumo::IsValidUtf8(html));
  Check(html.find_first_of("<>\"'") == std::string::npos);
  // Each & must open one of the five escapes. For "a&b" left as it is, the rest would be "&b" and
  // the check stops.
  for (std::size_t at = html.find('&'); at != std::string::npos; at = html.find('&', at + 1)) {
    const std::string_view rest = std::string_view(html).substr(at);
    Check(rest.substr(0, 5) == "&amp;" || rest.substr(0, 4) == "&lt;" ||
          rest.substr(0, 4) == "&gt;" || rest.substr(0, 6) == "&quot;" ||
          rest.substr(0, 5) == "&#39;");
  }
  const std::vector<std::string> parts = lumo::NameParts(text);
  const std::string url = lumo::disc::UrlOfParts(parts);
  for (std::size_t i = 0; i < url.size(); ++i) {
    const char c = url[i];
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == '%';
    Check(plain);
    // Two more characters must follow a percent sign: a URL ending in "%4" has i + 2 equal to its
    // size and fails.
    if (c == '%') Check(i + 2 < url.size());
  }
  const std::string page = lumo::disc::PageName(text, false);
  // The size is tested first, since size() - 5 would wrap round on a shorter name.
  Check(page.size() >= 5 && page.compare(page.size() - 5, 5, ".html") == 0);
  lumo::disc::IsSafeAddress(text);
}

// Single quotes of the shell back to the text: '...' with '\'' for a quote.
std::string Unquoted(const std::string& word) {
  std::string out;
  bool inside = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // For it's the word is 'it'\''s': the quote closes after "it", the backslash yields a literal
    // quote outside, and the next quote opens again for "s".
    if (word[i] == '\'') {
      inside = !inside;
    } else if (!inside && word[i] == '\\' && i + 1 < word.size()) {
      out += word[++i];
    } else {
      // Outside the quotes only a backslash pair may stand; any other character there would be
      // open to the shell's own reading.
      Check(inside);
      out += word[i];
    }
  }
  Check(!inside);
  return out;
}

void CheckAutorun(const std::string& player, const std::string& label) {
  Check(Unquoted(lumo::disc::ShellQuoted(player)) == player);
  // The mark is the bytes FF FE, and UTF-16 units take two bytes each, so the size is even.
  const std::string mark = lumo::disc::Utf16LeWithMark(label);
  Check(mark.size() % 2 == 0 && mark.compare(0, 2, "\xFF\xFE") == 0);
  // The checks below hold only for texts the autorun file can carry, so refused ones end here,
  // after the quoting and the mark were tested.
  if (!lumo::disc::AutorunCannotHold(player).empty() ||
      !lumo::disc::AutorunCannotHold(label).empty())
    return;
  // What is written holds its five lines and no other.
  const std::string inf = lumo::disc::AutorunInfText(player, label);
  int lines = 0;
  for (std::size_t i = 0; i < inf.size(); ++i) {
    if (inf[i] == '\r') {
      Check(i + 1 < inf.size() && inf[i + 1] == '\n');
      ++lines;
      // Steps over the LF of the pair, so an LF that reaches the other branch has no CR before it.
      ++i;
    } else {
      Check(inf[i] != '\n');
    }
  }
  Check(lines == 5);
  Check(inf.compare(0, 10, "[autorun]\r") == 0);
  const lumo::disc::AutorunFiles files = lumo::disc::MakeAutorunFiles(player, label);
  // A shell would take a CR at a line's end as part of the command.
  Check(files.sh.find('\r') == std::string::npos);
}

void CheckLinks(const std::string& link) {
  const lumo::ProgramFolder folders[] = {
      lumo::WindowsProgramFolder("D:\\MENU"), lumo::WindowsProgramFolder("R:\\"),
      lumo::LinuxProgramFolder("/media/disc", "/media/disc/menu")};
  for (const lumo::ProgramFolder& folder : folders) {
    const lumo::disc::LinkTarget target = lumo::disc::ClassifyLink(link, folder);
    // Equality tests both directions: an empty link closes the menu, and no other link does.
    Check((target.kind == lumo::disc::LinkKind::kCloseMenu) == link.empty());
    for (const std::string& part : target.parts) Check(!part.empty() && part != ".");
  }
}

void CheckTerminalText(const std::string& text) {
  const std::string line = lumo::disc::TerminalText(text, false);
  Check(!HasControl(line, false));
  Check(lumo::IsValidUtf8(line));
  const std::string lines = lumo::disc::TerminalText(text, true);
  Check(!HasControl(lines, true));
  // Escaping the escaped text changes nothing more.
  Check(lumo::disc::TerminalText(line, false) == line);
  const std::string json = lumo::disc::JsonString(text);
  Check(!HasControl(json, false));
  Check(json.size() >= 2 && json.front() == '"' && json.back() == '"');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> pieces = Pieces(text);
  for (const std::string& piece : pieces) {
    CheckNames(piece);
    CheckPageText(piece);
    CheckLinks(piece);
    CheckTerminalText(piece);
  }
  // Pieces returns at least one text even for empty input, so pieces[0] exists; the label is empty
  // without a second piece.
  CheckAutorun(pieces[0], pieces.size() > 1 ? pieces[1] : "");
  return 0;
}

/*
 * Writes the two files that start a medium's menu and reads a label back from an existing one.
 * MakeAutorunFiles takes the Windows text from AutorunInfText, encodes it, and builds the Linux
 * script around the same player path. In the other direction MediumLabel finds the file on the
 * medium and ReadAutorunLabel decodes and parses it. AutorunInfText inserts the player and label
 * unchecked, so text from outside has to pass AutorunCannotHold first.
 */
#include "disc/autorun.h"

#include <cstdio>
#include <vector>

#include "disc/medium.h"
#include "disc/medium_tree.h"
#include "disc/names.h"
#include "disc/players.h"
#include "menu/name_fold.h"
#include "menu/utf8.h"

namespace lumo::disc {

namespace {

std::string WithSeparator(std::string_view path, char separator) {
  std::string out(path);
  for (char& c : out)
    if (c == '/' || c == '\\') c = separator;
  return out;
}

// The player's folder, relative to the root; empty for the root itself.
std::string FolderOf(const std::string& player) {
  const std::size_t cut = player.rfind('/');
  return cut == std::string::npos ? std::string() : player.substr(0, cut);
}

}  // namespace

std::string AutorunInfText(std::string_view player, std::string_view label) {
  const std::string path = WithSeparator(player, '\\');
  // "open" is a command line, where a blank would end the program's name, so a path with a blank
  // is quoted there; "icon" gets the bare path.
  const std::string open = path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
  return "[autorun]\r\nopen=" + open + "\r\nicon=" + path + "\r\nlabel=" + std::string(label) +
         "\r\naction=Start the menu\r\n";
}

std::string AutorunCannotHold(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char c = ReadUtf8Char(text, pos);
    char named[48];
    // Tested before pos moves on, so that text[pos] is still the offending byte.
    if (!c.valid) {
      std::snprintf(named, sizeof named, "the byte 0x%02X, which is not UTF-8",
                    static_cast<unsigned char>(text[pos]));
      return named;
    }
    pos += c.size;
    if (c.code_point == '\n') return "a line feed (LF)";
    if (c.code_point == '\r') return "a carriage return (CR)";
    if (c.code_point == '"') return "a double quote (\")";
    // A tab is refused too, as U+0009; the second range is DEL and the C1 controls.
    if (c.code_point < 0x20 || (c.code_point >= 0x7F && c.code_point <= 0x9F)) {
      std::snprintf(named, sizeof named, "the control character U+%04X",
                    static_cast<unsigned>(c.code_point));
      return named;
    }
  }
  return "";
}

std::string Utf16LeWithMark(std::string_view utf8) {
  std::string out = "\xFF\xFE";
  auto put = [&out](char32_t unit) {
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8 & 0xFF));
  };
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Utf8Char c = ReadUtf8Char(utf8, pos);
    pos += c.size;
    // Beyond 16 bits a character becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600, which
    // gives 0xD83D from the upper ten bits and 0xDE00 from the lower ten.
    if (c.code_point >= 0x10000) {
      put(0xD800 + ((c.code_point - 0x10000) >> 10));
      put(0xDC00 + ((c.code_point - 0x10000) & 0x3FF));
    } else {
      put(c.code_point);
    }
  }
  return out;
}

namespace {

// UTF-16 LE bytes as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16Le(std::string_view bytes) {
  std::string out;
  auto unit = [&bytes](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                 static_cast<unsigned char>(bytes[i + 1]) << 8);
  };
  // Each step needs two bytes, so an odd last byte is dropped. A high surrogate is joined only
  // when a whole low one follows, and the second step past it is made inside the loop.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    AppendUtf8(&out, c);
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The lines of a text, each without its end (CR LF, LF or CR).
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // i runs one past the last character so that a final line without an end is still stored; a text
  // that does end in a line break yields an empty last line. The views point into the text, which
  // must outlive them.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

}  // namespace

std::optional<std::string> ReadAutorunLabel(std::string_view bytes,
                                            const EightBitCodePage& code_page) {
  std::string text;
  if (bytes.substr(0, 2) == "\xFF\xFE") {
    text = Utf8FromUtf16Le(bytes.substr(2));
  } else if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
    text = ReplaceInvalidUtf8(bytes.substr(kUtf8Mark.size()));
  } else {
    text = code_page.ToUtf8(bytes);
  }
  bool in_autorun = false;
  for (const std::string_view raw : LinesOf(text)) {
    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      // Every section header sets this anew, so another section, or a header without its "]", ends
      // [autorun].
      in_autorun = close != std::string_view::npos &&
                   SameName(Trimmed(line.substr(1, close - 1)), "autorun");
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!in_autorun || equals == std::string_view::npos ||
        !SameName(Trimmed(line.substr(0, equals)), "label"))
      continue;
    std::string_view value = Trimmed(line.substr(equals + 1));
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    // Blanks inside the quotes stay, as trimming came before.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // The first label decides even when it is empty; a later one is not looked at.
    if (value.empty()) return std::nullopt;
    return std::string(value);
  }
  return std::nullopt;
}

std::string MediumLabel(const fs::path& root, const EightBitCodePage& code_page) {
  MediumTree tree(root);
  const Found inf = tree.Find(tree.root(), {kAutorunFileName});
  std::string bytes;
  // A label is short; an autorun.inf of more than this is no autorun.inf.
  constexpr std::size_t kMaxAutorunBytes = 64 * 1024;
  if (inf.kind == EntryKind::kFile && ReadWholeFile(inf.path, kMaxAutorunBytes, &bytes)) {
    if (std::optional<std::string> label = ReadAutorunLabel(bytes, code_page)) return *label;
  }
  return root.filename().u8string();
}

std::string ShellQuoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    // Nothing can be escaped inside single quotes, so the word is closed, an escaped quote added
    // and the word opened again: it's becomes 'it'\''s'.
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

AutorunFiles MakeAutorunFiles(std::string_view player, std::string_view label) {
  AutorunFiles files;
  const std::string inf = AutorunInfText(player, label);
  // ASCII bytes read the same in the usual 8-bit code pages and need no mark; one other character
  // in the path or label turns the whole file into UTF-16.
  files.inf = IsAscii(inf) ? inf : Utf16LeWithMark(inf);

  // FolderOf looks for "/" only, so the separators are unified first: "bin\LUMOplay.exe" gives the
  // folder "bin" and the name "LUMOplay.exe".
  const std::string folder = FolderOf(WithSeparator(player, '/'));
  const std::string name =
      WithSeparator(player, '/').substr(folder.empty() ? 0 : folder.size() + 1);
  // The script expands $medium when it runs, hence double quotes; the folder is literal text in
  // single quotes, and the shell joins the two into one word.
  const std::string dir = folder.empty() ? "\"$medium\"" : "\"$medium\"/" + ShellQuoted(folder);
  // Each exec replaces the shell, so a later choice is reached only when the earlier ones were not
  // taken or their cd failed. The medium's folder comes from $0, which lets the script start from
  // any current folder.
  files.sh =
      "#!/bin/sh\n"
      "# Starts the menu of this medium on a Linux desktop: the Linux player when it\n"
      "# is there and runnable, else the Windows player under Wine, else the\n"
      "# player's folder in the file manager.\n"
      "medium=$(cd \"$(dirname \"$0\")\" && pwd) || exit 1\n"
      "folder=" +
      dir +
      "\n"
      "if [ -f \"$folder/" +
      std::string(kLinuxPlayerName) + "\" ] && [ -x \"$folder/" + kLinuxPlayerName +
      "\" ]; then\n"
      "  cd \"$folder\" && exec ./" +
      kLinuxPlayerName +
      "\n"
      "fi\n"
      "if command -v wine >/dev/null 2>&1; then\n"
      "  cd \"$folder\" && exec wine ./" +
      ShellQuoted(name) +
      "\n"
      "fi\n"
      "if command -v xdg-open >/dev/null 2>&1; then\n"
      "  exec xdg-open \"$folder\"\n"
      "fi\n"
      "exec gio open \"$folder\"\n";
  return files;
}

}  // namespace lumo::disc

// The files that start a medium's menu: "autorun.inf" for Windows and an
// "autorun.sh" for Linux desktops.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "disc/file_system.h"
#include "menu/text_encoding.h"

namespace lumo::disc {

inline constexpr char kAutorunScriptName[] = "autorun.sh";

struct AutorunFiles {
  std::string inf;  // the bytes: 8-bit text when all ASCII, else UTF-16 LE with its mark
  std::string sh;   // LF lines
};

// The files for the Windows player at `player` (relative to the medium's
// root, "/" or "\" between its parts), with the medium's `label`.
AutorunFiles MakeAutorunFiles(std::string_view player, std::string_view label);

// The text of "autorun.inf", CR LF lines, as UTF-8.
std::string AutorunInfText(std::string_view player, std::string_view label);

// The first character of `text` (a player's path or a label) that
// "autorun.inf" cannot hold, named for a message: "a line feed (LF)", "a
// carriage return (CR)", "a double quote (\")", "the control character
// U+001B", "the byte 0xE9, which is not UTF-8". Such a character would end
// the line, and the next would be read as a line of its own, or end the
// quoted value; empty when the text can be held.
std::string AutorunCannotHold(std::string_view text);

// UTF-8 as UTF-16 LE bytes after the byte-order mark.
std::string Utf16LeWithMark(std::string_view utf8);

// The medium's label as an "autorun.inf" gives it, as UTF-8: the "label=" of
// its [autorun] section, read as Windows reads the file (the section's name
// and the key in any case, spaces around them and quotes around the value
// dropped, the first of several). The bytes are UTF-16 LE after its mark (as
// MakeAutorunFiles writes a label beyond ASCII), UTF-8 after its mark, or
// 8-bit text in `code_page`. nullopt when the file gives no label or an
// empty one.
std::optional<std::string> ReadAutorunLabel(std::string_view bytes,
                                            const EightBitCodePage& code_page);

// The label of the medium at `root`: the one its "autorun.inf" (the name in
// any case) gives, else the root folder's own name. What `lumo iso` names the
// image and what `lumo autorun --force` keeps when no label is given.
std::string MediumLabel(const fs::path& root, const EightBitCodePage& code_page);

// Text as one word of the shell: in single quotes, each quote written '\''.
std::string ShellQuoted(std::string_view text);

}  // namespace lumo::disc

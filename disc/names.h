// File names as the media and the systems that read them see them: the
// parts of a menu path, and the names that do not survive the trip to a disc
// or to Windows. Names are compared by menu/name_fold.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo::disc {

// The longest name part a Joliet directory holds, in characters.
inline constexpr std::size_t kJolietNameChars = 64;

// The parts of a menu path between its separators ("\" and "/"); empty
// parts and "." are left out, ".." stays.
std::vector<std::string> NameParts(std::string_view menu_path);

// Why a name part does not work on every medium and system: too long for
// Joliet, a character Windows forbids, a trailing dot or blank (which
// Windows drops), or a device name of Windows. Empty when it is portable.
std::string NotPortableBecause(std::string_view part);

// Whether the text is all ASCII (no byte above 0x7F).
bool IsAscii(std::string_view text);

}  // namespace lumo::disc

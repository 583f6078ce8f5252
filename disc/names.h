// File names as the media and the systems that read them see them: the
// names that do not survive the trip to a disc or to Windows. Names are
// compared by menu/name_fold.h, split into parts by menu/menu_paths.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/menu_paths.h"  // NameParts

namespace lumo::disc {

// The longest name part a Joliet directory holds, in characters.
inline constexpr std::size_t kJolietNameChars = 64;

// Why a name part does not work on every medium and system: too long for
// Joliet, a character Windows forbids, a trailing dot or blank (which
// Windows drops), or a device name of Windows. Empty when it is portable.
std::string NotPortableBecause(std::string_view part);

// Whether the text is all ASCII (no byte above 0x7F).
bool IsAscii(std::string_view text);

}  // namespace lumo::disc

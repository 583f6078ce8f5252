// The players on a medium: the Windows player's files, and the folders that
// hold a menu and a player.
#pragma once

#include <string>
#include <vector>

#include "disc/file_system.h"

namespace lumo::disc {

inline constexpr char kWindowsPlayerName[] = "LUMOplay.exe";
inline constexpr char kLinuxPlayerName[] = "lumoplay";

// Every "LUMOplay.exe" (in any case) under `root`, as paths relative to it
// with "/" between their parts, sorted. Symbolic links to folders are not
// followed.
std::vector<std::string> FindWindowsPlayers(const fs::path& root);

// Every folder at or under `root` that holds "lumoplay.ini" and a player
// ("LUMOplay.exe" or "lumoplay"), names in any case, sorted.
std::vector<fs::path> FindPlayerFolders(const fs::path& root);

}  // namespace lumo::disc

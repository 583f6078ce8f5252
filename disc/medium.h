// The two folders that matter to a disc: the player's folder (which holds
// "lumoplay.ini" and the player) and the medium's root (the root of the disc
// or stick), and what a menu's links name on it by the player's rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "disc/file_system.h"
#include "menu/menu_paths.h"

namespace lumo::disc {

// The name of the file that starts a disc's program on Windows.
inline constexpr char kAutorunFileName[] = "autorun.inf";

struct Medium {
  fs::path root;    // canonical
  fs::path folder;  // the player's folder, canonical, at or below the root
  // Where the medium's symbolic links may lead, canonical: a disc burned
  // from this folder by any tool holds what lies inside it, and a link that
  // leaves it leads to nothing there (Windows never follows links at all).
  // The root when it is known, else the player's folder.
  fs::path links_within;
  // The player's view of its folder, with "/" as the separator on every
  // platform (the platforms' file calls take it).
  ProgramFolder program_folder;
};

struct MediumRoot {
  fs::path path;
  // Given, or the folder that holds "autorun.inf": the disc is burned from
  // it. Otherwise only the mount point is known, and the disc may well be
  // burned from the player's folder alone.
  bool known = true;
};

// The medium's root for a player's folder: `explicit_root` when given;
// otherwise the nearest folder at or above it that holds an "autorun.inf";
// otherwise `mount_point`, the mount point (or drive) that holds it.
MediumRoot FindMediumRoot(const fs::path& folder, const std::optional<fs::path>& explicit_root,
                          const fs::path& mount_point);

// The medium of a player's folder; nullopt, with the reason, when the folder
// is no folder or does not lie inside the root.
std::optional<Medium> OpenMedium(const fs::path& folder, const MediumRoot& root, std::string* why);
// A root that is known.
std::optional<Medium> OpenMedium(const fs::path& folder, const fs::path& root, std::string* why);

enum class LinkKind {
  kCloseMenu,    // empty: closes the menu
  kChainedMenu,  // a menu file of the player's folder, loaded into the window
  kOnMedium,     // "%..." or "\...": a file or folder on the medium
  kAddress,      // an internet or mail address
  kDrivePath,    // "C:\...": a path on the author's machine
  kStartFolder,  // anything else: found from the folder the player was started in
};

struct LinkTarget {
  LinkKind kind = LinkKind::kCloseMenu;
  // kChainedMenu, kOnMedium: the target's path from the medium's root.
  std::vector<std::string> parts;
  // What the player hands on: the path of the menu file or the text opened.
  std::string resolved;
};

// What a link names, by ResolveLink's rules.
LinkTarget ClassifyLink(std::string_view link, const ProgramFolder& program_folder);

// Whether a link begins with a drive ("C:", any letter).
bool IsDrivePath(std::string_view link);

// A path relative to `base` with "/" between its parts, from real paths.
std::string RelativeName(const fs::path& path, const fs::path& base);

}  // namespace lumo::disc

// The mount point that holds a folder, read from the text of
// /proc/self/mountinfo. A link that begins with "\" is a path from the root
// of the player's medium, and on Linux that root is the mount point holding
// the player's folder: a disc's or a stick's mount, or a bind mount of a
// folder (which the device number alone cannot tell from its source).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

struct MountEntry {
  int id = 0;
  int parent_id = 0;
  std::string mount_point;  // unescaped: "\040" is a blank again
};

// The mounts listed by mountinfo text, in its order; lines that are not
// mountinfo lines are left out.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// A mountinfo field with its octal escapes ("\040" blank, "\011" tab,
// "\012" line feed, "\134" backslash) turned back into their characters.
std::string UnescapeMountField(std::string_view field);

// The mount point through which `folder` (absolute, symbolic links already
// resolved) is reached: the mounts are followed from the root as the path
// walks down, so a mount hidden under a later one on a folder above it does
// not count. "/" when the text names no mount for it.
std::string MountPointOf(std::string_view mountinfo_text, std::string_view folder);

}  // namespace lumo

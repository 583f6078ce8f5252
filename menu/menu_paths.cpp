/*
 * Splits the program's folder into a medium root and the path below it, and turns menu paths into
 * platform paths. The part below the root stays in the menu's backslash form: InFolder and
 * OnMedium clamp such a path with ClampToMediumRoot, convert it with NativePath and put the root
 * in front. The root itself thus takes no part in resolving "..".
 */
#include "menu/menu_paths.h"

#include <cctype>
#include <vector>

namespace lumo {
namespace {

// The rest of a folder below its root in the menu's form: a leading
// backslash, backslashes between, none at the end; empty for the root.
std::string BelowRoot(std::string_view rest) {
  std::string below;
  for (char c : rest) below += c == '/' ? '\\' : c;
  while (!below.empty() && below.back() == '\\') below.pop_back();
  if (!below.empty() && below.front() != '\\') below.insert(below.begin(), '\\');
  return below;
}

}  // namespace

ProgramFolder WindowsProgramFolder(std::string_view folder) {
  std::size_t root_end = 0;
  if (folder.size() >= 2 && folder[1] == ':') {
    root_end = 2;
  } else if (folder.size() >= 2 && folder[0] == '\\' && folder[1] == '\\') {
    // A network share: "\\server\share" is the root.
    const std::size_t server_end = folder.find('\\', 2);
    root_end = server_end == std::string_view::npos ? std::string_view::npos
                                                    : folder.find('\\', server_end + 1);
    // With no separator after the share, or no share at all, the whole text is the root. For
    // "\\server\share\menu" server_end is 8 and the root ends at 14, leaving "\menu".
    if (root_end == std::string_view::npos) root_end = folder.size();
  }
  ProgramFolder result;
  result.root = std::string(folder.substr(0, root_end));
  result.below = BelowRoot(folder.substr(root_end));
  result.separator = '\\';
  return result;
}

ProgramFolder LinuxProgramFolder(std::string_view mount_point, std::string_view folder) {
  ProgramFolder result;
  result.separator = '/';
  // Trailing slashes are cut before the prefix is compared: a mount point of "/" becomes an empty
  // root, and "/media/disc/" still leaves "/menu" of "/media/disc/menu".
  result.root = std::string(mount_point);
  while (!result.root.empty() && result.root.back() == '/') result.root.pop_back();
  std::string_view rest = folder;
  if (rest.substr(0, result.root.size()) == result.root) rest.remove_prefix(result.root.size());
  result.below = BelowRoot(rest);
  return result;
}

std::string FolderPath(const ProgramFolder& folder) {
  if (folder.IsMediumRoot()) return folder.root + folder.separator;
  return folder.root + NativePath(folder.below, folder.separator);
}

std::vector<std::string> NameParts(std::string_view menu_path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // A start equal to the size still gets a pass, whose empty part is dropped; end + 1 then exceeds
  // the size and ends the loop.
  while (start <= menu_path.size()) {
    std::size_t end = menu_path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = menu_path.size();
    const std::string_view part = menu_path.substr(start, end - start);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

std::string ClampToMediumRoot(std::string_view path_from_root) {
  std::vector<std::string> parts;
  for (std::string& part : NameParts(path_from_root)) {
    if (part != "..") {
      parts.push_back(std::move(part));
    } else if (!parts.empty()) {
      parts.pop_back();
    }
  }
  std::string out;
  for (const std::string& part : parts) {
    out += '\\';
    out += part;
  }
  const bool trailing =
      !path_from_root.empty() && (path_from_root.back() == '\\' || path_from_root.back() == '/');
  // "\a\.." leaves no parts, so a single backslash stands for the root.
  if (out.empty() || trailing) out += '\\';
  return out;
}

// A ".." may leave the program folder but not the medium: "..\logo.bmp" in "\MENU" becomes
// "\logo.bmp" below the root.
std::string InFolder(const ProgramFolder& folder, std::string_view name) {
  std::string path = folder.below;
  path += '\\';
  path += name;
  return OnMedium(folder, path);
}

std::string OnMedium(const ProgramFolder& folder, std::string_view path_from_root) {
  return folder.root + NativePath(ClampToMediumRoot(path_from_root), folder.separator);
}

std::string NativePath(std::string_view menu_path, char separator) {
  std::string out(menu_path);
  if (separator != '\\') {
    for (char& c : out)
      if (c == '\\') c = separator;
  }
  return out;
}

bool IsAddress(std::string_view link) {
  const std::size_t colon = link.find(':');
  // A colon at index 1 is a drive's, as in "C:", and one at index 0 has no scheme before it; both
  // are refused.
  if (colon == std::string_view::npos || colon < 2) return false;
  if (!std::isalpha(static_cast<unsigned char>(link[0]))) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(link[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace lumo

/*
 * Walks a folder tree on disk with a stack of pending folders and hands each folder's regular file
 * names to a callback, which picks the matches. Both searches ignore case in names and sort their
 * results, since directory order is unspecified.
 */
#include "disc/players.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "menu/menu_definition.h"
#include "menu/name_fold.h"

namespace lumo::disc {

namespace {

// Calls `visit(folder, names)` for `root` and every folder under it, with
// the names of the regular files it holds.
template <typename Visit>
void WalkFolders(const fs::path& root, Visit visit) {
  std::vector<fs::path> pending = {root};
  while (!pending.empty()) {
    const fs::path folder = pending.back();
    pending.pop_back();
    std::vector<std::string> files;
    fs::error_code ec;
    // A folder that cannot be opened sets ec and is visited with no names; one that fails part-way
    // is visited with those read so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      fs::error_code type_ec;
      if (it->is_symlink(type_ec)) continue;  // never off the tree, never round a loop
      // This test and the next follow links, so links must be dropped before them.
      if (it->is_directory(type_ec)) {
        pending.push_back(it->path());
      } else if (it->is_regular_file(type_ec)) {
        files.push_back(it->path().filename().u8string());
      }
    }
    visit(folder, files);
  }
}

}  // namespace

std::vector<std::string> FindWindowsPlayers(const fs::path& root) {
  std::vector<std::string> players;
  // The result is relative to `root`: a match in its subfolder "a" begins with "a/".
  WalkFolders(root, [&](const fs::path& folder, const std::vector<std::string>& files) {
    for (const std::string& name : files)
      if (SameName(name, kWindowsPlayerName))
        players.push_back((folder / fs::u8path(name)).lexically_relative(root).generic_u8string());
  });
  std::sort(players.begin(), players.end());
  return players;
}

std::vector<fs::path> FindPlayerFolders(const fs::path& root) {
  std::vector<fs::path> folders;
  WalkFolders(root, [&](const fs::path& folder, const std::vector<std::string>& files) {
    std::set<std::string> folded;
    for (const std::string& name : files) folded.insert(FoldName(name));
    // The menu alone is not enough: one of the two players must lie beside it.
    if (folded.count(FoldName(kDefaultMenuFileName)) &&
        (folded.count(FoldName(kWindowsPlayerName)) || folded.count(FoldName(kLinuxPlayerName))))
      folders.push_back(folder);
  });
  std::sort(folders.begin(), folders.end());
  return folders;
}

}  // namespace lumo::disc

/*
 * Resolves a path one component at a time: the part already resolved serves as the folder in which
 * the next component is looked up, and a folder is listed only when the plain existence check
 * fails there.
 */
#include "desktop/case_insensitive_path.h"

#include <algorithm>

#include "menu/name_fold.h"

namespace lumo {
namespace {

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The entry of `folder` that equals `name` without regard to case.
bool FindIgnoringCase(const std::string& folder, const std::string& name, DirectoryLister& lister,
                      std::string* found) {
  std::vector<std::string> entries = lister.List(folder.empty() ? "." : folder);
  // Sorting settles the choice when several entries differ only in case: of "A.bmp" and "a.bmp"
  // the first is taken, whatever order the lister gave.
  std::sort(entries.begin(), entries.end());
  for (const std::string& entry : entries) {
    if (SameName(entry, name)) {
      *found = entry;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ResolveIgnoringCase(const std::string& path, DirectoryLister& lister) {
  if (path.empty() || lister.Exists(path)) return path;
  std::string resolved = path[0] == '/' ? "/" : "";
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string component = path.substr(start, end - start);
    start = end + 1;
    if (component.empty()) continue;
    std::string next = Join(resolved, component);
    if (component != "." && component != ".." && !lister.Exists(next)) {
      std::string found;
      if (!FindIgnoringCase(resolved, component, lister, &found)) return path;
      next = Join(resolved, found);
    }
    resolved = next;
  }
  // Splitting the path drops empty components, so a trailing slash is put back here.
  if (path.back() == '/' && !resolved.empty() && resolved.back() != '/') resolved += '/';
  return resolved;
}

}  // namespace lumo

#include "desktop/mount_points.h"

namespace lumo {
namespace {

// Whether `prefix` is `path` or one of its folders, by whole components.
bool IsFolderOf(std::string_view prefix, std::string_view path) {
  if (prefix == "/") return !path.empty() && path[0] == '/';
  if (path.substr(0, prefix.size()) != prefix) return false;
  return path.size() == prefix.size() || path[prefix.size()] == '/';
}

bool ParseInt(std::string_view text, int* value) {
  if (text.empty() || text.size() > 9) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

}  // namespace

std::string UnescapeMountField(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      if (digits[0] >= '0' && digits[0] <= '3' && digits[1] >= '0' && digits[1] <= '7' &&
          digits[2] >= '0' && digits[2] <= '7') {
        out +=
            static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> mounts;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::vector<std::string_view> f = Fields(text.substr(start, end - start));
    start = end + 1;
    // id, parent id, major:minor, root, mount point, options, ...
    MountEntry m;
    if (f.size() < 5 || !ParseInt(f[0], &m.id) || !ParseInt(f[1], &m.parent_id)) continue;
    m.mount_point = UnescapeMountField(f[4]);
    if (m.mount_point.empty() || m.mount_point[0] != '/') continue;
    mounts.push_back(m);
  }
  return mounts;
}

std::string MountPointOf(std::string_view mountinfo_text, std::string_view folder) {
  const std::vector<MountEntry> mounts = ParseMountInfo(mountinfo_text);
  // The root: the last mount on "/" whose parent is not itself a listed
  // mount on "/" below it (a process's root may be stacked over others).
  const MountEntry* current = nullptr;
  for (const MountEntry& m : mounts) {
    if (m.mount_point != "/") continue;
    bool parent_listed = false;
    for (const MountEntry& p : mounts)
      if (p.id == m.parent_id && p.id != m.id) parent_listed = true;
    if (!parent_listed) current = &m;
  }
  if (current == nullptr) {
    // No tree to follow: the deepest mount point over the folder, the later
    // one of equals.
    std::string best = "/";
    for (const MountEntry& m : mounts)
      if (IsFolderOf(m.mount_point, folder) && m.mount_point.size() >= best.size())
        best = m.mount_point;
    return best;
  }
  // Down the tree: of the mounts on the current one, the one met first on
  // the way down the folder's path (the shallowest), the later of two on
  // the same place; then on from there, until none is on the way.
  // Bounded: a damaged text could make the parents a loop.
  for (std::size_t step = 0; step <= mounts.size(); ++step) {
    const MountEntry* next = nullptr;
    for (const MountEntry& m : mounts) {
      if (m.parent_id != current->id || m.id == current->id) continue;
      if (!IsFolderOf(m.mount_point, folder)) continue;
      if (!IsFolderOf(current->mount_point, m.mount_point)) continue;
      if (next == nullptr || m.mount_point.size() <= next->mount_point.size()) next = &m;
    }
    if (next == nullptr) return current->mount_point;
    current = next;
  }
  return current->mount_point;
}

}  // namespace lumo

#include "desktop/case_insensitive_path.h"

#include <algorithm>

#include "menu/utf8.h"

namespace lumo {
namespace {

// The lower-case letter of an upper-case one, for the scripts the menus of
// this kit are written in; any other character is itself.
char32_t FoldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c < 0x80) return c;
  // Latin-1: A-grave to Thorn, except the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // Latin Extended-A: pairs of upper (even) and lower (odd) letters, with
  // the pairs shifted by one from L-acute to N-caron and from Z-acute on.
  if (c >= 0x100 && c <= 0x137 && c != 0x130) return c | 1;
  if (c >= 0x139 && c <= 0x148) return c % 2 == 1 ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return c | 1;
  if (c == 0x178) return 0xFF;  // Y-diaeresis
  if (c >= 0x179 && c <= 0x17E) return c % 2 == 1 ? c + 1 : c;
  // Windows-1252's other letters are in Latin Extended-A (S-caron, OE,
  // Z-caron) or are lower case only.
  // Greek: the basic letters, and the accented ones.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  if (c == 0x3C2) return 0x3C3;  // final sigma
  // Cyrillic.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  return c;
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The entry of `folder` that equals `name` without regard to case.
bool FindIgnoringCase(const std::string& folder, const std::string& name, DirectoryLister& lister,
                      std::string* found) {
  std::vector<std::string> entries = lister.List(folder.empty() ? "." : folder);
  std::sort(entries.begin(), entries.end());
  for (const std::string& entry : entries) {
    if (SameNameIgnoringCase(entry, name)) {
      *found = entry;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const Utf8Char ca = ReadUtf8Char(a, i);
    const Utf8Char cb = ReadUtf8Char(b, j);
    if (!ca.valid || !cb.valid) {
      // An invalid sequence matches only the same bytes.
      if (a.substr(i, ca.size) != b.substr(j, cb.size)) return false;
    } else if (FoldCase(ca.code_point) != FoldCase(cb.code_point)) {
      return false;
    }
    i += ca.size;
    j += cb.size;
  }
  return i == a.size() && j == b.size();
}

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
  if (path.back() == '/' && !resolved.empty() && resolved.back() != '/') resolved += '/';
  return resolved;
}

}  // namespace lumo

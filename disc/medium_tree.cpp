#include "disc/medium_tree.h"

#include <cstdio>
#include <system_error>

#include "menu/name_fold.h"

namespace lumo::disc {

struct MediumTree::Listing {
  bool readable = false;
  std::vector<FolderEntry> entries;
  std::unordered_map<std::string, std::size_t> exact;
  std::unordered_map<std::string, std::size_t> folded;  // the first entry of each folded name
};

namespace {

fs::path CanonicalOrNormal(const fs::path& path) {
  fs::error_code ec;
  fs::path canonical = fs::canonical(path, ec);
  if (ec) canonical = fs::absolute(path, ec).lexically_normal();
  return canonical;
}

}  // namespace

MediumTree::MediumTree(const fs::path& root, const fs::path& links_within)
    : root_(CanonicalOrNormal(root)),
      links_within_(links_within.empty() ? root_ : CanonicalOrNormal(links_within)) {}

MediumTree::~MediumTree() = default;

bool MediumTree::OnMedium(const fs::path& canonical) const {
  return Inside(root_, canonical);
}

bool MediumTree::Inside(const fs::path& folder, const fs::path& canonical) {
  auto r = folder.begin();
  auto p = canonical.begin();
  for (; r != folder.end(); ++r, ++p) {
    if (r->empty()) continue;  // the empty last element of a root such as "C:\"
    if (p == canonical.end() || *p != *r) return false;
  }
  return true;
}

const MediumTree::Listing& MediumTree::ListingOf(const Native& folder) {
  auto it = listings_.find(folder);
  if (it != listings_.end()) return *it->second;
  auto listing = std::make_unique<Listing>();
  fs::error_code ec;
  fs::directory_iterator entries(fs::path(folder), ec);
  listing->readable = !ec;
  if (!ec) {
    // Stepped with an error code: a folder that fails half-way ends its
    // listing there, and no exception's machinery comes into the programs
    // that link the check.
    for (fs::directory_iterator end; !ec && entries != end; entries.increment(ec)) {
      const fs::directory_entry& e = *entries;
      FolderEntry entry;
      entry.native = e.path().filename().native();
      entry.name = e.path().filename().u8string();
      // The types come with the listing: a lookup needs no call of its own.
      fs::error_code type_ec;
      entry.symlink = e.is_symlink(type_ec);
      if (!entry.symlink) {
        entry.folder = e.is_directory(type_ec);
        entry.regular = e.is_regular_file(type_ec);
      }
      const std::size_t index = listing->entries.size();
      listing->exact.emplace(entry.name, index);
      listing->folded.emplace(FoldName(entry.name), index);
      listing->entries.push_back(std::move(entry));
    }
  }
  return *listings_.emplace(folder, std::move(listing)).first->second;
}

const std::vector<FolderEntry>& MediumTree::List(const fs::path& folder) {
  return ListingOf(folder.native()).entries;
}

Found MediumTree::Find(const fs::path& start, const std::vector<std::string>& parts) {
  Found found;
  // The walk works on the platform's strings: it runs for every name of
  // every menu, and paths cost more than strings.
  Native current = start.native();
  EntryKind kind = EntryKind::kFolder;
  for (const std::string& part : parts) {
    if (kind != EntryKind::kFolder) return Found{};
    if (part == "..") {
      if (fs::path(current) != root_) current = fs::path(current).parent_path().native();
      found.actual += found.actual.empty() ? ".." : "/..";
      continue;
    }
    const Listing& listing = ListingOf(current);
    if (!listing.readable) {
      // Not "missing": what lies below is unknown.
      found.kind = EntryKind::kUnreadable;
      found.path = fs::path(current);
      return found;
    }
    auto it = listing.exact.find(part);
    if (it == listing.exact.end()) {
      it = listing.folded.find(FoldName(part));
      if (it == listing.folded.end()) return Found{};
      found.case_mismatch = true;
    }
    const FolderEntry& entry = listing.entries[it->second];
    found.actual += (found.actual.empty() ? "" : "/") + entry.name;
    if (current.empty() || current.back() != fs::path::preferred_separator)
      current += fs::path::preferred_separator;
    current += entry.native;
    if (entry.symlink) {
      // canonical() ends every loop of links with an error.
      fs::error_code ec;
      const fs::path real = fs::canonical(fs::path(current), ec);
      if (ec) return Found{};
      if (!Inside(links_within_, real)) {
        found.kind = EntryKind::kOutside;
        return found;
      }
      current = real.native();
      const fs::file_status status = fs::status(real, ec);
      kind = fs::is_directory(status)      ? EntryKind::kFolder
             : fs::is_regular_file(status) ? EntryKind::kFile
                                           : EntryKind::kOther;
    } else {
      kind = entry.folder    ? EntryKind::kFolder
             : entry.regular ? EntryKind::kFile
                             : EntryKind::kOther;
    }
  }
  found.kind = kind;
  found.path = fs::path(current);
  return found;
}

namespace {

std::uintmax_t RegularFileSize(const fs::path& path) {
  fs::error_code ec;
  const std::uintmax_t size = fs::is_regular_file(path, ec) ? fs::file_size(path, ec) : 0;
  return ec ? 0 : size;
}

}  // namespace

bool OverReadLimit(const fs::path& path) {
  return RegularFileSize(path) > kMaxReadBytes;
}

namespace {

// A size in megabytes with one decimal, as printf's "%.1f" writes it: the
// exact quotient rounded to the nearest tenth, ties to even.
std::string Megabytes(std::uintmax_t size) {
  constexpr std::uintmax_t kMegabyte = 1024 * 1024;
  std::uintmax_t tenths = size / kMegabyte * 10;
  const std::uintmax_t rest = size % kMegabyte * 10;  // below 10 MB: no overflow
  tenths += rest / kMegabyte;
  const std::uintmax_t half = rest % kMegabyte * 2;
  if (half > kMegabyte || (half == kMegabyte && tenths % 2 == 1)) ++tenths;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string WhyNotRead(const fs::path& path) {
  const std::uintmax_t size = RegularFileSize(path);
  if (size <= kMaxReadBytes) return "cannot be read";
  return "is " + Megabytes(size) + " MB, over the " +
         std::to_string(kMaxReadBytes / (1024 * 1024)) + " MB that the players read";
}

bool ReadWholeFile(const fs::path& path, std::size_t max_bytes, std::string* content) {
  fs::error_code ec;
  // Only a regular file: a pipe or a device could block the read for ever.
  if (!fs::is_regular_file(path, ec)) return false;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > max_bytes) return false;
  std::FILE* file = OpenFile(path, "rb");
  if (!file) return false;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return false;
  *content = std::move(bytes);
  return true;
}

}  // namespace lumo::disc

// The files of a medium as a player finds them: a name is looked up part by
// part, first as written and then without regard to case as Windows
// compares names (menu/name_fold.h; many discs find it so, Linux does not),
// symbolic links are followed only while they stay inside the folder the
// disc is burned from, and each folder is listed once however often it is
// searched.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "desktop/files.h"
#include "disc/file_system.h"

namespace lumo::disc {

enum class EntryKind {
  kMissing,  // no such name, a dangling link or a loop of links
  kOutside,  // a symbolic link leads out of the folder the disc is burned from: missing there
  kFile,
  kFolder,
  kOther,       // a device, a pipe, a socket: nothing a player opens
  kUnreadable,  // a folder on the way cannot be read: `path` is that folder
};

struct Found {
  EntryKind kind = EntryKind::kMissing;
  // Where it is when found: the real path, every link resolved, so one
  // file has one path however it was named.
  fs::path path;
  // The names walked as they are on the medium, "/" between them.
  std::string actual;
  bool case_mismatch = false;  // some part matched only in another case
  bool exists() const { return kind == EntryKind::kFile || kind == EntryKind::kFolder; }
};

struct FolderEntry {
  std::string name;              // UTF-8 (on Linux the name's own bytes)
  fs::path::string_type native;  // the name in the platform's form
  bool symlink = false;
  bool folder = false;   // a folder itself, not a link to one
  bool regular = false;  // a regular file itself, not a link to one
};

class MediumTree {
 public:
  // `root` is the medium's root; symbolic links are followed while they
  // stay inside `links_within` (the root when empty). Both are made
  // canonical.
  explicit MediumTree(const fs::path& root, const fs::path& links_within = {});
  ~MediumTree();
  MediumTree(const MediumTree&) = delete;
  MediumTree& operator=(const MediumTree&) = delete;

  const fs::path& root() const { return root_; }
  const fs::path& links_within() const { return links_within_; }

  // The name `parts` (as NameParts gives them) from `start`, a canonical
  // folder on the medium. ".." goes up and stops at the root, as
  // ClampToMediumRoot (menu/menu_paths.h) takes it.
  Found Find(const fs::path& start, const std::vector<std::string>& parts);

  // The entries of a folder, listed once; empty for one that cannot be read.
  const std::vector<FolderEntry>& List(const fs::path& folder);

  // Whether a canonical path lies on the medium (the root itself included).
  bool OnMedium(const fs::path& canonical) const;
  // Whether a canonical path lies inside `folder` (canonical; the folder
  // itself included).
  static bool Inside(const fs::path& folder, const fs::path& canonical);

 private:
  using Native = fs::path::string_type;
  struct Listing;
  const Listing& ListingOf(const Native& folder);

  fs::path root_;
  fs::path links_within_;
  std::unordered_map<Native, std::unique_ptr<Listing>> listings_;
};

// The whole content of a regular file, at most `max_bytes`; false when it
// cannot be read or is larger.
bool ReadWholeFile(const fs::path& path, std::size_t max_bytes, std::string* content);

// Whether `path` is a regular file larger than kMaxReadBytes.
bool OverReadLimit(const fs::path& path);

// Why a file that ReadWholeFile refused with kMaxReadBytes was not read, to
// follow its name in a message: "is 70.0 MB, over the 64 MB that the
// players read", else "cannot be read".
std::string WhyNotRead(const fs::path& path);

// Menu files and pictures above kMaxReadBytes (desktop/files.h) are not
// read: no player reads them.

}  // namespace lumo::disc

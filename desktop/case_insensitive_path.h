// Finding a file that a menu written on Windows names in another case.
//
// Windows ignores case in file names; a disc or stick copied to a Linux
// file system keeps the author's case while the menu file may write the
// name in any other. A path is therefore taken as written when it exists;
// otherwise each of its components is matched against its folder's
// entries: the exact name first, then a name equal without regard to case,
// as Windows compares names (menu/name_fold.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

// The file system as the resolver sees it; the Linux desktop lists real
// folders, the tests a table.
class DirectoryLister {
 public:
  virtual ~DirectoryLister() = default;
  // Whether the path names anything (a file, a folder, a link).
  virtual bool Exists(const std::string& path) = 0;
  // The names in a folder ("." for the current one); empty when it cannot
  // be listed.
  virtual std::vector<std::string> List(const std::string& folder) = 0;
};

// The path (with "/" separators, absolute or relative) as the file system
// spells it: unchanged when it exists as written; otherwise each component
// that does not exist as written becomes the entry of its folder that
// equals it without regard to case (the first in byte order when several
// do). When some component has no such entry, the path is returned as
// written.
std::string ResolveIgnoringCase(const std::string& path, DirectoryLister& lister);

}  // namespace lumo

// Files on Linux: every path a menu names is found as written or, where it
// does not exist, with its components matched without regard to case
// (desktop/case_insensitive_path.h), since menus are written on Windows.
#pragma once

#include <string>
#include <vector>

#include "desktop/case_insensitive_path.h"
#include "desktop/files.h"

namespace lumo::gtk {

// The real file system, for the resolver.
class SystemDirectoryLister : public DirectoryLister {
 public:
  bool Exists(const std::string& path) override;
  std::vector<std::string> List(const std::string& folder) override;
};

// The path as the file system spells it (the path as written when nothing
// matches).
std::string ResolvePath(const std::string& path);

// Reads a whole file of at most `max_bytes`; false when it cannot.
bool ReadWholeFile(const std::string& path, std::size_t max_bytes, std::string* content);

class GtkFiles : public Files {
 public:
  bool Exists(const std::string& path) override;
  bool Read(const std::string& path, std::string* content) override;
  bool TooLargeToRead(const std::string& path) override;
  bool ReadPieces(const std::string& path,
                  const std::function<void(std::string_view)>& take) override;
  bool WriteSafely(const std::string& path, const std::string& content) override;
  bool Copy(const std::string& from, const std::string& to) override;
  bool IsFolder(const std::string& path) override;
  bool CanCreateFileIn(const std::string& folder) override;
  bool MakeFolders(const std::string& folder) override;
  bool Remove(const std::string& path) override;
  std::vector<std::string> FileNamesIn(const std::string& folder) override;
};

}  // namespace lumo::gtk

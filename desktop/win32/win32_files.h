// The menu's files on Win32: the file-exists test, whole-file reading and
// the safe write and copy.
#pragma once

#include "desktop/files.h"

namespace lumo::win32 {

class Win32Files : public Files {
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

}  // namespace lumo::win32
